#pragma once

#include <QColor>
#include <QtGlobal>

// Colours cross the widgets' interfaces as Windows stored them (0x00BBGGRR), so that a colour
// read back compares equal to the stored value.
inline QColor QColorFromRef(quint32 ref)
{
    return QColor(int(ref & 0xff), int((ref >> 8) & 0xff), int((ref >> 16) & 0xff));
}

inline quint32 RefFromQColor(const QColor& colour)
{
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

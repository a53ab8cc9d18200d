#pragma once

#include "school/formats/SharedTexts.h"

#include <QString>

// The stored texts of the teacher pages write "-" for an empty text and read it back as empty.
namespace StoredText {

inline QString DashAsEmpty(const QString& text)
{
    return text == EmptyTextMark ? QString() : text;
}

inline QString EmptyAsDash(const QString& text)
{
    return text.isEmpty() ? EmptyTextMark : text;
}

} // namespace StoredText

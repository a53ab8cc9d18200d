#pragma once

#include <QString>

// The hover description of a cell for the hint window: its recorded change, remark, odd/even
// week mark, combined classes and composite lesson. Empty when there is nothing to describe.
// text: a class-view descriptor, followed by a tab and the note when other classes share it;
// in the teacher and room views the note grid text.
QString DescribeCellInfo(const QString& text, bool classView);

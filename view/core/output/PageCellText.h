#pragma once

#include "view/core/output/PagePlan.h"

#include <QList>
#include <QString>

// The printed lines of one cell text, each a step of its own in the body face, all inside the
// box. A text that fits one line in a one-line view (or a unified arrangement, "(" of its
// marker) is centred in the box; any other text keeps its own lines, each wrapped to the box's
// width, centred, the block from a little below the top. The body size is kept when the lines
// fit; only a text the box cannot hold at that size is set smaller, at the largest size whose
// lines all fit.
QList<PageText> FitCellText(const QString& text, int left, int top, int right, int bottom, bool singleLineView,
                            const IPageMetrics& metrics);

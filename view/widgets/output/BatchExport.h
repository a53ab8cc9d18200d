#pragma once

#include "view/core/output/BatchOutput.h"

#include <QString>
#include <QStringList>

#include <functional>

class CCourseView;

// One file per member in folder: each member is shown in the view first, then its text file or
// web page is written under its timetable title. A member that cannot be shown or whose file
// fails is noted and the rest go on.
BatchOutcome ExportMembers(CCourseView& view, const QStringList& members,
                           const std::function<bool(const QString&)>& showMember, const QString& folder, bool html);

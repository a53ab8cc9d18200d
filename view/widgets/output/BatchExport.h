#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class CCourseView;

struct BatchResult {
    QStringList written;   // paths
    QStringList failed;    // members whose file could not be written
};

// One file per member in folder: each member is shown in the view first, then its text file or
// web page is written under its timetable title. A failed member is noted and the rest go on.
BatchResult ExportMembers(CCourseView& view, const QStringList& members,
                          const std::function<void(const QString&)>& showMember, const QString& folder, bool html);

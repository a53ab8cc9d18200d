#include "view/widgets/output/BatchExport.h"

#include "view/core/output/BatchOutput.h"
#include "view/core/output/OutputTexts.h"
#include "view/widgets/CourseView.h"
#include "view/widgets/output/TimetableExport.h"

#include <QDir>

BatchResult ExportMembers(CCourseView& view, const QStringList& members,
                          const std::function<void(const QString&)>& showMember, const QString& folder, bool html)
{
    BatchResult result;
    BatchFileNames names;
    const QString suffix = html ? OutputTexts::HtmlSuffix : OutputTexts::TxtSuffix;
    for (int i = 0; i < members.size(); ++i) {
        if (showMember)
            showMember(members[i]);
        const QString title = view.GetTimetableTitle();
        const QString path = QDir(folder).filePath(names.Next(title, i + 1, suffix));
        const bool ok = html ? WriteHtmlTimetable(view, path, title) : WriteTxtTimetable(view, path, title);
        (ok ? result.written : result.failed).append(ok ? path : members[i]);
    }
    return result;
}

/*
 * Writes one timetable file per member by handing RunBatch a writer that takes the title from
 * whatever the view now shows, then picks the web or text writer.
 */
#include "view/widgets/output/BatchExport.h"

#include "view/core/output/OutputTexts.h"
#include "view/widgets/CourseView.h"
#include "view/widgets/output/TimetableExport.h"

#include <QDir>

BatchOutcome ExportMembers(CCourseView& view, const QStringList& members,
                           const std::function<bool(const QString&)>& showMember, const QString& folder, bool html)
{
    // Made outside the lambda so that one BatchFileNames builds every file name of the batch, each
    // from the title and the member's ordinal.
    BatchFileNames names;
    const QString suffix = html ? OutputTexts::HtmlSuffix : OutputTexts::TxtSuffix;
    return RunBatch(members, showMember, [&](const QString&, int ordinal, QString* why) {
        const QString title = view.GetTimetableTitle();
        const QString path = QDir(folder).filePath(names.Next(title, ordinal, suffix));
        return html ? WriteHtmlTimetable(view, path, title, QDate::currentDate(), why)
                    : WriteTxtTimetable(view, path, title, why);
    });
}

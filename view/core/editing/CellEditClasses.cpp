#include "view/core/editing/CellEditClasses.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "view/core/CourseModel.h"
#include "view/core/ViewTexts.h"
#include "view/core/editing/CellEditModel.h"
#include "view/core/editing/EditTexts.h"
#include "view/core/weeks/ModelTeacherWeek.h"

namespace CellEditClasses {

QStringList OfCell(const CCourseModel& model, int period, int day)
{
    // Further classes of a teacher-week note go by their short name, and a custom name may stand
    // for the number: each is looked up among the names the weeks show.
    const ClassNames names = ShownClassNames(model);
    QStringList keys;
    for (const QString& shown : CCellEditModel::ClassesOfNote(model.Note(period, day))) {
        const int ordinal = TeacherWeeks::ClassOrdinalOfName(names, shown);
        keys << (ordinal > 0 ? model.GetClassPlainName(ordinal) : shown);
    }
    return keys;
}

bool Write(CCourseModel& model, const QStringList& classes, int period, int day, const QString& descriptor)
{
    IPrompts* prompts = model.State().prompts;
    QList<int> records;
    for (const QString& name : classes) {
        const int offset = model.GetRecordOffsetOf(name);
        if (offset < 0) {
            if (prompts)
                prompts->Message(EditTexts::ClassRowsNotFound.arg(name), EditTexts::HintCaptionBang,
                                 IPrompts::Icon::Warning);
            return false;
        }
        records << offset + period - 1;
    }
    CDatabase* db = model.State().db;
    if (!db || records.isEmpty())
        return false;
    try {
        DbTransaction tx(*db);
        for (const int record : records)
            if (!model.WriteDayField(record, day, descriptor))
                return false; // its message is shown; the transaction rolls back
        tx.commit();
    } catch (const DbError& e) {
        if (prompts)
            prompts->Message(ViewTexts::CellWriteFailed + e.message(), ViewTexts::WarningCaption, IPrompts::Icon::Warning);
        return false;
    }
    return true;
}

} // namespace CellEditClasses

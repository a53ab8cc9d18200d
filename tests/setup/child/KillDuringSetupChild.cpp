// A process that the setup tests kill in the middle of a dialog's save. It does one user action
// on an existing database file and dies by SIGKILL at the chosen point of its writes
// (tests/support/KillPoints.h):
//   framework-daily, framework-preterm
//       the framework dialog's OK on the school of FrameworkSchool (tests/support/FrameworkFakes.h),
//       through the model and the view's follow-up as the program runs them: one class more in the
//       first grade and one afternoon period more, in daily management or before the term
//   wizard
//       the teacher wizard's Finish on the school of TeacherWizardFixture::fill(): a teacher
//       renamed, a member list and a class assignment changed
//   contacts-open
//       the contacts dialog through the model's command: the first page edited and left, the
//       second edited, and the process killed with the dialog still open (point "none")
// Usage: KillDuringSetupChild DBFILE ACTION none|commit|N
// Prints the number of row changes; exit status 0 when the action was saved, 3 when it was not,
// 2 bad arguments or a database failure.

#include "tests/support/KillPoints.h"
#include "tests/support/ModelFixture.h"
#include "tests/support/TeacherWizardFixture.h"

#include "setup/core/framework/FrameworkCommand.h"
#include "setup/core/framework/FrameworkSaveOrder.h"
#include "setup/core/framework/GradeSubjectsModel.h"
#include "setup/core/framework/ModelFrameworkFollowUp.h"
#include "setup/core/framework/ModelFrameworkHost.h"
#include "setup/core/framework/SubjectGradeModel.h"
#include "setup/core/teachers/TeacherWizard.h"
#include "setup/core/contacts/TeacherContacts.h"

#include <csignal>

#include <cstdio>

namespace {

// The timetable model over the file, as the program holds it while a dialog runs.
struct ChildModel {
    ScriptedPrompts prompts;
    FakeHost window;
    FakeLeftPane pane;
    CRandom random{7};
    CCourseModel model;
    ChildModel(CDatabase& db, int preTerm)
    {
        window.preTerm = preTerm;
        model.Attach({&db, &prompts, &window, &pane, &random});
    }
};

bool FrameworkOk(CDatabase& db, int preTerm)
{
    ChildModel child(db, preTerm);
    CCourseModel& model = child.model;
    ScriptedPrompts& prompts = child.prompts;
    if (!model.LoadFramework())
        return false;
    ModelFrameworkHost host(model, child.window);
    ModelFrameworkFollowUp followUp(model, prompts, [preTerm] { return preTerm; }, {});
    bool saved = false;
    followUp.Run([&] { saved = FrameworkCommand::Run(host, followUp, [&](bool) -> std::optional<FrameworkResults> {
        SubjectGradeModel subjects;
        subjects.Load(db, model.State().schoolType);
        GradeSubjectsModel gradeSubjects;
        gradeSubjects.Load(db, 35);
        if (!subjects.CountUp(0, prompts))
            return std::nullopt;
        const FrameworkSaveOrder::Outcome out = FrameworkSaveOrder::Run(subjects, {4, 4, 0, 0}, gradeSubjects, host, db, prompts);
        if (!out.close)
            return std::nullopt;
        return out.results;
    }); });
    return saved;
}

// Returns only when a page could not be written; else the process dies with the dialog open.
bool ContactsOpen(CDatabase& db)
{
    ChildModel child(db, 1);
    CCourseModel& model = child.model;
    ScriptedPrompts& prompts = child.prompts;
    if (!model.LoadFramework())
        return false;
    CTeacherContacts contacts(db, TeacherContactsOf::Classes(model), true, -1);
    contacts.Load();
    model.ChangeSchoolData(
        [&] {
            QList<ContactRow> page = contacts.PageRows();
            page[0].phone = QStringLiteral("第一页");
            if (!contacts.LeavePage(page, true, prompts))
                return;
            contacts.ShowPage(1);
            page = contacts.PageRows();
            page[0].phone = QStringLiteral("第二页");
            std::raise(SIGKILL);
        },
        {false, CCourseModel::Rebuild::All});
    return false;
}

bool WizardFinish(CDatabase& db)
{
    ScriptedPrompts prompts;
    FakeWizardHost host;
    CTeacherWizard wizard(db, host, prompts);
    if (!wizard.Open({true, 1, false}))
        return false;
    wizard.roster.Select(0);
    if (!wizard.roster.Confirm(QStringLiteral("Z"), prompts) || !wizard.Next())
        return false;
    wizard.members.MoveMemberOut(0);
    if (!wizard.Next())
        return false;
    wizard.assignments.SelectGrade(0);
    wizard.assignments.SelectClass(1);
    wizard.assignments.SelectItem(0);
    wizard.assignments.SetItemPeriods(3);
    return wizard.Finish() && wizard.ChangeCode() == 111;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DBFILE framework-daily|framework-preterm|wizard|contacts-open none|commit|N\n", argv[0]);
        return 2;
    }
    if (!killpoints::Arm(argv[3])) {
        std::fprintf(stderr, "bad kill point: %s\n", argv[3]);
        return 2;
    }
    const QString action = QString::fromLocal8Bit(argv[2]);
    bool saved = false;
    try {
        CDatabase db;
        db.Open(QString::fromLocal8Bit(argv[1]));
        if (action == QLatin1String("framework-daily"))
            saved = FrameworkOk(db, 0);
        else if (action == QLatin1String("framework-preterm"))
            saved = FrameworkOk(db, 1);
        else if (action == QLatin1String("wizard"))
            saved = WizardFinish(db);
        else if (action == QLatin1String("contacts-open"))
            saved = ContactsOpen(db);
        else {
            std::fprintf(stderr, "unknown action: %s\n", argv[2]);
            return 2;
        }
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 2;
    }
    std::printf("%d\n", killpoints::state().changes);
    return saved ? 0 : 3;
}

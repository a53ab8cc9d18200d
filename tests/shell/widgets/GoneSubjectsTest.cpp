// Offscreen, on the school of two departments with a subject of its own (书法): a school type in
// 课表 框架 whose default subjects leave it out deletes it only when nothing the save leaves names
// it; otherwise the OK says where it is used and writes nothing, and with 书法 added again the
// change is saved. Either way the file names no subject that is not there.
#include "school/formats/WeekPlanText.h"
#include "setup/core/framework/FrameworkSaveOrder.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/widgets/framework/SubjectGradePage.h"
#include "tests/support/FrameworkFrame.h"
#include "tests/support/StaleNames.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString Calligraphy = QStringLiteral("书法");

// 书法 in the grade's subjects and in class 1's assignments, in teacher's week plan and placed
// twice in class 1; its own row has members and forbidden cells.
void PlaceCalligraphy(CDatabase& db, const QString& grade, const QString& teacher)
{
    if (db.Query(QStringLiteral("SELECT id FROM CourseSet WHERE CourseName=?"), {Calligraphy}).isEmpty())
        db.Execute(QStringLiteral("INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition)"
                                  " VALUES (?, ?, 0, '全校=1_1]')"),
                   {Calligraphy, teacher});
    db.Execute(QStringLiteral("UPDATE GradeSet SET GradeObject = GradeObject || ',书法_1-0',"
                              " GradeMember = replace(GradeMember, '(2)', ',书法_1=' || ? || '(2)') WHERE GradeName=?"),
               {teacher, grade});
    const QString plan = db.Query(QStringLiteral("SELECT WeekPlan FROM TeacherPlan WHERE TeacherName=?"), {teacher})
                             .value(0).value(0).toString();
    QList<WeekPlanEntry> entries = ReadWeekPlan(plan);
    entries.append({grade, 1, QStringLiteral("书法_1")});
    db.Execute(QStringLiteral("UPDATE TeacherPlan SET WeekPlan=? WHERE TeacherName=?"), {WriteWeekPlan(entries), teacher});
    const QString lesson = Calligraphy + QLatin1Char('_') + teacher;
    db.Execute(QStringLiteral("UPDATE Wendrix SET Wednesday=?, Thursday=? WHERE Memo=?"),
               {lesson, lesson, grade + QStringLiteral(".1")});
}

int PlacedCalligraphy(CDatabase& db)
{
    int n = 0;
    for (const TimetableRow& row : TimetableRows::ReadAll(db))
        for (const QString& cell : row.day)
            n += cell.startsWith(Calligraphy + QLatin1Char('_')) ? 1 : 0;
    return n;
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Before the term, 只有初中 in place of 完中, 确定 until the dialog closes (the grades replaced, then
// the lessons of 高 lost, 是). Where 初^一 teaches 书法 the OK in between is refused: the dialog stays
// on the subject page, the file is as it was, and 书法 typed in again lets the next OK save. Where
// only 高^一 teaches it, 书法 goes with the department.
TEST(GoneSubjects, ASchoolTypeDeletesNoSubjectThatIsStillUsed)
{
    const struct {
        const char* what;
        QString grade, teacher;
        bool refused;
    } cases[] = {
        {"初^一 teaches 书法", QStringLiteral("初^一"), QStringLiteral("王丽华"), true},
        {"only 高^一 teaches 书法", QStringLiteral("高^一"), QStringLiteral("王丽华乙"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FrameworkFrame s(1, [&](CDatabase& db) {
            PlaceCalligraphy(db, c.grade, c.teacher);
            // 高^一 teaches it as well: its use goes with the department and is not named.
            if (c.refused)
                PlaceCalligraphy(db, QStringLiteral("高^一"), QStringLiteral("王丽华乙"));
        });
        CDatabase& db = s.db();
        ASSERT_EQ(stalenames::Stale(db), QStringList());
        const QString path = s.f.dir.filePath(QStringLiteral("Voveze20.mdb"));
        const QByteArray before = FileBytes(path);

        int oks = 0;
        bool refusalSeen = false;
        const bool closed = s.framework(
            [](FrameworkDlg& dlg) {
                QComboBox* type = dlg.SubjectPage()->TypeBox();
                type->setCurrentIndex(1);
                emit type->activated(1);
            },
            c.refused ? QList<bool>{false, false, true} : QList<bool>{false, true},
            [&] {
                if (++oks != 2 || !c.refused)
                    return;
                auto* dlg = qobject_cast<FrameworkDlg*>(QApplication::activeModalWidget());
                ASSERT_TRUE(dlg);
                EXPECT_TRUE(dlg->isVisible());
                EXPECT_EQ(dlg->Tabs()->currentIndex(), FrameworkSaveOrder::SubjectsTab);
                EXPECT_EQ(s.f.prompts.shown.last().text,
                          FrameworkTexts::GoneInUseHead + FrameworkTexts::GoneInUseName.arg(Calligraphy)
                              + FrameworkTexts::SubjectInGrades.arg(QStringLiteral("初^一"))
                              + FrameworkTexts::SubjectPlaced.arg(2) + FrameworkTexts::GoneInUseTail);
                refusalSeen = true;
                EXPECT_EQ(FileBytes(path), before);
                EXPECT_TRUE(s.questions().isEmpty()) << "nothing is asked before the refusal";
                dlg->SubjectPage()->NameEdit()->setText(Calligraphy);
                dlg->SubjectPage()->AddButton()->click();
            });
        ASSERT_TRUE(closed);
        EXPECT_EQ(refusalSeen, c.refused);
        EXPECT_EQ(s.questions().size(), 1);   // the lessons of 高

        EXPECT_EQ(stalenames::Stale(db), QStringList());
        EXPECT_EQ(db.Query(QStringLiteral("SELECT GradeName FROM GradeSet WHERE instr(GradeName, '高^') > 0")).size(), 0u);
        const QList<DbRow> row = db.Query(QStringLiteral("SELECT ObjectMember, NoSetPosition FROM CourseSet WHERE CourseName=?"),
                                          {Calligraphy});
        if (c.refused) {
            ASSERT_EQ(row.size(), 1u);
            EXPECT_EQ(row[0].value(1).toString(), QStringLiteral("全校=1_1]"));
            EXPECT_EQ(PlacedCalligraphy(db), 2);
        } else {
            EXPECT_TRUE(row.isEmpty());
            EXPECT_EQ(PlacedCalligraphy(db), 0);
        }
    }
}

} // namespace

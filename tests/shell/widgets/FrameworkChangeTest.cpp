// The placed weeks of a school of two departments after the framework dialog's 确定, read back
// from the stored rows and from the grid of the class on show: every lesson keeps its class, its
// half of the day and its number there; what has no place any more is asked about first.
#include "platform/core/DbErrorText.h"
#include "school/store/SettingsRows.h"
#include "school/store/TimetableRows.h"
#include "setup/core/framework/FrameworkRows.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/widgets/framework/PeriodsPage.h"
#include "setup/widgets/framework/SubjectGradePage.h"
#include "tests/support/FrameworkFrame.h"
#include "view/core/weeks/TimetableClearing.h"

#include <QListWidget>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

// Ordinals from 0: 初^一 0-3, 初^二 4-7, 初^三 8-10, 高^一 11-14, 高^二 15-18, 高^三 19-21;
// 4 + 3 periods, five days.
constexpr int Classes = 22;
constexpr int Morning = 4;
constexpr int Periods = 7;

int Lessons(const TimetableRow& row)
{
    int n = 0;
    for (const QString& d : row.day)
        n += d.isEmpty() ? 0 : 1;
    return n;
}

// Daily management, 上午 4 → 5: the afternoon stays in the afternoon and the new fifth morning
// period is blank, in every class; the window shows it so.
TEST(FrameworkChange, AFifthMorningPeriodKeepsTheAfternoonInTheAfternoon)
{
    FrameworkFrame s(0);
    const QList<TimetableRow> before = s.rows();
    int afternoonLessons = 0;
    for (int c = 0; c < Classes; ++c)
        for (int p = Morning; p < Periods; ++p)
            afternoonLessons += Lessons(before[c * Periods + p]);
    ASSERT_GT(afternoonLessons, 100);
    s.chooseClass(4, 2);   // 高^二.3, ordinal 17

    EXPECT_TRUE(s.framework([](FrameworkDlg& dlg) { dlg.PeriodPage()->MorningBox()->setValue(Morning + 1); }, {}));
    EXPECT_TRUE(s.questions().isEmpty());

    const QList<TimetableRow> after = s.rows();
    const QStringList names = FrameworkRows::StoredClassNames(s.db());
    ASSERT_EQ(names.size(), Classes);
    for (int c = 0; c < Classes; ++c) {
        EXPECT_EQ(after[c * 8].memo, names[c]);
        EXPECT_EQ(Lessons(after[c * 8 + Morning]), 0) << names[c].toStdString();
        for (int p = 0; p < Periods; ++p)
            EXPECT_EQ(after[c * 8 + (p < Morning ? p : p + 1)].day, before[c * Periods + p].day)
                << names[c].toStdString() << " period " << p + 1;
    }
    EXPECT_EQ(SettingsStore::ReadFramework(s.db()).morning, Morning + 1);
    s.expectShownClassIsStored(17, 8);
}

// Before the term, one more class in 高^二 and one afternoon period fewer: the question names the
// lessons of afternoon period 3, and 否 leaves the school and the dialog as they were; 是 gives
// up exactly those, and every class keeps the rest of its week, 高^三 behind the new class too.
TEST(FrameworkChange, BeforeTheTermAChangeAsksForWhatItDropsAndKeepsTheRest)
{
    FrameworkFrame s(1);
    const QList<TimetableRow> before = s.rows();
    int dropped = 0;
    for (int c = 0; c < Classes; ++c)
        dropped += Lessons(before[c * Periods + Periods - 1]);
    ASSERT_GT(dropped, 0);
    const QString question = FrameworkTexts::LostLessonsHead + QLatin1Char('\n')
        + FrameworkTexts::LostPeriod.arg(FrameworkTexts::Afternoon).arg(3).arg(dropped) + QLatin1Char('\n')
        + FrameworkTexts::LostLessonsTail.arg(dropped);
    s.chooseClass(5, 2);   // 高^三.3, ordinal 21, then 22

    const auto change = [](FrameworkDlg& dlg) {
        dlg.SubjectPage()->GradeList()->setCurrentRow(4);
        dlg.SubjectPage()->UpButton()->click();
        dlg.PeriodPage()->AfternoonBox()->setValue(2);
    };
    bool openAfterNo = false;
    int okPresses = 0;
    const auto afterOk = [&] {
        if (++okPresses == 1) {
            openAfterNo = QApplication::activeModalWidget() != nullptr;
            EXPECT_EQ(s.rows().size(), before.size());
            for (int i = 0; i < before.size(); ++i)
                EXPECT_EQ(s.rows()[i].day, before[i].day) << i;
            EXPECT_EQ(SettingsStore::ReadFramework(s.db()).afternoon, 3);
        }
    };
    EXPECT_TRUE(s.framework(change, {false, true}, afterOk));
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(s.questions(), (QStringList{question, question}));

    const QList<TimetableRow> after = s.rows();
    const QStringList names = FrameworkRows::StoredClassNames(s.db());
    ASSERT_EQ(names.size(), Classes + 1);
    ASSERT_EQ(names[19], QStringLiteral("高^二.5"));
    for (int c = 0; c < Classes + 1; ++c) {
        const int from = c < 19 ? c : c - 1;   // the old ordinal of the class
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(after[c * 6 + p].day, c == 19 ? TimetableRow{}.day : before[from * Periods + p].day)
                << names[c].toStdString() << " period " << p + 1;
    }
    s.expectShownClassIsStored(22, 6);
}

// 确定 while another program reads the file: the change is refused whole, and after the dialog
// the program holds what the file holds (高^二 of four classes), so that clearing 高^二 leaves
// 高^三 alone and the class on show is its own.
TEST(FrameworkChange, ARefusedOkLeavesTheProgramAtWhatTheFileHolds)
{
    FrameworkFrame s(1);
    s.db().Query(QStringLiteral("PRAGMA busy_timeout = 0"));
    const QList<TimetableRow> before = s.rows();
    CDatabase reader;
    reader.Open(s.db().path());
    bool stayedOpen = false;
    {
        DbTransaction reading(reader);
        reader.Query(QStringLiteral("SELECT count(*) FROM Wendrix"));
        const auto change = [](FrameworkDlg& dlg) {
            dlg.SubjectPage()->GradeList()->setCurrentRow(4);
            dlg.SubjectPage()->UpButton()->click();
        };
        stayedOpen = !s.framework(change, {});
    }
    EXPECT_TRUE(stayedOpen);
    ASSERT_FALSE(s.f.prompts.shown.isEmpty());
    EXPECT_TRUE(s.f.prompts.shown.last().text.startsWith(FrameworkTexts::SaveFailed + DbErrorText::FileBusy))
        << s.f.prompts.shown.last().text.toStdString();
    EXPECT_EQ(s.rows().size(), before.size());
    EXPECT_EQ(s.f.model().State().totalClassCount, Classes);
    EXPECT_EQ(s.f.model().ClassCountOf(4), 4);
    QTreeWidget* tree = s.f.frame->LeftPane()->Tree(CPppView::ClassTab);
    ASSERT_NE(tree->topLevelItem(0), nullptr);
    EXPECT_EQ(tree->topLevelItem(0)->child(4)->childCount(), 4);

    // 删除已排课表 of 高^二 (the whole grade): 高^三.1, ordinal 19, keeps every lesson.
    s.chooseClass(4, 0);
    s.f.prompts.defaultAnswer = true;
    EXPECT_TRUE(TimetableClearing::Clear(s.f.model(), s.f.prompts, ClearRange::Grade, ClearContent::All));
    const QList<TimetableRow> after = s.rows();
    for (int c = 0; c < Classes; ++c) {
        if (c >= 15 && c <= 18)
            continue;
        for (int p = 0; p < Periods; ++p)
            EXPECT_EQ(after[c * Periods + p].day, before[c * Periods + p].day) << c << " " << p;
    }
    s.chooseClass(5, 0);
    s.expectShownClassIsStored(19, Periods);
}

} // namespace

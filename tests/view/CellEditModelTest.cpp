/*
 * Tests a cell-edit model built over a small two-class school. Each test loads a lesson
 * descriptor, changes the fields, and checks what the model parses, lists or writes back. Loaded()
 * is the one path in: it builds the school, names the class, then calls LoadDescriptor, so every
 * test starts from fields already split out of the descriptor. BuildResult(date) is the one path
 * out: its ok flag and message decide whether the dialog may close, and its descriptor is what
 * would be stored. preTerm picks between dropping a change record and recording the picker's date
 * with the lesson held before.
 */
#include "view/core/editing/CellEditModel.h"
#include "view/core/editing/EditTexts.h"

#include <gtest/gtest.h>

namespace {
// The one stored lesson sits at the same period and day the model edits. That is why 李四 and room
// 101 count as busy in the only-free and busy-room checks below.
CCellEditModel::School SmallSchool(bool preTerm = true)
{
    CCellEditModel::School s;
    s.subjects = {QStringLiteral("语文"), QStringLiteral("数学")};
    // The first list pairs with 语文. This is why the same-subject teacher list for a 语文 cell holds
    // 张三 and 王五.
    s.memberLists = {QStringLiteral("张三,王五,"), QStringLiteral("李四,")};
    s.gradeKeys = {QStringLiteral("初^一")};
    // The grade's subject list is drawn from these rules (数学 and 英语), not from the school's
    // subjects.
    s.gradeRules = {QStringLiteral("数学_5-0.s^s,英语_3-0.s^s")};
    // 张三 and 王五 are named in this grade's assignments, so the same-grade teacher list holds just
    // them.
    s.gradeAssignments = {QStringLiteral("(0)语文_5=张三+王五,(1)语文_5=张三")};
    s.teachers = {QStringLiteral("张三"), QStringLiteral("李四"), QStringLiteral("王五")};
    // A room with a department ("初") lands in the Department list; one with an empty department
    // lands in the Public list.
    s.rooms = {{QStringLiteral("101"), QStringLiteral("初")}, {QStringLiteral("操场"), QString()}};
    s.stored = StoredTimetable(2, 3);
    s.stored.setText(2, 1, 1, QStringLiteral("数学_李四-101"));
    s.period = 1;
    s.day = 1;
    s.preTerm = preTerm;
    return s;
}
// The class is 初^一.1, while the stored lesson belongs to another class at the same slot.
CCellEditModel Loaded(const QString& descriptor, bool preTerm = true)
{
    CCellEditModel m(SmallSchool(preTerm));
    m.className = QStringLiteral("初^一.1");
    m.LoadDescriptor(descriptor);
    return m;
}
} // namespace

TEST(CellEditModel, FieldsFromTheDescriptor)
{
    // After "^" the memo reads as a six-digit date, the recorded lesson, ")" and then the remark.
    // OldValueText spreads 240315 into 2024-03-15.
    CCellEditModel m = Loaded(QStringLiteral("语文_张三-101^240315数学_李四)调课"));
    EXPECT_EQ(m.subject, QStringLiteral("语文"));
    EXPECT_EQ(m.teacher, QStringLiteral("张三"));
    EXPECT_EQ(m.room, QStringLiteral("101"));
    EXPECT_EQ(m.remark, QStringLiteral("调课"));
    EXPECT_EQ(m.RecordedLesson(), QStringLiteral("数学_李四"));
    EXPECT_EQ(m.OldValueText(), QStringLiteral("【旧值】 2024-03-15  数学_李四"));
    EXPECT_EQ(m.LoadedLesson(), QStringLiteral("语文_张三-101"));

    // A ";" closing the memo marks odd/even weeks. Rooms joined by "+" make a split subject; "+"
    // between teachers alone makes several teachers.
    m = Loaded(QStringLiteral("语文+数学_张三+李四^);"));
    EXPECT_EQ(m.composite, CCellEditModel::OddEven);
    m = Loaded(QStringLiteral("语文+数学_张三+李四-1+2"));
    EXPECT_EQ(m.composite, CCellEditModel::SplitSubject);
    m = Loaded(QStringLiteral("体育_张三+李四"));
    EXPECT_EQ(m.composite, CCellEditModel::SeveralTeachers);
    // A unified lesson keeps its "(校)" marker whole when rebuilt.
    m = Loaded(QStringLiteral("升旗(校)"));
    EXPECT_EQ(m.subject, QStringLiteral("升旗"));
    EXPECT_EQ(m.BuildLesson(), QStringLiteral("升旗(校)"));
    m = Loaded(QStringLiteral("语文-101"));
    // A missing teacher is rebuilt as "*".
    EXPECT_EQ(m.BuildLesson(), QStringLiteral("语文_*-101"));

    // A memo without its ")" holds no change record, as every reader of the cell sees it: it is
    // all remark, and the remark field shows it.
    m = Loaded(QStringLiteral("语文_张三^240315数学_李四"));
    EXPECT_FALSE(m.HasChangeRecord());
    EXPECT_EQ(m.RecordedLesson(), QString());
    EXPECT_EQ(m.OldValueText(), QStringLiteral("【旧值】"));
    EXPECT_EQ(m.remark, QStringLiteral("240315数学_李四"));
    // With no ")", the memo is remark, but a ";" at its very end still marks odd/even.
    m = Loaded(QStringLiteral("语文_张三-101^补课;"));
    EXPECT_EQ(m.remark, QStringLiteral("补课"));
    EXPECT_EQ(m.composite, CCellEditModel::OddEven);
    // A ";" that is not last stays in the remark and sets no composite kind.
    m = Loaded(QStringLiteral("语文_张三^);x"));
    EXPECT_EQ(m.remark, QStringLiteral(";x"));
    EXPECT_EQ(m.composite, CCellEditModel::None);
}

TEST(CellEditModel, ResultsBeforeTermAndInDailyManagement)
{
    const QDate date(2024, 4, 2);
    struct Case { QString loaded; bool preTerm; QString subject, teacher, room, remark; QString result; };
    const QList<Case> cases = {
        // Before the term a changed lesson drops the recorded change.
        {"语文_张三^240315数学_李四)x", true, "数学", "李四", "", "x", "数学_李四^)x"},
        {"语文_张三", true, "数学", "李四", "", "", "数学_李四"},
        // Daily management records the picker's date and the lesson before the edit.
        {"语文_张三-101", false, "数学", "李四", "101", "", "数学_李四-101^240402语文_张三-101)"},
        // A removed lesson held none of its own: the change records the lesson its record names.
        {"-^240315生物_丁娜)", false, "数学", "李四", "", "", "数学_李四^240402生物_丁娜)"},
        // Only the remark changed: the recorded date and lesson stay.
        {"语文_张三^240315数学_李四)x", false, "语文", "张三", "", "y", "语文_张三^240315数学_李四)y"},
        {"语文_张三", true, "语文", "张三", "", "新", "语文_张三^)新"},
        // A damaged memo is all remark: what the remark field holds on OK is what is written.
        {"语文_张三^240315数学_李四", false, "语文", "张三", "", "y", "语文_张三^)y"},
        {"语文_张三^250301升旗(校)", false, "语文", "张三", "", "y", "语文_张三^)y"},
        {"语文_张三^1)x", false, "语文", "张三", "", "", "语文_张三"},
        // Empty fields become "*".
        {"", true, "", "", "", "", "*_*"},
    };
    // Each case overwrites all four fields after loading. In daily-management cases, the date
    // 2024-04-02 is written as 240402.
    for (const Case& c : cases) {
        CCellEditModel m = Loaded(c.loaded, c.preTerm);
        m.subject = c.subject;
        m.teacher = c.teacher;
        m.room = c.room;
        m.remark = c.remark;
        const auto r = m.BuildResult(date);
        EXPECT_TRUE(r.ok) << c.loaded.toStdString() << " " << r.message.toStdString();
        EXPECT_EQ(r.descriptor, c.result) << c.loaded.toStdString();
    }
}

TEST(CellEditModel, RefusalsKeepTheDialogOpen)
{
    // Fields left as loaded are refused as unchanged.
    CCellEditModel m = Loaded(QStringLiteral("语文_张三"));
    auto r = m.BuildResult(QDate(2024, 1, 1));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, EditTexts::NothingChanged);

    // 91 remark characters plus the 7 of the rest make 98, which is accepted.
    m.remark = QString(QChar(0x5b57)).repeated(98 - 7); // "语文_张三^)" is 7 characters
    EXPECT_TRUE(m.BuildResult(QDate(2024, 1, 1)).ok);
    // Reloading resets the fields, so the next remark is measured against the same lesson.
    m = Loaded(QStringLiteral("语文_张三"));
    // 92 characters make 99, one past the accepted length, and the message is filled with 1.
    m.remark = QString(QChar(0x5b57)).repeated(92);
    r = m.BuildResult(QDate(2024, 1, 1));
    EXPECT_EQ(r.message, EditTexts::TooLong.arg(1));

    m = Loaded(QStringLiteral("语文_张三"));
    // "^" in a remark is refused, since it separates the lesson from its memo.
    m.remark = QStringLiteral("a^b");
    EXPECT_FALSE(m.BuildResult(QDate()).ok);
    m.remark.clear();
    // "_" in a teacher name is refused, since it separates subject from teacher.
    m.teacher = QStringLiteral("张_三");
    EXPECT_TRUE(m.BuildResult(QDate()).message.startsWith(EditTexts::TeacherReserved));
}

TEST(CellEditModel, CompositeCounts)
{
    struct Case { int kind; QString subject, teacher, room; bool ok; };
    const QList<Case> cases = {
        {CCellEditModel::OddEven, "语文+数学", "张三", "", true},
        {CCellEditModel::OddEven, "语文", "张三", "", false},
        {CCellEditModel::OddEven, "语文+数学+英语", "张三", "", false},
        {CCellEditModel::SplitSubject, "语文+数学", "张三+李四", "101", false},
        {CCellEditModel::SplitSubject, "语文+数学", "张三+李四", "1+2", true},
    };
    for (const Case& c : cases) {
        // An empty descriptor leaves only the forced kind and the fields set here to judge.
        CCellEditModel m = Loaded(QString());
        m.composite = c.kind;
        m.subject = c.subject;
        m.teacher = c.teacher;
        m.room = c.room;
        EXPECT_EQ(m.BuildResult(QDate(2024, 1, 1)).ok, c.ok) << c.subject.toStdString() << c.room.toStdString();
    }
    CCellEditModel m = Loaded(QString());
    m.composite = CCellEditModel::OddEven;
    m.subject = QStringLiteral("语文+数学");
    m.teacher = QStringLiteral("张三");
    // An odd/even lesson gets "^);" even with no date or remark.
    EXPECT_EQ(m.BuildResult(QDate()).descriptor, QStringLiteral("语文+数学_张三^);"));
}

TEST(CellEditModel, ListsAndTheOnlyFreeFilter)
{
    CCellEditModel m = Loaded(QStringLiteral("语文_张三"));
    EXPECT_EQ(m.SubjectList(CCellEditModel::SubjectSource::Grade), (QStringList{"", "自习", "数学", "英语"}));
    EXPECT_EQ(m.SubjectList(CCellEditModel::SubjectSource::School), (QStringList{"", "自习", "语文", "数学"}));
    // 李四 teaches class 2 here: the only-free list drops him.
    EXPECT_EQ(m.TeacherList(CCellEditModel::TeacherSource::All, QString()), (QStringList{"", "*", "张三", "王五"}));
    // Only-free is on after loading, which is why 李四 was missing above.
    m.onlyFree = false;
    EXPECT_EQ(m.TeacherList(CCellEditModel::TeacherSource::All, QString()), (QStringList{"", "*", "张三", "李四", "王五"}));
    EXPECT_EQ(m.TeacherList(CCellEditModel::TeacherSource::SameSubject, QString()), (QStringList{"", "*", "张三", "王五"}));
    EXPECT_EQ(m.TeacherList(CCellEditModel::TeacherSource::SameGrade, QString()), (QStringList{"", "*", "张三", "王五"}));
    EXPECT_EQ(m.RoomList(CCellEditModel::RoomSource::Department), (QStringList{"", "*", "101"}));
    EXPECT_EQ(m.RoomList(CCellEditModel::RoomSource::Public), (QStringList{"", "*", "操场"}));
    QStringList rooms = m.RoomList(CCellEditModel::RoomSource::All);
    // 101 is held by the stored lesson at this slot, so it is removed.
    m.RemoveBusyRooms(rooms);
    EXPECT_EQ(rooms, (QStringList{"", "*", "操场"}));
}

TEST(CellEditModel, RestoringTheRecordedLesson)
{
    CCellEditModel m = Loaded(QStringLiteral("体育_王五^240315数学_李四-101)"));
    // A recorded teacher absent from the given list is reported with BusyHere, and the fields stay
    // as loaded.
    EXPECT_EQ(m.RestoreOldValue({"", "*", "张三"}, {"", "*", "101"}), QStringLiteral("李四") + EditTexts::BusyHere);
    EXPECT_EQ(m.subject, QStringLiteral("体育"));
    EXPECT_EQ(m.RestoreOldValue({"", "*", "李四"}, {"", "*", "101"}), QString());
    EXPECT_EQ(m.BuildLesson(), QStringLiteral("数学_李四-101"));
    // A recorded unified lesson comes back whole, its marker included.
    m = Loaded(QStringLiteral("语文_张三^240315升旗(校))"));
    EXPECT_EQ(m.RestoreOldValue({"", "*"}, {"", "*"}), QString());
    EXPECT_EQ(m.BuildLesson(), QStringLiteral("升旗(校)"));
}

// A cell whose memo names no lesson it held has no old value: the restore leaves the lesson, and
// OK then finds nothing changed instead of storing "*_*".
TEST(CellEditModel, NothingToRestoreWithoutARecordedLesson)
{
    // These hold no memo, an empty record, a memo without ")", a date with no lesson, and a date
    // with "-".
    for (const char* descriptor : {"英语_张三", "升旗(校)", "语文_张三-101^)补课", "语文_张三^补课", "数学_李四^250301)",
                                   "数学_李四^250301-)"}) {
        SCOPED_TRACE(descriptor);
        CCellEditModel m = Loaded(QString::fromUtf8(descriptor), false);
        const QString lesson = m.BuildLesson();
        EXPECT_FALSE(m.HasOldValue());
        EXPECT_EQ(m.RestoreOldValue({"", "*", "张三", "李四"}, {"", "*", "101"}), QString());
        EXPECT_EQ(m.BuildLesson(), lesson);
        const auto r = m.BuildResult(QDate(2026, 12, 18));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, EditTexts::NothingChanged);
    }
    EXPECT_TRUE(Loaded(QStringLiteral("数学_李四^250301升旗(校))"), false).HasOldValue());
}

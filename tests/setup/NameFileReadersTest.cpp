// The three readers of name files (the roster, the subject list and major.txt) on whole files:
// decoding, the size refusal, the name limits.
#include "tests/support/FrameworkFakes.h"
#include "tests/support/TeacherWizardFixture.h"

#include "setup/core/framework/DepartmentFile.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/core/framework/SubjectGradeModel.h"
#include "setup/core/lists/NameFile.h"
#include "setup/core/lists/NameFileTexts.h"
#include "setup/core/teachers/RosterModel.h"
#include "setup/core/teachers/TeacherTexts.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// Writes a byte-order mark in front of the text. The readers accept UTF-16 only with it: the same
// bytes without their first two are refused.
QByteArray Utf16(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// SetUp fills the wizard data and loads the roster, so every test starts from the same roster.
struct NameFiles : ::testing::Test, TeacherWizardFixture {
    CRosterModel roster;
    void SetUp() override
    {
        fill();
        roster.Load(db());
    }
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("names.txt"))
    {
        QFile file(temp.file(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const ScriptedPrompts::Shown& s : prompts.shown)
            texts << s.text;
        return texts;
    }
    // Skips the first four roster names, taken as those fill() stored, so only imported names are
    // left.
    QStringList added() const { return roster.Names().mid(4); }
};

TEST_F(NameFiles, TheCapWarningComesOnlyWhenNamesRemainUnread)
{
    struct Case { int names; QByteArray tail; bool warned; int added; };
    // The cap is 1000 names. Blank lines and separators after the thousandth add nothing and bring
    // no warning. A 1001st name, or an "x" after blank lines, is left unread and brings the
    // warning. Either way 1000 names are added.
    const Case cases[] = {
        {1000, "", false, 1000},
        {1000, "\n\n , \t\n", false, 1000},
        {1001, "", true, 1000},
        {1000, "\nx", true, 1000},
    };
    for (const Case& c : cases) {
        // Reloading drops the names the previous case imported.
        roster.Load(db());
        prompts.shown.clear();
        QByteArray bytes;
        for (int i = 0; i < c.names; ++i)
            bytes += "t" + QByteArray::number(i) + "\n";
        EXPECT_EQ(roster.ImportFile(write(bytes + c.tail), prompts), c.added) << c.names << c.tail.constData();
        EXPECT_EQ(messages().contains(TeacherTexts::ImportCapped), c.warned) << c.names << c.tail.constData();
        EXPECT_EQ(messages().last(), TeacherTexts::ImportDone.arg(c.added));
    }
}

TEST_F(NameFiles, ARosterWithOneBadByteKeepsItsGoodLines)
{
    // The 0xFF byte joins the third line, so only that line is left out. LinesLeftOut gets the
    // path, the count 1 and the line list "3".
    const QByteArray bytes = QStringLiteral("王小明\n李大为\n").toUtf8() + "\xFF" + QStringLiteral("张三丰\n赵钱孙\n").toUtf8();
    const QString path = write(bytes);
    EXPECT_EQ(roster.ImportFile(path, prompts), 3);
    EXPECT_EQ(added(), (QStringList{"王小明", "李大为", "赵钱孙"}));
    EXPECT_EQ(messages(), (QStringList{NameFileTexts::LinesLeftOut.arg(QDir::toNativeSeparators(path), "1", "3"),
                                       TeacherTexts::ImportDone.arg(3)}));

    // Many unreadable lines, fewer than the good ones, are counted, and the first of them listed.
    QByteArray bad;
    // 12 unreadable lines against 13 readable ones are not a majority, so the file is read.
    // write() reuses names.txt, so path still names this file. Only ten line numbers are listed,
    // then "……".
    for (int i = 0; i < 12; ++i)
        bad += "\xFF\n";
    for (int i = 0; i < 13; ++i)
        bad += "n" + QByteArray::number(i) + "\n";
    prompts.shown.clear();
    roster.Load(db());
    EXPECT_EQ(roster.ImportFile(write(bad), prompts), 13);
    EXPECT_EQ(messages().first(), NameFileTexts::LinesLeftOut.arg(QDir::toNativeSeparators(path), "12",
                                                                  "1、2、3、4、5、6、7、8、9、10……"));
}

QByteArray RandomBytes(int size, bool withNul)
{
    // A fixed seed gives the same bytes on every run. Without NUL, values are drawn from 1 to 255.
    QRandomGenerator random(20240512);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(withNul ? random.bounded(256) : 1 + random.bounded(255));
    return bytes;
}

// A file with a NUL byte, or one where most lines cannot be decoded, is no list of names: every
// reader refuses it with a message naming the file and takes nothing from it.
TEST_F(NameFiles, ABinaryFileIsNoNameList)
{
    struct Case { const char* what; QByteArray bytes; bool refused; };
    const QByteArray utf16 = Utf16(QStringLiteral("AB\r\nCD\r\n"), QStringConverter::Utf16LE);
    // Refusal comes from a NUL byte or from unreadable lines being most of the file. Three of five
    // lines is refused and two of four is not. UTF-16 without its mark holds zero bytes and is
    // refused; with the mark it gives two names.
    const Case cases[] = {
        {"64 KiB of random bytes", RandomBytes(64 * 1024, true), true},
        {"64 KiB of random bytes without NUL", RandomBytes(64 * 1024, false), true},
        {"one NUL in valid UTF-8", QByteArray("AB\nC\0D\nEF\n", 11), true},
        {"one NUL in GB18030", QByteArray("\xCD\xF5\xD0\xA1\xC3\xF7\n\xC0\xEE\0\n", 11), true},
        {"one NUL after a UTF-8 mark", QByteArray("\xEF\xBB\xBF" "AB\0\n", 7), true},
        {"UTF-16 with its mark", utf16, false},
        {"UTF-16 without its mark", utf16.mid(2), true},
        {"three of five lines unreadable", "\xFF\n\xFE\nAB\n\xFF\nCD\n", true},
        {"two of four lines unreadable", "\xFF\nAB\n\xFE\nCD\n", false},
    };
    // One subject page serves every case and is reloaded with each one.
    FrameworkSchool school;
    SubjectGradeModel page;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = write(c.bytes);
        const QString refusal = NameFileTexts::NotANameList.arg(QDir::toNativeSeparators(path));
        roster.Load(db());
        prompts.shown.clear();
        const int count = roster.ImportFile(path, prompts);
        EXPECT_EQ(messages().contains(refusal), c.refused);
        if (c.refused) {
            // The roster reports a refusal as -1, shows only the refusal and adds nothing.
            EXPECT_EQ(count, -1);
            EXPECT_EQ(messages(), QStringList{refusal});
            EXPECT_EQ(added(), QStringList());
        } else {
            EXPECT_EQ(count, 2);
        }

        page.Load(school.temp.db, 1);
        school.prompts.shown.clear();
        const int subjects = int(page.Subjects().size());
        // The subject page returns a bool instead of a count and adds exactly the two names when
        // it reads the file.
        EXPECT_EQ(page.ImportFile(path, school.prompts), !c.refused);
        EXPECT_EQ(page.Subjects().size(), subjects + (c.refused ? 0 : 2));
        ASSERT_FALSE(school.prompts.shown.isEmpty());
        EXPECT_EQ(school.prompts.shown[0].text == refusal, c.refused);

        prompts.shown.clear();
        // DepartmentFile::Load gives an empty list on refusal.
        EXPECT_EQ(DepartmentFile::Load(path, prompts).isEmpty(), c.refused);
        EXPECT_EQ(messages().contains(refusal), c.refused);
    }
}

TEST_F(NameFiles, AUtf16RosterWithItsMarkGivesCleanNames)
{
    for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        roster.Load(db());
        // The space splits the second line into two names, and the CR before each LF does not end
        // up in a name.
        EXPECT_EQ(roster.ImportFile(write(Utf16(QStringLiteral("王小明\r\n李大为 张三丰\r\n"), encoding)), prompts), 3);
        EXPECT_EQ(added(), (QStringList{"王小明", "李大为", "张三丰"}));
    }
}

TEST_F(NameFiles, ANameWithAControlCharacterIsRefusedLikeATypedOne)
{
    // One name with a control character refuses the whole import, so A1 is not added either.
    EXPECT_EQ(roster.ImportFile(write(QByteArray("A1\nB\x01" "2\n")), prompts), -1);
    EXPECT_EQ(added(), QStringList());
    EXPECT_EQ(messages().last(), "[B\x01" "2] " + TeacherTexts::ReservedBefore + ReservedNameChars + TeacherTexts::ReservedAfter);

    FrameworkSchool school;
    SubjectGradeModel page;
    page.Load(school.temp.db, 1);
    // The subject page also refuses the whole file and stays at its five subjects.
    EXPECT_FALSE(page.ImportFile(write(QByteArray("AB\nC\x7F" "D\n")), school.prompts));
    EXPECT_EQ(page.Subjects().size(), 5);
    EXPECT_EQ(school.prompts.shown.last().text, FrameworkTexts::ImportReserved.arg("C\x7F" "D"));

    // DepartmentFile drops only the name with the control character and keeps the tab-separated
    // names around it.
    EXPECT_EQ(DepartmentFile::Load(write(QByteArray("AB\tC\x1B" "D\tEF\t")), prompts), (QStringList{"AB", "EF"}));
}

TEST_F(NameFiles, TheSubjectListAndMajorTxtShareTheReader)
{
    FrameworkSchool school;
    SubjectGradeModel page;
    page.Load(school.temp.db, 1);
    EXPECT_TRUE(page.ImportFile(write(Utf16(QStringLiteral("物理\r\n化学\r\n"), QStringConverter::Utf16LE)), school.prompts));
    EXPECT_EQ(page.Subjects().mid(5), (QStringList{"物理", "化学"}));

    // A trailing tab gives no empty name. The 0xFF line, the second, is left out and reported.
    const QByteArray major = QStringLiteral("计算机\t会计\t\n").toUtf8() + "\xFF\n" + QStringLiteral("机电\t\n").toUtf8();
    prompts.shown.clear();
    const QString path = write(major, QStringLiteral("major.txt"));
    EXPECT_EQ(DepartmentFile::Load(path, prompts), (QStringList{"计算机", "会计", "机电"}));
    EXPECT_EQ(messages(), QStringList{NameFileTexts::LinesLeftOut.arg(QDir::toNativeSeparators(path), "1", "2")});
}

TEST_F(NameFiles, AFileAbove1MBIsRefusedByEveryReader)
{
    FrameworkSchool school;
    SubjectGradeModel page;
    page.Load(school.temp.db, 1);
    // One byte over NameFile::MaxBytes is refused before anything is read.
    const QString refused = write(QByteArray(NameFile::MaxBytes + 1, '\n'));
    const QString message = NameFileTexts::TooLarge.arg(QDir::toNativeSeparators(refused), "1");
    // At the limit the file is read: its blank lines hold no name.
    QByteArray atLimit(NameFile::MaxBytes, '\n');
    // Replacing the first four bytes keeps the file exactly MaxBytes long.
    atLimit.replace(0, 4, "A\tE\t");
    const QString read = write(atLimit, QStringLiteral("limit.txt"));

    EXPECT_EQ(roster.ImportFile(refused, prompts), -1);
    EXPECT_EQ(messages(), QStringList{message});
    EXPECT_EQ(roster.ImportFile(read, prompts), 1);
    EXPECT_EQ(added(), QStringList{"E"});

    EXPECT_FALSE(page.ImportFile(refused, school.prompts));
    // The subject page shows only the size message, with an empty caption.
    ASSERT_EQ(school.prompts.shown.size(), 1);
    EXPECT_EQ(school.prompts.shown[0].text, message);
    EXPECT_EQ(school.prompts.shown[0].caption, QString());

    prompts.shown.clear();
    EXPECT_TRUE(DepartmentFile::Load(refused, prompts).isEmpty());
    EXPECT_EQ(messages(), QStringList{message});
    EXPECT_EQ(DepartmentFile::Load(read, prompts), (QStringList{"A", "E"}));
}

} // namespace

/*
 * Tests how TextFile turns bytes into lines. DecodeLines uses a byte-order mark first, then the
 * whole text as UTF-8 or GB18030, then UTF-8 line by line. It drops lines that do not decode and
 * reports them in leftOut by 1-based line number. Each kept line ends with "\n", and "\r\n"
 * becomes "\n". ReadLineText and ReadLines read a file with a byte limit.
 */
#include "platform/core/TextFile.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the literal's bytes as they stand, with no conversion.
QByteArray Utf8(const char* text) { return QByteArray(text); }

QByteArray Utf16(const QString& text, QStringConverter::Encoding encoding)
{
    // WriteBom puts the byte-order mark first, which DecodeLines reads to pick the byte order.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

TEST(TextFileRead, DecodesByMarkThenUtf8ThenGb18030ThenUtf8LineByLine)
{
    // 王小明 in GB18030; the odd byte count of a three-character UTF-8 name is never GB18030.
    const QByteArray gbName = QByteArray::fromHex("cdf5d0a1c3f7");
    // leftOut holds 1-based numbers of dropped lines. nulBytes reports whether any NUL byte was
    // seen.
    struct Case {
        const char* what;
        QByteArray bytes;
        QString text;
        QList<int> leftOut;
        bool nulBytes = false;
    };
    const QList<Case> cases = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + Utf8("王小明\r\n李大为"), "王小明\n李大为\n", {}},
        {"UTF-16 LE with its mark", Utf16("王小明\r\n李大为\n", QStringConverter::Utf16LE), "王小明\n李大为\n", {}},
        {"UTF-16 BE with its mark", Utf16("王小明\n\n李大为", QStringConverter::Utf16BE), "王小明\n\n李大为\n", {}},
        {"UTF-8 with one stray byte", Utf8("王小明\n李\xB5大为\r\n张三丰\n"), "王小明\n张三丰\n", {2}},
        {"GB18030", gbName + "\r\nA\n", "王小明\nA\n", {}},
        {"neither", "A\n" + gbName + "\xFF\nB\n\xFF", "A\nB\n", {2, 4}},
        {"UTF-16 LE with an odd last byte", Utf16("王小明\n李", QStringConverter::Utf16LE) + "x", "王小明\n", {2}},
        {"UTF-16 LE with a lone surrogate", Utf16("王\nA", QStringConverter::Utf16LE) + QByteArray("\x00\xD8", 2), "王\n", {2}},
        {"control characters pass", Utf8("A\tB\x01" "C\n"), "A\tB\x01" "C\n", {}},
        {"empty", QByteArray(), QString(), {}},
        {"blank lines", "\n\r\n\n", "\n\n\n", {}},
        // A NUL byte is kept and said, except as part of a UTF-16 unit.
        {"a NUL in UTF-8", QByteArray("A\0B\n", 4), QString::fromUtf8(QByteArray("A\0B\n", 4)), {}, true},
        {"a NUL on a line left out", QByteArray("A\n\xFF\0\n", 5), "A\n", {2}, true},
    };
    for (const Case& c : cases) {
        const TextFile::LineText read = TextFile::DecodeLines(c.bytes);
        EXPECT_EQ(read.text, c.text) << c.what;
        EXPECT_EQ(read.leftOut, c.leftOut) << c.what;
        EXPECT_EQ(read.nulBytes, c.nulBytes) << c.what;
    }
}

// The limit is inclusive: a 100-byte file fails at 99 and reads at 100. A failed read leaves the
// text empty.
TEST(TextFileRead, AFileAboveTheLimitIsNotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("names.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(100, 'a'));
    file.close();
    TextFile::LineText read;
    EXPECT_EQ(TextFile::ReadLineText(path, 99, &read), TextFile::ReadStatus::TooLarge);
    EXPECT_TRUE(read.text.isEmpty());
    EXPECT_EQ(TextFile::ReadLineText(path, 100, &read), TextFile::ReadStatus::Ok);
    EXPECT_EQ(read.text, QString(100, QLatin1Char('a')) + QLatin1Char('\n'));
    EXPECT_EQ(TextFile::ReadLineText(dir.filePath(QStringLiteral("missing.txt")), 100, &read),
              TextFile::ReadStatus::CannotRead);
    // A device without a size is cut off at the limit, not read to its end.
    EXPECT_EQ(TextFile::ReadLineText(QStringLiteral("/dev/zero"), 100, &read), TextFile::ReadStatus::TooLarge);

    QStringList lines;
    // ReadLines gives the lines without their "\n", so the 100-byte file is one line.
    ASSERT_TRUE(TextFile::ReadLines(path, &lines));
    EXPECT_EQ(lines, QStringList{QString(100, QLatin1Char('a'))});
}

} // namespace

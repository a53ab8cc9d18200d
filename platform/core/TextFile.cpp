#include "platform/core/TextFile.h"

#include "platform/core/AtomicFile.h"

#include <QFile>
#include <QStringDecoder>

#include <utility>

namespace TextFile {

namespace {

// The decoded text as lines each followed by "\n", with "\r\n" read as one line end.
LineText WholeText(QString text)
{
    LineText result;
    if (text.contains(QLatin1Char('\r'))) {
        // One pass over the characters, in place.
        QChar* chars = text.data();
        const qsizetype size = text.size();
        qsizetype to = 0;
        for (qsizetype i = 0; i < size; ++i) {
            if (chars[i] == QLatin1Char('\r') && i + 1 < size && chars[i + 1] == QLatin1Char('\n'))
                continue;
            chars[to++] = chars[i];
        }
        text.truncate(to);
    }
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    result.text = std::move(text);
    return result;
}

// Decodes text known to be valid into a string with room for the last line end, so that adding
// it does not copy the whole text again.
QString DecodeWithRoom(QByteArrayView data, QStringDecoder& decoder)
{
    QString text(decoder.requiredSpace(data.size()) + 1, Qt::Uninitialized);
    const QChar* end = decoder.appendToBuffer(text.data(), data);
    text.truncate(end - text.constData());
    return text;
}

bool HasLoneSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

// Neither valid UTF-8 nor GB18030: each line that is UTF-8 is kept, the others are left out.
LineText Utf8ByLine(QByteArrayView data)
{
    LineText result;
    int number = 0;
    qsizetype from = 0;
    while (from < data.size()) {
        qsizetype end = data.indexOf('\n', from);
        const bool ended = end >= 0;
        if (!ended)
            end = data.size();
        QByteArrayView line = data.sliced(from, end - from);
        if (ended && line.endsWith('\r'))
            line.chop(1);
        ++number;
        if (line.isValidUtf8()) {
            result.text += QString::fromUtf8(line);
            result.text += QLatin1Char('\n');
        } else {
            result.leftOut.append(number);
        }
        from = end + 1;
    }
    return result;
}

// A UTF-16 text with a broken unit (an odd last byte, a lone surrogate) is read line by line.
LineText Utf16Text(QByteArrayView data, QStringConverter::Encoding encoding)
{
    QStringDecoder whole(encoding, QStringConverter::Flag::Stateless);
    const QString text = whole.decode(data);
    // The decoder turns an odd last byte into a replacement character without an error.
    if (data.size() % 2 == 0 && !whole.hasError() && !HasLoneSurrogate(text))
        return WholeText(text);

    const bool little = encoding == QStringConverter::Utf16LE;
    auto lineEndAt = [&](qsizetype i) {
        return little ? data[i] == '\n' && data[i + 1] == 0 : data[i] == 0 && data[i + 1] == '\n';
    };
    LineText result;
    int number = 0;
    qsizetype from = 0;
    while (from < data.size()) {
        qsizetype end = from;
        while (end + 1 < data.size() && !lineEndAt(end))
            end += 2;
        const bool ended = end + 1 < data.size();
        QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
        const QByteArrayView bytes = data.sliced(from, (ended ? end : data.size()) - from);
        QString line = decoder.decode(bytes);
        if (ended && line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        ++number;
        if (decoder.hasError() || bytes.size() % 2 != 0 || HasLoneSurrogate(line)) {
            result.leftOut.append(number);
        } else {
            result.text += line;
            result.text += QLatin1Char('\n');
        }
        from = ended ? end + 2 : data.size();
    }
    return result;
}

// A text without a UTF-16 mark: UTF-8 when it all is, else GB18030 when it all is (not after a
// UTF-8 mark), else UTF-8 line by line.
LineText DecodeEightBit(QByteArrayView data, bool utf8Mark)
{
    if (data.isValidUtf8()) {
        // A second mark after the first stays in the text, as a plain decode keeps it.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        return WholeText(DecodeWithRoom(data, utf8));
    }
    if (!utf8Mark) {
        QStringDecoder gb("GB18030", QStringConverter::Flag::Stateless);
        if (gb.isValid()) {
            QString text = DecodeWithRoom(data, gb);
            if (!gb.hasError())
                return WholeText(std::move(text));
        }
    }
    return Utf8ByLine(data);
}

} // namespace

QString Decode(const QByteArray& bytes)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    if (!utf8.hasError())
        return text;
    QStringDecoder gb("GB18030");
    if (gb.isValid())
        return gb.decode(data);
    return QString::fromLatin1(data);
}

LineText DecodeLines(const QByteArray& bytes)
{
    QByteArrayView data(bytes);
    if (data.startsWith("\xFF\xFE"))
        return Utf16Text(data.sliced(2), QStringConverter::Utf16LE);
    if (data.startsWith("\xFE\xFF"))
        return Utf16Text(data.sliced(2), QStringConverter::Utf16BE);
    const bool utf8Mark = data.startsWith("\xEF\xBB\xBF");
    if (utf8Mark)
        data = data.sliced(3);
    LineText result = DecodeEightBit(data, utf8Mark);
    result.nulBytes = data.contains('\0');
    return result;
}

bool Read(const QString& path, QString* text)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *text = Decode(f.readAll());
    return true;
}

ReadStatus ReadLineText(const QString& path, qint64 maxBytes, LineText* out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return ReadStatus::CannotRead;
    if (f.size() > maxBytes)
        return ReadStatus::TooLarge;
    // A device that reports no size (a pipe, /dev/zero) is cut off one byte past the limit.
    const QByteArray bytes = f.read(maxBytes + 1);
    if (f.error() != QFileDevice::NoError)
        return ReadStatus::CannotRead;
    if (bytes.size() > maxBytes)
        return ReadStatus::TooLarge;
    *out = DecodeLines(bytes);
    return ReadStatus::Ok;
}

bool ReadLines(const QString& path, QStringList* lines)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const LineText read = DecodeLines(f.readAll());
    *lines = read.text.split(QLatin1Char('\n'));
    lines->removeLast();   // the empty piece after the last line end
    return true;
}

bool Write(const QString& path, const QString& text, QString* error)
{
    AtomicFile f(path);
    if (f.Open() && f.Write(text.toUtf8()) && f.Commit())
        return true;
    if (error)
        *error = f.error();
    return false;
}

} // namespace TextFile

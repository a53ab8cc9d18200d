// Name-file reader benchmark: the roster, subject list and major.txt readers on 10 MB texts held
// in memory (past the size the program refuses, so that a slow pass shows), each decoded as the
// file reader decodes it and parsed; the median time of each reader on each kind of text.
// Usage: reader_bench [runs] [megabytes]   (defaults 5 and 10)

#include "platform/core/TextFile.h"
#include "setup/core/framework/DepartmentFile.h"
#include "setup/core/framework/SubjectListImport.h"
#include "setup/core/teachers/RosterText.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0 : ms[ms.size() / 2];
}

// piece(i) repeated until the text holds bytes bytes.
QByteArray Fill(qsizetype bytes, const std::function<QByteArray(int)>& piece)
{
    QByteArray text;
    text.reserve(bytes + 64);
    for (int i = 0; text.size() < bytes; ++i)
        text += piece(i);
    text.truncate(bytes);
    return text;
}

struct Input {
    const char* name;
    QByteArray bytes;
};

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const qsizetype bytes = qsizetype(argc > 2 ? std::max(1, std::atoi(argv[2])) : 10) * 1024 * 1024;

    const QByteArray names = QStringLiteral("王小明 李大为,张三丰\t赵钱孙，周吴郑　陈一二\n").toUtf8();
    const std::vector<Input> inputs = {
        {"blank-lines", Fill(bytes, [](int) { return QByteArray("\n"); })},
        {"crlf-blank-lines", Fill(bytes, [](int) { return QByteArray("\r\n"); })},
        {"separators", Fill(bytes, [](int) { return QByteArray(", \t"); })},
        {"padded-blanks", Fill(bytes, [](int) { return QByteArray("a b "); })},
        {"one-piece", Fill(bytes, [](int) { return QByteArray("a"); })},
        {"repeated-names", Fill(bytes, [&](int) { return names; })},
        {"distinct-names", Fill(bytes, [](int i) { return "n" + QByteArray::number(i) + "\t"; })},
        {"stray-byte", Fill(bytes, [&](int i) { return i == 0 ? "\xB5\n" + names : names; })},
    };

    struct Reader {
        const char* name;
        std::function<qsizetype(const QString&)> parse;   // a count, so the work is not dropped
    };
    const std::vector<Reader> readers = {
        {"roster", [](const QString& t) { return RosterText::Parse(t).names.size(); }},
        {"subjects", [](const QString& t) { return SubjectListImport::Parse(t).names.size(); }},
        {"departments", [](const QString& t) { return DepartmentFile::Parse(t).size(); }},
    };

    double worst = 0;
    qsizetype found = 0;
    for (const Input& input : inputs) {
        std::printf("%-18s", input.name);
        for (const Reader& reader : readers) {
            std::vector<double> ms;
            for (int run = 0; run < runs; ++run) {
                const auto t0 = Clock::now();
                const TextFile::LineText text = TextFile::DecodeLines(input.bytes);
                found += reader.parse(text.text) + text.leftOut.size();
                ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
            const double median = Median(ms);
            worst = std::max(worst, median);
            std::printf("  %s-median-ms %8.2f", reader.name, median);
        }
        std::printf("\n");
    }
    std::printf("summary megabytes %lld runs %d worst-median-ms %.2f (%lld)\n", static_cast<long long>(bytes >> 20), runs,
                worst, static_cast<long long>(found));
    return 0;
}

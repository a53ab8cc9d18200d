/*
 * Mends database files at start that the checks would refuse. UpgradeFile copies a sound file of
 * an older layout aside and then adds its missing columns. CanRescue tells whether a damaged file
 * still yields a readable table. RescueInto copies the readable rows into a new database under a
 * temporary name, fixes its settings, grades and framework in that order, and replaces the target
 * only once the file check passes. RescueReport turns the outcome into the user's text.
 */
#include "shell/core/startup/DatabaseRepair.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Database.h"
#include "platform/core/DatabaseCopy.h"
#include "platform/core/FileOps.h"
#include "school/store/FileNames.h"
#include "school/store/Schema.h"
#include "school/store/SettingsRows.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/DatabaseFiles.h"
#include "shell/core/startup/RescuedFramework.h"
#include "shell/core/startup/RescuedGrades.h"
#include "shell/core/startup/RescuedSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace DatabaseRepair {

static bool passesIntegrity(CDatabase& db)
{
    return db.Query(QStringLiteral("PRAGMA integrity_check(1)")).value(0).value(0).toString() == QStringLiteral("ok");
}

Upgrade UpgradeFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QString aside;
    try {
        CDatabase db;
        db.Open(path);
        // Only a sound file whose tables all exist but lack some columns is upgraded. A damaged
        // file, one missing whole tables, or one already current returns an empty Upgrade.
        if (!passesIntegrity(db) || !Schema::MissingTables(db).isEmpty() || Schema::MissingColumns(db).isEmpty())
            return {};
        aside = DatabaseFiles::AsideName(path, QStringLiteral("before-upgrade"));
        // The copy aside keeps the old layout, which the file check would refuse.
        DatabaseCopy copy(aside);
        // The copy is committed before any column is added, so the old layout survives if
        // AddMissingColumns throws; if the copy fails, the file is left untouched.
        if (!copy.CopyFrom(db) || !copy.Commit())
            return {};
        const QStringList added = Schema::AddMissingColumns(db);
        // Nothing added means nothing changed, so the copy aside is dropped and no aside path is
        // returned.
        if (added.isEmpty())
            QFile::remove(aside);
        return {added, added.isEmpty() ? QString() : aside};
    } catch (const DbError&) {
        // Not upgraded; the checks that follow say what is wrong with the file.
        if (!aside.isEmpty())
            QFile::remove(aside);
        return {};
    }
}

bool CanRescue(const QString& damagedPath)
{
    if (!QFileInfo(damagedPath).isFile())
        return false;
    try {
        CDatabase db;
        db.Open(damagedPath);
        return Rescue::HasReadableTables(db);
    } catch (const DbError&) {
        return false;
    }
}

RescueOutcome RescueInto(const QString& damagedPath, const QString& target)
{
    RescueOutcome outcome;
    // The new database is made under a name the start-up's clean-up knows, then put in place.
    QString temp;
    {
        // The name carries AtomicFile's prefix in the target's folder, so RemoveLeftovers at a
        // later start deletes it if the rescue is cut off; opening it also proves the folder is
        // writable.
        QTemporaryFile reserve(QFileInfo(target).absoluteDir().filePath(AtomicFile::TempPrefix + QStringLiteral("XXXXXX")));
        if (!reserve.open()) {
            outcome.error = QStringLiteral("无法写入：%1").arg(QFileInfo(target).absolutePath());
            return outcome;
        }
        temp = reserve.fileName();
    }
    // The reservation ends with the scope above; removing the file lets Create make a fresh
    // database under the reserved name.
    QFile::remove(temp);
    try {
        CDatabase damaged;
        damaged.Open(damagedPath);
        CDatabase rescued;
        rescued.Create(temp);
        Schema::Create(rescued);
        outcome.tables = Rescue::CopyReadableRows(damaged, rescued);
        const auto result = [&outcome](const QString& table) -> Rescue::TableResult& {
            return *std::find_if(outcome.tables.begin(), outcome.tables.end(),
                                 [&table](const Rescue::TableResult& t) { return t.table == table; });
        };
        // The settings first: their periods help place the rows' classes, and a value made up by
        // damage must not decide anything.
        Rescue::TableResult& settings = result(QStringLiteral("GridState"));
        RescuedSettings::Apply(rescued, settings);
        std::array<bool, 4> madeUp{};
        for (size_t i = 0; i < madeUp.size(); ++i)
            madeUp[i] = settings.IsBlank(qint64(i) + 1);
        int storedPeriods = 0;
        // Stored periods count only when all three of the first settings rows were read; for
        // example, 4, 4 and 2 give 10. Otherwise 0 is passed to RescuedGrades.
        if (!madeUp[0] && !madeUp[1] && !madeUp[2]) {
            const FrameworkNumbers n = SettingsStore::ReadFramework(rescued);
            storedPeriods = n.morning + n.afternoon + n.evening;
        }
        // Grades go first because RescuedGrades saves the grade list, and RescuedFramework then
        // reads the class names from it to size the timetable.
        outcome.gradesNote = RescuedGrades::Apply(rescued, result(QStringLiteral("GradeSet")), storedPeriods);
        const RescuedFramework::Mend mend = RescuedFramework::Apply(rescued, madeUp);
        outcome.frameworkNote = mend.note;
        // Rows appended by the framework mend are credited to the Wendrix table so that the report
        // shows them.
        for (Rescue::TableResult& t : outcome.tables)
            if (t.table == QLatin1String("Wendrix"))
                t.appended = mend.rowsAppended;
    } catch (const DbError& e) {
        outcome.error = e.message();
    }
    if (outcome.error.isEmpty()) {
        const DatabaseFiles::FileCheck check = DatabaseFiles::CheckDatabaseFile(temp);
        // The target is replaced only by a file that passes the same check as at start; a failure
        // leaves the target untouched and reports the reason.
        if (!check.good())
            outcome.error = check.reason;
        else
            outcome.ok = FileOps::ReplaceFile(temp, target, &outcome.error);
    }
    // The temporary file and its journal are removed on every path, so a failed rescue leaves
    // neither behind.
    QFile::remove(temp);
    QFile::remove(temp + QStringLiteral("-journal"));
    return outcome;
}

// A damaged file can leave many stretches: the first few name where to look.
constexpr qsizetype MaxRunsNamed = 8;

QString RowRunsText(const QList<Rescue::RowRun>& runs)
{
    QStringList parts;
    for (qsizetype i = 0; i < runs.size() && i < MaxRunsNamed; ++i)
        parts << (runs[i].first == runs[i].last ? ShellTexts::RescueRowRun.arg(runs[i].first)
                                                : ShellTexts::RescueRowSpan.arg(runs[i].first).arg(runs[i].last));
    QString text = parts.join(QStringLiteral("、"));
    // With ten runs, eight are named and the "more" text follows.
    if (runs.size() > MaxRunsNamed)
        text += ShellTexts::RescueRowRunsMore;
    return text;
}

QString RescueReport(const RescueOutcome& outcome, const QString& damagedName)
{
    QStringList lines;
    for (const Rescue::TableResult& t : outcome.tables) {
        const QString caption = ShellTexts::TableCaption(t.table);
        // A table with no row saved and the rest lost gets the unreadable line in place of a
        // count.
        QString line = t.saved == 0 && t.restLost ? ShellTexts::RescueTableUnreadable.arg(caption, t.table)
                                                  : ShellTexts::RescueTableLine.arg(caption, t.table).arg(t.saved);
        if (t.blanks > 0)
            line += ShellTexts::RescueTableBlanks.arg(t.blanks).arg(RowRunsText(t.blankRuns));
        if (t.garbled > 0)
            line += ShellTexts::RescueRowsGarbled.arg(t.garbled);
        if (!t.lostBefore.isEmpty()) {
            QStringList places;
            for (qsizetype i = 0; i < t.lostBefore.size() && i < MaxRunsNamed; ++i)
                places << QString::number(t.lostBefore[i]);
            line += ShellTexts::RescueRowsLostBefore.arg(places.join(QStringLiteral("、"))
                                                        + (t.lostBefore.size() > MaxRunsNamed ? ShellTexts::RescueRowRunsMore : QString()));
        }
        // The rest-lost note is added only when some rows were saved; otherwise the unreadable
        // line already says it.
        if (t.restLost && t.saved > 0)
            line += ShellTexts::RescueTableRestLost.arg(t.restFrom);
        if (t.misnumbered > 0)
            line += ShellTexts::RescueRowsMisnumbered.arg(t.misnumbered);
        if (t.appended > 0)
            line += ShellTexts::RescueRowsAppended.arg(t.appended);
        lines << line;
    }
    QString text = ShellTexts::RescueDone.arg(lines.join(QLatin1Char('\n')), damagedName);
    // The grades note, then the framework note, each on its own line when it is not empty.
    for (const QString& note : {outcome.gradesNote, outcome.frameworkNote})
        if (!note.isEmpty())
            text += QLatin1Char('\n') + note;
    return text;
}

} // namespace DatabaseRepair

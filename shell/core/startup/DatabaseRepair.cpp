#include "shell/core/startup/DatabaseRepair.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Database.h"
#include "platform/core/DatabaseCopy.h"
#include "platform/core/FileOps.h"
#include "school/store/FileNames.h"
#include "school/store/Schema.h"
#include "school/store/SettingsRows.h"
#include "setup/core/framework/PeriodLayout.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/DatabaseFiles.h"
#include "view/core/FrameworkRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <iterator>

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
        if (!passesIntegrity(db) || !Schema::MissingTables(db).isEmpty() || Schema::MissingColumns(db).isEmpty())
            return {};
        aside = DatabaseFiles::AsideName(path, QStringLiteral("before-upgrade"));
        // The copy aside keeps the old layout, which the file check would refuse.
        DatabaseCopy copy(aside);
        if (!copy.CopyFrom(db) || !copy.Commit())
            return {};
        const QStringList added = Schema::AddMissingColumns(db);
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

QString ResetUnusableFramework(CDatabase& db)
{
    const QList<DbRow> rows = db.Query(QStringLiteral("SELECT Num FROM GridState ORDER BY id LIMIT 4"));
    // Each number keeps its value when it lies in its own range, else takes what a new layout starts with.
    const PeriodValues start;
    const int defaults[4] = {start.morning, start.afternoon, start.evening, start.weekendMode};
    const int limits[4] = {PeriodLayout::MaxMorning, PeriodLayout::MaxAfternoon, PeriodLayout::MaxEvening, 2};
    int n[4];
    QStringList old;
    for (int i = 0; i < 4; ++i) {
        const QVariant v = rows.value(i).value(0);
        const bool whole = v.typeId() == QMetaType::LongLong && v.toLongLong() >= 0 && v.toLongLong() <= limits[i];
        n[i] = whole ? v.toInt() : defaults[i];
        old << (v.isNull() ? QStringLiteral("无") : v.toString());
    }
    bool changed = false;
    for (int i = 0; i < 4; ++i)
        changed = changed || rows.value(i).value(0) != QVariant(qlonglong(n[i]));
    if (!changed && FrameworkRules::IsValid(n[0], n[1], n[2], n[3]))
        return QString();
    if (!FrameworkRules::IsValid(n[0], n[1], n[2], n[3]))
        std::copy(std::begin(defaults), std::end(defaults), n);
    FrameworkNumbers numbers = SettingsStore::ReadFramework(db);
    numbers.morning = n[0];
    numbers.afternoon = n[1];
    numbers.evening = n[2];
    numbers.weekendMode = n[3];
    SettingsStore::SaveFrameworkNumbers(db, numbers);
    return ShellTexts::FrameworkReset.arg(old[0], old[1], old[2], old[3])
        .arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3] + 5);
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
        QTemporaryFile reserve(QFileInfo(target).absoluteDir().filePath(AtomicFile::TempPrefix + QStringLiteral("XXXXXX")));
        if (!reserve.open()) {
            outcome.error = QStringLiteral("无法写入：%1").arg(QFileInfo(target).absolutePath());
            return outcome;
        }
        temp = reserve.fileName();
    }
    QFile::remove(temp);
    try {
        CDatabase damaged;
        damaged.Open(damagedPath);
        CDatabase rescued;
        rescued.Create(temp);
        Schema::Create(rescued);
        outcome.tables = Rescue::CopyReadableRows(damaged, rescued);
        outcome.frameworkNote = ResetUnusableFramework(rescued);
    } catch (const DbError& e) {
        outcome.error = e.message();
    }
    if (outcome.error.isEmpty()) {
        const DatabaseFiles::FileCheck check = DatabaseFiles::CheckDatabaseFile(temp);
        if (!check.good())
            outcome.error = check.reason;
        else
            outcome.ok = FileOps::ReplaceFile(temp, target, &outcome.error);
    }
    QFile::remove(temp);
    QFile::remove(temp + QStringLiteral("-journal"));
    return outcome;
}

QString RescueReport(const RescueOutcome& outcome, const QString& damagedName)
{
    QStringList lines;
    for (const Rescue::TableResult& t : outcome.tables) {
        QString line = ShellTexts::RescueTableLine.arg(ShellTexts::TableCaption(t.table), t.table).arg(t.saved);
        if (t.blanks > 0)
            line += ShellTexts::RescueTableBlanks.arg(t.blanks);
        lines << line;
    }
    QString text = ShellTexts::RescueDone.arg(lines.join(QLatin1Char('\n')), damagedName);
    if (!outcome.frameworkNote.isEmpty())
        text += QLatin1Char('\n') + outcome.frameworkNote;
    return text;
}

} // namespace DatabaseRepair

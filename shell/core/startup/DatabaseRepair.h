#pragma once

#include "school/store/Rescue.h"

#include <QList>
#include <QString>
#include <QStringList>

class CDatabase;

// Mending database files at start that the checks would refuse but whose data can be kept.
namespace DatabaseRepair {

struct Upgrade {
    QStringList added; // "Table.Column" of the columns added; empty when nothing was done
    QString aside;     // the copy of the file as it was before
};
// Gives a sound file of an older layout the columns it lacks, in one transaction, after a copy
// of it was kept aside. A file that is damaged otherwise, or that cannot be copied aside, is
// left as it is for the checks to report.
Upgrade UpgradeFile(const QString& path);

// A damaged file that still names one of the program's tables.
bool CanRescue(const QString& damagedPath);

struct RescueOutcome {
    bool ok = false;
    QList<Rescue::TableResult> tables;
    QString gradesNote;    // from RescuedGrades::Apply: the grades rebuilt, and what was assumed of them
    QString frameworkNote; // from RescuedFramework::Apply
    QString error;
};
// Builds a new database from the readable rows of damagedPath, its settings rid of values that
// no settings row can hold (RescuedSettings), with grades (RescuedGrades) and framework numbers
// (RescuedFramework) that fit its rows, and puts it in place of target only when it passes the
// file checks; target is not touched otherwise.
RescueOutcome RescueInto(const QString& damagedPath, const QString& target);
// Rows as the report names them ("第 3～5 行、第 9 行"), the first few runs of them.
QString RowRunsText(const QList<Rescue::RowRun>& runs);
// The user's report of a rescue: the rows saved of each table, and every row it could not keep.
QString RescueReport(const RescueOutcome& outcome, const QString& damagedName);

} // namespace DatabaseRepair

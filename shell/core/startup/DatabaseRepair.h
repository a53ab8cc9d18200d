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
    QString frameworkNote; // from RescuedFramework::Apply
    QString error;
};
// Builds a new database from the readable rows of damagedPath, with framework numbers that fit
// its rows (RescuedFramework), and puts it in place of target only when it passes the file
// checks; target is not touched otherwise.
RescueOutcome RescueInto(const QString& damagedPath, const QString& target);
// The user's report of a rescue, naming the rows saved of each table.
QString RescueReport(const RescueOutcome& outcome, const QString& damagedName);

} // namespace DatabaseRepair

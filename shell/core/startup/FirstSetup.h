#pragma once

#include <QDate>
#include <QString>

class CDatabase;
class IShellView;
class IFirstRunCommands;

namespace FirstSetup {

// The first run is due once the demonstration data were cleared (marker begins with "1").
bool IsDue(const QString& demoMarker);
// Nine characters beginning with "2": the first-run setup has run (on that date).
QString DoneMarker(const QDate& date);

// Leads the user through the framework dialog and the teacher wizard in edit mode, with
// pre-term mode 2 meanwhile, then stores the "done" marker. preTermMode and the view's edit
// mode are back to their values afterwards. Does nothing unless IsDue(demoMarker).
void Run(CDatabase& db, QString& demoMarker, int& preTermMode, IShellView& view,
         IFirstRunCommands& commands, const QDate& today);

} // namespace FirstSetup

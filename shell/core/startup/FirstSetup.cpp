#include "shell/core/startup/FirstSetup.h"

#include "view/core/IShellView.h"
#include "shell/core/startup/FirstRunCommands.h"
#include "school/store/SettingsRows.h"

namespace FirstSetup {

// The value that counts as pre-term scheduling everywhere but skips the framework command's
// own follow-up with the teacher wizard, which the first run calls itself.
constexpr int FirstRunPreTermMode = 2;

bool IsDue(const QString& demoMarker)
{
    return demoMarker.startsWith(QLatin1Char('1'));
}

QString DoneMarker(const QDate& date)
{
    return QStringLiteral("2") + (date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("00000000"));
}

void Run(CDatabase& db, QString& demoMarker, int& preTermMode, IShellView& view,
         IFirstRunCommands& commands, const QDate& today)
{
    if (!IsDue(demoMarker))
        return;
    const int savedPreTerm = preTermMode;
    const bool savedEdit = view.EditMode();
    preTermMode = FirstRunPreTermMode;
    view.SetEditMode(true);
    struct Restore {
        int& mode; int saved; IShellView& view; bool edit;
        ~Restore() { mode = saved; view.SetEditMode(edit); }
    } restore{preTermMode, savedPreTerm, view, savedEdit};

    commands.EditFramework();
    commands.AssignTeachers();
    const QString marker = DoneMarker(today);
    SettingsStore::WriteText(db, SettingsStore::DemoMarkerRow, marker);
    demoMarker = marker;
}

} // namespace FirstSetup

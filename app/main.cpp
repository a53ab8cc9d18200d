/*
 * Starts the widget program: a QApplication with the Chinese locale, Qt translations and text-only
 * dialog buttons, then runs it.
 */
#include "shell/widgets/AppStartup.h"
#include "shell/widgets/QtTranslations.h"
#include "shell/widgets/TextOnlyButtons.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    UseChineseLocale();
    InstallQtTranslations(application);
    UseTextOnlyDialogButtons(application);
    return RunProgram(application);
}

#include "shell/widgets/AppStartup.h"
#include "shell/widgets/QtTranslations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    UseChineseLocale();
    InstallQtTranslations(application);
    return RunProgram(application);
}

#include "shell/widgets/SharedPrinter.h"

#include <QPageSetupDialog>
#include <QPrinter>

QPrinter& SharedPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void RunPrinterSetup(QWidget* parent)
{
    QPageSetupDialog dialog(&SharedPrinter(), parent);
    dialog.exec();
}

#pragma once

#include "setup/core/framework/FrameworkHost.h"

#include <QString>

#include <functional>

class CDatabase;
class IPrompts;
class QDialog;
class QWidget;

// The framework command as the view's command and the first-run setup call it: the dialog
// with the edit permission as its editable flag, then, after OK, the view's follow-up.
class FrameworkCommandDlg {
public:
    FrameworkCommandDlg(CDatabase& db, IFrameworkHost& host, IFrameworkFollowUp& followUp, IPrompts& prompts,
                        const QString& departmentsPath, QWidget* parent = nullptr);

    // true when the dialog ended with OK. A table that cannot be read is reported and opens nothing.
    bool Run();

    // Runs the dialog; tests replace it so that nothing blocks.
    std::function<int(QDialog&)> runDialog;

private:
    CDatabase& m_db;
    IFrameworkHost& m_host;
    IFrameworkFollowUp& m_followUp;
    IPrompts& m_prompts;
    QString m_departmentsPath;
    QWidget* m_parent;
};

#pragma once

#include <QString>

// What the shell's start-up, commands and close sequence need from the timetable view.
// The view implements it; tests hand in a fake.
class IShellView {
public:
    virtual ~IShellView() = default;

    virtual bool ChangedInRun() const = 0;
    virtual void SetChangedInRun(bool changed) = 0;
    virtual bool EditMode() const = 0;
    virtual void SetEditMode(bool on) = 0;
    // 0 nothing unsaved, 1 unsaved edits, 2 unsaved changes made outside edit mode.
    virtual int DirtyFlag() const = 0;
    virtual int MouseMode() const = 0;
    virtual void CancelSourceCell() = 0;
    // Closes the view's long-lived record sets; the caller closes the connection afterwards.
    virtual void CloseDataSources() = 0;
    // Opens them again on the reopened connection after a failed restore.
    virtual void ReopenDataSources() = 0;
};

// The display and print values that the close writes to the profile.
struct ViewProfileValues {
    int classShow = 0;
    int mouseMode = 1;
    int tColor = 0;
    int whiteBack = 0;
    int titleR = 164, titleG = 160, titleB = 160;
    QString fondName = QStringLiteral("幼圆");
    int fondSize = 12;
    int fondBord = 0;
    int maxAuto = 30;
    int titleSize = 8;
    QString titleFont = QStringLiteral("黑体");
    int gTitleSize = 7;
    QString gTitleFont = QStringLiteral("楷体");
    int fontSize = 6;
    QString fontName = QStringLiteral("宋体");
};

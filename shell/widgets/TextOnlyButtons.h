#pragma once

class QApplication;
class QStyle;

// The dialogs' buttons show their text only. Some platform themes give the standard buttons of
// button boxes and message boxes (OK, Cancel, Yes, No, those of Qt's file dialogs) an icon; this
// style never does, and otherwise draws as its base.
QStyle* MakeTextOnlyButtonsStyle(QStyle* base);
// Wraps the application's style; before the first window is made.
void UseTextOnlyDialogButtons(QApplication& app);

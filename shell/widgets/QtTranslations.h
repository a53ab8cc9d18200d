#pragma once

class QCoreApplication;
class QTranslator;

// Loads Qt's own Chinese texts (the standard buttons, the file, font and page set-up dialogs),
// so that the standard dialogs speak the language of the program's own texts. The installed
// translator, owned by app; null when no catalogue was found, and the dialogs stay in English.
QTranslator* InstallQtTranslations(QCoreApplication& app);

// The interface is Chinese, so dates, numbers and Qt's own widgets follow the Chinese locale
// whatever the system's locale is. Before the first window is made.
void UseChineseLocale();

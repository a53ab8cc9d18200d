#pragma once

#include "school/store/TimetableRows.h"
#include "view/core/output/BatchOutput.h"
#include "view/core/ModelModes.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

#include <functional>

class CCourseView;
class IPrompts;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// What the batch output needs from around the view; the main window fills it.
struct BatchOutputServices {
    bool preTerm = true;
    QString rangeText;                 // the tree selection, shown above the list
    QStringList treeMembers;           // list mode 0 (the classes of the scope in the class view)
    // Shows one member in the view; false when it cannot be shown (then it is not output).
    std::function<bool(const QString&)> showMember;
    std::function<QList<TimetableRow>()> readRows;
    // Direct printing of the shown timetable; false when it failed, with what failed in *why.
    // Without a printer the page goes to a PDF file, named in *pdf.
    std::function<bool(QString* pdf, QString* why)> printShown;
    std::function<void()> printSettings;
    std::function<void()> printerSetup;
    std::function<void()> editTeacherData;
    // The folder for the files; empty when cancelled. The platform's folder browser by default.
    std::function<QString()> chooseFolder;
    std::function<bool(const QString&)> open;
    QDate today = QDate::currentDate();
};

// "课表批量输出": the members of the tree selection, or those whose timetables changed between two
// dates, each shown and then printed or written as a text file or web page.
class CShowChangedMemberDlg : public QDialog {
    Q_OBJECT
public:
    CShowChangedMemberDlg(CCourseView& view, IPrompts& prompts, BatchOutputServices services, QWidget* parent = nullptr);

    QListWidget* List() const { return m_list; }
    QRadioButton* TreeRadio() const { return m_treeRadio; }
    QRadioButton* ChangedRadio() const { return m_changedRadio; }
    QDateEdit* StartDate() const { return m_start; }
    QDateEdit* EndDate() const { return m_end; }
    QPushButton* FindButton() const { return m_find; }
    QPushButton* PrintButton() const { return m_print; }
    QPushButton* TxtButton() const { return m_txt; }
    QPushButton* HtmlButton() const { return m_html; }
    QPushButton* MailButton() const { return m_mail; }

    void FillFromTree();
    bool FindChangedMembers();
    bool ShowListedMember();
    void UpdateButtons();
    // Each member shown, then printed or written; a member that cannot be shown or whose output
    // fails is listed in one message at the end. False when cancelled or a member was left out.
    bool PrintAll();
    bool SaveAll(bool html);
    void MailAll();
    void SaveListAsTxt();
    QStringList Members() const;

private:
    void setListMode(int mode);
    std::function<bool(const QString&)> rowByRow();
    bool reportOutcome(const BatchOutcome& outcome, const QString& folder);

    CCourseView& m_view;
    IPrompts& m_prompts;
    BatchOutputServices m_services;
    int m_listMode = 0;
    QListWidget* m_list = nullptr;
    QRadioButton* m_treeRadio = nullptr;
    QRadioButton* m_changedRadio = nullptr;
    QLabel* m_range = nullptr;
    QDateEdit* m_start = nullptr;
    QDateEdit* m_end = nullptr;
    QPushButton* m_find = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_txt = nullptr;
    QPushButton* m_html = nullptr;
    QPushButton* m_mail = nullptr;
};

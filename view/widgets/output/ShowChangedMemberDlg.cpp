/*
 * A dialog that lists members of the current view mode and runs batch output over the list: print,
 * text files, web pages and mail. In mode 0 the list comes from the tree selection passed in
 * services. In mode 1, open only to teachers and classes after term start, it comes from a
 * date-range query of the timetable rows. Each batch walks the list through rowByRow, which
 * selects and shows each member before its output, so every output reads what the view shows.
 * Batch failures are gathered into one warning by reportOutcome.
 */
#include "view/widgets/output/ShowChangedMemberDlg.h"

#include "platform/core/Prompts.h"
#include "platform/widgets/FileDialogs.h"
#include "school/formats/SharedTexts.h"
#include "view/core/SlotGuard.h"
#include "view/core/ViewHost.h"
#include "view/core/output/BatchOutput.h"
#include "view/core/output/ExportFiles.h"
#include "view/core/output/OutputTexts.h"
#include "view/widgets/CourseView.h"
#include "view/widgets/output/BatchExport.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString Captions[4] = {
    QStringLiteral("教师课表输出 - 初始为主图左侧树表当下选中的范围"),
    QStringLiteral("班级课表输出 - 初始为主图左侧树表当下选中的范围"),
    QStringLiteral("教室课表输出 - 初始为主图左侧树表当下选中的范围"),
    QStringLiteral("学科统计输出 - 初始为主图左侧树表当下选中的范围")};
const QString TreeRadioText = QStringLiteral("树表当前选择：");
const QString ChangedTeachersText = QStringLiteral("开学后课表有变的教师");
const QString ChangedClassesText = QStringLiteral("开学后课表有变的班级");
const QString StartLabel = QStringLiteral("【开始日期】");
const QString EndLabel = QStringLiteral("【截止日期】");
const QString FindText = QStringLiteral("显示");
const QString PrintText = QStringLiteral("批量打印");
const QString TxtText = QStringLiteral("批量TXT");
const QString HtmlText = QStringLiteral("批量网页");
const QString MailText = QStringLiteral("批量邮件");
const QString SettingsText = QStringLiteral("设置");
const QString CloseText = QStringLiteral("关闭");
const QString MenuPrintFonts = QStringLiteral("字体、字号、小标题");
const QString MenuPrinterSetup = QStringLiteral("打印机设置...");
const QString MenuTeacherData = QStringLiteral("修订 邮件接收方 Email");
const QString MenuSaveList = QStringLiteral("列表名册另存为TXＴ");
const QString NothingFound = QStringLiteral("没有找到满足条件的记录，请核实起止日期后重试！");
const QString FolderTitle = QStringLiteral("请选择保存路径");
const QString MailSummary = QStringLiteral("邮件发送成功：%1 封，失败：%2 封");
const QString MailKept = QStringLiteral("！发送失败的成员仍保留在列表框内！");
const QString MailCaption = QStringLiteral("发送失败的邮件请检查邮箱地址是否正确");
const QString ListDefaultName = QStringLiteral("课表有变");
const QString ListFilter = QStringLiteral("TXT file (*.txt)");
const QString ListSaveCaption = QStringLiteral("另存为");

// Teacher is 0, class 1, room 2 and subject 3; any other value falls back to 0.
int ModeIndex(ViewMode mode)
{
    switch (mode) {
    case ViewMode::Teacher: return 0;
    case ViewMode::Class: return 1;
    case ViewMode::Room: return 2;
    case ViewMode::Subject: return 3;
    }
    return 0;
}

// The program has no mail sender of its own: every send fails and the member stays listed.
int SendMemberMail(int /*batch*/)
{
    return 0;
}

} // namespace

CShowChangedMemberDlg::CShowChangedMemberDlg(CCourseView& view, IPrompts& prompts, BatchOutputServices services,
                                             QWidget* parent)
    : QDialog(parent), m_view(view), m_prompts(prompts), m_services(std::move(services))
{
    const ViewMode mode = m_view.Model().GetViewMode();
    setWindowTitle(Captions[ModeIndex(mode)]);
    QFont f = font();
    f.setFamily(QStringLiteral("微软雅黑"));
    setFont(f);

    auto* grid = new QGridLayout(this);
    m_list = new QListWidget(this);
    grid->addWidget(m_list, 0, 0, 8, 1);
    m_treeRadio = new QRadioButton(TreeRadioText, this);
    m_range = new QLabel(m_services.rangeText, this);
    // In class mode the second radio names classes, otherwise teachers. FillFromTree disables it
    // for rooms, subjects and before term.
    m_changedRadio = new QRadioButton(mode == ViewMode::Class ? ChangedClassesText : ChangedTeachersText, this);
    m_start = new QDateEdit(m_services.today, this);
    m_end = new QDateEdit(m_services.today, this);
    for (QDateEdit* d : {m_start, m_end}) {
        d->setCalendarPopup(true);
        d->setEnabled(false);
    }
    m_find = new QPushButton(FindText, this);
    m_find->setEnabled(false);
    grid->addWidget(m_treeRadio, 0, 1);
    grid->addWidget(m_range, 0, 2);
    grid->addWidget(m_changedRadio, 1, 1, 1, 2);
    grid->addWidget(new QLabel(StartLabel, this), 2, 1);
    grid->addWidget(m_start, 2, 2);
    grid->addWidget(new QLabel(EndLabel, this), 3, 1);
    grid->addWidget(m_end, 3, 2);
    grid->addWidget(m_find, 4, 1);

    m_print = new QPushButton(PrintText, this);
    m_txt = new QPushButton(TxtText, this);
    m_html = new QPushButton(HtmlText, this);
    m_mail = new QPushButton(MailText, this);
    auto* settings = new QPushButton(SettingsText, this);
    auto* close = new QPushButton(CloseText, this);
    int row = 5;
    // Auto-default is off, so Enter in a date edit does not start a batch.
    for (QPushButton* b : {m_print, m_txt, m_html, m_mail}) {
        b->setAutoDefault(false);
        grid->addWidget(b, row / 2 + 3, 1 + row % 2);
        ++row;
    }
    grid->addWidget(settings, 7, 1);
    grid->addWidget(close, 7, 2);

    // The first three menu items call services that may be unset; an unset one does nothing.
    auto* menu = new QMenu(settings);
    connect(menu->addAction(MenuPrintFonts), &QAction::triggered, this, [this] { if (m_services.printSettings) m_services.printSettings(); });
    connect(menu->addAction(MenuPrinterSetup), &QAction::triggered, this, [this] { if (m_services.printerSetup) m_services.printerSetup(); });
    connect(menu->addAction(MenuTeacherData), &QAction::triggered, this, [this] { if (m_services.editTeacherData) m_services.editTeacherData(); });
    connect(menu->addAction(MenuSaveList), &QAction::triggered, this, &CShowChangedMemberDlg::SaveListAsTxt);
    settings->setMenu(menu);

    connect(m_treeRadio, &QRadioButton::clicked, this, [this] { setListMode(0); });
    connect(m_changedRadio, &QRadioButton::clicked, this, [this] { setListMode(1); });
    connect(m_find, &QPushButton::clicked, this, &CShowChangedMemberDlg::FindChangedMembers);
    connect(m_list, &QListWidget::itemClicked, this, &CShowChangedMemberDlg::ShowListedMember);
    connect(m_print, &QPushButton::clicked, this, &CShowChangedMemberDlg::PrintAll);
    connect(m_txt, &QPushButton::clicked, this, [this] { SaveAll(false); });
    connect(m_html, &QPushButton::clicked, this, [this] { SaveAll(true); });
    connect(m_mail, &QPushButton::clicked, this, &CShowChangedMemberDlg::MailAll);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // A caller may hand in its own folder chooser; only without one is the platform's folder
    // dialog used.
    if (!m_services.chooseFolder)
        m_services.chooseFolder = [this] { return FileDialogs::PickFolder(this, FolderTitle); };
    // setChecked emits no clicked signal, so setListMode does not run and the list is filled here
    // directly.
    m_treeRadio->setChecked(true);
    FillFromTree();
}

QStringList CShowChangedMemberDlg::Members() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out.append(m_list->item(i)->text());
    return out;
}

// The changed radio, once disabled here, is never enabled again. The list is refilled from
// treeMembers and the first row is selected, but nothing is shown.
void CShowChangedMemberDlg::FillFromTree()
{
    const ViewMode mode = m_view.Model().GetViewMode();
    if (m_services.preTerm || mode == ViewMode::Room || mode == ViewMode::Subject)
        m_changedRadio->setEnabled(false);
    m_list->clear();
    m_list->addItems(m_services.treeMembers);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    UpdateButtons();
}

// A repeat of the current mode is ignored, so clicking the checked radio keeps the list. Mode 1
// leaves the list empty until a find; mode 0 refills it.
void CShowChangedMemberDlg::setListMode(int mode)
{
    if (mode == m_listMode)
        return;
    m_listMode = mode;
    m_find->setEnabled(mode == 1);
    m_start->setEnabled(mode == 1);
    m_end->setEnabled(mode == 1);
    m_list->clear();
    if (mode == 0)
        FillFromTree();
    else
        UpdateButtons();
}

// An invalid date range gives a warning and changes nothing. Otherwise the query's members replace
// the list, read from rows supplied by the service (none when it is unset), and the first member
// is shown. Returns whether any member was found.
bool CShowChangedMemberDlg::FindChangedMembers()
{
    const QString error = ChangeRangeError(m_start->date(), m_end->date(), m_services.today);
    if (!error.isEmpty()) {
        m_prompts.Message(error, QString(), IPrompts::Icon::Warning);
        return false;
    }
    const ChangedMemberQuery q = ChangedMemberQueryOf(m_view.Model(), m_start->date(), m_end->date());
    // The leading :: reaches the free function of this name, not this member.
    const QStringList members = ::FindChangedMembers(m_services.readRows ? m_services.readRows() : QList<TimetableRow>(), q);
    m_list->clear();
    m_list->addItems(members);
    if (members.isEmpty()) {
        m_prompts.Message(NothingFound, QString(), IPrompts::Icon::Information);
    } else {
        m_list->setCurrentRow(0);
        ShowListedMember();
    }
    UpdateButtons();
    return !members.isEmpty();
}

bool CShowChangedMemberDlg::ShowListedMember()
{
    // Without a current item or a showMember service, nothing is shown and the result is false.
    QListWidgetItem* item = m_list->currentItem();
    if (!item || !m_services.showMember)
        return false;
    // Showing a member may save the week on show first, inside this dialog's own event loop.
    bool shown = false;
    SlotGuard::Run(&m_prompts, [&] { shown = m_services.showMember(item->text()); });
    return shown;
}

void CShowChangedMemberDlg::UpdateButtons()
{
    // Output needs at least one member; mail also needs teacher or class mode.
    const bool any = m_list->count() > 0;
    const ViewMode mode = m_view.Model().GetViewMode();
    m_html->setEnabled(any);
    m_txt->setEnabled(any);
    m_print->setEnabled(any);
    m_mail->setEnabled(any && (mode == ViewMode::Teacher || mode == ViewMode::Class));
}

// Each call builds a fresh lambda, so row starts at 0 for each batch. The n-th call selects row n,
// and the member text passed in is ignored.
std::function<bool(const QString&)> CShowChangedMemberDlg::rowByRow()
{
    // The batch walks the list in order: each member is selected, then shown.
    return [this, row = 0](const QString&) mutable {
        m_list->setCurrentRow(row++);
        return ShowListedMember();
    };
}

bool CShowChangedMemberDlg::PrintAll()
{
    QStringList files;
    // When the printer wrote a file, its path comes back in pdf and is collected for the notice
    // below.
    const BatchOutcome outcome = RunBatch(Members(), rowByRow(), [&](const QString&, int, QString* why) {
        QString pdf;
        const bool printed = m_services.printShown && m_services.printShown(&pdf, why);
        if (printed && !pdf.isEmpty())
            files.append(pdf);
        return printed;
    });
    const bool complete = reportOutcome(outcome, QString());
    // Without a printer the pages went into files: say so and where, or the batch seems lost.
    if (!files.isEmpty())
        m_prompts.Message(OutputTexts::PrintedIntoFiles.arg(files.size())
                              .arg(QDir::toNativeSeparators(QFileInfo(files.first()).absolutePath())),
                          HintCaption, IPrompts::Icon::Information);
    return complete;
}

// True when BatchFailureText has nothing to report; otherwise that text goes out as one warning
// and the result is false.
bool CShowChangedMemberDlg::reportOutcome(const BatchOutcome& outcome, const QString& folder)
{
    const QString failures = BatchFailureText(outcome, folder);
    if (failures.isEmpty())
        return true;
    m_prompts.Message(failures, HintCaption, IPrompts::Icon::Warning);
    return false;
}

bool CShowChangedMemberDlg::SaveAll(bool html)
{
    // An unset or cancelled chooser gives an empty folder, and no batch starts.
    const QString folder = m_services.chooseFolder ? m_services.chooseFolder() : QString();
    if (folder.isEmpty())
        return false;
    const BatchOutcome outcome = ExportMembers(m_view, Members(), rowByRow(), folder, html);
    const bool complete = reportOutcome(outcome, folder);
    // The folder is opened, or its place told, only when at least one file was written.
    if (!outcome.done.isEmpty())
        ExportFiles::OpenOrSay(m_services.open, folder, true, m_prompts);
    return complete;
}

void CShowChangedMemberDlg::MailAll()
{
    // p moves on only after a failure; a sent member is removed, so the next one slides into row
    // p. For example, with three members where only the second is sent: row 0 fails, row 1 is sent
    // and removed, the third now sits at row 1 and fails, and two stay listed.
    int failed = 0, sent = 0;
    QString text;
    for (int p = 0; p < m_list->count();) {
        m_list->setCurrentRow(p);
        // A member that cannot be shown is not sent the week shown before it.
        if (!ShowListedMember() || SendMemberMail(2) < 1) {
            ++failed;
            ++p;
        } else {
            ++sent;
            delete m_list->takeItem(p);
        }
        // After each member, the running count goes to the host's prompt line when a host is set.
        text = MailSummary.arg(sent).arg(failed);
        if (IViewHost* host = m_view.Model().State().host)
            host->ShowPromptText(text, 1);
    }
    // An empty list never enters the loop, so the summary is built here with zero sent and zero
    // failed.
    if (text.isEmpty())
        text = MailSummary.arg(sent).arg(failed);
    if (failed > 0)
        text += MailKept;
    m_prompts.Message(text, MailCaption, IPrompts::Icon::Information);
    UpdateButtons();
}

// Writes the listed names one per line through WriteWithCrLf, then opens the file or tells where
// it is. An empty list or a cancelled save does nothing.
void CShowChangedMemberDlg::SaveListAsTxt()
{
    if (m_list->count() == 0)
        return;
    const QString path = m_prompts.SaveFileName(ListSaveCaption, ListFilter, ListDefaultName);
    if (path.isEmpty())
        return;
    QString text;
    for (const QString& member : Members())
        text += member + QLatin1Char('\n');
    QString why;
    // On a failed write, the warning names the path and the reason, and nothing is opened.
    if (!ExportFiles::WriteWithCrLf(path, text, &why)) {
        m_prompts.Message(ExportFiles::WriteFailureText(path, why), HintCaption, IPrompts::Icon::Warning);
        return;
    }
    ExportFiles::OpenOrSay(m_services.open, path, false, m_prompts);
}

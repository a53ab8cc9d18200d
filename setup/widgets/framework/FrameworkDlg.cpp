/*
 * Builds the three framework tabs over two models read from the database: SubjectGradeModel for
 * the subject page and GradeSubjectsModel for the grade-subject page, while the periods live only
 * in PeriodsPage's widgets. The grade-subject model is refreshed from the subject model and the
 * current period values whenever its tab is shown, so it follows unsaved edits on the other pages.
 * OK hands everything to FrameworkSaveOrder, whose outcome either closes the dialog with results
 * or keeps it open on a tab.
 */
#include "setup/widgets/framework/FrameworkDlg.h"

#include "setup/core/framework/FrameworkSaveOrder.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/widgets/framework/GradeSubjectsPage.h"
#include "setup/widgets/framework/PeriodsPage.h"
#include "setup/widgets/framework/SubjectGradePage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 760;
constexpr int kHeight = 500;

// The first-run setup after the demonstration data were cleared.
bool FirstRunDue(const QString& demoMarker)
{
    // Only the first character of the marker is tested.
    return demoMarker.startsWith(QLatin1Char('1'));
}
} // namespace

FrameworkDlg::FrameworkDlg(CDatabase& db, IFrameworkHost& host, IPrompts& prompts, bool editable,
                           const QString& departmentsPath, QWidget* parent)
    : QDialog(parent), m_db(db), m_host(host), m_prompts(prompts), m_editable(editable),
      m_cancelLocked(editable && FirstRunDue(host.DemoMarker()))
{
    setWindowTitle(editable ? FrameworkTexts::Caption : FrameworkTexts::BrowseCaption);
    const FrameworkNumbers numbers = host.Framework();
    const PeriodValues periods{numbers.morning, numbers.afternoon, numbers.evening, numbers.weekendMode};
    const bool preTerm = host.PreTermMode() != 0;
    // These loads read the tables; a DbError from them leaves the constructor before any page is
    // built.
    m_subjects.Load(db, numbers.schoolType);
    m_gradeSubjects.Load(db, periods.WeeklyCells());

    m_tabs = new QTabWidget(this);
    m_subjectPage = new SubjectGradePage(m_subjects, prompts, editable, preTerm, departmentsPath, m_tabs);
    m_periodPage = new PeriodsPage(periods, editable, m_tabs);
    // A new school's defaults from the subject page are its grades here too.
    m_gradeSubjects.Refresh(m_subjects, periods.WeeklyCells());
    // The grade-subject page is editable only when the dialog is editable and pre-term mode is on.
    m_gradeSubjectPage = new GradeSubjectsPage(m_gradeSubjects, prompts, editable && preTerm, m_tabs);
    m_tabs->addTab(m_subjectPage, FrameworkTexts::TabTexts[0]);
    m_tabs->addTab(m_periodPage, FrameworkTexts::TabTexts[1]);
    m_tabs->addTab(m_gradeSubjectPage, FrameworkTexts::TabTexts[2]);

    m_ok = new QPushButton(FrameworkTexts::Ok, this);
    m_ok->setToolTip(FrameworkTexts::OkTip);
    // In the browse form OK stays disabled and Cancel is labelled as a plain close.
    m_ok->setEnabled(editable);
    m_cancel = new QPushButton(editable ? FrameworkTexts::Cancel : FrameworkTexts::Close, this);
    m_cancel->setToolTip(FrameworkTexts::CancelTip);
    m_cancel->setEnabled(!m_cancelLocked);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    resize(kWidth, kHeight);
    connect(m_ok, &QPushButton::clicked, this, &FrameworkDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &FrameworkDlg::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, &FrameworkDlg::onTabChanged);
}

void FrameworkDlg::onTabChanged(int index)
{
    if (index != FrameworkSaveOrder::GradeSubjectsTab)
        return;
    // The weekly cell count comes from the period page's live values, so unsaved period edits are
    // reflected.
    m_gradeSubjects.Refresh(m_subjects, m_periodPage->Values().WeeklyCells());
    m_gradeSubjectPage->ShowModel();
}

void FrameworkDlg::accept()
{
    if (!m_editable)
        return;
    // The save order decides between closing with results and staying open on a tab that needs
    // attention.
    const FrameworkSaveOrder::Outcome outcome = FrameworkSaveOrder::Run(
        m_subjects, m_periodPage->Values(), m_gradeSubjects, m_host, m_db, m_prompts);
    if (outcome.close) {
        m_results = outcome.results;
        QDialog::accept();
        return;
    }
    // setCurrentIndex emits currentChanged only when the index actually changes, so when the tab
    // is already shown onTabChanged is called directly to refresh it.
    if (outcome.tab >= 0) {
        if (m_tabs->currentIndex() == outcome.tab)
            onTabChanged(outcome.tab);
        m_tabs->setCurrentIndex(outcome.tab);
    }
}

void FrameworkDlg::reject()
{
    if (!m_cancelLocked)
        QDialog::reject();
}

/*
 * A dialog that shows the profile's three print fonts and the subtitle, with a choose button per
 * font. Each button runs the replaceable chooser m_chooseFont, stores the result in the model at
 * once and redraws all three texts from the model. The subtitle is stored only by accept.
 */
#include "view/widgets/output/PrintSetDlg.h"

#include "view/core/CourseModel.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Caption = QStringLiteral("打印字体、字号及小标题设置");
const QString FontLabels[3] = {QStringLiteral("标题字体"), QStringLiteral("表头字体"), QStringLiteral("正文字体")};
const QString SubtitleLabel = QStringLiteral("附加标题");
const QString ChooseText = QStringLiteral("设置");
const QString OkText = QStringLiteral("确定");
const QString CancelText = QStringLiteral("取消");
// Name, three blanks, size.
const QString FontTextFormat = QStringLiteral("%1   %2");

struct FontSetting {
    QString face;
    int size;
};

// Role 0 reads titleFont and titleSize, and role 1 reads gTitleFont and gTitleSize. Any other
// role, 2 included, reads fontName and fontSize.
FontSetting SettingOf(const ProfileValues& s, int role)
{
    switch (role) {
    case 0: return {s.titleFont, s.titleSize};
    case 1: return {s.gTitleFont, s.gTitleSize};
    default: return {s.fontName, s.fontSize};
    }
}

} // namespace

CPrintSetDlg::CPrintSetDlg(CCourseModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setWindowTitle(Caption);
    auto* grid = new QGridLayout(this);
    for (int role = 0; role < 3; ++role) {
        grid->addWidget(new QLabel(FontLabels[role], this), role, 0);
        m_fontTexts[role] = new QLineEdit(this);
        m_fontTexts[role]->setReadOnly(true);
        grid->addWidget(m_fontTexts[role], role, 1);
        m_chooseButtons[role] = new QPushButton(ChooseText, this);
        // Off, so that a focused font button does not become the dialog's default button for
        // Enter.
        m_chooseButtons[role]->setAutoDefault(false);
        grid->addWidget(m_chooseButtons[role], role, 2);
        connect(m_chooseButtons[role], &QPushButton::clicked, this, [this, role] { chooseFont(role); });
    }
    grid->addWidget(new QLabel(SubtitleLabel, this), 3, 0);
    m_subtitle = new QLineEdit(m_model.State().subtitle, this);
    grid->addWidget(m_subtitle, 3, 1, 1, 2);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(OkText, QDialogButtonBox::AcceptRole);
    buttons->addButton(CancelText, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPrintSetDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPrintSetDlg::reject);
    grid->addWidget(buttons, 4, 0, 1, 3);

    // The default chooser opens the font dialog on the current font. Its Cancel returns false, so
    // chooseFont changes nothing.
    m_chooseFont = [this](QFont& font) {
        bool ok = false;
        font = QFontDialog::getFont(&ok, font, this);
        return ok;
    };
    showFontTexts();
}

// The texts are read back from the model each time, so they show what SetPrintFont stored: face A
// at size 12 reads "A   12".
void CPrintSetDlg::showFontTexts()
{
    for (int role = 0; role < 3; ++role) {
        const FontSetting s = SettingOf(m_model.State().settings, role);
        m_fontTexts[role]->setText(FontTextFormat.arg(s.face, QString::number(s.size)));
    }
}

void CPrintSetDlg::chooseFont(int role)
{
    const FontSetting s = SettingOf(m_model.State().settings, role);
    QFont font(s.face, s.size);
    // With no chooser, or a cancelled one, the model and the texts stay as they were.
    if (!m_chooseFont || !m_chooseFont(font))
        return;
    // Whole points, as the profile keeps them.
    const int points = font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
    m_model.SetPrintFont(role, font.family(), points);
    showFontTexts();
}

void CPrintSetDlg::accept()
{
    // Stored before the dialog closes, so the model already holds the subtitle when exec returns
    // Accepted.
    m_model.SetSubtitle(m_subtitle->text());
    QDialog::accept();
}

// The dialogs' buttons show their text only, also under a platform theme that gives the
// standard buttons icons.
#include "setup/core/teachers/TeacherTexts.h"
#include "setup/core/teachers/TeacherWizard.h"
#include "setup/widgets/teachers/TeacherWizardDlg.h"
#include "shell/widgets/InputDlg.h"
#include "shell/widgets/PassWordDlg.h"
#include "shell/widgets/QtPrompts.h"
#include "shell/widgets/TextOnlyButtons.h"
#include "tests/support/TeacherWizardFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A theme that puts icons on the standard buttons, as some desktops do.
class IconButtonsStyle : public QProxyStyle {
public:
    IconButtonsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The name of a style, or of the style a proxy draws as.
QString StyleName(const QStyle* style)
{
    const auto* proxy = qobject_cast<const QProxyStyle*>(style);
    return proxy ? proxy->baseStyle()->name() : style->name();
}

// The application's style for one test; the one before comes back afterwards.
struct AppStyle {
    QString before = StyleName(QApplication::style());
    explicit AppStyle(QStyle* style) { QApplication::setStyle(style); }
    ~AppStyle() { QApplication::setStyle(QStyleFactory::create(before)); }
};

// The buttons of the message box that a Yes/No question opens.
struct BoxButtons {
    QStringList texts;
    int withIcon = 0;
};
BoxButtons QuestionButtons()
{
    BoxButtons seen;
    QtPrompts prompts;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) {
            seen.texts << b->text();
            seen.withIcon += b->icon().isNull() ? 0 : 1;
        }
        box->reject();
    });
    prompts.YesNo(QStringLiteral("是否继续？"), QStringLiteral("提示："), IPrompts::Icon::Question);
    return seen;
}

QStringList ButtonsWithIcons(const QWidget& dialog)
{
    QStringList found;
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        // The group page's two "全部" buttons differ only by the way their arrows point.
        if (!b->icon().isNull() && b->text() != TeacherTexts::MoveAll)
            found << b->text();
    return found;
}

} // namespace

TEST(TextOnlyButtons, MessageBoxButtonsHaveNoIconWhateverTheTheme)
{
    {
        AppStyle theme(new IconButtonsStyle);
        const BoxButtons themed = QuestionButtons();
        ASSERT_EQ(themed.texts.size(), 2);
        EXPECT_EQ(themed.withIcon, 2) << "the theme should give the buttons icons";
    }
    AppStyle program(MakeTextOnlyButtonsStyle(new IconButtonsStyle));
    const BoxButtons shown = QuestionButtons();
    ASSERT_EQ(shown.texts.size(), 2);
    EXPECT_EQ(shown.withIcon, 0);
    for (const QString& text : shown.texts)
        EXPECT_FALSE(text.isEmpty());
}

// The start-up keeps the style in use and only takes the icons off.
TEST(TextOnlyButtons, StartUpWrapsTheStyleInUse)
{
    const QString name = StyleName(QApplication::style());
    AppStyle restore(QStyleFactory::create(name));
    UseTextOnlyDialogButtons(*qApp);
    EXPECT_EQ(StyleName(QApplication::style()).toStdString(), name.toStdString());
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons), 0);
}

TEST(TextOnlyButtons, TheProgramsOwnDialogsGiveTheirButtonsNoIcon)
{
    AppStyle program(MakeTextOnlyButtonsStyle(new IconButtonsStyle));
    ScriptedPrompts prompts;
    CPassWordDlg password(QStringLiteral("1234"), [](const QString&) {}, prompts);
    EXPECT_EQ(ButtonsWithIcons(password), QStringList());
    CInputDlg input(prompts);
    input.m_editable = true;
    input.Prepare();
    EXPECT_EQ(ButtonsWithIcons(input), QStringList());

    TeacherWizardFixture school;
    school.fill();
    CTeacherWizard wizard(school.db(), school.host, school.prompts);
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    CTeacherWizardDlg dlg(wizard, school.prompts);
    EXPECT_EQ(ButtonsWithIcons(dlg), QStringList());
}

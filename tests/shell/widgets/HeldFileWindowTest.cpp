// Offscreen, on the demonstration school, while another program holds the school's file for
// writing: every write the window makes from the handler of a dialog or a widget is refused in
// words where it was made, the program goes on, and the same act with the file free stores it.
#include "platform/core/DbErrorText.h"
#include "school/store/SettingsRows.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/core/password/PasswordStore.h"
#include "tests/support/DemoFrame.h"

namespace {

// Another program's write transaction on the school's file; the program's own connection
// waits for no lock, so that each refusal comes at once.
struct HeldFile {
    CDatabase other;
    explicit HeldFile(DemoFrame& f, const QString& begin = QStringLiteral("BEGIN IMMEDIATE"))
    {
        f.app.Database().Query(QStringLiteral("PRAGMA busy_timeout = 0"));
        other.Open(f.app.Database().path());
        other.Execute(begin);
    }
    void release() { other.Execute(QStringLiteral("ROLLBACK")); }
};

QString LastMessage(const DemoFrame& f)
{
    for (auto it = f.prompts.shown.crbegin(); it != f.prompts.shown.crend(); ++it)
        if (it->kind == QLatin1String("message"))
            return it->text;
    return QString();
}

QString StoredPassword(DemoFrame& f)
{
    return SettingsStore::Read(f.app.Database()).col2[0];
}

} // namespace

// 修改密码 in the dialog of 进入/退出课表编辑: the dialog says why the password was not changed,
// the old one stays in the file and in the program, the dialog goes on, and a second try with
// the file free stores the new one; its OK then opens edit mode.
TEST(HeldFileWindow, ANewPasswordTheFileRefusesKeepsTheOldOneUntilALaterTry)
{
    PasswordFrame f;
    const QString before = StoredPassword(f);
    HeldFile held(f);
    bool came = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CPassWordDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        came = true;
        const auto change = [dialog](const QString& current) {
            for (const QString& text : {current, QStringLiteral("1357"), QStringLiteral("1357")}) {
                dialog->Edit()->setText(text);
                dialog->ChangeButton()->click();
            }
        };
        change(DemoPassword);
        EXPECT_EQ(LastMessage(f), ShellTexts::PasswordNotStored.arg(DbErrorText::FileBusy));
        EXPECT_EQ(StoredPassword(f), before);
        EXPECT_EQ(f.app.EditPassword(), before);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->ChangeButton()->text(), ShellTexts::PasswordChange);

        held.release();
        change(QString());
        EXPECT_EQ(LastMessage(f), ShellTexts::PasswordChanged);
        dialog->OkButton()->click();
    });
    f.command(CommandId::EditMode);
    EXPECT_TRUE(came);
    EXPECT_TRUE(f.view()->EditMode());
    EXPECT_TRUE(PasswordStore::Verify(StoredPassword(f), QStringLiteral("1357")));
    EXPECT_TRUE(PasswordStore::Verify(f.app.EditPassword(), QStringLiteral("1357")));
}

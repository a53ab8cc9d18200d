// Window titles are the program's own texts, with nothing added by the desktop.
#include "school/formats/SharedTexts.h"
#include "shell/core/ShellTexts.h"
#include "shell/widgets/AppStartup.h"
#include "shell/widgets/QtPrompts.h"

#include "tests/support/DemoFrame.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The title of the next message box the prompts show; the box is closed at once.
QString CaptionOfNextBox(const std::function<void()>& show)
{
    QString caption;
    QTimer::singleShot(0, [&caption] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            caption = box->windowTitle();
            box->accept();
        }
    });
    show();
    return caption;
}

// The program's names for the length of one test; the other tests keep the test program's.
struct ProgramNames {
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    ProgramNames() { SetProgramNames(); }
    ~ProgramNames()
    {
        QCoreApplication::setOrganizationName(organisation);
        QCoreApplication::setApplicationName(application);
    }
};

} // namespace

TEST(WindowTitles, TheDesktopAddsNothingToATitle)
{
    ProgramNames names;
    // Once a display name is set, Qt appends it (" — name") to every title the desktop shows;
    // while none is set, the display name follows the application name.
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
    SetProgramNames();
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("VDSoft"));

    QtPrompts prompts;
    EXPECT_EQ(CaptionOfNextBox([&] { prompts.Message(QStringLiteral("x"), HintCaption, IPrompts::Icon::Warning); }),
              QStringLiteral("提示！"));
    EXPECT_EQ(CaptionOfNextBox([&] { prompts.YesNo(QStringLiteral("x"), QStringLiteral("提示："), IPrompts::Icon::Question); }),
              QStringLiteral("提示："));
    // A message without a caption of its own carries the program's title, not its file name.
    EXPECT_EQ(CaptionOfNextBox([&] { prompts.Message(QStringLiteral("x"), QString(), IPrompts::Icon::Warning); }),
              ShellTexts::AppTitle);

    DemoFrame f;
    const QString title = ShellTexts::AppTitle + QStringLiteral("  ") + f.model().State().mainTitle;
    EXPECT_EQ(f.frame->windowTitle(), title);
    ASSERT_NE(f.frame->windowHandle(), nullptr);
    EXPECT_EQ(f.frame->windowHandle()->title(), title);
}

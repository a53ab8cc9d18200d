// What a new user sees first: Qt's own dialogs in Chinese and all four tabs of the left pane.
#include "shell/core/frame/FrameRules.h"
#include "shell/widgets/PppView.h"
#include "shell/widgets/QtTranslations.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTabBar>
#include <QTranslator>

#include <gtest/gtest.h>

TEST(QtTranslations, StandardButtonsSpeakChinese)
{
    if (!QFile::exists(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_zh_CN.qm"))))
        GTEST_SKIP() << "Qt's Chinese translations are not installed (Debian qt6-translations-l10n)";
    QTranslator* translator = InstallQtTranslations(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr);
    const QString yes = QCoreApplication::translate("QPlatformTheme", "&Yes");
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // Other tests compare texts of their own; they run with Qt's defaults.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_NE(yes, QStringLiteral("&Yes"));
    EXPECT_TRUE(yes.contains(QStringLiteral("是"))) << yes.toStdString();
    EXPECT_TRUE(cancel.contains(QStringLiteral("取消"))) << cancel.toStdString();
}

TEST(PppView, AllFourTabsFitTheLeftPane)
{
    CPppView view;
    view.resize(FrameRules::InitialColumnWidths[0], 400);
    view.show();
    QApplication::processEvents();
    const QTabBar* bar = view.tabBar();
    ASSERT_EQ(bar->count(), 4);
    // The pane may grow to hold its tabs, but every tab lies inside the bar and the bar inside the pane.
    EXPECT_LE(bar->geometry().right(), view.rect().right());
    for (int i = 0; i < bar->count(); ++i)
        EXPECT_LE(bar->tabRect(i).right(), bar->rect().right()) << i;
    EXPECT_LE(view.minimumSizeHint().width(), FrameRules::InitialColumnWidths[0]);
}

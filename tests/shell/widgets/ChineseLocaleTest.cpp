// Under a system locale other than Chinese the program's dates and Qt's file lists are Chinese,
// as its interface is.
#include "tests/support/DemoFrame.h"
#include "tests/support/GridMouse.h"

#include "platform/widgets/FileDialogs.h"
#include "shell/widgets/QtTranslations.h"
#include "view/widgets/CellEditDlg.h"
#include "view/widgets/ViewEditing.h"
#include "view/widgets/output/ShowChangedMemberDlg.h"

#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QTreeView>

namespace {

const QDate Day(2026, 12, 16);

// An English-speaking system, then the program's start-up; the locale is put back afterwards.
struct EnglishSystem {
    QLocale before;
    EnglishSystem()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        UseChineseLocale();
    }
    ~EnglishSystem() { QLocale::setDefault(before); }
};

std::string ChineseDate(const QDate& date)
{
    return QLocale(QLocale::Chinese, QLocale::China).toString(date, QLocale::ShortFormat).toStdString();
}

} // namespace

TEST(ChineseLocale, TheCellAndBatchDialogsShowChineseDates)
{
    EnglishSystem english;
    DemoFrame f;
    f.frame->m_askPassword = [] { return true; };
    CEditGridCellDlg::DeferredStepMs = 0;
    GridMouse{*f.view()}.move(1, 1);
    QString cellDate;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CEditGridCellDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->DatePicker()->setDate(Day);
        cellDate = dlg->DatePicker()->text();
        dlg->reject();
    });
    f.view()->Editing()->EditCell();
    EXPECT_EQ(cellDate.toStdString(), ChineseDate(Day));

    BatchOutputServices s;
    s.today = Day;
    CShowChangedMemberDlg batch(*f.view(), f.prompts, s);
    EXPECT_EQ(batch.StartDate()->text().toStdString(), ChineseDate(Day));
    EXPECT_EQ(batch.EndDate()->text().toStdString(), ChineseDate(Day));
    EXPECT_FALSE(batch.StartDate()->text().contains(QStringLiteral("Dec")));
}

// Qt's own folder picker names folders and dates in Chinese, not in the system's language.
TEST(ChineseLocale, TheFolderPickerListsInChinese)
{
    EnglishSystem english;
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("课表")));
    const QDateTime modified = QFileInfo(dir.filePath(QStringLiteral("课表"))).lastModified();
    QStringList row;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* view = dialog->findChild<QTreeView*>();
        ASSERT_NE(view, nullptr);
        // The folder is read in the background: a bounded number of event rounds.
        for (int round = 0; round < 500 && view->model()->rowCount(view->rootIndex()) == 0; ++round)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
        for (int col = 0; col < view->model()->columnCount(view->rootIndex()); ++col)
            row << first.siblingAtColumn(col).data().toString();
        dialog->reject();
    });
    EXPECT_EQ(FileDialogs::PickFolder(nullptr, QStringLiteral("选择文件夹"), dir.path()), QString());
    ASSERT_EQ(row.size(), 4);
    EXPECT_EQ(row[0].toStdString(), "课表");
    EXPECT_EQ(row[2].toStdString(), FileDialogs::FolderType.toStdString());
    EXPECT_EQ(row[3].toStdString(), QLocale(QLocale::Chinese, QLocale::China).toString(modified, QLocale::ShortFormat).toStdString());
}

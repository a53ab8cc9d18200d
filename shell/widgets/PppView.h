#pragma once

#include "view/core/LeftPanePort.h"
#include "view/core/ModelModes.h"
#include "view/core/trees/ClassTree.h"
#include "view/core/trees/TreeLoading.h"

#include <QTabWidget>

#include <functional>

class IPrompts;
class ITreeViewActions;
class QTreeWidget;
class QTreeWidgetItem;

// The left pane: one tree per kind of object, on the tabs 班 (classes), 师 (teachers), 室 (rooms)
// and 科 (subjects). Choosing in a tree asks the view to show that member; the pane answers the
// view's questions about class names and the current choices, and keeps the names edited in the
// class tree.
//
// Each tree's current item is what the model has on show, set when the model says so; a tree
// keeps no copy of it. A handler that finds its item naming what is on show has nothing to ask,
// so the model's own selection never echoes back. The choices of the batch output are read from
// the current items; no tree item pointer is kept, and every handler accepts "no item".
class CPppView : public QTabWidget, public ILeftPane, public ITreeSink {
    Q_OBJECT
public:
    enum Tab { ClassTab = 0, TeacherTab = 1, RoomTab = 2, SubjectTab = 3 };

    explicit CPppView(QWidget* parent = nullptr);

    // The view that the trees' choices go to; while it is null every handler does nothing.
    void SetView(ITreeViewActions* view) { m_view = view; }
    // The program folder, where ExClass.txt lives.
    void SetFolder(const QString& folder) { m_folder = folder; }
    // Where a failure of a tree's choice is said.
    void SetPrompts(IPrompts* prompts) { m_prompts = prompts; }

    QTreeWidget* Tree(int tab) const;
    // Shows a tab without asking the view for anything (only the user's choice of a tab does).
    void ShowTab(int tab);

    // ---- ITreeSink: the loaders fill the trees ----
    void SetTeacherTree(const TeacherTreeContents& contents) override;
    void SetClassTree(const ClassTreeContents& contents) override;
    void SetSubjectTree(const TreeRoots& roots) override;
    void SetRoomTree(const TreeRoots& roots) override;

    // ---- ILeftPane: questions of the timetable model ----
    QString GetClassNameAt(const QString& gradeKey, int n) const override;
    QStringList ClassNamesOfGrade(const QString& gradeKey) const override;
    void ShowInTrees(const OnShowInTrees& shown) override;
    QStringList RoomsOfCategory(const QString& category) const override;

    // The selections that ShowInTrees makes, one tree each. A class by its position (from 0)
    // under the grade, the grade itself (-1) or the whole school (empty key). A teacher under his
    // grade in "年级名册" before "全校名册". A room under its category, else under the first
    // category but "全校教室" that lists it; an empty room: the category. A subject under its
    // range; an empty subject: the range.
    void SelectClassItem(const QString& gradeKey, int classPosition);
    void SelectTeacherItem(const QString& teacher);
    void SelectRoomItem(const QString& room, const QString& category = QString());
    void SelectSubjectItem(const QString& subject, const QString& range);

    // Position from 1 of the class named after the first "." under the grade before it; 1 when
    // there is no ".", no such grade or no such class.
    int GetClassIndex(const QString& text) const;
    // Group text of the teacher (mode 0), room (2) or subject (3) tree; empty for mode 1.
    QString GetCurrentGroupText(ViewMode viewMode) const;
    QString GetCurrentSubject() const { return subjectChoice().leaf; }
    // The room chosen in the room tree and its category (the room on show is the model's).
    QString GetCurrentRoom(QString* category = nullptr) const;
    // The category of the room tree that holds the room; empty when none does.
    QString CategoryOfRoom(const QString& room) const;
    // The members of the group that is the tree's current item; nothing when a leaf is, or none.
    // Teachers of a roster root are the teachers below it, each once.
    QStringList ListTeacherTreeChildren() const;
    QStringList ListRoomTreeChildren() const;
    QStringList ListSubjectTreeChildren() const;

    void EnableClassTreeLabelEdit(bool on);
    // Called whenever the unsaved state of the timetable changes: TRUE when nothing is unsaved.
    void EnableTabSwitching(bool on);
    bool TabSwitchingEnabled() const { return m_tabsEnabled; }

    // Close step: asks whether to keep the class names renamed in this run and writes them into
    // the grades' rows (a change of the run). Grade names were written when they were renamed.
    void SaveTreeNames(IPrompts& prompts);
    // The close kept the run's changes: ExClass.txt is now superseded by the saved names.
    void RunChangesKept();

    bool ClassNamesChanged() const { return m_classNamesChanged; }
    // The school the names belong to is gone (the demonstration data were cleared): the close
    // must neither ask about them nor count them as a change of the run.
    void DropTreeNameEdits() { m_classNamesChanged = false; }
    bool GradeNamesChanged() const { return m_gradeNamesChanged; }
    const ClassTreeContents& ClassContents() const { return m_classes; }
    int SelectedClassPosition() const { return m_selectedClassPosition; }

    // Rename handlers of the class tree's label editor (public for the editor and for tests).
    // The refusal message for a typed name of the item, empty when it is acceptable.
    QString CheckLabel(const QTreeWidgetItem* item, const QString& typed) const;
    void RenameItem(QTreeWidgetItem* item, const QString& typed);

signals:
    // The user chose a tab (0 class, 1 teacher, 2 room, 3 subject).
    void tabChosen(int tab);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // A tree's current item as a group, or a leaf and the group it stands under. groupItem is
    // the current item when it is a group, for the moment of the call only.
    struct Choice {
        QString group;
        QString leaf;
        QTreeWidgetItem* groupItem = nullptr;
    };

    void onTabChanged(int index);
    // The user's choice in a tree: nothing when the item names what is on show.
    void onClassItemChanged();
    void onTeacherItemChanged();
    void onRoomItemChanged();
    void onSubjectItemChanged();
    void showClassTab();
    void showTeacherTab();
    void showRoomChoice(const Choice& room);
    // The view becomes mode; FALSE when it stayed as it was (a chosen save failed).
    bool enterView(ViewMode mode);
    void showSubjectChoice(const Choice& subject);
    Choice teacherChoice() const;
    Choice roomChoice() const;
    Choice subjectChoice() const;
    QTreeWidgetItem* gradeItem(const QString& key) const;
    void renameGradeNodes(const QString& oldKey, const QString& newKey);

    // A choice reaches the school's file: nothing may leave it into Qt's event loop.
    void guarded(const std::function<void()>& work);

    ITreeViewActions* m_view = nullptr;
    IPrompts* m_prompts = nullptr;
    QString m_folder = QStringLiteral(".");
    QTreeWidget* m_trees[4] = {};
    bool m_tabsEnabled = true;
    bool m_programmaticTab = false;

    ClassTreeContents m_classes;
    int m_selectedClassPosition = -1;
    bool m_classNamesChanged = false;
    bool m_gradeNamesChanged = false;
    bool m_classNamesSaved = false;
    // The two grades expanded last, by key.
    QString m_lastGrade, m_previousGrade;
};

/*
 * Runs the four-tab left pane, each tab a tree filled from prepared nodes, with every change slot
 * run through SlotGuard. The class tab's contents are copied into m_classes so grade and class
 * names can be queried and renamed. A grade rename is written to the database at once through the
 * view. Class renames stay in memory, marked as changed, until SaveTreeNames asks and stores them
 * at close. RunChangesKept then deletes the custom class file only if that save succeeded. An
 * event filter can block tab clicks, and a flag marks tab changes made by code.
 */
#include "shell/widgets/PppView.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "school/store/NameCarry.h"
#include "shell/widgets/ClassNameDelegate.h"
#include "shell/widgets/TreeIcons.h"
#include "shell/widgets/TreeItems.h"
#include "shell/widgets/TreeViewActions.h"
#include "view/core/SlotGuard.h"
#include "view/core/trees/TreeNameRules.h"
#include "view/core/trees/TreeNameStore.h"
#include "view/core/trees/TreeTexts.h"

#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QTabBar>
#include <QTreeWidget>

using namespace TreeNameRules;
using namespace TreeItems;

namespace {

// The tabs are as wide as their image and label need at the system font, never narrower: a
// squeezed tab draws its label over its image. The style's padding beside the label is kept
// small, so that the four one-character tabs fit side by side in the pane from its first width.
class CompactTabStyle : public QProxyStyle {
public:
    // Only the horizontal tab padding is replaced; every other metric comes from the base style.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return TabLabelPadding;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    static constexpr int TabLabelPadding = 6;
};


QTreeWidgetItem* MakeItem(const TreeNode& node)
{
    // One-column item; bold nodes get a bold copy of the item's default font.
    auto* item = new QTreeWidgetItem(QStringList{node.text});
    if (node.bold) {
        QFont f = item->font(0);
        f.setBold(true);
        item->setFont(0, f);
    }
    return item;
}

// Builds the tree depth first, setting each child's expanded state only after it is attached and
// its own children are added.
void AddNodes(QTreeWidgetItem* parent, const TreeNode& node, TreeIcons::Kind kind)
{
    for (const TreeNode& child : node.children) {
        QTreeWidgetItem* item = MakeItem(child);
        item->setIcon(0, TreeIcons::Icon(kind, child.image, child.selectedImage));
        parent->addChild(item);
        AddNodes(item, child, kind);
        item->setExpanded(child.expanded);
    }
}

void Fill(QTreeWidget* tree, const TreeRoots& roots, TreeIcons::Kind kind)
{
    // Signals are blocked while clearing and refilling, so the guarded currentItemChanged slots do
    // not run for each item; the blocker lifts at the end of the function.
    const QSignalBlocker block(tree);
    tree->clear();
    for (const TreeNode& root : roots) {
        QTreeWidgetItem* item = MakeItem(root);
        item->setIcon(0, TreeIcons::Icon(kind, root.image, root.selectedImage));
        tree->addTopLevelItem(item);
        AddNodes(item, root, kind);
        item->setExpanded(root.expanded);
    }
}

} // namespace

CPppView::CPppView(QWidget* parent) : QTabWidget(parent)
{
    // setStyle does not take ownership, so the style is parented to the tab bar and deleted with
    // it; ElideNone keeps labels whole instead of shortening them.
    auto* tabStyle = new CompactTabStyle;
    tabStyle->setParent(tabBar());
    tabBar()->setStyle(tabStyle);
    tabBar()->setElideMode(Qt::ElideNone);
    setIconSize(QSize(14, 14));
    const QString titles[4] = {TreeTexts::TabClass, TreeTexts::TabTeacher, TreeTexts::TabRoom,
                               TreeTexts::TabSubject};
    for (int i = 0; i < 4; ++i) {
        auto* tree = new QTreeWidget(this);
        tree->setHeaderHidden(true);
        tree->setRootIsDecorated(true);
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The choice stays visible while the focus is in the grid.
        QPalette p = tree->palette();
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
        tree->setPalette(p);
        m_trees[i] = tree;
        addTab(tree, TreeIcons::TabIcon(i), titles[i]);
    }
    // The tab bar's mouse events pass through eventFilter, which blocks tab clicks while switching
    // is disabled.
    tabBar()->installEventFilter(this);

    // The delegate checks typed names with CheckLabel and commits them through a guarded
    // RenameItem. Its messages appear as tips at the pointer, and only once a view is bound.
    auto* delegate = new CClassNameDelegate(
        [this](const QModelIndex& index, const QString& typed) {
            return CheckLabel(m_trees[ClassTab]->itemFromIndex(index), typed);
        },
        [this](const QModelIndex& index, const QString& typed) {
            guarded([&] { RenameItem(m_trees[ClassTab]->itemFromIndex(index), typed); });
        },
        [this](const QString& message) {
            if (m_view)
                m_view->ShowInfoTip(message, -1);
        },
        m_trees[ClassTab]);
    m_trees[ClassTab]->setItemDelegate(delegate);

    connect(this, &QTabWidget::currentChanged, this, [this](int index) { guarded([&] { onTabChanged(index); }); });
    connect(m_trees[ClassTab], &QTreeWidget::currentItemChanged, this,
            [this] { guarded([this] { onClassItemChanged(); }); });
    connect(m_trees[TeacherTab], &QTreeWidget::currentItemChanged, this,
            [this] { guarded([this] { onTeacherItemChanged(); }); });
    connect(m_trees[RoomTab], &QTreeWidget::currentItemChanged, this,
            [this] { guarded([this] { onRoomItemChanged(); }); });
    connect(m_trees[SubjectTab], &QTreeWidget::currentItemChanged, this,
            [this] { guarded([this] { onSubjectItemChanged(); }); });
}

void CPppView::guarded(const std::function<void()>& work)
{
    // Errors thrown by the work are handled by SlotGuard with this pane's prompts, so a failing
    // slot does not escape into Qt's event loop.
    SlotGuard::Run(m_prompts, work);
}

QTreeWidget* CPppView::Tree(int tab) const
{
    // Any index outside 0 to 3 gives null instead of reading past the array.
    return tab >= 0 && tab < 4 ? m_trees[tab] : nullptr;
}

void CPppView::ShowTab(int tab)
{
    // The flag makes onTabChanged ignore this change, so no tabChosen is emitted and nothing is
    // reloaded.
    m_programmaticTab = true;
    setCurrentIndex(tab);
    m_programmaticTab = false;
}

// ---------------------------------------------------------------- filling

void CPppView::SetTeacherTree(const TeacherTreeContents& contents)
{
    Fill(m_trees[TeacherTab], contents.roots, TreeIcons::Teacher);
}

void CPppView::SetClassTree(const ClassTreeContents& contents)
{
    // The copy backs the name queries and renames. The root cannot be edited, while grades and
    // classes can. The remembered grades are cleared because they may name grades of the old
    // contents.
    m_classes = contents;
    Fill(m_trees[ClassTab], {ClassTreeRoot(contents)}, TreeIcons::Class);
    QTreeWidgetItem* root = m_trees[ClassTab]->topLevelItem(0);
    root->setFlags(root->flags() & ~Qt::ItemIsEditable);
    for (int g = 0; g < root->childCount(); ++g) {
        QTreeWidgetItem* grade = root->child(g);
        grade->setFlags(grade->flags() | Qt::ItemIsEditable);
        for (int c = 0; c < grade->childCount(); ++c)
            grade->child(c)->setFlags(grade->child(c)->flags() | Qt::ItemIsEditable);
    }
    m_lastGrade.clear();
    m_previousGrade.clear();
}

void CPppView::SetSubjectTree(const TreeRoots& roots)
{
    Fill(m_trees[SubjectTab], roots, TreeIcons::Subject);
}

void CPppView::SetRoomTree(const TreeRoots& roots)
{
    Fill(m_trees[RoomTab], roots, TreeIcons::Room);
}

// ---------------------------------------------------------------- tabs

void CPppView::onTabChanged(int index)
{
    // Changes made by ShowTab return here, which also stops the jump-back below from recursing.
    if (m_programmaticTab)
        return;
    emit tabChosen(index);
    switch (index) {
    case ClassTab: showClassTab(); break;
    case TeacherTab: showTeacherTab(); break;
    case RoomTab: showRoomChoice(roomChoice()); break;
    case SubjectTab: showSubjectChoice(subjectChoice()); break;
    default: break;
    }
    // A save of the week on show that failed kept its view: the tab names that view again.
    if (!m_view)
        return;
    // If the view is still in another mode, the tab jumps back to that mode's tab. For example,
    // with a class view kept after a failed save, choosing the room tab returns to the class tab.
    // A mode missing from the table defaults to index and leaves the tab alone.
    static const QHash<ViewMode, int> tabOfView = {{ViewMode::Class, ClassTab}, {ViewMode::Teacher, TeacherTab},
                                                   {ViewMode::Room, RoomTab}, {ViewMode::Subject, SubjectTab}};
    const int shown = tabOfView.value(m_view->GetViewMode(), index);
    if (shown != index)
        ShowTab(shown);
}

void CPppView::EnableTabSwitching(bool on)
{
    // Enabling restores the cursor at once; disabling sets the forbidden cursor only when the
    // pointer next moves or enters.
    m_tabsEnabled = on;
    if (on)
        tabBar()->unsetCursor();
}

bool CPppView::eventFilter(QObject* object, QEvent* event)
{
    // While disabled, presses, releases, double clicks and wheel turns are swallowed so the mouse
    // cannot change tabs; moves and entering only change the cursor and then pass on. Keyboard
    // events are not filtered here.
    if (object == tabBar() && !m_tabsEnabled) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
            tabBar()->setCursor(Qt::ForbiddenCursor);
            return true;
        case QEvent::MouseMove:
        case QEvent::Enter:
            tabBar()->setCursor(Qt::ForbiddenCursor);
            break;
        default:
            break;
        }
    }
    return QTabWidget::eventFilter(object, event);
}

// ---------------------------------------------------------------- queries

QString CPppView::GetClassNameAt(const QString& gradeKey, int n) const
{
    // n counts from 1, so n = 1 gives the first class. A value of 0, a value past the count or an
    // unknown grade gives an empty string.
    const int g = m_classes.findGrade(gradeKey);
    if (g < 0 || n < 1 || n > m_classes.grades[g].classNames.size())
        return {};
    return Trimmed(m_classes.grades[g].classNames[n - 1]);
}

QStringList CPppView::ClassNamesOfGrade(const QString& gradeKey) const
{
    QStringList out;
    const int g = m_classes.findGrade(gradeKey);
    if (g >= 0)
        for (const QString& name : m_classes.grades[g].classNames)
            out.append(Trimmed(name));
    return out;
}

int CPppView::GetClassIndex(const QString& text) const
{
    // Text is split at the first dot into grade key and class name. If "A.b" finds "b" at index 2
    // in grade A, the result is 3. No dot or no match gives 1, the same as the first class.
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return 1;
    const int pos = ClassNamesOfGrade(text.left(dot)).indexOf(Trimmed(text.mid(dot + 1)));
    return pos < 0 ? 1 : pos + 1;
}

QString CPppView::GetCurrentGroupText(ViewMode viewMode) const
{
    switch (viewMode) {
    case ViewMode::Teacher: return teacherChoice().group;
    case ViewMode::Room: return roomChoice().group;
    case ViewMode::Subject: return subjectChoice().group;
    case ViewMode::Class: break;
    }
    // A class view, or any value the switch does not list, has no group text.
    return {};
}

QString CPppView::GetCurrentRoom(QString* category) const
{
    const Choice room = roomChoice();
    if (category)
        *category = room.group;
    return room.leaf;
}

// Walks breadth first from the chosen group: non-teacher items are queued as further groups, and a
// teacher name met twice is listed once.
QStringList CPppView::ListTeacherTreeChildren() const
{
    QStringList out;
    QTreeWidgetItem* group = teacherChoice().groupItem;
    if (!group)
        return out;
    // A roster root holds grades or groups; the batch output wants their teachers.
    QList<QTreeWidgetItem*> pending{group};
    while (!pending.isEmpty()) {
        QTreeWidgetItem* item = pending.takeFirst();
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem* child = item->child(i);
            if (!IsTeacherItem(child))
                pending.append(child);
            else if (!out.contains(child->text(0)))
                out.append(child->text(0));
        }
    }
    return out;
}

QStringList CPppView::ListRoomTreeChildren() const
{
    return ChildTexts(roomChoice().groupItem);
}

QStringList CPppView::ListSubjectTreeChildren() const
{
    return ChildTexts(subjectChoice().groupItem);
}

QString CPppView::CategoryOfRoom(const QString& room) const
{
    const QTreeWidget* tree = m_trees[RoomTab];
    // The search starts at the second top-level item and returns the first category holding the
    // room, or an empty string when none does.
    for (int i = 1; i < tree->topLevelItemCount(); ++i)
        if (ChildByTrimmedText(tree->topLevelItem(i), room))
            return tree->topLevelItem(i)->text(0);
    return QString();
}

QStringList CPppView::RoomsOfCategory(const QString& category) const
{
    // An empty category means the public-rooms group.
    const QString wanted = category.isEmpty() ? TreeTexts::PublicRooms : category;
    QTreeWidgetItem* root = TopLevel(m_trees[RoomTab], wanted);
    if (!root)
        return {};
    return ChildTexts(root);
}

// ---------------------------------------------------------------- renaming

void CPppView::EnableClassTreeLabelEdit(bool on)
{
    // With editing on, a double click, the edit key or a click on a selected item opens the
    // editor.
    m_trees[ClassTab]->setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                                | QAbstractItemView::SelectedClicked
                                          : QAbstractItemView::NoEditTriggers);
}

QString CPppView::CheckLabel(const QTreeWidgetItem* item, const QString& typed) const
{
    // Null and root items give no message. An item whose parent is the root is a grade, and grades
    // are cleaned by different rules than classes.
    if (!item || !item->parent())
        return {};
    const bool isGrade = !item->parent()->parent();
    return NameCheckMessage(CheckTreeName(CleanTreeName(typed, isGrade)), isGrade);
}

void CPppView::renameGradeNodes(const QString& oldKey, const QString& newKey)
{
    // The other trees name the grade too; keep them in step without a reload.
    QTreeWidget* teachers = m_trees[TeacherTab];
    // In the teacher tree the grades sit under the second top-level item; in the subject tree they
    // are top-level items. Both are matched by exact text.
    if (QTreeWidgetItem* grades = teachers->topLevelItem(1))
        for (int i = 0; i < grades->childCount(); ++i)
            if (grades->child(i)->text(0) == oldKey)
                grades->child(i)->setText(0, newKey);
    if (QTreeWidgetItem* item = TopLevel(m_trees[SubjectTab], oldKey))
        item->setText(0, newKey);
    if (m_lastGrade == oldKey)
        m_lastGrade = newKey;
    if (m_previousGrade == oldKey)
        m_previousGrade = newKey;
}

// Invalid names are dropped silently here, because the delegate has already shown the message. The
// grade branch relies on the tree's grade order matching m_classes.grades, and skips grades whose
// rowId is negative.
void CPppView::RenameItem(QTreeWidgetItem* item, const QString& typed)
{
    if (!m_view || !item || !item->parent())
        return;
    QTreeWidgetItem* parent = item->parent();
    const bool isGrade = !parent->parent();
    const QString name = CleanTreeName(typed, isGrade);
    if (CheckTreeName(name) != NameValid)
        return;

    if (isGrade) {
        const int g = parent->indexOfChild(item);
        if (g < 0 || g >= m_classes.grades.size() || m_classes.grades[g].rowId < 0)
            return;
        // Both keys come from the edited node itself, not from the choosers.
        const QString oldKey = m_classes.grades[g].key;
        const QString newKey = RenamedGradeKey(oldKey, name);
        CDatabase* db = m_view->Database();
        if (newKey == oldKey || !db)
            return;
        // The stored texts follow the key in the same change; the trees and the model's lists
        // follow it below, and an unsaved week stays valid.
        NameCarry::GradeRename result = NameCarry::GradeRename::Unchanged;
        bool failed = false;
        // The change is kept only when the rename succeeded. A database error shows its message
        // and stops. A duplicate key shows its own tip. Only after a real rename are the copy,
        // this item, the other trees and the view updated and the grade marked changed.
        m_view->ChangeSchoolData([&] {
            try {
                result = NameCarry::RenameGrade(*db, m_classes.grades[g].rowId, oldKey, newKey);
            } catch (const DbError& e) {
                m_view->ShowInfoTip(e.message(), -1);
                failed = true;
                return false;
            }
            return result == NameCarry::GradeRename::Renamed;
        });
        if (failed)
            return;
        if (result == NameCarry::GradeRename::Duplicate) {
            m_view->ShowInfoTip(TreeTexts::DuplicateGradeKey, -1);
            return;
        }
        if (result != NameCarry::GradeRename::Renamed)
            return;
        m_classes.grades[g].key = newKey;
        item->setText(0, newKey);
        renameGradeNodes(oldKey, newKey);
        m_gradeNamesChanged = true;
        m_view->GradeRenamed(g, oldKey, newKey);
        return;
    }

    // A class rename writes nothing to the database: the copy and the item take the new name, and
    // the position and changed flag are kept for the save at close. An unchanged trimmed name does
    // nothing.
    const int g = parent->parent()->indexOfChild(parent);
    const int c = parent->indexOfChild(item);
    if (g < 0 || g >= m_classes.grades.size() || c < 0 || c >= m_classes.grades[g].classNames.size())
        return;
    if (Trimmed(m_classes.grades[g].classNames[c]) == name)
        return;
    m_classes.grades[g].classNames[c] = name;
    item->setText(0, name);
    m_selectedClassPosition = c;
    m_classNamesChanged = true;
    m_view->ClassRenamed(m_classes.grades[g].key, c, name);
}

// ---------------------------------------------------------------- close

void CPppView::SaveTreeNames(IPrompts& prompts)
{
    // Reset first, so a declined or failed save leaves it false and RunChangesKept keeps the file.
    m_classNamesSaved = false;
    if (!m_classNamesChanged || !m_view || !m_view->Database())
        return;
    if (!prompts.YesNo(TreeTexts::SaveClassNamesQuestion, TreeTexts::PromptCaption, IPrompts::Icon::Question))
        return;
    // All class names of the copy are stored in one change; only a save without error sets the
    // flag.
    m_view->ChangeSchoolData([&] {
        try {
            TreeNameStore::SaveClassNames(*m_view->Database(), m_classes);
        } catch (const DbError& e) {
            prompts.Message(e.message(), TreeTexts::PromptCaption, IPrompts::Icon::Warning);
            return false;
        }
        m_classNamesSaved = true;
        return true;
    });
}

void CPppView::RunChangesKept()
{
    // The custom class file is removed only after this run's class names were saved to the
    // database.
    if (m_classNamesSaved)
        TreeNameStore::RemoveCustomClassFile(m_folder);
}

#include "shell/widgets/PppView.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "school/store/NameCarry.h"
#include "shell/widgets/ClassNameDelegate.h"
#include "shell/widgets/TreeIcons.h"
#include "shell/widgets/TreeViewActions.h"
#include "view/core/trees/TreeNameRules.h"
#include "view/core/trees/TreeNameStore.h"
#include "view/core/trees/TreeTexts.h"

#include <QEvent>
#include <QIcon>
#include <QProxyStyle>
#include <QTabBar>
#include <QTreeWidget>

using namespace TreeNameRules;

namespace {

// The tabs are as wide as their image and label need at the system font, never narrower: a
// squeezed tab draws its label over its image. The style's padding beside the label is kept
// small, so that the four one-character tabs fit side by side in the pane from its first width.
class CompactTabStyle : public QProxyStyle {
public:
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
    auto* item = new QTreeWidgetItem(QStringList{node.text});
    if (node.bold) {
        QFont f = item->font(0);
        f.setBold(true);
        item->setFont(0, f);
    }
    return item;
}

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

QStringList ChildTexts(const QTreeWidgetItem* item)
{
    QStringList out;
    if (item)
        for (int i = 0; i < item->childCount(); ++i)
            out.append(item->child(i)->text(0));
    return out;
}

QTreeWidgetItem* TopLevel(const QTreeWidget* tree, const QString& text)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == text)
            return tree->topLevelItem(i);
    return nullptr;
}

QTreeWidgetItem* ChildByTrimmedText(QTreeWidgetItem* parent, const QString& text)
{
    if (!parent)
        return nullptr;
    const QString wanted = Trimmed(text);
    for (int i = 0; i < parent->childCount(); ++i)
        if (Trimmed(parent->child(i)->text(0)) == wanted)
            return parent->child(i);
    return nullptr;
}

// Teachers sit under "全校名册" or under a grade or group node; a grade without teachers is
// still a group, not a teacher.
bool IsTeacherItem(const QTreeWidgetItem* item)
{
    const QTreeWidgetItem* parent = item->parent();
    if (!parent)
        return false;
    return parent->parent() || parent->treeWidget()->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(parent)) == 0;
}

// The tree's item behind a remembered group; null once a reload has invalidated it.
QTreeWidgetItem* ItemAt(const QTreeWidget* tree, const QPersistentModelIndex& index)
{
    if (!index.isValid())
        return nullptr;
    QTreeWidgetItem* item = nullptr;
    QList<int> rows;
    for (QModelIndex i = index; i.isValid(); i = i.parent())
        rows.prepend(i.row());
    for (int r : rows) {
        item = item ? item->child(r) : tree->topLevelItem(r);
        if (!item)
            return nullptr;
    }
    return item;
}

} // namespace

CPppView::CPppView(QWidget* parent) : QTabWidget(parent)
{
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
    tabBar()->installEventFilter(this);

    auto* delegate = new CClassNameDelegate(
        [this](const QModelIndex& index, const QString& typed) {
            return CheckLabel(m_trees[ClassTab]->itemFromIndex(index), typed);
        },
        [this](const QModelIndex& index, const QString& typed) {
            RenameItem(m_trees[ClassTab]->itemFromIndex(index), typed);
        },
        [this](const QString& message) {
            if (m_view)
                m_view->ShowInfoTip(message, -1);
        },
        m_trees[ClassTab]);
    m_trees[ClassTab]->setItemDelegate(delegate);

    connect(this, &QTabWidget::currentChanged, this, &CPppView::onTabChanged);
    connect(m_trees[ClassTab], &QTreeWidget::currentItemChanged, this, [this] { showClassSelection(); });
    connect(m_trees[TeacherTab], &QTreeWidget::currentItemChanged, this, [this] { onTeacherSelectionChanged(); });
    connect(m_trees[RoomTab], &QTreeWidget::currentItemChanged, this, [this] { showRoomSelection(); });
    connect(m_trees[SubjectTab], &QTreeWidget::currentItemChanged, this, [this] { showSubjectSelection(); });
}

QTreeWidget* CPppView::Tree(int tab) const
{
    return tab >= 0 && tab < 4 ? m_trees[tab] : nullptr;
}

void CPppView::ShowTab(int tab)
{
    m_programmaticTab = true;
    setCurrentIndex(tab);
    m_programmaticTab = false;
}

// ---------------------------------------------------------------- filling

void CPppView::SetTeacherTree(const TeacherTreeContents& contents)
{
    Fill(m_trees[TeacherTab], contents.roots, TreeIcons::Teacher);
    m_teacher.groupItem = QPersistentModelIndex();
    // The items chosen before are gone: the next choice selects its item anew.
    m_rememberedGroup.clear();
    m_rememberedTeacher.clear();
}

void CPppView::SetClassTree(const ClassTreeContents& contents)
{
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
    m_subject.groupItem = QPersistentModelIndex();
}

void CPppView::SetRoomTree(const TreeRoots& roots)
{
    Fill(m_trees[RoomTab], roots, TreeIcons::Room);
}

// ---------------------------------------------------------------- tabs

void CPppView::onTabChanged(int index)
{
    if (m_programmaticTab)
        return;
    emit tabChosen(index);
    switch (index) {
    case ClassTab: showClassSelection(); break;
    case TeacherTab: showTeacherTab(); break;
    case RoomTab: showRoomSelection(); break;
    case SubjectTab: showSubjectSelection(); break;
    default: break;
    }
}

void CPppView::EnableTabSwitching(bool on)
{
    m_tabsEnabled = on;
    if (on)
        tabBar()->unsetCursor();
}

bool CPppView::eventFilter(QObject* object, QEvent* event)
{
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

// ---------------------------------------------------------------- tree handlers

void CPppView::showClassSelection()
{
    if (!m_view)
        return;
    if (m_view->GetViewMode() != ViewMode::Class) {
        m_view->SetViewMode(ViewMode::Class);
        // A save of the other view's week that failed keeps that week: nothing more is asked.
        if (m_view->GetViewMode() != ViewMode::Class)
            return;
    }
    QTreeWidgetItem* item = m_trees[ClassTab]->currentItem();
    if (!item)
        return;
    QTreeWidgetItem* parent = item->parent();
    if (!parent || !parent->parent()) {
        m_view->SelectClassFromTree(item->text(0), -1);
        return;
    }
    m_selectedClassPosition = parent->indexOfChild(item);
    if (m_selectedClassPosition >= 0)
        m_view->SelectClassFromTree(parent->text(0), m_selectedClassPosition);
}

void CPppView::onTeacherSelectionChanged()
{
    if (!m_view || m_view->GetViewMode() != ViewMode::Teacher)
        return;
    m_teacher = Choice{};
    QTreeWidgetItem* item = m_trees[TeacherTab]->currentItem();
    if (!item)
        return;
    const QString text = item->text(0);
    if (text == TreeTexts::SubjectTeachers || text == TreeTexts::GroupTeachers)
        return;
    if (!IsTeacherItem(item)) {
        m_teacher.group = text;
        m_teacher.groupItem = m_trees[TeacherTab]->indexFromItem(item);
    } else {
        m_view->SelectTeacherByName(text);
    }
}

void CPppView::showTeacherTab()
{
    if (!m_view || m_view->GetViewMode() == ViewMode::Teacher)
        return;
    m_view->SetViewMode(ViewMode::Teacher);
    // The teacher on show, or the roster's first before any: the teacher chooser never stands
    // above a class week.
    m_view->SelectTeacherByName(m_view->ChooserTeacher());
}

CPppView::Choice CPppView::roomChoice() const
{
    Choice c;
    c.group = TreeTexts::InitialRoomGroup;
    QTreeWidgetItem* item = m_trees[RoomTab]->currentItem();
    if (!item)
        return c;
    if (item->childCount() > 0) {
        c.group = item->text(0);
        c.groupItem = m_trees[RoomTab]->indexFromItem(item);
    } else {
        c.leaf = item->text(0);
        c.group = item->parent() ? item->parent()->text(0) : QString();
    }
    return c;
}

void CPppView::showRoomSelection()
{
    if (!m_view)
        return;
    const Choice room = roomChoice();
    if (m_view->GetViewMode() != ViewMode::Room) {
        m_view->SetViewMode(ViewMode::Room);
        m_view->FillRoomList(room.group);
    }
    m_view->ShowRoomTimetable(room.leaf, room.group);
}

void CPppView::showSubjectSelection()
{
    if (!m_view)
        return;
    if (m_view->GetViewMode() != ViewMode::Subject)
        m_view->SetViewMode(ViewMode::Subject);
    m_subject.groupItem = QPersistentModelIndex();
    if (QTreeWidgetItem* item = m_trees[SubjectTab]->currentItem()) {
        if (item->childCount() > 0) {
            m_subject.group = item->text(0);
            m_subject.leaf.clear();
            m_subject.groupItem = m_trees[SubjectTab]->indexFromItem(item);
        } else {
            m_subject.leaf = item->text(0);
            m_subject.group = item->parent() ? item->parent()->text(0) : QString();
        }
    }
    m_view->ShowSubjectStatistics(m_subject.group, m_subject.leaf, 1);
}

// ---------------------------------------------------------------- queries

QString CPppView::GetClassNameAt(const QString& gradeKey, int n) const
{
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
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return 1;
    const int pos = ClassNamesOfGrade(text.left(dot)).indexOf(Trimmed(text.mid(dot + 1)));
    return pos < 0 ? 1 : pos + 1;
}

QString CPppView::GetCurrentGroupText(ViewMode viewMode) const
{
    switch (viewMode) {
    case ViewMode::Teacher: return m_teacher.group;
    case ViewMode::Room: return roomChoice().group;
    case ViewMode::Subject: return m_subject.group;
    case ViewMode::Class: break;
    }
    return {};
}

QString CPppView::GetCurrentRoom(QString* category) const
{
    const Choice room = roomChoice();
    if (category)
        *category = room.group;
    return room.leaf;
}

QStringList CPppView::ListTeacherTreeChildren() const
{
    QStringList out;
    QTreeWidgetItem* group = ItemAt(m_trees[TeacherTab], m_teacher.groupItem);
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
    return ChildTexts(ItemAt(m_trees[RoomTab], roomChoice().groupItem));
}

QStringList CPppView::ListSubjectTreeChildren() const
{
    return ChildTexts(ItemAt(m_trees[SubjectTab], m_subject.groupItem));
}

QStringList CPppView::RoomsOfCategory(const QString& category) const
{
    const QString wanted = category.isEmpty() ? TreeTexts::PublicRooms : category;
    QTreeWidgetItem* root = TopLevel(m_trees[RoomTab], wanted);
    if (!root)
        return {};
    return ChildTexts(root);
}

// ---------------------------------------------------------------- selection from the view

QTreeWidgetItem* CPppView::gradeItem(const QString& key) const
{
    QTreeWidgetItem* root = m_trees[ClassTab]->topLevelItem(0);
    if (!root)
        return nullptr;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->text(0) == key)
            return root->child(i);
    return nullptr;
}

void CPppView::SelectClassItem(const QString& gradeKey, int classPosition)
{
    QTreeWidget* tree = m_trees[ClassTab];
    QTreeWidgetItem* root = tree->topLevelItem(0);
    if (!root)
        return;
    if (gradeKey.isEmpty()) {
        tree->setCurrentItem(root);
        return;
    }
    root->setExpanded(true);
    QTreeWidgetItem* grade = gradeItem(gradeKey);
    if (!grade)
        return;
    if (gradeKey != m_lastGrade && gradeKey != m_previousGrade) {
        if (QTreeWidgetItem* old = gradeItem(m_previousGrade))
            old->setExpanded(false);
        grade->setExpanded(true);
        m_previousGrade = m_lastGrade;
        m_lastGrade = gradeKey;
    }
    if (classPosition < 0) {
        tree->setCurrentItem(grade);
        return;
    }
    // Only this grade's classes: a position beyond them must not pick a class of another grade.
    if (QTreeWidgetItem* cls = grade->child(classPosition)) {
        grade->setExpanded(true);
        tree->setCurrentItem(cls);
    }
}

void CPppView::SelectTeacherItem(const QString& teacher)
{
    QTreeWidget* tree = m_trees[TeacherTab];
    // The teacher chosen where the user chose him (under a grade or a group) stays chosen there.
    if (QTreeWidgetItem* current = tree->currentItem();
        current && IsTeacherItem(current) && current->text(0).trimmed() == teacher.trimmed())
        return;
    QTreeWidgetItem* group = nullptr;
    QTreeWidgetItem* found = nullptr;
    bool inGrades = true;
    if (QTreeWidgetItem* grades = tree->topLevelItem(1)) {
        for (int g = 0; g < grades->childCount() && !found; ++g)
            if ((found = ChildByTrimmedText(grades->child(g), teacher)))
                group = grades->child(g);
    }
    if (!found) {
        inGrades = false;
        group = tree->topLevelItem(0);
        found = ChildByTrimmedText(group, teacher);
    }
    if (!found)
        return;
    if (inGrades == m_rememberedInGrades && group->text(0) == m_rememberedGroup
        && found->text(0) == m_rememberedTeacher)
        return;
    // Collapse the group chosen before, found again by its texts.
    QTreeWidgetItem* oldGroup = nullptr;
    if (!m_rememberedGroup.isEmpty()) {
        if (m_rememberedInGrades)
            oldGroup = ChildByTrimmedText(tree->topLevelItem(1), m_rememberedGroup);
        else
            oldGroup = tree->topLevelItem(0);
    }
    if (oldGroup && oldGroup != group)
        oldGroup->setExpanded(false);
    m_rememberedInGrades = inGrades;
    m_rememberedGroup = group->text(0);
    m_rememberedTeacher = found->text(0);
    if (group->parent())
        group->parent()->setExpanded(true);
    group->setExpanded(true);
    tree->setCurrentItem(found);
}

QString CPppView::CategoryOfRoom(const QString& room) const
{
    const QTreeWidget* tree = m_trees[RoomTab];
    for (int i = 1; i < tree->topLevelItemCount(); ++i)
        if (ChildByTrimmedText(tree->topLevelItem(i), room))
            return tree->topLevelItem(i)->text(0);
    return QString();
}

void CPppView::SelectRoomItem(const QString& room)
{
    QTreeWidget* tree = m_trees[RoomTab];
    for (int i = 1; i < tree->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* item = ChildByTrimmedText(tree->topLevelItem(i), room)) {
            tree->topLevelItem(i)->setExpanded(true);
            tree->setCurrentItem(item);
            return;
        }
}

// ---------------------------------------------------------------- renaming

void CPppView::EnableClassTreeLabelEdit(bool on)
{
    m_trees[ClassTab]->setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                                | QAbstractItemView::SelectedClicked
                                          : QAbstractItemView::NoEditTriggers);
}

QString CPppView::CheckLabel(const QTreeWidgetItem* item, const QString& typed) const
{
    if (!item || !item->parent())
        return {};
    const bool isGrade = !item->parent()->parent();
    return NameCheckMessage(CheckTreeName(CleanTreeName(typed, isGrade)), isGrade);
}

void CPppView::renameGradeNodes(const QString& oldKey, const QString& newKey)
{
    // The other trees name the grade too; keep them in step without a reload.
    QTreeWidget* teachers = m_trees[TeacherTab];
    if (QTreeWidgetItem* grades = teachers->topLevelItem(1))
        for (int i = 0; i < grades->childCount(); ++i)
            if (grades->child(i)->text(0) == oldKey)
                grades->child(i)->setText(0, newKey);
    if (QTreeWidgetItem* item = TopLevel(m_trees[SubjectTab], oldKey))
        item->setText(0, newKey);
    if (m_subject.group == oldKey)
        m_subject.group = newKey;
    if (m_teacher.group == oldKey)
        m_teacher.group = newKey;
    if (m_rememberedGroup == oldKey)
        m_rememberedGroup = newKey;
    if (m_lastGrade == oldKey)
        m_lastGrade = newKey;
    if (m_previousGrade == oldKey)
        m_previousGrade = newKey;
}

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
        NameCarry::GradeRename result;
        try {
            result = NameCarry::RenameGrade(*db, m_classes.grades[g].rowId, oldKey, newKey);
        } catch (const DbError& e) {
            m_view->ShowInfoTip(e.message(), -1);
            return;
        }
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
        m_view->SetChangedInRun();
        m_view->GradeRenamed(g, oldKey, newKey);
        return;
    }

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
    m_classNamesSaved = false;
    if (!m_classNamesChanged || !m_view || !m_view->Database())
        return;
    if (!prompts.YesNo(TreeTexts::SaveClassNamesQuestion, TreeTexts::PromptCaption, IPrompts::Icon::Question))
        return;
    try {
        TreeNameStore::SaveClassNames(*m_view->Database(), m_classes);
    } catch (const DbError& e) {
        prompts.Message(e.message(), TreeTexts::PromptCaption, IPrompts::Icon::Warning);
        return;
    }
    m_classNamesSaved = true;
    m_view->SetChangedInRun();
}

void CPppView::RunChangesKept()
{
    if (m_classNamesSaved)
        TreeNameStore::RemoveCustomClassFile(m_folder);
}

#include "shell/widgets/PppView.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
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

// A class tree item as the model names its place: the root (empty key), a grade (position -1) or
// a class of the grade.
struct ClassPlace {
    QString gradeText;   // the item's grade key, or the root's own text
    QString gradeKey;
    int position = -1;
};

ClassPlace ClassPlaceOf(const QTreeWidgetItem* item)
{
    ClassPlace place;
    const QTreeWidgetItem* parent = item->parent();
    if (!parent || !parent->parent()) {
        place.gradeText = item->text(0);
        place.gradeKey = parent ? item->text(0) : QString();
        return place;
    }
    place.gradeText = place.gradeKey = parent->text(0);
    place.position = parent->indexOfChild(const_cast<QTreeWidgetItem*>(item));
    return place;
}

bool IsOnShow(const ClassPlace& place, const OnShowInTrees& shown)
{
    return shown.hasClass && place.gradeKey == shown.gradeKey && place.position == shown.classPosition;
}

// A room or subject tree's current item: a group (an item with children), or a leaf under its
// group; initialGroup before anything is current.
void ReadChoice(QTreeWidgetItem* item, const QString& initialGroup, QString* group, QString* leaf,
                QTreeWidgetItem** groupItem)
{
    *group = initialGroup;
    if (!item)
        return;
    if (item->childCount() > 0) {
        *group = item->text(0);
        *groupItem = item;
    } else {
        *leaf = item->text(0);
        *group = item->parent() ? item->parent()->text(0) : QString();
    }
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
    connect(m_trees[ClassTab], &QTreeWidget::currentItemChanged, this, [this] { onClassItemChanged(); });
    connect(m_trees[TeacherTab], &QTreeWidget::currentItemChanged, this, [this] { onTeacherItemChanged(); });
    connect(m_trees[RoomTab], &QTreeWidget::currentItemChanged, this, [this] { onRoomItemChanged(); });
    connect(m_trees[SubjectTab], &QTreeWidget::currentItemChanged, this, [this] { onSubjectItemChanged(); });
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
    case ClassTab: showClassTab(); break;
    case TeacherTab: showTeacherTab(); break;
    case RoomTab: showRoomChoice(roomChoice()); break;
    case SubjectTab: showSubjectChoice(subjectChoice()); break;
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

void CPppView::onClassItemChanged()
{
    QTreeWidgetItem* item = m_trees[ClassTab]->currentItem();
    if (!m_view || !item)
        return;
    const ClassPlace place = ClassPlaceOf(item);
    if (place.position >= 0)
        m_selectedClassPosition = place.position;
    if (IsOnShow(place, m_view->ShownInTrees()))
        return;
    if (m_view->GetViewMode() != ViewMode::Class) {
        m_view->SetViewMode(ViewMode::Class);
        // A save of the other view's week that failed keeps that week: nothing more is asked.
        if (m_view->GetViewMode() != ViewMode::Class)
            return;
    }
    m_view->SelectClassFromTree(place.gradeText, place.position);
}

void CPppView::showClassTab()
{
    if (!m_view)
        return;
    if (m_view->GetViewMode() != ViewMode::Class) {
        // The class on show comes back, and the tree names it.
        m_view->SetViewMode(ViewMode::Class);
        if (m_view->GetViewMode() != ViewMode::Class)
            return;
    }
    onClassItemChanged();
}

void CPppView::onTeacherItemChanged()
{
    if (!m_view || m_view->GetViewMode() != ViewMode::Teacher)
        return;
    QTreeWidgetItem* item = m_trees[TeacherTab]->currentItem();
    if (!item || !IsTeacherItem(item))
        return;
    const QString teacher = item->text(0);
    if (Trimmed(teacher) != Trimmed(m_view->ShownInTrees().teacher))
        m_view->SelectTeacherByName(teacher);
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

CPppView::Choice CPppView::teacherChoice() const
{
    Choice c;
    QTreeWidgetItem* item = m_trees[TeacherTab]->currentItem();
    if (!item)
        return c;
    const QString text = item->text(0);
    if (IsTeacherItem(item))
        c.leaf = text;
    else if (text != TreeTexts::SubjectTeachers && text != TreeTexts::GroupTeachers) {
        c.group = text;
        c.groupItem = item;
    }
    return c;
}

CPppView::Choice CPppView::roomChoice() const
{
    Choice c;
    ReadChoice(m_trees[RoomTab]->currentItem(), TreeTexts::InitialRoomGroup, &c.group, &c.leaf, &c.groupItem);
    return c;
}

CPppView::Choice CPppView::subjectChoice() const
{
    Choice c;
    ReadChoice(m_trees[SubjectTab]->currentItem(), QString(), &c.group, &c.leaf, &c.groupItem);
    return c;
}

void CPppView::onRoomItemChanged()
{
    if (!m_view || !m_trees[RoomTab]->currentItem())
        return;
    const Choice room = roomChoice();
    const OnShowInTrees shown = m_view->ShownInTrees();
    if (room.leaf == shown.room && room.group == shown.roomCategory)
        return;
    showRoomChoice(room);
}

void CPppView::showRoomChoice(const Choice& room)
{
    if (!m_view)
        return;
    if (m_view->GetViewMode() != ViewMode::Room) {
        m_view->SetViewMode(ViewMode::Room);
        m_view->FillRoomList(room.group);
    }
    m_view->ShowRoomTimetable(room.leaf, room.group);
}

void CPppView::onSubjectItemChanged()
{
    if (!m_view || !m_trees[SubjectTab]->currentItem())
        return;
    const Choice subject = subjectChoice();
    const OnShowInTrees shown = m_view->ShownInTrees();
    if (subject.leaf == shown.subject && subject.group == shown.subjectRange)
        return;
    showSubjectChoice(subject);
}

void CPppView::showSubjectChoice(const Choice& subject)
{
    if (!m_view)
        return;
    if (m_view->GetViewMode() != ViewMode::Subject)
        m_view->SetViewMode(ViewMode::Subject);
    m_view->ShowSubjectStatistics(subject.group, subject.leaf, 1);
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
    case ViewMode::Teacher: return teacherChoice().group;
    case ViewMode::Room: return roomChoice().group;
    case ViewMode::Subject: return subjectChoice().group;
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
    QTreeWidgetItem* current = tree->currentItem();
    // The teacher chosen where the user chose him (under a grade or a group) stays chosen there.
    if (current && IsTeacherItem(current) && Trimmed(current->text(0)) == Trimmed(teacher))
        return;
    QTreeWidgetItem* group = nullptr;
    QTreeWidgetItem* found = nullptr;
    if (QTreeWidgetItem* grades = tree->topLevelItem(1)) {
        for (int g = 0; g < grades->childCount() && !found; ++g)
            if ((found = ChildByTrimmedText(grades->child(g), teacher)))
                group = grades->child(g);
    }
    if (!found) {
        group = tree->topLevelItem(0);
        found = ChildByTrimmedText(group, teacher);
    }
    if (!found)
        return;
    // The group of the teacher chosen before closes, so that one group stays open.
    if (current && IsTeacherItem(current) && current->parent() != group)
        current->parent()->setExpanded(false);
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

void CPppView::SelectRoomItem(const QString& room, const QString& category)
{
    QTreeWidget* tree = m_trees[RoomTab];
    QTreeWidgetItem* under = category.isEmpty() ? nullptr : TopLevel(tree, category);
    QTreeWidgetItem* item = room.isEmpty() ? under : ChildByTrimmedText(under, room);
    // The branch "全校教室" lists every room: a room without its category is found in its own.
    for (int i = 1; !item && !room.isEmpty() && i < tree->topLevelItemCount(); ++i)
        if ((item = ChildByTrimmedText(tree->topLevelItem(i), room)))
            under = tree->topLevelItem(i);
    if (!item)
        return;
    if (item != under)
        under->setExpanded(true);
    tree->setCurrentItem(item);
}

void CPppView::SelectSubjectItem(const QString& subject, const QString& range)
{
    QTreeWidget* tree = m_trees[SubjectTab];
    QTreeWidgetItem* under = TopLevel(tree, range);
    QTreeWidgetItem* item = subject.isEmpty() ? under : ChildByTrimmedText(under, subject);
    if (!item)
        return;
    if (item != under)
        under->setExpanded(true);
    tree->setCurrentItem(item);
}

void CPppView::ShowInTrees(const OnShowInTrees& shown)
{
    if (shown.hasClass)
        SelectClassItem(shown.gradeKey, shown.classPosition);
    if (!shown.teacher.isEmpty())
        SelectTeacherItem(shown.teacher);
    if (!shown.room.isEmpty() || !shown.roomCategory.isEmpty())
        SelectRoomItem(shown.room, shown.roomCategory);
    if (!shown.subjectRange.isEmpty())
        SelectSubjectItem(shown.subject, shown.subjectRange);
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
        TreeNameStore::GradeRename result;
        try {
            result = TreeNameStore::RenameGrade(*db, m_classes.grades[g].rowId, oldKey, newKey);
        } catch (const DbError& e) {
            m_view->ShowInfoTip(e.message(), -1);
            return;
        }
        if (result == TreeNameStore::GradeRename::Duplicate) {
            m_view->ShowInfoTip(TreeTexts::DuplicateGradeKey, -1);
            return;
        }
        if (result != TreeNameStore::GradeRename::Renamed)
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

#include "shell/widgets/PppView.h"

#include "shell/widgets/TreeItems.h"
#include "shell/widgets/TreeViewActions.h"
#include "view/core/trees/TreeNameRules.h"
#include "view/core/trees/TreeTexts.h"

#include <QTreeWidget>

// The trees and what is on show: the user's choice in a tree goes to the view, and the model's
// showing comes back as the trees' current items. A choice of what is already on show asks
// nothing, so the model's own selection never echoes.

using namespace TreeItems;
using TreeNameRules::Trimmed;

namespace {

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

// ---------------------------------------------------------------- tree handlers

bool CPppView::enterView(ViewMode mode)
{
    // The view asks about its unsaved week first; a save of it that failed keeps that view.
    if (m_view->GetViewMode() != mode)
        m_view->SetViewMode(mode);
    return m_view->GetViewMode() == mode;
}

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
    if (!enterView(ViewMode::Class))
        return;
    m_view->SelectClassFromTree(place.gradeText, place.position);
}

void CPppView::showClassTab()
{
    if (!m_view)
        return;
    // The class on show comes back, and the tree names it.
    if (!enterView(ViewMode::Class))
        return;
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
    if (Trimmed(teacher) != Trimmed(m_view->ShownInTrees().currentTeacher))
        m_view->SelectTeacherByName(teacher);
}

void CPppView::showTeacherTab()
{
    if (!m_view || m_view->GetViewMode() == ViewMode::Teacher)
        return;
    if (!enterView(ViewMode::Teacher))
        return;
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
    // Outside the room view the tree only follows the room on show (found under its category
    // after a reload): that is no choice of the user's.
    if (!m_view || m_view->GetViewMode() != ViewMode::Room || !m_trees[RoomTab]->currentItem())
        return;
    const Choice room = roomChoice();
    const OnShowInTrees shown = m_view->ShownInTrees();
    if (room.leaf == shown.currentRoom && room.group == shown.roomCategory)
        return;
    showRoomChoice(room);
}

void CPppView::showRoomChoice(const Choice& room)
{
    if (!m_view)
        return;
    const bool entering = m_view->GetViewMode() != ViewMode::Room;
    if (!enterView(ViewMode::Room))
        return;
    if (entering)
        m_view->FillRoomList(room.group);
    m_view->ShowRoomTimetable(room.leaf, room.group);
}

void CPppView::onSubjectItemChanged()
{
    if (!m_view || !m_trees[SubjectTab]->currentItem())
        return;
    const Choice subject = subjectChoice();
    const OnShowInTrees shown = m_view->ShownInTrees();
    if (subject.leaf == shown.currentSubject && subject.group == shown.subjectRange)
        return;
    showSubjectChoice(subject);
}

void CPppView::showSubjectChoice(const Choice& subject)
{
    if (!m_view)
        return;
    if (!enterView(ViewMode::Subject))
        return;
    m_view->ShowSubjectStatistics(subject.group, subject.leaf, 1);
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
    if (!shown.currentTeacher.isEmpty())
        SelectTeacherItem(shown.currentTeacher);
    if (!shown.currentRoom.isEmpty() || !shown.roomCategory.isEmpty())
        SelectRoomItem(shown.currentRoom, shown.roomCategory);
    if (!shown.subjectRange.isEmpty())
        SelectSubjectItem(shown.currentSubject, shown.subjectRange);
}

#pragma once

#include "view/core/layout/SmallGridLayout.h"

#include <QHash>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <functional>

class CCourseView;
class IProfile;
class QTreeWidget;
class QTreeWidgetItem;
class XTable;

// The right pane: the week of one teacher and of one room as small star grids, and the display
// properties of the timetable view (colours, font, colour mode, merging, synchronising).
class CPropertyView : public QWidget {
    Q_OBJECT
public:
    explicit CPropertyView(QWidget* parent = nullptr);

    // Takes the view, reads the star colour, builds the properties and the two small grids.
    void OnInitialUpdate(CCourseView* view, IProfile* profile);

    // Whose weeks the grids show: kind -1 none, 0 a cell's "teacher-room" part, 1 teacher, 2 room.
    void SetSmallGridOwners(const QString& text, int kind);
    // Moves the "(★)" mark to the hovered cell.
    void MarkSmallGridCell(int period, int day);
    void RebuildSmallGridFrames();
    // Editing starts: merged cells would hide the single cells being edited.
    void ResetMergeProperty();

    // The property-changed handler; the editors of the property grid call it.
    void ApplyProperty(const QString& name, const QVariant& value);
    // The value a property shows: option text, colour (0x00BBGGRR) or font.
    QVariant PropertyValue(const QString& name) const;

    bool Synchronising() const { return m_synchronising; }
    // The main window's command: the same switch as the property, which shows the new value.
    void ToggleSynchronising();
    quint32 StarColour() const { return m_starColour; }
    XTable* TeacherGrid() const { return m_teacherGrid; }
    XTable* RoomGrid() const { return m_roomGrid; }
    QTreeWidget* PropertyGrid() const { return m_properties; }
    QString ShownTeacher() const { return m_shownTeacher; }
    QString ShownRoom() const { return m_shownRoom; }

    // The timetable rows the refill walks, each the seven day fields; by default the view's table.
    std::function<QList<QStringList>()> readTimetableRows;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildProperties();
    void AddOption(const QString& name, const QStringList& options, int current);
    void AddColour(const QString& name, quint32 colour);
    void AddFont(const QString& name, const QFont& font);
    void ShowPropertyValue(const QString& name, const QVariant& value);
    void RebuildFrame(XTable* grid, const SmallGridLayout& layout, const QString& title);
    void WriteTitles();
    void RefillSmallGrids();
    void OnLayoutTimer();
    QList<QStringList> TimetableRows() const;
    SmallGridLayout CurrentLayout() const;

    CCourseView* m_view = nullptr;
    IProfile* m_profile = nullptr;
    XTable* m_teacherGrid = nullptr;
    XTable* m_roomGrid = nullptr;
    QTreeWidget* m_properties = nullptr;
    QHash<QString, QTreeWidgetItem*> m_items;
    QHash<QString, QVariant> m_initial;
    QHash<QString, QVariant> m_values;

    SmallGridOwners m_wanted;
    QString m_shownTeacher;
    QString m_shownRoom;
    int m_ownerKind = SmallGridOwner::None;
    int m_markedRow = 0;
    int m_markedDay = 0;
    SmallGridStars m_stars;
    quint32 m_starColour = 0;
    bool m_synchronising = true;
    bool m_showingValue = false;
    QTimer m_refillTimer;  // timer 1
    QTimer m_layoutTimer;  // timer 2
};

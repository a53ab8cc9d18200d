/*
 * Wires the services into the model and gathers its setters. Numeric options are clamped into
 * their ranges, and most setters then call one of the notify helpers so the view repaints. Some
 * setters do more: SetDisplayOption rebuilds the plan list, ApplySessionResult takes over an
 * automatic placement's results and decides the dirty state, and the rename methods re-derive the
 * choosers. Setters without a notify call, such as mouse mode, max auto, titles, print fonts and
 * check mode, change only stored state.
 */
#include "view/core/CourseModel.h"
#include "view/core/ViewTexts.h"

#include "view/core/ModelObserver.h"
#include "view/core/TeacherWeekPort.h"

#include <algorithm>

// The model's setters: every change of its state from outside passes here and tells the
// observer, so the view repaints what changed and the shell updates its command states.

void CCourseModel::Attach(const Services& s)
{
    // The pointers are copied as given, null included; the observer and the teacher week are set
    // through their own setters.
    db = s.db;
    prompts = s.prompts;
    host = s.host;
    leftPane = s.leftPane;
    random = s.random;
}

void CCourseModel::SetDatabase(CDatabase* database)
{
    db = database;
    // A model that never loads a framework counts the run from the connection it was given.
    if (!runStarted)
        writesAtRunStart = committedWrites();
}

void CCourseModel::SetPrompts(IPrompts* p)
{
    prompts = p;
}

void CCourseModel::SetObserver(IModelObserver* o)
{
    observer = o;
}

void CCourseModel::SetTeacherWeek(ITeacherWeek* week)
{
    teacherWeek = week;
}

bool CCourseModel::RefreshTeacherView()
{
    // Returns false without refreshing when no teacher week is attached or when saving pending
    // changes fails.
    if (!teacherWeek || !AskSaveChanges())
        return false;
    teacherWeek->Refresh();
    return true;
}

void CCourseModel::ApplyProfileValues(const ProfileValues& values)
{
    settings = values;
    subtitle.clear();
    SetDefaultPalette();
    notifyDisplay();
}

void CCourseModel::SetDisplayOption(int option)
{
    // Values outside 0..3 are pinned to the nearest end; 3 is the rooms display, which
    // RefillPlanList serves with a room list.
    settings.classShow = std::clamp(option, 0, 3);
    contextCell.col = 0;
    notifyDisplay();
    RefillPlanList();
}

void CCourseModel::SetMouseMode(int mode)
{
    // Range 0..2: the tips treat mode 1 as double-click and mode 2 as drag.
    settings.mouseMode = std::clamp(mode, 0, 2);
}

void CCourseModel::SetMarkersOn(bool on)
{
    markersOn = on ? 1 : 0;
    notifyDisplay();
}

void CCourseModel::SetBackScheme(int scheme)
{
    settings.whiteBack = std::clamp(scheme, 0, 3);
    SetDefaultPalette();
    notifyDisplay();
}

void CCourseModel::SetMonochrome(bool mono)
{
    settings.tColor = mono ? 1 : 0;
    notifyDisplay();
}

void CCourseModel::SetTitleColour(int red, int green, int blue)
{
    // Each channel is clamped on its own, so (300, -5, 128) becomes (255, 0, 128).
    settings.titleR = std::clamp(red, 0, 255);
    settings.titleG = std::clamp(green, 0, 255);
    settings.titleB = std::clamp(blue, 0, 255);
    notifyDisplay();
}

void CCourseModel::SetCellFont(const QString& face, int points, bool bold, bool italic)
{
    // A blank face or a non-positive size keeps the current value, while bold and italic are
    // always overwritten.
    if (!face.trimmed().isEmpty())
        settings.fondName = face;
    if (points > 0)
        settings.fondSize = points;
    settings.fondBord = bold ? 1 : 0;
    fontItalic = italic ? 1 : 0;
    notifyDisplay();
}

void CCourseModel::SetMaxAuto(int value)
{
    settings.maxAuto = std::clamp(value, ProfileTable::MaxAutoLow, ProfileTable::MaxAutoHigh);
}

void CCourseModel::SetMainTitle(const QString& title)
{
    mainTitle = title;
}

void CCourseModel::SetPrintFont(int role, const QString& face, int points)
{
    // role indexes these parallel arrays (0 titleFont, 1 gTitleFont, 2 fontName); any other role
    // changes nothing, and a size below 1 keeps the current size.
    QString* faces[] = {&settings.titleFont, &settings.gTitleFont, &settings.fontName};
    int* sizes[] = {&settings.titleSize, &settings.gTitleSize, &settings.fontSize};
    if (role < 0 || role > 2)
        return;
    if (!face.trimmed().isEmpty())
        *faces[role] = face;
    if (points >= 1)
        *sizes[role] = points;
}

void CCourseModel::SetSubtitle(const QString& text)
{
    subtitle = text;
}

void CCourseModel::SetEditMode(bool on)
{
    editMode = on ? 1 : 0;
    notifyModes();
}

void CCourseModel::SetCheckMode(int mode)
{
    checkMode = mode;
}

void CCourseModel::ClearHints()
{
    // Both hint grids are reset without notifying, so the caller repaints.
    FillWeek(hintGrid, 0);
    FillWeek(conflictNoteGrid, QString());
}

void CCourseModel::CancelSourceCell()
{
    sourceCell = {};
}

void CCourseModel::ClearSourceText()
{
    sourceCell.text.clear();
}

void CCourseModel::ResetContextCell()
{
    contextCell = {};
}

void CCourseModel::ApplySessionResult(const SessionResult& r)
{
    // A result without cells keeps the current grid but still replaces the limits, the
    // adjacent-day subjects and the trial counter.
    if (r.cells)
        cellGrid = *r.cells;
    morningLimits = r.morningLimits;
    afternoonLimits = r.afternoonLimits;
    adjacentDaySubjects = r.adjacentDaySubjects;
    trialCounter = r.trialCounter;
    // A reload counts as clean only if the shown class week still matches its stored rows cell for
    // cell. Any other outcome leaves the dirty state as it is.
    if (r.outcome == WeekOutcome::Placed)
        SetDirty(DirtyState::Placed);
    else if (r.outcome == WeekOutcome::Reloaded)
        SetDirty(shownClassWeekIsStored() ? DirtyState::Clean : DirtyState::Placed);
    notifyWeek();
}

// Replaces the teacher entries and the rule strings together and re-derives the teacher chooser;
// SetTeacherRuleLists changes only the rule strings and notifies no one.
void CCourseModel::SetTeacherLists(const QStringList& teachers, const QString& sameDay, const QString& forbidden)
{
    teacherChooser.entries = teachers;
    deriveTeacherChooser();
    sameDayTeachers = sameDay;
    teacherForbiddenCells = forbidden;
    notifyChoosers();
}

void CCourseModel::SetTeacherRuleLists(const QString& sameDay, const QString& forbidden)
{
    sameDayTeachers = sameDay;
    teacherForbiddenCells = forbidden;
}

// Only raises flags: false arguments leave them as they are, and HideCustomNames lowers both.
void CCourseModel::NoteCustomNames(bool present, bool switchOn)
{
    if (present)
        customNamesPresent = 1;
    if (switchOn)
        customNamesShown = true;
}

void CCourseModel::HideCustomNames()
{
    customNamesPresent = 0;
    customNamesShown = false;
}

void CCourseModel::RenameGrade(int g, const QString& oldKey, const QString& newKey, int chooserEntry,
                               const QString& entryText)
{
    // The key is replaced only if position g still holds oldKey; the subject range follows the
    // rename when it named the old key.
    if (g >= 0 && g < gradeKeys.size() && gradeKeys[g] == oldKey)
        gradeKeys[g] = newKey;
    if (chooserEntry >= 0 && chooserEntry < gradeChooser.count())
        gradeChooser.entries[chooserEntry] = entryText;
    if (subjectRange == oldKey)
        subjectRange = newKey;
    deriveChoosers();
    notifyChoosers();
}

void CCourseModel::RenameClassEntry(int position, const QString& name)
{
    // Out-of-range positions are ignored.
    if (position < 0 || position >= classChooser.count())
        return;
    classChooser.entries[position] = name;
    notifyChoosers();
}

void CCourseModel::SelectPlanLine(int row)
{
    planList.select(row);
}

// Each notify helper does nothing while no observer is set.
void CCourseModel::notifyFlags()
{
    if (observer)
        observer->FlagsChanged();
}

void CCourseModel::notifyModes()
{
    if (observer)
        observer->ModesChanged();
}

void CCourseModel::notifyDisplay()
{
    if (observer)
        observer->DisplayChanged();
}

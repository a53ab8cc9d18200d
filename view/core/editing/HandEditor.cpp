/*
 * Applies hand edits to the course model through the timetable grid. It paints placement hints for
 * a source cell or the selected plan line, places plan lines and rooms by click, and moves lessons
 * by pick-up and drop. Grid row and column are turned into period and day through a GridGeometry
 * built from the model's period counts. Hint tests run under HintPaintingScope in a
 * sched::ModelSession; placements run in check mode 0 and are committed by session.Apply. PickUp
 * stores the source cell and its text in the model and paints hints from it; Drop reads them back,
 * writes both cells and cancels the source.
 */
#include "view/core/editing/HandEditor.h"

#include "platform/core/Prompts.h"
#include "platform/core/Random.h"
#include "scheduling/core/SchoolData.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/TextHelpers.h"
#include "view/core/CourseModel.h"
#include "view/core/ModelBridge.h"
#include "view/core/ViewHost.h"
#include "view/core/ViewTexts.h"
#include "view/core/editing/EditTexts.h"
#include "view/core/editing/GridEvents.h"
#include "view/core/layout/CellPaint.h"
#include "view/core/layout/GridTexts.h"

namespace {

constexpr int HintPainting = 2;
constexpr int Interactive = 0;

// Check mode 2 while the hints are tested, back to 0 however the painting ends.
struct HintPaintingScope {
    // This references the model, which must outlive the scope.
    CCourseModel& model;
    explicit HintPaintingScope(CCourseModel& m) : model(m) { model.SetCheckMode(HintPainting); }
    ~HintPaintingScope() { model.SetCheckMode(Interactive); }
};

int ClampHint(int h)
{
    // Codes outside 0 to Composite become 0, so a negative code paints the cell as free.
    return h < 0 || h > sched::Hint::Composite ? 0 : h;
}

bool RoomListed(const QString& rooms, const QString& room)
{
    // A room field may join several rooms with "+", and only a whole entry matches. "101+102"
    // lists "102" but not "10". An empty room matches nothing.
    return !room.isEmpty() && rooms.split(QLatin1Char('+')).contains(room);
}

// The plan line of the class view as the tests take it: subject "_" teachers.
QString ClassItemOfLine(const QString& line)
{
    const int underscore = int(line.indexOf(QLatin1Char('_')));
    const int equals = int(line.indexOf(QLatin1Char('=')));
    // For "A_x=B" the result is "A_B". With no "=" it is "A_", and with no "_" the line is
    // returned as it stands.
    if (underscore < 0)
        return line;
    return line.left(underscore) + QLatin1Char('_') + (equals < 0 ? QString() : line.mid(equals + 1));
}

bool RoomUsedIn(const StoredTimetable& stored, const QString& room, int period, int day)
{
    // Classes are numbered from 1 to classCount inclusive.
    for (int k = 1; k <= stored.classCount(); ++k)
        if (RoomListed(stored.cell(k, period, day).room, room))
            return true;
    return false;
}

} // namespace

GridGeometry CHandEditor::Geometry() const
{
    const CourseModelState& s = m_model.State();
    return GridGeometry::From(s.morningPeriods, s.afternoonPeriods, s.eveningPeriods, s.days);
}

bool CHandEditor::IsLessonCell(int row, int col) const
{
    const GridGeometry g = Geometry();
    if (!g.IsLessonCell(row, col))
        return false;
    int p = row, d = col;
    // GridToPeriodDay rewrites p and d in place from grid row and column to period and day.
    g.GridToPeriodDay(p, d);
    // A cell inside the grid's lesson area may still fall outside the week.
    return Week::Valid(p, d);
}

bool CHandEditor::RoomDisplay() const
{
    return m_model.GetViewMode() == ViewMode::Class && m_model.GetScopeLevel() == ScopeLevel::Class
        && m_model.State().settings.classShow == DisplayOption::SubjectTeacherRoom;
}

bool CHandEditor::SourceCellAt(int row, int col) const
{
    const auto& src = m_model.State().sourceCell;
    // A row of -1 means no source cell, whatever the column.
    return src.row != -1 && src.row == row && src.col == col;
}

int CHandEditor::HintAt(int period, int day) const
{
    return Week::Valid(period, day) ? m_model.Hint(period, day) : 0;
}

QString CHandEditor::SelectedLine() const
{
    const PlanListModel& list = m_model.State().planList;
    // Yields an empty string when nothing is selected or the selection is past the last line.
    return list.selection >= 0 && list.selection < list.lines.size() ? list.lines[list.selection] : QString();
}

QString CHandEditor::DescribeHintCode(int code, bool thisCell) const
{
    // The rules are built with an empty stored timetable. They are only asked for wording, which
    // depends on the view, the teacher, the source and the mouse mode.
    const sched::SchoolData school = sched::SchoolFromModel(m_model);
    const StoredTimetable none;
    sched::PlacementRules rules(school, none);
    rules.viewMode = m_model.GetViewMode() == ViewMode::Teacher ? sched::TeacherView : sched::ClassView;
    rules.currentTeacher = m_model.State().currentTeacher;
    rules.sourceRow = m_model.State().sourceCell.row;
    rules.sourceText = m_model.State().sourceCell.text;
    rules.mouseMode = m_model.State().settings.mouseMode;
    return rules.DescribeHintCode(code, thisCell);
}

bool CHandEditor::IsCompositeCell(int period, int day) const
{
    if (!Week::Valid(period, day) || m_model.Cell(period, day).isEmpty())
        return false;
    // The test reads the note grid, not the painted cell, so it also holds while markers are off.
    return sched::PlacementRules::TeacherCellStoredForm(m_model.Note(period, day)).contains(QLatin1Char('+'));
}

bool CHandEditor::CancelSourceCell()
{
    const auto& src = m_model.State().sourceCell;
    // There is nothing to cancel without a source row, unless drag mode still holds a source text.
    // In that case false tells the caller no redraw is needed.
    if (src.row == -1 && !(m_model.State().settings.mouseMode == 2 && !src.text.isEmpty()))
        return false;
    const int col = src.col;
    m_model.CancelSourceCell();
    // The source row goes back to -1 and the column is kept.
    m_model.SetSourceCell(-1, col);
    return true;
}

// Paints the hint grid for one candidate. Mode 0 uses the source cell's text and skips the source
// cell. Any other mode uses the selected plan line, which also becomes the source text.
bool CHandEditor::ShowListHints(int mode)
{
    const bool teacherView = m_model.GetViewMode() == ViewMode::Teacher;
    QString item, room;
    int skipP = 0, skipD = 0;
    if (mode == 0) {
        item = m_model.State().sourceCell.text;
        if (item.isEmpty() || item == ViewTexts::EmptyCellLine)
            return false;
        room = DragDrop::LessonRoom(item, teacherView);
        skipP = m_model.State().sourceCell.row;
        skipD = m_model.State().sourceCell.col;
        Geometry().GridToPeriodDay(skipP, skipD);
    } else {
        const int s = m_model.GetPlanListSelection();
        // The teacher view needs a selection of at least 1; the class view needs at least 2.
        if ((teacherView && s <= 0) || (!teacherView && s < 2))
            return false;
        item = SelectedLine();
        m_model.SetSourceText(item);
        if (!teacherView)
            item = ClassItemOfLine(item);
    }
    m_model.ClearHints();
    WeekInts hints{};
    // Rooms only follow in mode 0, because only that mode reads a room from the item.
    const bool roomsFollow = m_model.State().roomsFollowDrag != 0 && !room.isEmpty();
    const HintPaintingScope painting(m_model);
    sched::ModelSession session(m_model);
    const GridGeometry g = Geometry();
    // Periods are capped at Week::MaxPeriods so the WeekInts indexes stay in range.
    for (int p = 1; p <= std::min(g.Periods(), Week::MaxPeriods); ++p) {
        for (int d = 1; d <= g.Days(); ++d) {
            if (mode == 0 && p == skipP && d == skipD)
                continue;
            int h = teacherView ? session.CheckTeacherPlacement(p, d, item, true) : session.CheckPlacement(p, d, item);
            // A room clash only marks cells that are otherwise free; an earlier refusal keeps its
            // own code.
            if (roomsFollow && h == 0 && RoomUsedIn(session.stored, room, p, d))
                h = sched::Hint::RoomUsed;
            hints[p][d] = ClampHint(h);
        }
    }
    m_model.SetHintGrid(hints);
    return true;
}

// For each non-empty cell other than the source, this tests whether its lesson could go into the
// source cell. A code is kept only where the painted hint is 0, since that is the plain background
// ChooseHoverTip explains through the colour code.
WeekInts CHandEditor::DragHintCodes(int sp, int sd)
{
    WeekInts codes{};
    const bool teacherView = m_model.GetViewMode() == ViewMode::Teacher;
    const bool roomsFollow = m_model.State().roomsFollowDrag != 0;
    const HintPaintingScope painting(m_model);
    sched::ModelSession session(m_model);
    const GridGeometry g = Geometry();
    for (int p = 1; p <= std::min(g.Periods(), Week::MaxPeriods); ++p) {
        for (int d = 1; d <= g.Days(); ++d) {
            if (p == sp && d == sd)
                continue;
            QString t = m_model.Cell(p, d);
            if (t.isEmpty() || t == ViewTexts::EmptyCellLine)
                continue;
            int e = 0;
            if (teacherView) {
                e = session.CheckTeacherPlacement(sp, sd, t, true);
            } else {
                // In the class view the lesson part is taken first, so LessonRoom below reads the
                // room from it.
                t = ExtractDescriptorPart(t, PartLesson);
                e = session.CheckPlacement(sp, sd, t);
            }
            const QString room = DragDrop::LessonRoom(t, teacherView);
            if (roomsFollow && e == 0 && !room.isEmpty() && RoomUsedIn(session.stored, room, sp, sd))
                e = sched::Hint::RoomUsed;
            e = ClampHint(e);
            if (m_model.Hint(p, d) == 0 && e != 0)
                codes[p][d] = e;
        }
    }
    return codes;
}

CHandEditor::RoomHints CHandEditor::PaintRoomHints()
{
    // With departmentCount 3, selections 0 to 4 are categories and 5 is plain. Selections from 6
    // up are rooms, whose cells get 1 where any stored class uses the room.
    const int s = m_model.GetPlanListSelection();
    const int categories = m_model.State().departmentCount + 2;
    const QString line = SelectedLine();
    if (s < categories) {
        m_model.FillRoomList(line);
        // FillRoomList replaces the list lines, so the category is selected again afterwards.
        m_model.SelectPlanLine(s);
        return RoomHints::Category;
    }
    if (s == categories)
        return RoomHints::Plain;
    WeekInts marks{};
    const QString room = line.trimmed();
    const sched::SchoolData school = sched::SchoolFromModel(m_model);
    const StoredTimetable stored = m_model.State().db
        ? StoredTimetable::Load(*m_model.State().db, school.classCount(), school.frame.periods())
        : StoredTimetable(school.classCount(), school.frame.periods());
    const GridGeometry g = Geometry();
    for (int p = 1; p <= std::min(g.Periods(), Week::MaxPeriods); ++p)
        for (int d = 1; d <= g.Days(); ++d)
            marks[p][d] = RoomUsedIn(stored, room, p, d) ? 1 : 0;
    m_model.SetHintGrid(marks);
    return RoomHints::Painted;
}

bool CHandEditor::PlaceSelectedItem(int row, int col)
{
    if (!IsLessonCell(row, col))
        return false;
    int p = row, d = col;
    Geometry().GridToPeriodDay(p, d);
    QString item = SelectedLine();
    // An empty selection only acts on a filled cell, which it empties.
    if (item.isEmpty() && m_model.Cell(p, d).isEmpty())
        return false;
    m_model.SetCheckMode(Interactive);
    switch (m_model.GetViewMode()) {
    case ViewMode::Teacher: {
        sched::ModelSession session(m_model);
        const int r = session.CheckTeacherPlacement(p, d, item, false);
        // The session is applied with Tested on refusal, so a failed test is still committed as a
        // test outcome.
        session.Apply(nullptr, r == 0 ? WeekOutcome::Placed : WeekOutcome::Tested);
        if (r != 0)
            return false;
        // Nothing beyond the plan may be placed: the line counts this lesson at once.
        m_model.RecountTeacherPlanList();
        return true;
    }
    case ViewMode::Class:
        break;
    default:
        return false;
    }
    // Above class scope the line marks unified cells instead of being placed for one class.
    if (m_model.GetScopeLevel() != ScopeLevel::Class) {
        // The "-" line clears the cell at every scope (MarkUnifiedCells writes no "-(校)").
        m_model.MarkUnifiedCells(p, d, item);
        return true;
    }
    // The cell already holds this lesson (hint 9 of the last painting): the click empties it.
    if (item == ViewTexts::EmptyCellLine || m_model.Hint(p, d) == sched::Hint::SameContent)
        item.clear();
    sched::ModelSession session(m_model);
    // The Scheduler is built with a random source seeded 1.
    CRandom unused(1);
    sched::Scheduler placer(session.rules, session.stored, unused);
    const bool placed = placer.TryPlaceItem(p, d, item);
    session.Apply(nullptr, placed ? WeekOutcome::Placed : WeekOutcome::Tested);
    if (!placed)
        return false;
    // After a placement, the plan list is refilled to reflect the placed lesson.
    m_model.RefillPlanList();
    return true;
}

bool CHandEditor::RoomUsedAt(const QString& room, int period, int day) const
{
    // Without a database no room counts as used. With one, the stored timetable is loaded again on
    // every call.
    if (!m_model.State().db)
        return false;
    const sched::SchoolData school = sched::SchoolFromModel(m_model);
    const StoredTimetable stored = StoredTimetable::Load(*m_model.State().db, school.classCount(), school.frame.periods());
    return RoomUsedIn(stored, room, period, day);
}

QString CHandEditor::BuildRoomClashText(const QString& room, int period, int day)
{
    // The text is stored in the model even when no database is set. PlaceSelectedRoom later looks
    // in it for the shown class.
    QString text = EditTexts::RoomClashHead + room + EditTexts::RoomClashMiddle;
    if (m_model.State().db) {
        const sched::SchoolData school = sched::SchoolFromModel(m_model);
        const StoredTimetable stored =
            StoredTimetable::Load(*m_model.State().db, school.classCount(), school.frame.periods());
        for (int k = 1; k <= stored.classCount(); ++k) {
            const StoredCell& c = stored.cell(k, period, day);
            if (RoomListed(c.room, room))
                text += m_model.GetClassDisplayName(k, false) + ExtractDescriptorPart(c.lesson, PartSubjectTeacher)
                      + EditTexts::CaptionTail;
        }
    }
    m_model.SetRoomClashText(text);
    return text;
}

CHandEditor::RoomPlacement CHandEditor::PlaceSelectedRoom(int row, int col)
{
    const int s = m_model.GetPlanListSelection();
    // Selections below departmentCount + 2 are room categories, not rooms.
    if (!IsLessonCell(row, col) || s < m_model.State().departmentCount + 2)
        return RoomPlacement::Ignored;
    int p = row, d = col;
    Geometry().GridToPeriodDay(p, d);
    const QString room = SelectedLine().trimmed();
    const QString descriptor = m_model.Cell(p, d);
    const QString lesson = ExtractDescriptorPart(descriptor, PartLesson);
    if (lesson.isEmpty() || lesson == ViewTexts::EmptyCellLine || IsUnifiedLesson(lesson))
        return RoomPlacement::Ignored;
    // A composite lesson keeps one room per part: only the cell dialog can match them.
    if (lesson.contains(QLatin1Char('+')))
        return RoomPlacement::Composite;
    // The clash check runs only where the painted hint is positive. A room the lesson already
    // lists needs no change.
    if (!room.isEmpty() && m_model.Hint(p, d) > 0) {
        if (RoomListed(ExtractDescriptorPart(lesson, PartRoom), room))
            return RoomPlacement::Ignored;
        // The room is in use there: only by this class itself (its stored lesson) may it go in.
        const QString ownClass = m_model.GetClassDisplayName(m_model.GetShownClassOrdinal(), false);
        // This depends on BuildRoomClashText having run for this cell, since it reads the text
        // that call stored.
        if (!m_model.State().roomClashText.contains(ownClass))
            return RoomPlacement::Ignored;
    }
    QString out = ExtractDescriptorPart(lesson, PartSubjectTeacher);
    // An empty room line removes the room and keeps subject and teacher.
    if (!room.isEmpty())
        out += QLatin1Char('-') + room;
    // The memo is rewritten with the lesson. An existing memo is kept even if it is empty, and a
    // cell without one gets none.
    out = WriteCellDescriptor(out, ReadCellMemo(descriptor), HasMemo(descriptor) ? EmptyMemo::Keep : EmptyMemo::Drop);
    m_model.SetCellByHand(p, d, out, DirtyState::Placed);
    return RoomPlacement::Placed;
}

CHandEditor::PickUpResult CHandEditor::PickUp(int row, int col)
{
    m_model.SelectPlanLine(0);
    const bool teacherView = m_model.GetViewMode() == ViewMode::Teacher;
    DragDrop::PickUpInput in;
    in.lessonCell = IsLessonCell(row, col);
    in.isSourceCell = SourceCellAt(row, col);
    in.teacherView = teacherView;
    int p = row, d = col;
    Geometry().GridToPeriodDay(p, d);
    if (in.lessonCell) {
        const QString& cell = m_model.Cell(p, d);
        in.lesson = teacherView ? cell : ExtractDescriptorPart(cell, PartLesson);
        // The note grid, not the painted marker, tells a combined lesson: it holds with markers off.
        in.combined = teacherView ? cell.contains(QLatin1Char('\t')) : !m_model.Note(p, d).isEmpty();
        if (teacherView)
            in.composite = IsCompositeCell(p, d);
    }
    PickUpResult result;
    result.kind = DragDrop::DecidePickUp(in);
    // Any earlier source is cancelled before the decision is acted on, so a refused pick-up also
    // clears it.
    result.redraw = CancelSourceCell();
    if (result.kind != DragDrop::PickUp::Allowed)
        return result;
    m_model.SetSourceCell(row, col);
    m_model.SetSourceText(in.lesson);
    // Mode 0 paints the hints of the picked lesson, skipping its own cell.
    ShowListHints(0);
    return result;
}

CHandEditor::DropResult CHandEditor::Drop(int row, int col)
{
    DropResult r;
    const auto src = m_model.State().sourceCell;
    // A drop outside lessons, or with no source, ends the drag and returns the default result.
    if (!IsLessonCell(row, col) || src.row == -1) {
        m_model.SetDragging(false);
        return r;
    }
    if (SourceCellAt(row, col)) {
        m_model.SetDragging(false);
        r.kind = Dropped::OnSource;
        return r;
    }
    const GridGeometry g = Geometry();
    int tp = row, td = col, sp = src.row, sd = src.col;
    g.GridToPeriodDay(tp, td);
    g.GridToPeriodDay(sp, sd);
    r.sourcePeriod = sp;
    r.sourceDay = sd;
    r.targetPeriod = tp;
    r.targetDay = td;
    r.hint = HintAt(tp, td);
    IPrompts* prompts = m_model.State().prompts;
    // The lambda ends the drag and returns a copy of r with the given kind.
    const auto refuse = [&](Dropped kind) {
        m_model.SetDragging(false);
        r.kind = kind;
        return r;
    };
    const DragDrop::DropStep step = DragDrop::FirstDropStep(r.hint);
    const QString position = FormatPeriodDayPosition(g, tp, td);
    const QString dropCaption = EditTexts::DropCaptionHead + position + EditTexts::CaptionTail;
    if (step == DragDrop::DropStep::EndDrag) {
        // The rules leave no choice here; the lesson stays, and the user is told why.
        if (prompts)
            prompts->Message(DescribeHintCode(r.hint, HintWording::SourceHere) + m_model.ConflictNote(tp, td), dropCaption,
                             IPrompts::Icon::Information);
        return refuse(Dropped::Refused);
    }
    if (step != DragDrop::DropStep::Go) {
        const QString question = step == DragDrop::DropStep::AskCombined
            ? EditTexts::CombinedQuestionHead + src.text + EditTexts::CombinedQuestionTail
            : DescribeHintCode(r.hint, HintWording::SourceHere) + EditTexts::DropAnywayTail;
        // Without a prompt interface, every question counts as no.
        if (!prompts || !prompts->YesNo(question, dropCaption, IPrompts::Icon::Question))
            return refuse(Dropped::Declined);
    }
    const bool teacherView = m_model.GetViewMode() == ViewMode::Teacher;
    const QString present = m_model.Cell(tp, td);
    // A removed lesson is an empty cell: the drop moves the source lesson onto it, whose change
    // records the lesson the removed one's record names.
    const QString a = IsRemovedLesson(present) ? QString() : present;
    const QString b = m_model.Cell(sp, sd);
    bool swap = true;
    const QString targetLesson = ExtractDescriptorPart(a, PartLesson);
    // A filled target is tested for moving back into the source cell. A refusal there turns the
    // swap into a replacement if the user agrees.
    if (!targetLesson.isEmpty() && targetLesson != ViewTexts::EmptyCellLine) {
        int back = 0;
        {
            const HintPaintingScope painting(m_model);
            sched::ModelSession session(m_model);
            // The teacher view tests the whole class line; the class view tests the lesson part
            // only.
            back = teacherView ? session.CheckTeacherPlacement(sp, sd, a, true) : session.CheckPlacement(sp, sd, targetLesson);
        }
        back = ClampHint(back);
        if (back != 0) {
            const QString caption = EditTexts::SwapCaptionHead + position + EditTexts::SwapCaptionTail;
            if (!prompts || !prompts->YesNo(DescribeHintCode(back, HintWording::ThisCellAtSource) + EditTexts::ReplaceTail, caption,
                                            IPrompts::Icon::Question))
                return refuse(Dropped::Declined);
            swap = false;
        }
    }
    DragDrop::DropContext context;
    context.roomsFollow = m_model.State().roomsFollowDrag != 0;
    context.teacherView = teacherView;
    context.changeDay = m_model.ChangeDayOf(today());
    // The target takes the source's text against what it holds now. The source then takes the
    // target's old text, or is emptied when replacing.
    m_model.SetCellByHand(tp, td, DragDrop::DroppedCellText(b, present, context));
    m_model.SetCellByHand(sp, sd, DragDrop::DroppedCellText(swap ? a : QString(), b, context));
    m_model.CancelSourceCell();
    // A replaced lesson is one to place again: the plan list offers it at once.
    if (teacherView)
        m_model.RecountTeacherPlanList();
    else if (m_model.GetScopeLevel() == ScopeLevel::Class)
        m_model.FillClassPlanList();
    // An empty target lesson means the source lesson moved into a free cell.
    r.kind = !swap ? Dropped::Replaced : (targetLesson.isEmpty() ? Dropped::Moved : Dropped::Swapped);
    return r;
}

#pragma once

#include <QList>
#include <QString>

// The steps of the teacher wizard: captions, buttons, and which saves each move runs.
class CWizardFlow {
public:
    enum class Action { SaveRoster, StoreMembers, SaveMembers, SaveAssignments };
    static constexpr int LastStep = 2;

    // editable: the editable form; startAtAssignments: the follow-up of a framework change.
    CWizardFlow(bool editable = true, bool startAtAssignments = false);

    int Step() const { return m_step; }
    bool Editable() const { return m_editable; }
    QString Caption() const;
    bool BackEnabled() const { return m_step > 0; }
    bool NextEnabled() const { return m_step < LastStep; }
    bool FinishEnabled() const { return m_step == LastStep; }
    bool AutoSave() const { return m_autoSave; }
    // The browse form writes nothing on a page change.
    bool AutoSaveEnabled() const { return m_editable; }
    void SetAutoSave(bool on) { m_autoSave = on && m_editable; }

    // The saves of leaving the current step; the step moves once they succeeded.
    QList<Action> NextActions() const;
    QList<Action> BackActions() const;
    void MoveNext();
    void MoveBack();
    // Finish saves every changed page in order; the browse form only closes, except after a
    // framework change, whose refreshed classes it stores.
    QList<Action> FinishActions() const;

    static int ChangeCode(bool rosterSaved, bool membersSaved, bool assignmentsSaved);

private:
    int m_step = 0;
    bool m_editable = true;
    bool m_startAtAssignments = false;
    bool m_autoSave = false;
};

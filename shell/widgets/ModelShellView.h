/*
 * Presents the course model as the shell's IShellView. The model's int flags are read as on when
 * nonzero and written back as 1 or 0, so a stored 2 reads as true and is replaced by 1 on the next
 * set. Closing and reopening the data sources are delegated to two function members the view
 * widget fills, and those calls do nothing while the members are empty. ProfileValues gathers what
 * the close writes to the profile.
 */
#pragma once

#include "shell/core/IShellView.h"
#include "view/core/CourseModel.h"

#include <functional>

// The shell's view of the timetable model: its flags read and set in place, and the view
// widget's data-source steps handed in as functions.
class ModelShellView : public IShellView {
public:
    // Only a reference is kept, so the model must outlive this object.
    explicit ModelShellView(CCourseModel& model) : m_model(model) {}

    std::function<void()> closeDataSources;
    std::function<void()> reopenDataSources;

    bool ChangedInRun() const override { return m_model.changedInRun != 0; }
    void SetChangedInRun(bool changed) override { m_model.changedInRun = changed ? 1 : 0; }
    bool EditMode() const override { return m_model.editMode != 0; }
    void SetEditMode(bool on) override { m_model.editMode = on ? 1 : 0; }
    int DirtyFlag() const override { return m_model.dirtyFlag; }
    int MouseMode() const override { return m_model.mouseMode; }
    // The source cell is reset to its default value, which drops any pending cell choice.
    void CancelSourceCell() override { m_model.sourceCell = {}; }
    void CloseDataSources() override { if (closeDataSources) closeDataSources(); }
    void ReopenDataSources() override { if (reopenDataSources) reopenDataSources(); }

    // The values the close writes to the profile.
    ViewProfileValues ProfileValues(const ViewProfileValues& printDefaults) const
    {
        // The copy starts from the print defaults, so any field not assigned below keeps its
        // default.
        ViewProfileValues v = printDefaults;
        v.classShow = m_model.displayOption;
        v.mouseMode = m_model.mouseMode;
        v.tColor = m_model.monochrome;
        v.whiteBack = m_model.backScheme;
        v.titleR = m_model.titleR;
        v.titleG = m_model.titleG;
        v.titleB = m_model.titleB;
        v.fondName = m_model.fontName;
        v.fondSize = m_model.fontSize;
        v.fondBord = m_model.fontBold;
        v.maxAuto = m_model.maxAuto;
        // Each print font replaces the default only when its name is set, and the size moves with
        // its name: an empty name keeps both the default font and the default size.
        if (!m_model.printTitleFont.isEmpty()) {
            v.titleFont = m_model.printTitleFont;
            v.titleSize = m_model.printTitleSize;
        }
        if (!m_model.printHeaderFont.isEmpty()) {
            v.gTitleFont = m_model.printHeaderFont;
            v.gTitleSize = m_model.printHeaderSize;
        }
        if (!m_model.printBodyFont.isEmpty()) {
            v.fontName = m_model.printBodyFont;
            v.fontSize = m_model.printBodySize;
        }
        return v;
    }

private:
    CCourseModel& m_model;
};

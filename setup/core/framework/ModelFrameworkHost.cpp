/*
 * Answers the framework dialog's questions from the course model's state and the main window,
 * copying the three period counts, weekend mode, school type, class total and adjacent-day switch
 * into one FrameworkNumbers. ApplyFramework does nothing, because the numbers are committed with
 * the rows.
 */
#include "setup/core/framework/ModelFrameworkHost.h"

#include "view/core/CourseModel.h"
#include "view/core/ViewHost.h"

FrameworkNumbers ModelFrameworkHost::Framework() const
{
    const CourseModelState& m = m_model.State();
    FrameworkNumbers n;
    n.morning = m.morningPeriods;
    n.afternoon = m.afternoonPeriods;
    n.evening = m.eveningPeriods;
    n.weekendMode = m.weekendMode;
    n.schoolType = m.schoolType;
    n.totalClasses = m.totalClassCount;
    n.adjacentDays = m.adjacentDaySwitch;
    return n;
}

int ModelFrameworkHost::PreTermMode() const
{
    return m_mainWindow.PreTermMode();
}

QString ModelFrameworkHost::DemoMarker() const
{
    return m_model.State().demoMarker;
}

bool ModelFrameworkHost::CheckEditPermission()
{
    return m_mainWindow.CheckEditPermission();
}

void ModelFrameworkHost::ApplyFramework(const FrameworkNumbers&)
{
    // The numbers are committed with the rows; the command's end reads them with the model, once.
}

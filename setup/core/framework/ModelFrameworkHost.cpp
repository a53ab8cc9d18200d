#include "setup/core/framework/ModelFrameworkHost.h"

#include "view/core/CourseModel.h"
#include "view/core/ViewHost.h"

FrameworkNumbers ModelFrameworkHost::Framework() const
{
    FrameworkNumbers n;
    n.morning = m_model.morningPeriods;
    n.afternoon = m_model.afternoonPeriods;
    n.evening = m_model.eveningPeriods;
    n.weekendMode = m_model.weekendMode;
    n.schoolType = m_model.schoolType;
    n.totalClasses = m_model.totalClassCount;
    n.adjacentDays = m_model.adjacentDaySwitch;
    return n;
}

int ModelFrameworkHost::PreTermMode() const
{
    return m_mainWindow.PreTermMode();
}

QString ModelFrameworkHost::DemoMarker() const
{
    return m_model.demoMarker;
}

bool ModelFrameworkHost::CheckEditPermission()
{
    return m_mainWindow.CheckEditPermission();
}

void ModelFrameworkHost::ApplyFramework(const FrameworkNumbers&)
{
    m_model.LoadFramework();
}

void ModelFrameworkHost::SetChangedInRun()
{
    m_model.changedInRun = 1;
}

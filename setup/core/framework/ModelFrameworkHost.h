#pragma once

#include "setup/core/framework/FrameworkHost.h"

class CCourseModel;
class IViewHost;

// The framework dialog's host over the timetable model and the main window.
class ModelFrameworkHost : public IFrameworkHost {
public:
    ModelFrameworkHost(CCourseModel& model, IViewHost& mainWindow) : m_model(model), m_mainWindow(mainWindow) {}

    FrameworkNumbers Framework() const override;
    int PreTermMode() const override;
    QString DemoMarker() const override;
    bool CheckEditPermission() override;
    // The numbers are in the settings rows by now: the model reads them, with the new
    // subjects and grades, from there when the framework command ends.
    void ApplyFramework(const FrameworkNumbers& numbers) override;

private:
    CCourseModel& m_model;
    IViewHost& m_mainWindow;
};

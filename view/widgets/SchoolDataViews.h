#pragma once

#include "view/core/SchoolDataPort.h"

class CCourseView;

// The view's trees and room and subject weeks, built again when the school's data changed.
class CSchoolDataViews : public ISchoolDataViews {
public:
    explicit CSchoolDataViews(CCourseView& view) : m_view(view) {}

    bool ReloadTrees() override;
    void ShowRoom(const QString& room, const QString& category) override;
    void ShowSubjectAgain() override;

private:
    CCourseView& m_view;
};

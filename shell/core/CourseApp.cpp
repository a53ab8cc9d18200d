/*
 * Implements the application object. The first one made registers itself as the instance, and its
 * destructor unregisters it and clears the default database if that points at this object's own.
 * It also reads the settings texts and stores framework numbers through SettingsStore.
 */
#include "shell/core/CourseApp.h"

#include "platform/core/ProtectedFiles.h"
#include "school/store/FileNames.h"
#include "view/core/IShellView.h"

static CCourseApp* s_instance = nullptr;

CCourseApp::CCourseApp()
{
    // Later objects do not replace the first one.
    if (!s_instance)
        s_instance = this;
}

CCourseApp::~CCourseApp()
{
    // Clears the default database so that it does not point at a destroyed member.
    if (CDatabase::Default() == &m_db)
        CDatabase::SetDefault(nullptr);
    if (s_instance == this)
        s_instance = nullptr;
}

void CCourseApp::SetProgramDir(const QString& folder)
{
    m_programDir = folder;
    ProtectedFiles::Protect(folder, FileNames::Protected, FileNames::ProtectedMarkers);
}

CCourseApp* CCourseApp::Instance()
{
    return s_instance;
}

void CCourseApp::LoadSettingsTexts()
{
    const SettingsRows rows = SettingsStore::Read(m_db);
    // Copies col2 of the first seven rows, so rows.col2 must hold at least seven entries.
    for (size_t i = 0; i < m_settingsTexts.size(); ++i)
        m_settingsTexts[i] = rows.col2[i];
}

void CCourseApp::SaveFrameworkNumbers(const FrameworkNumbers& numbers)
{
    const auto write = [&] {
        SettingsStore::SaveFrameworkNumbers(m_db, numbers);
        return true;
    };
    // With a shell view, the write runs inside ChangeSchoolData as a change of the school's data,
    // and the lambda reports success. Without one, the write runs directly.
    if (m_shellView)
        m_shellView->ChangeSchoolData(write);
    else
        write();
}

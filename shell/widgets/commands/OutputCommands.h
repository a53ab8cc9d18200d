#pragma once

#include <QString>

#include <functional>

class CCourseApp;
class CMainFrame;
class IProfile;
class IPrompts;

// The output area: the display options of the class timetable and their cycle, the lesson
// markers of status pane 4, the exports, printing and its settings, the batch output and the
// main title.
class COutputCommands {
public:
    COutputCommands(CMainFrame& frame, CCourseApp& app, IProfile& profile, IPrompts& prompts)
        : m_frame(frame), m_app(app), m_profile(profile), m_prompts(prompts)
    {
    }

    // Registers the area's handlers; runs once, after the view started.
    void Connect();

    // The teachers' contact data, which the batch output's mail menu opens; the setup area's.
    std::function<void()> editTeacherData;

    void ShowDisplayOption(int option);
    // "分班课表样式选择": the next display option, in the class view only.
    void CycleDisplayOption();
    void ToggleMarkers();
    // "存为TXT" and "将当前课表保存为网页文件": the shown timetable into a chosen file, which is
    // then opened. FALSE when cancelled or the file could not be written (said in a message).
    bool SaveShownAsTxt();
    bool SaveShownAsHtml();
    // "更改主标题": asks for the main title, stores it at once and shows it in the window title.
    void ChangeMainTitle();
    // The window title: the application title and the main title.
    void UpdateMainTitle();
    // "打印": the print preview; PrintShown prints directly (no print dialog), without any
    // installed printer into a PDF file in the export folder, named in *pdf; a file that could
    // not be written says why in *why.
    bool PreviewShown();
    bool PrintShown(QString* pdf = nullptr, QString* why = nullptr);
    // "字体、字号、小标题": the print fonts and the subtitle.
    void EditPrintSettings();
    // "课表批量输出": the batch-output dialog over the left pane's selection.
    void RunBatchOutput();
    // Shows one member of the batch list (teacher, "key.n" class, room or subject) in the view;
    // false when it cannot be shown (a teacher no longer in the roster, a class not in its grade).
    bool ShowBatchMember(const QString& member);

    // Opens a written export; the desktop's program unless a test replaces it.
    std::function<bool(const QString&)> m_open;

private:
    bool saveShown(bool html);
    bool printOrPreview(bool preview, QString* pdf = nullptr, QString* why = nullptr);

    CMainFrame& m_frame;
    CCourseApp& m_app;
    IProfile& m_profile;
    IPrompts& m_prompts;
};

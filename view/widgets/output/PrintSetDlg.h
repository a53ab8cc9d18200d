#pragma once

#include <QDialog>
#include <QFont>

#include <functional>

class CCourseModel;
class QLineEdit;
class QPushButton;

// "打印字体、字号及小标题设置": the three print fonts and the subtitle. A font chosen here applies
// at once (Cancel does not undo it); OK also takes the subtitle.
class CPrintSetDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPrintSetDlg(CCourseModel& model, QWidget* parent = nullptr);

    // The font chooser: true with the chosen font; the platform's font dialog unless a test
    // replaces it.
    std::function<bool(QFont&)> m_chooseFont;

    QLineEdit* FontText(int role) const { return m_fontTexts[role]; }
    QPushButton* ChooseButton(int role) const { return m_chooseButtons[role]; }
    QLineEdit* SubtitleEdit() const { return m_subtitle; }

    void accept() override;

private:
    void chooseFont(int role);
    void showFontTexts();

    CCourseModel& m_model;
    QLineEdit* m_fontTexts[3] = {};
    QPushButton* m_chooseButtons[3] = {};
    QLineEdit* m_subtitle = nullptr;
};

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Every question, message and file choice of the program goes through this interface:
// the widgets show real dialogs, tests answer from a script.
class IPrompts {
public:
    enum class Icon { Information, Warning, Critical, Question };
    virtual ~IPrompts() = default;

    virtual void Message(const QString& text, const QString& caption, Icon icon = Icon::Information) = 0;
    // true for Yes.
    virtual bool YesNo(const QString& text, const QString& caption, Icon icon = Icon::Question) = 0;
    // An empty result means the user cancelled.
    virtual QString OpenFileName(const QString& caption, const QString& filter, const QString& folder) = 0;
    virtual QString SaveFileName(const QString& caption, const QString& filter, const QString& defaultName) = 0;
    virtual void Pause(int milliseconds) = 0;
};

// Answers from a script and records every prompt, for tests and tools without a display.
class ScriptedPrompts : public IPrompts {
public:
    struct Shown {
        QString kind; // "message", "yesno", "open", "save", "pause"
        QString text;
        QString caption;
    };

    void Message(const QString& text, const QString& caption, Icon) override { record({QStringLiteral("message"), text, caption}); }
    bool YesNo(const QString& text, const QString& caption, Icon) override
    {
        record({QStringLiteral("yesno"), text, caption});
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }
    QString OpenFileName(const QString& caption, const QString& filter, const QString&) override
    {
        record({QStringLiteral("open"), filter, caption});
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QString SaveFileName(const QString& caption, const QString& filter, const QString&) override
    {
        record({QStringLiteral("save"), filter, caption});
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    void Pause(int milliseconds) override { record({QStringLiteral("pause"), QString::number(milliseconds), QString()}); }

    QList<bool> answers;  // successive Yes/No answers
    bool defaultAnswer = false;
    QStringList files;    // successive file choices; empty means Cancel
    QList<Shown> shown;
    // Called as each prompt comes up, so that a test can look at what stands on screen then.
    std::function<void(const Shown&)> onShow;

private:
    void record(const Shown& s)
    {
        shown.append(s);
        if (onShow)
            onShow(s);
    }
};

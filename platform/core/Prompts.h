#pragma once

#include <QString>
#include <QStringList>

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

    void Message(const QString& text, const QString& caption, Icon) override { shown.append({QStringLiteral("message"), text, caption}); }
    bool YesNo(const QString& text, const QString& caption, Icon) override
    {
        shown.append({QStringLiteral("yesno"), text, caption});
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }
    QString OpenFileName(const QString& caption, const QString& filter, const QString&) override
    {
        shown.append({QStringLiteral("open"), filter, caption});
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QString SaveFileName(const QString& caption, const QString& filter, const QString&) override
    {
        shown.append({QStringLiteral("save"), filter, caption});
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    void Pause(int milliseconds) override { shown.append({QStringLiteral("pause"), QString::number(milliseconds), QString()}); }

    QList<bool> answers;  // successive Yes/No answers
    bool defaultAnswer = false;
    QStringList files;    // successive file choices; empty means Cancel
    QList<Shown> shown;
};

#pragma once

#include "platform/core/Prompts.h"

#include <functional>
#include <utility>

// The prompts of a run: before any of them comes up, whatever stands on screen for the run (its
// progress dialog) is taken away, so that the run's last word is never hidden behind it.
class RunPrompts : public IPrompts {
public:
    RunPrompts(IPrompts& prompts, std::function<void()> beforePrompt)
        : m_prompts(prompts), m_beforePrompt(std::move(beforePrompt))
    {
    }

    void Message(const QString& text, const QString& caption, Icon icon) override
    {
        m_beforePrompt();
        m_prompts.Message(text, caption, icon);
    }
    bool YesNo(const QString& text, const QString& caption, Icon icon) override
    {
        m_beforePrompt();
        return m_prompts.YesNo(text, caption, icon);
    }
    QString OpenFileName(const QString& caption, const QString& filter, const QString& folder) override
    {
        m_beforePrompt();
        return m_prompts.OpenFileName(caption, filter, folder);
    }
    QString SaveFileName(const QString& caption, const QString& filter, const QString& defaultName) override
    {
        m_beforePrompt();
        return m_prompts.SaveFileName(caption, filter, defaultName);
    }
    // A wait shows nothing.
    void Pause(int milliseconds) override { m_prompts.Pause(milliseconds); }

private:
    IPrompts& m_prompts;
    std::function<void()> m_beforePrompt;
};

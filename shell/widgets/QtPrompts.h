/*
 * Declares the prompts shown as real dialogs. Each dialog is parented to the widget given to the
 * constructor or to SetParent, or is top-level while that is null.
 */
#pragma once

#include "platform/core/Prompts.h"

class QWidget;

// The prompts shown as real dialogs: message boxes and the platform's file dialogs.
class QtPrompts : public IPrompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : m_parent(parent) {}
    // Changes the parent only for dialogs opened after this call.
    void SetParent(QWidget* parent) { m_parent = parent; }

    void Message(const QString& text, const QString& caption, Icon icon) override;
    bool YesNo(const QString& text, const QString& caption, Icon icon) override;
    QString OpenFileName(const QString& caption, const QString& filter, const QString& folder) override;
    QString SaveFileName(const QString& caption, const QString& filter, const QString& defaultName) override;
    void Pause(int milliseconds) override;

private:
    QWidget* m_parent = nullptr;
};

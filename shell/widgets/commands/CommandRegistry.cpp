/*
 * Maps command ids to the QAction that shows each command and the handler that runs it. Add makes
 * the actions, Register adds the handlers, Dispatch runs a handler, and Apply copies computed
 * states onto the actions.
 */
#include "shell/widgets/commands/CommandRegistry.h"

#include "shell/core/frame/CommandStates.h"
#include "view/core/SlotGuard.h"

#include <QAction>

QAction* CCommandRegistry::Add(int id, const QString& text, const QString& tip)
{
    auto* action = new QAction(text, m_owner);
    action->setToolTip(tip);
    action->setStatusTip(tip);
    m_actions.insert(id, action);
    return action;
}

void CCommandRegistry::Register(const QList<Entry>& entries)
{
    for (const Entry& entry : entries) {
        Q_ASSERT(!m_handlers.contains(entry.id));
        // Without assertions, a repeated id replaces the earlier handler.
        m_handlers.insert(entry.id, entry.run);
    }
}

bool CCommandRegistry::Dispatch(int id) const
{
    const auto it = m_handlers.constFind(id);
    if (it == m_handlers.cend())
        return false;
    // The handler's failure text comes back here; a failed handler still counts as dispatched.
    const QString failure = SlotGuard::Failure(it.value());
    if (!failure.isEmpty() && m_report)
        m_report(failure);
    return true;
}

void CCommandRegistry::Apply(const CommandStates& states) const
{
    for (auto it = states.commands.cbegin(); it != states.commands.cend(); ++it) {
        QAction* action = m_actions.value(it.key());
        if (!action)
            continue;
        action->setEnabled(it.value().enabled);
        if (action->isCheckable())
            action->setChecked(it.value().checked);
    }
}

#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QObject;
struct CommandStates;

// Every command of the main window by its id: the action that shows it and the one handler
// that runs it. Each area registers its table once; a command without a handler does nothing.
class CCommandRegistry {
public:
    struct Entry {
        int id;
        std::function<void()> run;
    };

    explicit CCommandRegistry(QObject* actionOwner) : m_owner(actionOwner) {}

    QAction* Add(int id, const QString& text, const QString& tip);
    QAction* Action(int id) const { return m_actions.value(id); }

    // An id has at most one handler; a second registration of it is a wiring fault.
    void Register(const QList<Entry>& entries);
    // FALSE when no handler is registered for the id. A handler that fails with a store error
    // (or any other exception) is reported through the failure report and the program goes on.
    bool Dispatch(int id) const;
    void SetFailureReport(std::function<void(const QString&)> report) { m_report = std::move(report); }

    // Enables and checks the actions from the command-state function's result.
    void Apply(const CommandStates& states) const;

private:
    QObject* m_owner;
    QHash<int, QAction*> m_actions;
    QHash<int, std::function<void()>> m_handlers;
    std::function<void(const QString&)> m_report;
};

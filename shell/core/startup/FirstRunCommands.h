#pragma once

// The two commands the first run leads the user through after the demonstration data were
// cleared: the framework dialog and the teacher wizard, run as if the user had chosen them.
class IFirstRunCommands {
public:
    virtual ~IFirstRunCommands() = default;
    virtual void EditFramework() = 0;
    virtual void AssignTeachers() = 0;
};

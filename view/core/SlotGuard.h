#pragma once

#include <QString>

#include <functional>

class IPrompts;

// Qt cannot unwind through its event loop (the program dies there): the work of a slot or an
// event handler that reaches the school's file runs through here, so that a failure nothing
// below it caught is said in words and the program goes on.
namespace SlotGuard {

// Runs work; the words for the exception that left it (a DbError's own, for any other Chinese
// ones), empty when none did.
QString Failure(const std::function<void()>& work) noexcept;
// Runs work; false when an exception left it, which is then shown through prompts (when given).
bool Run(IPrompts* prompts, const std::function<void()>& work) noexcept;

} // namespace SlotGuard

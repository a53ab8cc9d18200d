/*
 * Runs slot work inside a catch-all so that no exception reaches Qt's event loop, and turns what
 * was thrown into message text and, optionally, a warning prompt.
 */
#include "view/core/SlotGuard.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "view/core/ViewTexts.h"

#include <exception>

namespace SlotGuard {

namespace {
QString Reason(const std::exception& e)
{
    // Only a DbError carries its own message; every other std::exception, like a throw that is not
    // a std::exception, reads as the internal-failure text.
    if (const auto* db = dynamic_cast<const DbError*>(&e))
        return db->message();
    return ViewTexts::InternalFailure;
}
} // namespace

QString Failure(const std::function<void()>& work) noexcept
{
    try {
        work();
        return QString();
    } catch (const std::exception& e) {
        return Reason(e);
    } catch (...) {
        return ViewTexts::InternalFailure;
    }
}

bool Run(IPrompts* prompts, const std::function<void()>& work) noexcept
{
    const QString why = Failure(work);
    if (why.isEmpty())
        return true;
    if (prompts)
        prompts->Message(ViewTexts::ActionFailed.arg(why), ViewTexts::PromptCaption, IPrompts::Icon::Warning);
    return false;
}

} // namespace SlotGuard

#include "view/core/SlotGuard.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "view/core/ViewTexts.h"

namespace SlotGuard {

QString Reason(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const DbError*>(&e))
        return db->message();
    return ViewTexts::InternalFailure;
}

bool Run(IPrompts* prompts, const std::function<void()>& work) noexcept
{
    QString why;
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        why = Reason(e);
    } catch (...) {
        why = ViewTexts::InternalFailure;
    }
    if (prompts)
        prompts->Message(ViewTexts::ActionFailed.arg(why), ViewTexts::PromptCaption, IPrompts::Icon::Warning);
    return false;
}

} // namespace SlotGuard

#include "view/widgets/output/PrintFileGuard.h"

#include "platform/core/ProtectedFiles.h"
#include "platform/core/Prompts.h"
#include "school/formats/SharedTexts.h"

#include <QPrinter>

bool PrintFileAllowed(QPrinter& printer, IPrompts* prompts)
{
    // The printer opens its file only when painting begins, so refusing here writes nothing.
    const QString refusal = ProtectedFiles::RefusalFor(printer.outputFileName());
    if (refusal.isEmpty())
        return true;
    printer.setOutputFileName(QString());
    if (prompts)
        prompts->Message(refusal, HintCaption, IPrompts::Icon::Warning);
    return false;
}

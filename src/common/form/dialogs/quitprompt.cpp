/*
 * Asks the quit question and returns the answer, closing nothing itself.
 */
#include "common/form/dialogs/quitprompt.h"

#include "platform/forms/messagebox.h"

namespace quitprompt {

bool ask()
{
    return MessageBox::confirm(QStringLiteral("DO WANT TO QUIT "));
}

} // namespace quitprompt

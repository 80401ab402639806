/*
 * Asks a yes-or-no question and reports true only when Yes is chosen.
 */
#include "common/quitprompt.h"

#include "platform/forms/messagebox.h"

namespace quitprompt {

bool ask()
{
    return MessageBox::show(QStringLiteral("DO WANT TO QUIT "), MessageBox::YesNo, MessageBox::Question)
           == MessageBox::Yes;
}

} // namespace quitprompt

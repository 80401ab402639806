/*
 * Opens a document's form by name, putting the number into it before it is shown.
 */
#include "accounts/ledgers/ledger_open.h"

#include "platform/forms/formregistry.h"

#include <QLineEdit>

namespace accounts {

bool openLedgerDocument(const QString& formName, qint64 number, bool fromList)
{
    if (!forms().has(formName))
        return false;
    const HandOver handOver{.number = number, .fromList = fromList};
    Form* form = forms().get(formName, handOver);
    if (!form)
        return false;
    // A form without this box learns the number from the hand-over alone.
    if (auto* box = form->findChild<QLineEdit*>(QStringLiteral("TXTKOT")))
        box->setText(QString::number(number));
    forms().show(formName, handOver);
    return true;
}

} // namespace accounts

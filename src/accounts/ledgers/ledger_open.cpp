#include "accounts/ledgers/ledger_open.h"

#include "common/appstate.h"
#include "platform/forms/formregistry.h"

#include <QLineEdit>

namespace accounts {

namespace {

// The opened-from-list flags by their names.
int16_t* flagNamed(const QString& name)
{
    AppState& a = app();
    const struct
    {
        const char* name;
        int16_t* flag;
    } flags[] = {{"SaleOpen", &a.SaleOpen}, {"SrrOpen", &a.SrrOpen}, {"PrrOpen", &a.PrrOpen},
                 {"PurOpen", &a.PurOpen},   {"RcptOpen", &a.RcptOpen}, {"PayOpen", &a.PayOpen},
                 {"JrnOpen", &a.JrnOpen},   {"CtrOpen", &a.CtrOpen}};
    for (const auto& f : flags)
        if (name == QLatin1String(f.name))
            return f.flag;
    return nullptr;
}

} // namespace

bool openLedgerDocument(const QString& formName, qint64 number, const QString& flagName)
{
    if (!forms().has(formName))
        return false;
    if (int16_t* flag = flagNamed(flagName))
        *flag = -1;
    Form* form = forms().get(formName);
    if (!form)
        return false;
    if (auto* box = form->findChild<QLineEdit*>(QStringLiteral("TXTKOT")))
        box->setText(QString::number(number));
    forms().show(formName);
    return true;
}

} // namespace accounts

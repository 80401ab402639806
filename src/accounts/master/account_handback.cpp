#include "accounts/master/account_handback.h"

#include "common/accounttaker.h"
#include "common/appstate.h"
#include "common/callertag.h"
#include "platform/forms/formregistry.h"

namespace accounts {

std::span<const HandBack> handBacks()
{
    static const HandBack takers[] = {
        {callertag::SALES, "FRMNKOTO", false, true},
        {callertag::PURCHASE, "FRMPUR2", false, true},
        {callertag::SALES_RETURN, "FRMSRR2", false, true},
        {callertag::PURCHASE_RETURN, "FRMPRR2", false, true},
        {callertag::VAT_PURCHASE, "FRMPURN", false, true},
        {callertag::VAT_SALES_RETURN, "FRMSRRN", false, true},
        {callertag::VAT_PURCHASE_RETURN, "FRMPRRN", false, true},
        {callertag::PAYMENT, "FRMPAY", true, false},
        {callertag::JOURNAL, "FRMJVNAD", true, false},
        {callertag::CONTRA, "FRMCNAD", true, false},
        {callertag::RECEIVE, "FRMNKOTR", false, false},
    };
    return takers;
}

bool handBack(const QString& word, const NewAccount& account)
{
    for (const HandBack& h : handBacks()) {
        if (word != h.tag)
            continue;
        const QString form = QLatin1String(h.form);
        if (!forms().has(form))
            return false;
        // A voucher takes the address with the account itself.
        if (!h.voucher)
            app().SearchText = account.name;
        if (auto* taker = dynamic_cast<AccountTaker*>(forms().get(form)))
            taker->takeNewAccount(account.name, account.address, h.gstin ? account.gstin : QString());
        return true;
    }
    return false;
}

} // namespace accounts

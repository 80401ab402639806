#include "accounts/master/account_handback.h"

#include "common/accounttaker.h"
#include "common/callertag.h"
#include "platform/forms/formregistry.h"

namespace accounts {

std::span<const HandBack> handBacks()
{
    static const HandBack takers[] = {
        {callertag::SALES, "FRMNKOTO", true},
        {callertag::PURCHASE, "FRMPUR2", true},
        {callertag::SALES_RETURN, "FRMSRR2", true},
        {callertag::PURCHASE_RETURN, "FRMPRR2", true},
        {callertag::VAT_PURCHASE, "FRMPURN", true},
        {callertag::VAT_SALES_RETURN, "FRMSRRN", true},
        {callertag::VAT_PURCHASE_RETURN, "FRMPRRN", true},
        {callertag::PAYMENT, "FRMPAY", false},
        {callertag::JOURNAL, "FRMJVNAD", false},
        {callertag::CONTRA, "FRMCNAD", false},
        {callertag::RECEIVE, "FRMNKOTR", false},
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
        if (auto* taker = dynamic_cast<AccountTaker*>(forms().get(form)))
            taker->takeNewAccount(account.name, account.address, h.gstin ? account.gstin : QString());
        return true;
    }
    return false;
}

} // namespace accounts

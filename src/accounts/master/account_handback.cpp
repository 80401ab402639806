/*
 * Looks the caller's word up in one table and passes the new account to that row's form; the
 * result tells the account master's save whether to close or stay open for the next account.
 */
#include "accounts/master/account_handback.h"

#include "common/form/keys/accounttaker.h"
#include "platform/forms/formregistry.h"

namespace accounts {

std::span<const HandBack> handBacks()
{
    // Static because the returned span only points at these rows; handBack stops at a tag's first
    // row.
    static const HandBack takers[] = {
        {CallerTag::SALES, "FRMNKOTO", true},
        {CallerTag::PURCHASE, "FRMPUR2", true},
        {CallerTag::SALES_RETURN, "FRMSRR2", true},
        {CallerTag::PURCHASE_RETURN, "FRMPRR2", true},
        {CallerTag::VAT_PURCHASE, "FRMPURN", true},
        {CallerTag::VAT_SALES_RETURN, "FRMSRRN", true},
        {CallerTag::VAT_PURCHASE_RETURN, "FRMPRRN", true},
        {CallerTag::PAYMENT, "FRMPAY", false},
        {CallerTag::JOURNAL, "FRMJVNAD", false},
        {CallerTag::CONTRA, "FRMCNAD", false},
        {CallerTag::RECEIVE, "FRMNKOTR", false},
    };
    return takers;
}

bool handBack(CallerTag word, const NewAccount& account)
{
    for (const HandBack& h : handBacks()) {
        if (word != h.tag)
            continue;
        const QString form = QLatin1String(h.form);
        if (!forms().has(form))
            return false;
        // PAYMENT's row has gstin false, so its form is handed an empty tax number.
        if (auto* taker = dynamic_cast<AccountTaker*>(forms().get(form)))
            taker->takeNewAccount(account.name, account.address, h.gstin ? account.gstin : QString());
        return true;
    }
    // CallerTag::None has no row and ends here.
    return false;
}

} // namespace accounts

#pragma once

#include <QDate>
#include <QString>

// The period and filters of the sale register. The register screen edits one shared
// value; the registers, lists and charts it launches (and those opened before it ever
// was) read it through sharedRegisterFilter(), never the register's boxes. A reader that
// runs while the register screen is not open gets today's dates and "SALE" with no
// party, item, user or payment-mode filter.
namespace trading {

// The register's report types: which documents a register reads.
enum class RegisterKind { Sale, Purchase, SaleReturn, PurchaseReturn, PartyWiseSale };

struct RegisterFilter
{
    QDate from; // both days included
    QDate to;
    RegisterKind kind = RegisterKind::Sale;
    QString party;   // empty: every party; else compared whole with the documents' party
    QString item;    // empty: every item
    QString user;    // free text: empty for every user
    QString payMode; // free text: empty for every payment account

    bool operator==(const RegisterFilter&) const = default;
};

// Today's period, "SALE", no filter: what a reader gets while the register is closed.
RegisterFilter defaultRegisterFilter(const QDate& today = QDate::currentDate());

// The value the register screen last set, or the default while it is closed.
RegisterFilter sharedRegisterFilter();
// The register screen sets the value as it is edited and clears it when it closes.
void setSharedRegisterFilter(const RegisterFilter& filter);
void clearSharedRegisterFilter();

} // namespace trading

#pragma once

#include <QString>
#include <QStringList>

// A form that takes a new account back from the account master. The master stores the
// account, then calls takeNewAccount on the form's one instance, loading it unshown
// when it is not open, and closes itself.
class AccountTaker
{
public:
    virtual ~AccountTaker() = default;
    // A bill or a receipt: the name added to its party list (hidden), into its party
    // name box, the three address lines into its address boxes, the focus to the first.
    // A voucher: the name added to its account list (hidden) and written into the
    // account column of its grid's current row, the editor hidden, the focus to the grid.
    // `gstin` is the account's tax number for a trading bill, else empty.
    virtual void takeNewAccount(const QString& name, const QStringList& address, const QString& gstin) = 0;
};

/*
 * Shows the IPD register, whose heads are returned only after the transaction that marked and read
 * them has committed, and passes a chosen bill on to FRMNKOTE.
 */
#include "hospital/frmslr.h"

#include "common/appstate.h"
#include "db/database.h"
#include "db/tx.h"

FRMSLR::FRMSLR()
    : RegisterForm(Name, {hospital::RegisterKind::Ipd, QStringLiteral("IPD REGISTER"),
                          {500, 2000, 2000, 1000, 4000, 1000, 1500, 1000, 1000, 1000}})
{
}

Result<hospital::BillRegister> FRMSLR::build(const hospital::RegisterPeriod& period)
{
    // The heads are marked and read in one unit of work.
    db::Tx tx(db::data());
    auto reg = hospital::ipdRegister(tx, app().YearCode, period);
    if (!reg)
        return reg;
    if (Status s = tx.commit(); !s)
        return s;
    return reg;
}

void FRMSLR::openBill(qint64 billNo)
{
    // FRMNKOTE opens the bill on activation only if VchNo equals the number in its own number box.
    app().VchNo = double(billNo);
    handBillTo(QStringLiteral("FRMNKOTE"), billNo);
}

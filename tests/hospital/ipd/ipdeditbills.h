#pragma once

#include <QDate>

// Two saved IPD bills of the year for the edit screen's tests, with their ledger rows.
#include "yearenv.h"

inline void putEditBills(const YearEnv& env)
{
    // Bill 7: a monthly room line stored second, a fixed yearly charge first; bill
    // 8 another patient's. The ledger holds both bills' postings.
    const QString nfee =
        QStringLiteral("INSERT INTO %1 (BILL_NO, BLDate, ADNO, ROLL, CLASS, SECTION, NAME, FNAME, FEENAME, FEEF, "
                       "FEETO, FEEMOD, FEEPM, MONTHNO, AMOUNT, CATEGR, BREMARK, adate, dad_ty, D_TM, SLNO, "
                       "D_DR) VALUES (?, '2025-05-02', ?, '4', 'GENERAL', 'A', ?, 'HARI', ?, ?, ?, ?, ?, ?, ?, "
                       "'NORMAL', ' ', '2025-04-15', 'CASH', '10:30', ?, 'DR ROY')")
            .arg(YearEnv::yt("NFEE"));
    env.exec(nfee, {7, "31", "SITA", "ROOM RENT", "2025-04-15", "30/06/2025", " ", 1500, 2.5, 3750, 2});
    env.exec(nfee, {7, "31", "SITA", "ANNUAL FEE", "2025-04-01", "31/03/2026", "Y", 6000, 12, 6000, 1});
    env.exec(nfee, {8, "32", "GITA", "ROOM RENT", "2025-04-20", "30/04/2025", " ", 1500, 1, 1500, 1});
    const QString feesale = QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, TBL_NO, gross, discp, discount, "
                                           "sv_amt, net_amount, noteS, PAY_MODE, payment, dues, BREMARK, ADNO) "
                                           "VALUES (?, '2025-05-02', '1', ?, 10, ?, 0, ?, ' ', 'CASH', ?, ?, ' ', ?)")
                                .arg(YearEnv::yt("FEESALE"));
    env.exec(feesale, {7, 9750, 975, 8775, 8000, 775, "31"});
    env.exec(feesale, {8, 1500, 150, 1350, 1350, 0, "32"});
    // The bills were posted today, so a change made in a test is the same day's and
    // replaces their rows (a later day's posts its difference: the posting tests).
    const QString ledger = QStringLiteral("INSERT INTO %1 (BILL_NO, LRDATE, NAME, DEBIT, CREDIT, m_group, etype, "
                                          "FEE_BILL) VALUES (?, '%2', ?, ?, ?, ?, ?, ?)")
                               .arg(YearEnv::yt("LEDGER"), QDate::currentDate().toString(Qt::ISODate));
    // Each bill balances: its lines credited as INDOR, the discount, the cash and the
    // dues debited as IPD.
    env.exec(ledger, {7, "ROOM RENT", 0, 3750, "Income(Indirect)", "INDOR", 7});
    env.exec(ledger, {7, "ANNUAL FEE", 0, 6000, "Income(Indirect)", "INDOR", 7});
    env.exec(ledger, {7, "DISCOUNT ALLOWED", 975, 0, "Expence (Indirect)", "IPD", 7});
    env.exec(ledger, {7, "CASH", 8000, 0, "Cash in Hands", "IPD", 7});
    env.exec(ledger, {7, "SITA", 775, 0, "Sundry Debtors", "IPD", 7});
    env.exec(ledger, {8, "ROOM RENT", 0, 1500, "Income(Indirect)", "INDOR", 8});
    env.exec(ledger, {8, "DISCOUNT ALLOWED", 150, 0, "Expence (Indirect)", "IPD", 8});
    env.exec(ledger, {8, "CASH", 1350, 0, "Cash in Hands", "IPD", 8});
}

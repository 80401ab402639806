#pragma once

// A stay's IPD bill as the discharge summary reads it: the bill's totals, and the
// receipts of the stay that pay it.
#include "yearenv.h"

#include <initializer_list>

inline void billedStay(const YearEnv& env, const char* ipdNo, int billNo, double net, std::initializer_list<double> receipts)
{
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, ADNO, net_amount, dues) VALUES (?, '2025-04-09', ?, ?, 0)")
                 .arg(YearEnv::yt("FEESALE")),
             {billNo, QLatin1String(ipdNo), net});
    int number = env.scalar("SELECT COUNT(*) FROM " + YearEnv::yt("DREC")).toInt();
    for (const double paid : receipts)
        env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, TIME, payment, PAY_MODE, ADNO) VALUES "
                                "(?, '2025-04-02', '10:00', ?, 'CASH', ?)")
                     .arg(YearEnv::yt("DREC")),
                 {++number, paid, QLatin1String(ipdNo)});
}

#pragma once

#include <QString>

// A bill's dispatch and paperwork details, recorded by the bill details dialog for the
// bill on the screen that opened it, and printed by the trading invoices.
// BillChallanDt holds the sales person and BillSalesPer the challan date: the dialog and
// the prints take them so.
struct BillDetails
{
    QString BillChallanNo, BillChallanDt, BillSalesPer, BillOrderNo, BillChqDueDt, BillTransport, BillDocket,
        BillGrDate, BillPlace;
};

#pragma once

#include "common/appstate.h"
#include "common/namedreport.h"
#include "core/result.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The lab bill's print: the stored line rows of one bill, in serial order, under the
// named report LABBILL, with the screen's header and footer as run-time captions.
namespace hospital {

// What the print shows of the screen besides the stored lines.
struct LabPrintTexts
{
    QString ref, dateBox, name, age, ageSex, doctor;
    QString total, discountAmount, net, paid, due, refund, charge;
    QDate printed;
};

// The request for the bill's stored rows; fails when the bill has no stored line.
Result<namedreport::Request> labBillRequest(QSqlDatabase db, qint64 billNo, const LabPrintTexts& texts,
                                            const FirmTexts& firm);

} // namespace hospital

#pragma once

#include "common/appstate.h"
#include "common/printout/namedreport.h"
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

// The logo in the page header's IMG1, when the settings print one (D_LOGO_P above 0) and
// name its file: placed by D_LOGO_LEFT, D_LOGO_TOP, D_LOGO_WD and D_LOGO_HT, the file
// read from the program folder. None otherwise, and the layout keeps IMG1 hidden.
QList<namedreport::Picture> labLogo(const SettingsState& settings, const QString& programFolder);

} // namespace hospital

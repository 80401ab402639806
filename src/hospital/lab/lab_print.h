#pragma once

#include "common/firm/appstate.h"
#include "common/printout/namedreport.h"
#include "core/result.h"
#include "hospital/lab/lab_bill.h"

#include <QDate>
#include <QString>

// The lab bill's print, made from the bill value: the rows of its tests as the store
// writes them (lab_store.h), in serial order, under the named report LABBILL, with the
// header and the bill's figures (the footer's own texts of them) as run-time captions.
namespace hospital {

// The request for the bill stored under its number (billNo), printed on `printed`;
// fails when the bill has no test.
Result<namedreport::Request> labBillRequest(const LabBill& bill, const FirmTexts& firm, const QDate& printed);

// The logo in the page header's IMG1, when the settings print one (D_LOGO_P above 0) and
// name its file: placed by D_LOGO_LEFT, D_LOGO_TOP, D_LOGO_WD and D_LOGO_HT, the file
// read from the program folder. None otherwise, and the layout keeps IMG1 hidden.
QList<namedreport::Picture> labLogo(const SettingsState& settings, const QString& programFolder);

} // namespace hospital

#include "accounts/books/frmtrial.h"

#include "common/appstate.h"
#include "platform/forms/formregistry.h"

FRMTRIAL::FRMTRIAL()
    : TrialForm(Name, trialreport::View::GroupWise,
                {{Qt::Key_F2, [] { forms().show(QStringLiteral("FRMTRIALDET")); }}})
{
}

Result<reporttable::Report> FRMTRIAL::fill()
{
    AppState& a = app();
    // Flags a drill-down left behind are cleared, so no entry form later loads a
    // document nobody handed it.
    a.RcptOpen = a.SaleOpen = a.PayOpen = a.JrnOpen = a.CtrOpen = 0;
    return TrialForm::fill();
}

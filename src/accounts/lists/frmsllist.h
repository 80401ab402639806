#pragma once

#include "accounts/lists/bill_list.h"
#include "common/reportform/reportform.h"

#include <optional>

// The bill list "REPORT": every line of the OPD bills, purchases, purchase returns or
// sales returns dated within the period of the date dialog FRMLIST's boxes, the kind by
// the caller tag the dialog hands it (FRMSLLIST, FRMPULIST, FRMPRLIST, FRMSRLIST);
// another tag lists nothing. Every activation refills it, so coming back from a bill
// that was changed shows the change. Enter on a bill's first line writes
// the number into the bill form's TXTKOT and shows that form opened for the stored
// bill, which it loads; a later line, a
// separator row or a remarked bill opens nothing. Esc closes.
class FRMSLLIST : public ReportForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSLLIST";
    FRMSLLIST();

protected:
    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;

private:
    // The kind the last fill listed: Enter opens its form.
    std::optional<billlist::BillKind> m_kind;
};

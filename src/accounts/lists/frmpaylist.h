#pragma once

#include "accounts/lists/voucher_list.h"
#include "common/reportform/reportform.h"

#include <optional>

// The voucher list "REPORT": the payment, receive, journal or contra vouchers dated
// within the period of the date dialog FRMLIST's boxes, the kind by the caller tag
// (FRMPAYLIST, FRMRECLIST, FRMJVMLIST, FRMCNLIST). Every activation refills it, so
// coming back from a voucher that was changed shows the change. Enter on a
// voucher's first line writes its number into the voucher entry form's number box (so
// a form already open shows that voucher too) and brings the form to the front, opened
// for that stored voucher (the receive voucher takes the box alone); elsewhere it opens
// nothing. Esc closes.
class FRMPAYLIST : public ReportForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPAYLIST";
    FRMPAYLIST();

protected:
    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;

private:
    // The kind the last fill listed: Enter opens its form.
    std::optional<voucherlist::KindInfo> m_kind;
};

// The IPD bill edit screen's save, print and reprint, the next number it proposes, and
// the bill another screen hands over.
#include "hospital/ipd/frmnkote.h"

#include "common/billfoot/amountwords.h"
#include "common/form/keys/formworking.h"
#include "common/billfoot/billfooter.h"
#include "common/document/documentscreen.h"
#include "common/grid/entrygrid.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/bill_store.h"
#include "hospital/billload_names.h"
#include "hospital/ipd/ipd_bill_screen.h"
#include "hospital/ipd/ipd_print.h"
#include "hospital/ipd/ipd_save.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"

#include <QLineEdit>
#include <QPushButton>

// The register and the ledger put the bill's number into the number box, then show the
// screen: the bill is opened then, once. What opens it is the number written into the
// box for this screen.
void FRMNKOTE::Form_Activate() { placeAndTakeHandOver(19000, NotFoundOnEntry); }

hospital::IpdEditBill FRMNKOTE::bill() const
{
    hospital::IpdEditBill e;
    hospital::IpdBill& b = e.bill;
    // The address lines are the opened bill's, whatever another screen holds.
    readHeader(b, txtname, footer->TXTDISP, footer->TXTTXP, footer->TXTPAYMOD);
    b.date = txtdt->date();
    b.admissionDate = TXT_ADT->date();
    b.dischargeDate = txt_d_dt->date();
    b.lines = hospital::editGridLines(MF2->rows(), m_kept).valueOr({});
    e.payment = footer->paid();
    e.kept = m_kept;
    return e;
}

// The print is of the bill saved, under the number it was saved under.
void FRMNKOTE::afterSave(const hospital::IpdEditBill& saved)
{
    nextBillAfterSave([this, &saved] { savep(saved); }, [this] { markClean(); });
}

void FRMNKOTE::savep(const hospital::IpdEditBill& edit)
{
    // The print lists the receipts of the stay as they stand, the advance among them.
    hospital::IpdEditBill e = edit;
    if (const auto receipts = hospital::admissionReceipts(db::data(), working(*this).YearCode, e.bill.ipdNo))
        e.bill.receipts = receipts->receipts;
    const hospital::IpdFigures figures = hospital::editFigures(e);
    const hospital::IpdStageTexts texts = stageTexts(figures.net);
    const QString series = working(*this).InvSeries;
    printStaged([&](db::Tx& tx) { return hospital::stageIpdEditBill(tx, e, figures, texts, series); });
}

// REPRINT: the bill the screen opened, read again as it is stored now (edits not saved
// are not printed); the screen and the stored bill stay as they are. With no bill
// opened nothing is printed, and the screen says so.
void FRMNKOTE::Command3_Click()
{
    const auto stored = m_doc->shown().isLoaded()
                            ? hospital::loadIpdEditBill(db::data(), working(*this).YearCode, m_doc->shown().loaded())
                            : Result<std::optional<hospital::IpdEditView>>(std::optional<hospital::IpdEditView>());
    if (!stored || !stored->has_value()) {
        MessageBox::show(stored ? QStringLiteral("NO SAVED BILL IS ON THE SCREEN: NOTHING WAS PRINTED")
                                : QStringLiteral("THE BILL WAS NOT PRINTED: ") + stored.error(),
                         MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    const hospital::IpdEditView& v = **stored;
    hospital::IpdEditBill e{v.bill, v.payment, v.kept};
    e.bill.billNo = QString::number(m_doc->shown().loaded());
    savep(e);
}

// The IPD bill edit screen's save, print and reprint, the next number it proposes, and
// the bill another screen hands over.
#include "hospital/frmnkote.h"

#include "common/amountwords.h"
#include "common/appstate.h"
#include "common/billfooter.h"
#include "common/entrygrid.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/bill_store.h"
#include "hospital/billload.h"
#include "hospital/ipd_print.h"
#include "hospital/ipd_save.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"

#include <QLineEdit>
#include <QPushButton>

#include <cmath>

void FRMNKOTE::Form_Activate()
{
    // Back at its place and size on every activation, also after the clerk moved it.
    setTwipsGeometry(1, 1, 19000, 13000);
    // The register and the ledger put the bill's number into VchNo and into the number
    // box, then show the screen. A VchNo that another drill-down left behind, with
    // another number in the box, opens nothing here.
    AppState& a = app();
    const double handed = a.VchNo;
    if (!(handed > 0) || handed != std::floor(handed) || hospital::billNumberOf(TXTKOT->text()) != qint64(handed))
        return;
    a.VchNo = 0;
    CALL_RP(LoadPath::HandedOver);
}

hospital::IpdEditBill FRMNKOTE::bill() const
{
    hospital::IpdEditBill e;
    hospital::IpdBill& b = e.bill;
    b.billNo = TXTKOT->text();
    b.date = txtdt->date();
    b.admissionDate = TXT_ADT->date();
    b.dischargeDate = txt_d_dt->date();
    b.ipdNo = TXTADMNO->text();
    b.bed = TXTROLL->text();
    b.ward = TXTCLASS->text();
    b.block = TXTSEC->text();
    b.name = txtname->text();
    b.fatherName = TXTFNAME->text();
    b.feeCategory = TXTFEECATEG->text();
    b.admissionType = txtadty->text();
    b.admissionTime = TXT_TM->text();
    b.dischargeTime = txt_dt_tm->text();
    b.ageSex = TXTBDT->text();
    b.mobile = TXTMOBILE->text();
    b.doctor = TXT_DR->text();
    // The address lines are the opened bill's, whatever another screen holds.
    b.address1 = m_address1;
    b.address2 = m_address2;
    b.lines = hospital::editGridLines(MF2->rows(), m_departments);
    const double percent = numtext::val(footer->TXTDISP->text());
    b.discountPercent = percent > 0 ? percent : 0;
    b.fine = numtext::val(footer->TXTTXP->text());
    b.payMode = footer->TXTPAYMOD->text();
    b.bank = TXTBANK->text();
    b.chequeNo = TXTCHQDD->text();
    b.chequeDate = TXTBKDT->text();
    e.payment = footer->payment();
    return e;
}

void FRMNKOTE::SAVE()
{
    if (MessageBox::show(QStringLiteral("SAVE INVOICE"), MessageBox::YesNo, MessageBox::Question) != MessageBox::Yes) {
        txtdt->setFocus(Qt::OtherFocusReason);
        return;
    }
    const hospital::IpdEditBill e = bill();
    const Result<hospital::SavedIpdBill> saved = hospital::saveCommitted<hospital::SavedIpdBill>(
        db::data(), [&](db::Tx& tx) { return hospital::saveIpdEditBill(tx, app().YearCode, e, m_loadedNo); });
    if (!saved) {
        MessageBox::show(saved.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        if (saved.error() == hospital::BillOrAdmissionDateNotCorrect)
            txtdt->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The print shows the screen as it was saved.
    if (MessageBox::show(QStringLiteral("PRINT INVOICE"), MessageBox::YesNo, MessageBox::Question) == MessageBox::Yes)
        savep();
    CLEAR_FIELDS();
    BILLGEON();
    markClean();
    txtdt->setFocus(Qt::OtherFocusReason);
}

void FRMNKOTE::BILLGEON()
{
    TXTKOT->setText(QString::number(hospital::proposedIpdBillNo(db::data(), app().YearCode)));
}

void FRMNKOTE::NTOWORD()
{
    NUMP = words::NTOWORD(db::data(), qint64(hospital::editFigures(bill()).net));
}

void FRMNKOTE::savep()
{
    const AppState& a = app();
    const hospital::IpdEditBill e = bill();
    const hospital::IpdFigures figures = hospital::editFigures(e);
    NTOWORD();
    const hospital::IpdStageTexts texts{a.CompName, a.CompAdd2, a.CompAdd3, a.CompAdd4, NUMP};
    const Status s = hospital::printIpdBill(
        [&](db::Tx& tx) { return hospital::stageIpdEditBill(tx, e, figures, texts, a.InvSeries); }, a.Rpt);
    if (!s)
        MessageBox::show(QStringLiteral("THE BILL WAS NOT PRINTED: ") + s.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
}

// REPRINT: the bill as the screen shows it, unsaved changes included; the screen and
// the stored bill stay as they are.
void FRMNKOTE::Command3_Click() { savep(); }

// The OPD bill's doctor box, the recall of a returning patient by mobile number, and
// the save with its print questions.
#include "hospital/opd/frmnkoto.h"

#include "accounts/posting/posting.h"
#include "common/billfoot/amountwords.h"
#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/billfoot/billfooter.h"
#include "common/document/docguard.h"
#include "common/document/documentscreen.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/picklist.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/billload_names.h"
#include "hospital/doctor_lookup.h"
#include "hospital/doctorpick.h"
#include "hospital/opd/opd_charge_grid.h"
#include "hospital/opd/opd_load.h"
#include "hospital/opd/opd_print.h"
#include "hospital/opd/opd_save.h"
#include "hospital/opd/patient_recall.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/report/preview.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

void FRMNKOTO::wireDoctor()
{
    PickList::Options o = doctorPickOptions();
    o.enter = [this] { doctorEnter(false); };
    o.take = [this] { doctorEnter(true); };
    // Esc over the open list closes the list alone (the pick's own rule); with no list in
    // sight Esc leaves the screen as it does from every other box, asking over a typed
    // bill, a name being typed among it.
    o.escape = [this] {
        ES_CALL();
        return isVisible();
    };
    // Registered before the field chain, so the doctor's own Enter comes first.
    m_doctor = new PickList(txtclp, List2, o);
    // Each bill starts its doctor afresh and a loaded bill keeps its own: the box shows
    // no other screen's doctor. A text Enter has not taken does not leave the box.
    // Down into the list, QUIT and the search panel are no leaving.
    events::onLostFocusCheck(txtclp, [this] {
        return isUnloaded() || QApplication::focusWidget() == List2 || leavesForSearchOrQuit() || !doctorRefused();
    });
}

// The doctor box's one check, at its leaving and at SAVE: the clerk's typed text that
// no Enter took (no doctor's name, or one not chosen) is refused naming it, and the
// keyboard goes back to the box. With no doctor to pick from, the text stands as typed,
// as Enter takes it.
bool FRMNKOTO::doctorRefused()
{
    if (!m_doctor->typedNotTaken() || List2->count() == 0)
        return false;
    MessageBox::show(notInList(doctorPickOptions().notFound, m_doctor->typed()));
    txtclp->setFocus(Qt::OtherFocusReason);
    return true;
}

// The doctor of the highlighted list entry or, failing that, of the typed text: the
// box shows serial and name, row 1 becomes the consultancy line at the doctor's fee.
bool FRMNKOTO::lookupDoctor(bool& byItem)
{
    const QListWidgetItem* entry = List2->currentItem();
    auto found = hospital::findDoctor(db::data(), entry ? entry->text() : QString());
    byItem = found && found->has_value();
    if (!byItem)
        found = hospital::findDoctor(db::data(), m_doctor->typed());
    if (!found || !found->has_value())
        return false;
    // A loaded bill's own doctor taken again keeps the bill as it stands, his text and its
    // lines: its consultancy may be an agreed fee, or the master's fee may have changed
    // since. Another doctor proposes his fee, and from then on the box is the clerk's.
    if (!m_loadedDoctor.isEmpty() && txtclp->text().compare(m_loadedDoctor, Qt::CaseInsensitive) == 0)
        return true;
    m_loadedDoctor.clear();
    const hospital::DoctorFee& d = **found;
    if (!d.sn.isNull() && !d.name.isNull())
        m_doctor->setText(d.sn.toString() + QLatin1Char(' ') + d.name.toString());
    // The fee, shown with its two decimals as every amount of the grid.
    const QString fee = numtext::moneyText(d.fee);
    MF2->setText(0, DESCRIPTION, accounts::Consultancy);
    MF2->setText(0, QTY, opdQuantityText(1));
    MF2->setText(0, RATE, fee);
    MF2->setText(0, AMOUNT, fee);
    MF2->setCurrentCell(0, AMOUNT);
    TOTCAL();
    return true;
}

void FRMNKOTO::doctorEnter(bool fromList)
{
    const bool wasEmpty = txtclp->text().isEmpty();
    bool byItem = false;
    const bool found = lookupDoctor(byItem);
    if (found && byItem) {
        List2->hide();
        TXTMOB->setFocus(Qt::TabFocusReason);
        return;
    }
    if (found) {
        // Chosen by the typed text: the doctor joins the list as it was shown.
        List2->addItem(m_doctor->typed());
        m_doctor->setOpened(0);
        TXTMOB->setFocus(Qt::TabFocusReason);
        return;
    }
    if (!fromList && !wasEmpty)
        TXTMOB->setFocus(Qt::TabFocusReason);
}

// Enter on the mobile number: name and address of the patient's earlier bill line, and
// that mobile's earlier bills with their total.
void FRMNKOTO::recall()
{
    const QString mobile = TXTMOB->text();
    if (!mobile.trimmed().isEmpty()) {
        const auto found = hospital::recallByMobile(db::data(), working(*this).YearCode, mobile);
        if (found) {
            if (found->patient) {
                txtname->setText(found->patient->value(0));
                TXTAD1->setText(found->patient->value(1));
                TXTAD2->setText(found->patient->value(2));
                Txtad3->setText(found->patient->value(3));
            }
            if (!found->ageSex.isEmpty())
                TXTCODE->setText(found->ageSex);
            clearEarlierBills();
            if (!found->bills.isEmpty())
                MF3->show();
            // Nine bills fill the rows above the total; a tenth starts again at the top.
            int counter = 1;
            int next = 0;
            for (const hospital::Recall::Bill& b : found->bills) {
                const std::optional<double> net = numtext::number(b.net);
                const QStringList cells{b.billNo, b.date, b.doctor, net ? numtext::moneyText(*net) : b.net};
                for (int c = 0; c < cells.size(); ++c)
                    MF3->item(counter - 1, c + 1)->setText(cells[c]);
                if (counter >= 9) {
                    next = 10;
                    counter = 1;
                } else {
                    ++counter;
                    next = counter;
                }
            }
            const int total = next == 10 ? 10 : next == 0 ? 1 : next + 1;
            MF3->item(total - 1, 2)->setText(QStringLiteral("TOTAL"));
            MF3->item(total - 1, 4)->setText(numtext::moneyText(found->netTotal));
        }
    }
    txtname->setFocus(Qt::TabFocusReason);
}

// The earlier bills' list emptied below its headings, its line numbers kept: a list
// left without headings would show the grid's own column numbers beside the bill.
void FRMNKOTO::clearEarlierBills()
{
    for (int r = 0; r < MF3->rowCount(); ++r)
        for (int c = 1; c < MF3->columnCount(); ++c)
            MF3->setItem(r, c, new QTableWidgetItem);
}

void FRMNKOTO::SAVE() { m_doc->save(); }

// The date, an amount above 0 and a payment the bill can hold; an empty patient box is
// stored and printed as one blank.
Result<hospital::OpdBill> FRMNKOTO::gather()
{
    if (!numtext::fromBoxText(txtdt->Text()).isValid())
        return Status::refusal(hospital::DateNotCorrect, docguard::RefusedDocumentDate);
    if (doctorRefused())
        return DocumentFlow::refusalSaid();
    // Every line is read whole: a cell holding a text that is no figure is refused on
    // its line, never stored as 0 or as the number it starts with.
    int refusedRow = -1;
    if (const auto read = lines(&refusedRow); !read) {
        MF2->setFocus(Qt::OtherFocusReason);
        MF2->moveTo(refusedRow, DESCRIPTION);
        return Status::refusal(read.error());
    }
    // The extra amount is read whole too: a text that is no amount is refused at its box.
    if (!cellreader::readBox(footer->TXTTXP))
        return DocumentFlow::refusalSaid();
    // The screen is read, never written: the store keeps an empty box as one blank.
    auto read = bill();
    if (!read)
        return Status::refusal(read.error());
    hospital::OpdBill b = std::move(*read);
    if (!b.figures().net.isPositive())
        return Status::refusal(hospital::AmountNotAboveZero);
    if (const Status fits = paymentFits(); !fits)
        return fits;
    // The bill is the one on the screen, under the number it stands for.
    b.billNo = billload::typedNumber(shown().boxText());
    return b;
}

// After the save: its prints, made from the bill as stored under its number, then a new
// bill and the list of the saved bill's day.
void FRMNKOTO::afterSave(qint64 number)
{
    const int reportType = app().Rpt.D_RPT_TY;
    if (MessageBox::show(QStringLiteral("PRINT INVOICE"), MessageBox::YesNo, MessageBox::Question) == MessageBox::Yes) {
        const QString report = hospital::opdReportName(hospital::OpdReport::Bill, reportType);
        const bool consultancy = MessageBox::show(QStringLiteral("ADD DR CONSULTANCY CHARGE"), MessageBox::YesNo,
                                                  MessageBox::Question) == MessageBox::Yes;
        printStored(number, report, consultancy);
    }
    if (MessageBox::show(QStringLiteral("PRINT PRISCRIPTION "), MessageBox::YesNo, MessageBox::Question)
        == MessageBox::Yes)
        printStored(number, hospital::opdReportName(hospital::OpdReport::Slip, reportType), true);

    CLEAR_FIELDS();
    BILLGEON();
    // The list shows the year's bills, this one first.
    OPD_STAT();
    markClean();
    txtdt->setFocus(Qt::OtherFocusReason);
}

// The payment as typed, read as its box reads it: one the bill cannot hold (paise typed,
// or past the largest amount a bill holds) is refused with a message, never stored as another
// figure.
Status FRMNKOTO::paymentFits()
{
    const QString typed = cellreader::boxReading(footer->TXTPAYMENT).typed;
    const billfoot::Paid paid = footer->readPayment();
    // The payment holds what the bill's total may come to: one limit for the whole
    // bill, refused at the line that passes it, never at the payment proposed for it.
    if (!paid.refused && paid.amount.fits())
        return Status::success();
    footer->TXTPAYMENT->setFocus(Qt::OtherFocusReason);
    return Status::refusal(paid.refused ? paid.refusal : money::refusal(QStringLiteral("PAYMENT"), typed));
}

// Stages the bill for the named report. A failure is shown and nothing is printed.
bool FRMNKOTO::stageBill(const hospital::OpdBill& b, const QString& reportName, bool consultancy)
{
    RptName = reportName;
    const Working& a = working(*this);
    hospital::StageTexts texts{a.CompName, a.CompAdd2, a.CompAdd3, a.CompAdd4,
                               [](qint64 paise) { return words::withPaise(db::data(), paise); }};
    Status s;
    {
        db::Tx tx(db::print());
        s = tx.ok() ? hospital::stageOpdBill(tx, b, texts,
                                             consultancy ? hospital::Consultancy::Printed
                                                         : hospital::Consultancy::LeftOut)
                    : tx.status();
        if (s)
            s = tx.commit();
    }
    if (!s)
        MessageBox::show(QStringLiteral("THE BILL WAS NOT PRINTED: ") + s.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
    return bool(s);
}

// Stages the bill and prints the named report on the report printer. With no installed
// printer of the settings' name nothing is printed.
void FRMNKOTO::savep(const hospital::OpdBill& b, const QString& reportName, bool consultancy)
{
    if (!stageBill(b, reportName, consultancy))
        return;
    // A print that cannot run (no such printer installed) says so.
    const report::Captions captions = hospital::firmCaptions(working(*this));
    if (Status s = hospital::printOpdReport(RptName, db::print(), app().Rpt, captions); !s)
        MessageBox::show(s.error(), MessageBox::OkOnly, MessageBox::Exclamation);
}

// The stored bill of that number, printed: what a print after the save and a reprint
// show is what was stored, never the screen. A bill that cannot be read is said.
bool FRMNKOTO::printStored(qint64 number, const QString& reportName, bool consultancy)
{
    const auto loaded = hospital::loadOpdBill(db::data(), working(*this).YearCode, number);
    if (!loaded || !loaded->found()) {
        MessageBox::show(QStringLiteral("THE BILL WAS NOT PRINTED: ")
                             + (loaded ? hospital::opdBillNotFound(number) : loaded.error()),
                         MessageBox::OkOnly, MessageBox::Exclamation);
        return false;
    }
    savep(loaded->bill, reportName, consultancy);
    return true;
}

// Shows the bill on the screen as the bill report lays it out, in a preview window
// that leaves the screen usable and from which the clerk may print; nothing is saved
// and the screen keeps the bill.
void FRMNKOTO::CMDPV_Click()
{
    const RptSettings& rpt = app().Rpt;
    const auto b = bill();
    if (!b) {
        MessageBox::show(b.error());
        return;
    }
    if (!stageBill(*b, hospital::opdReportName(hospital::OpdReport::Bill, rpt.D_RPT_TY), true))
        return;
    const auto pages = hospital::opdPages(RptName, db::print(), rpt, hospital::firmCaptions(working(*this)));
    if (!pages) {
        MessageBox::show(QStringLiteral("THE BILL CANNOT BE SHOWN: ") + pages.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    report::showPreview(*pages, RptName, this);
}

/*
 * Carries the steps an IPD bill goes through on either of its two screens: boxes read into an
 * IpdBill, a stored bill put back into them, and the total, dues, save, print and next bill
 * between. Saving, quitting and numbering go through the DocumentFlow, which answers a refused
 * save through the hooks built here. The derived screen supplies the boxes, the flow and the line
 * total through its virtual methods. The boxes and the flow must therefore be in place before the
 * shared steps run, and showsDuesIn must come before showDues.
 */
#include "hospital/ipd/ipd_bill_screen.h"

#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/billfoot/amountwords.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "core/numtext.h"
#include "db/database.h"
#include "hospital/bill_store.h"
#include "hospital/ipd/ipd_bill.h"
#include "hospital/ipd/ipd_edit.h"
#include "hospital/ipd/ipd_lookup.h"
#include "hospital/ipd/ipd_print.h"
#include "hospital/ipd/ipd_save.h"
#include "common/form/checks/datecheck.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/forms/wholefigure.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace hospital {

QRectF captionPlace(const QRectF& at, const QString& text, const QFont& font)
{
    QRectF place = at;
    // The two extra pixels keep the text clear of the edge. With a right edge at 3000 and a left
    // edge at 2000, a text needing 1200 twips moves the left edge to 1800; one needing 600 leaves
    // it at 2000, because the smaller value wins.
    place.setLeft(std::min(at.left(), at.right() - twips::fromPixels(QFontMetrics(font).horizontalAdvance(text) + 2)));
    return place;
}

// The hooks keep the bare widget pointers, so both boxes must live as long as the flow that holds
// the hooks. An empty toLateLine is allowed and is tested before it is called.
DocumentFlow::Hooks ipdBillHooks(QWidget* billDate, QWidget* discountPercent, std::function<void()> toLateLine)
{
    DocumentFlow::Hooks h;
    h.what = QStringLiteral("IPD BILL");
    h.texts.saveQuestion = QStringLiteral("SAVE INVOICE");
    h.texts.notSaved = NotSavedPrefix;
    h.storeNamesFailures = true;
    // Only a refusal with one of these reasons moves the focus; a failure, or a refusal for
    // another reason, leaves it where it was.
    h.notSaved = [billDate, discountPercent, toLateLine](const Status& s) {
        if (s.isRefusal() && s.reason() == RefusedBillDate)
            billDate->setFocus(Qt::OtherFocusReason);
        if (s.isRefusal() && (s.reason() == docguard::RefusedNetBelowZero || s.reason() == RefusedDiscount))
            discountPercent->setFocus(Qt::OtherFocusReason);
        if (s.isRefusal() && s.reason() == RefusedLinePastDischarge && toLateLine)
            toLateLine();
    };
    h.saveDeclined = [billDate] { billDate->setFocus(Qt::OtherFocusReason); };
    // The year is looked up when the mark is asked for, not when the hooks are built.
    h.storedMark = [billDate](qint64 n) { return docguard::storedMark(db::data(), ipdBillKind(working(*billDate).YearCode), n); };
    return h;
}

// Fills only what the boxes in x hold. The bill's three dates, its lines and its receipts are left
// as they were, so the caller sets those itself.
void readIpdBoxes(const IpdBillBoxes& x, IpdBill& b)
{
    using B = IpdBill;
    // The cheque date is first read here as plain text like the rest; the DateBox step further
    // down then replaces it.
    const std::pair<const QLineEdit*, QString B::*> texts[] = {
        {x.ipdNo, &B::ipdNo}, {x.bed, &B::bed}, {x.ward, &B::ward}, {x.block, &B::block}, {x.name, &B::name},
        {x.fatherName, &B::fatherName}, {x.feeCategory, &B::feeCategory}, {x.admissionType, &B::admissionType},
        {x.admissionTime, &B::admissionTime}, {x.dischargeTime, &B::dischargeTime}, {x.ageSex, &B::ageSex},
        {x.mobile, &B::mobile}, {x.doctor, &B::doctor}, {x.payMode, &B::payMode}, {x.bank, &B::bank},
        {x.chequeNo, &B::chequeNo}, {x.chequeDate, &B::chequeDate}};
    for (const auto& [box, text] : texts)
        b.*text = cellreader::readText(box);
    // An empty cheque date box is no date; a half-typed one stays, for the save to refuse.
    if (const auto* date = qobject_cast<const DateBox*>(x.chequeDate))
        b.chequeDate = datecheck::chequeDateText(date->Text());
    // The boxes as their own reader reads them. A text it refuses gives no figure: the
    // bill in hand counts it as nothing, and the save refuses it at its box first
    // (readsFooter), in the reader's words.
    const Result<double> percent = cellreader::boxReading(x.discountPercent).figure();
    // The result is tested before it is dereferenced, so a refused text gives 0. A typed 12.5
    // stays 12.5, while 0 or -5 becomes 0.
    b.discountPercent = percent && *percent > 0 ? *percent : 0;
    const Result<double> fine = cellreader::boxReading(x.fine).figure();
    b.fine = fine ? money::Paise::fromRupees(*fine) : money::Paise();
}

bool takesChargeAhead(const QString& what, const QDate& end, const QDate& discharged, const QString& feeMode)
{
    // A charge past the discharge is tested before one past today, so at most one question is
    // asked. An invalid end date or a fixed charge gives an empty question and is taken without
    // asking.
    const QString question = chargeAheadQuestion(what, end, discharged, QDate::currentDate(), feeMode);
    return question.isEmpty()
           || MessageBox::show(question, MessageBox::YesNo, MessageBox::Question, QString(), MessageBox::No)
                  == MessageBox::Yes;
}

bool readsFooter(QLineEdit* discountPercent, QLineEdit* fine)
{
    // The second box is not read once the first is refused, so one refusal shows at a time and the
    // keyboard stays in the box it concerns.
    return cellreader::readBox(discountPercent) && cellreader::readBox(fine);
}

// The flow pointer is still null here; the derived screen has to call setFlow before anything that
// reads shown(), saves, quits or starts a new bill.
IpdBillForm::IpdBillForm(const char* name) : Form(QString::fromLatin1(name), Kind::MdiChild) {}

const billload::ShownDocument& IpdBillForm::shown() const { return m_flow->shown(); }

void IpdBillForm::ES_CALL()
{
    if (m_flow->mayQuit())
        Unload();
}

void IpdBillForm::SAVE() { m_flow->save(); }

void IpdBillForm::BILLGEON()
{
    m_flow->showNew(proposedIpdBillNo(db::data(), working(*this).YearCode));
    if (m_locksNewNumber)
        TXTKOT->setEnabled(false);
}

void IpdBillForm::TOTCAL()
{
    // Stored before totalChanged runs, so that an override reading TOT() gets the new total.
    m_total = linesTotal();
    totalChanged();
    wholefigure::money(totalLabel(), m_total);
}

void IpdBillForm::ROWDEL()
{
    const int row = MF2->currentRow();
    if (row < 0)
        return;
    // Must come before removeLine: afterwards the same row number would mean the line that moved
    // up.
    lineRemoved(row);
    MF2->removeLine(row);
}

void IpdBillForm::loadCharges()
{
    List1->clear();
    if (const auto charges = ipdChargeNames(db::data(), working(*this).YearCode))
        List1->addItems(*charges);
    List1->hide();
}

void IpdBillForm::readHeader(IpdBill& b, const QLineEdit* name, const QLineEdit* discount, const QLineEdit* fine,
                             const QLineEdit* payMode) const
{
    // The bill's number is the one the screen shows it under, whatever was typed into
    // the box since.
    b.billNo = shown().boxText();
    // The order must follow the members of IpdBillBoxes: bed, ward and block come from TXTROLL,
    // TXTCLASS and TXTSEC. All are line edit pointers, so two swapped boxes would still compile
    // and store each other's text.
    readIpdBoxes({TXTADMNO, TXTROLL, TXTCLASS, TXTSEC, name, TXTFNAME, TXTFEECATEG, txtadty, TXT_TM, txt_dt_tm, TXTBDT,
                  TXTMOBILE, TXT_DR, discount, fine, payMode, TXTBANK, TXTCHQDD, TXTBKDT},
                 b);
    b.address1 = m_address1;
    b.address2 = m_address2;
}

void IpdBillForm::showHeader(const IpdBill& b)
{
    const std::pair<DateBox*, QDate> dates[] = {
        {txtdt, b.date}, {TXT_ADT, b.admissionDate}, {txt_d_dt, b.dischargeDate}};
    for (const auto& [box, date] : dates) {
        // Emptied first, so a bill without this date does not keep the date of the bill shown
        // before it.
        box->setText(QString::fromLatin1(DateBox::Empty));
        if (date.isValid())
            box->setDate(date);
    }
    const std::pair<QLineEdit*, QString> texts[] = {
        {TXTADMNO, b.ipdNo},        {txtadty, b.admissionType}, {TXT_TM, b.admissionTime},
        {TXTCLASS, b.ward},         {TXTSEC, b.block},          {TXTROLL, b.bed},
        {txt_dt_tm, b.dischargeTime}, {TXTBDT, b.ageSex},       {TXTMOBILE, b.mobile},
        {TXTFNAME, b.fatherName},   {TXTFEECATEG, b.feeCategory}, {TXTBANK, b.bank},
        {TXTCHQDD, b.chequeNo}};
    for (const auto& [box, text] : texts)
        box->setText(text);
    // IpdBill holds the cheque date as text, so it is set as it stands, including the single blank
    // loadIpdEditBill gives for a missing one.
    TXTBKDT->setText(b.chequeDate);
    // The times show from their start.
    TXT_TM->setCursorPosition(0);
    txt_dt_tm->setCursorPosition(0);
    // No box shows the address lines; they are kept here so that readHeader can put them into the
    // bill again.
    m_address1 = b.address1;
    m_address2 = b.address2;
}

void IpdBillForm::clearPatient()
{
    // The name, doctor, bill date and discharge date and time are not touched here; a caller that
    // wants them empty clears them itself.
    for (QLineEdit* b : {TXTADMNO, txtadty, TXT_TM, TXTCLASS, TXTSEC, TXTROLL, TXTBDT, TXTMOBILE, TXTFNAME,
                         TXTFEECATEG, TXTBANK, TXTCHQDD})
        b->clear();
    TXTBKDT->clearBox();
    TXT_ADT->setText(QString::fromLatin1(DateBox::Empty));
    m_address1.clear();
    m_address2.clear();
}

void IpdBillForm::nextBillAfterSave(const std::function<void()>& print, const std::function<void()>& ready)
{
    // Printing comes first, while the saved bill is still on the screen. Unlike `ready`, `print`
    // is called untested and must not be empty.
    if (MessageBox::show(QStringLiteral("PRINT INVOICE"), MessageBox::YesNo, MessageBox::Question) == MessageBox::Yes)
        print();
    CLEAR_FIELDS();
    BILLGEON();
    if (ready)
        ready();
    txtdt->setFocus(Qt::OtherFocusReason);
}

IpdStageTexts IpdBillForm::stageTexts(money::Paise net) const
{
    const Working& a = working(*this);
    // The cast drops any paise, which loses nothing as long as the net passed in is whole rupees,
    // as IpdFigures keeps it.
    return {a.CompName, a.CompAdd2, a.CompAdd3, a.CompAdd4, words::NTOWORD(db::data(), qint64(net.rupees()))};
}

void IpdBillForm::printStaged(const std::function<Status(db::Tx&)>& stage)
{
    // A failed print only shows a message and returns, so the caller carries on with its next
    // step.
    const Status s = printIpdBill(stage, app().Rpt);
    if (!s)
        MessageBox::show(QStringLiteral("THE BILL WAS NOT PRINTED: ") + s.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
}

void IpdBillForm::showsDuesIn(QLabel* caption, const QRectF& at, QLineEdit* box)
{
    m_duesCaption = caption;
    m_duesAt = at;
    m_duesBox = box;
    // A discharge typed or shown turns an advance in hand into a refund due.
    connect(txt_d_dt, &QLineEdit::textChanged, this, [this] {
        // Tests whether there is a figure, not its size: dues of 0 are shown again too.
        if (m_dues)
            showDues(m_dues);
    });
    showDues(std::nullopt);
}

void IpdBillForm::showDues(std::optional<money::Paise> dues)
{
    m_dues = dues;
    // Dues of -500 rupees show as 500 under the excess caption; exactly 0 is no excess and stays
    // under "DUES AMOUNT".
    const bool excess = dues && dues->isNegative();
    const QString caption =
        excess ? duesCaption(*dues, txt_d_dt->date().isValid()).toUpper() : QStringLiteral("DUES AMOUNT");
    m_duesCaption->setText(caption);
    // Worked out from the original place, not the label's present one, so a short caption returns
    // to its normal width after a long one.
    const QRectF at = captionPlace(m_duesAt, caption, m_duesCaption->font());
    m_duesCaption->setGeometry(twips::rect(at.x(), at.y(), at.width(), at.height()));
    if (dues)
        wholefigure::money(m_duesBox, excess ? -*dues : *dues);
    else
        m_duesBox->clear();
}

bool IpdBillForm::placeAndTakeHandOver(double width, const QString& notFound)
{
    // Back at its place and size on every activation, also after the clerk moved it.
    setTwipsGeometry(1, 1, width, 13000);
    return notFound.isEmpty() ? m_flow->takeHandOver() : m_flow->takeHandOver(notFound);
}

} // namespace hospital

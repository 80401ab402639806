#include "hospital/receipts/frmnkotr.h"
#include "platform/forms/wholefigure.h"

#include "common/form/checks/datecheck.h"
#include "common/form/keys/colours.h"
#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/billfoot/billfooter.h"
#include "common/document/billload.h"
#include "common/document/billnumber.h"
#include "common/form/keys/controls.h"
#include "common/document/documentscreen.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "common/grid/picklist.h"
#include "common/form/keys/fieldchain.h"
#include "common/grid/searchpanel.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/admission/admission_panel.h"
#include "hospital/bill_screen.h"
#include "hospital/bill_store.h"
#include "hospital/billload_names.h"
#include "hospital/receipts/receipt_lookup.h"
#include "hospital/receipts/receipt_save.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>
#include <utility>

namespace {

const QColor ReceiptBack(233, 191, 221);
using colours::Focus;
const QColor Footer(255, 224, 192);

const QString QuitQuestion = QStringLiteral("DO WANT TO QUIT ");
const QString DropUnsaved = QStringLiteral("THE RECEIPT ON THE SCREEN IS NOT SAVED. LEAVE IT?");

} // namespace

FRMNKOTR::FRMNKOTR() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("RECEIVE ENTRY SYSTEM"));
    setBackColor(ReceiptBack);
    // The panel's admission list comes first in the tab order: the screen opens on it.
    buildPanel();
    buildHeader();
    buildPayer();
    buildGrid();
    buildFooter();
    wirePayer();
    wireKeys();
    wireDocument();
    // In front of the entry area while it shows.
    Frame5->raise();
}

void FRMNKOTR::buildHeader()
{
    controls::label(this, "Label1", QStringLiteral("Receipt No"), {1200, 200, 1215, 372});
    controls::label(this, "Label2", QStringLiteral("Date"), {4560, 195, 735, 405});
    controls::label(this, "Label4", QStringLiteral("IPD NO"), {7800, 240, 1095, 372});
    TXTKOT = controls::box(this, "TXTKOT", {2520, 200, 1815, 372});
    cellreader::marksText(TXTKOT, cellreader::Plain::Code);
    txtdt = controls::dateBox(this, "txtdt", {5400, 195, 1575, 405}, QFont());
    TXTCODE = controls::box(this, "TXTCODE", {9000, 240, 2415, 372});
    cellreader::marksText(TXTCODE, cellreader::Plain::Code);
    CMD_LIST = controls::button(this, "CMD_LIST", QStringLiteral("SEARCH"), {11760, 240, 1095, 372});
    CMD_QUIT = controls::button(this, "CMD_QUIT", QStringLiteral("QUIT"), {12960, 240, 1095, 375});
    connect(CMD_LIST, &QPushButton::clicked, this, [this] { IPD_STAT(); });
    // QUIT asks before typing not saved is dropped, as the number box and NEW do.
    connect(CMD_QUIT, &QPushButton::clicked, this, [this] {
        if (m_doc->mayQuit())
            Unload();
    });
    // Never shown: the table boxes of the bill screens the receipt still carries.
    TXTTBL = hospital::hiddenBox(this, "TXTTBL", cellreader::Plain::Code);
    txtclp = hospital::hiddenBox(this, "txtclp", cellreader::Plain::Choice);
}

void FRMNKOTR::buildPanel()
{
    Frame5 = hospital::admissionPanel(
        this, {.twips = {240, 720, 18975, 7095},
               .gridTwips = {240, 960, 18615, 6015},
               // Loading the discharge summary's admission is the summary screen's; here
               // the admission's patient becomes the payer.
               .take =
                   [this](const QStringList& row) {
                       TXTCODE->setText(row.value(0));
                       IPD_REG();
                       Frame5->hide();
                   },
               .onNew =
                   [this] {
                       if (!m_doc->mayQuit())
                           return;
                       CLEAR_FIELDS();
                       BILLGEON();
                       Frame5->hide();
                       // A new receipt starts where a saved one leaves the clerk: on its
                       // date, the first box of the Enter road; the IPD number follows it.
                       txtdt->setFocus(Qt::OtherFocusReason);
                   },
               .beforeNumberSearch = [this] { MF3->clearContents(); }});
    TXTREF = Frame5->box(0);
    TXTN = Frame5->box(1);
    TXTMOB = Frame5->box(2);
    MF4 = Frame5->grid();
}

void FRMNKOTR::buildPayer()
{
    controls::label(this, "Label5", QStringLiteral("NAME"), {840, 720, 1575, 372});
    controls::label(this, "Label6", QStringLiteral("ADDRESS"), {840, 1150, 1575, 372});
    controls::label(this, "Label8", QStringLiteral("DUES AMOUNT"), {9480, 1320, 1695, 372});
    txtname = controls::box(this, "txtname", {2520, 720, 6855, 372});
    cellreader::marksText(txtname, cellreader::Plain::Text);
    TXTAD1 = controls::box(this, "TXTAD1", {2520, 1150, 6855, 372});
    cellreader::marksText(TXTAD1, cellreader::Plain::Text);
    TXTAD2 = controls::box(this, "TXTAD2", {2520, 1600, 6855, 375});
    cellreader::marksText(TXTAD2, cellreader::Plain::Text);
    Txtad3 = controls::box(this, "Txtad3", {2520, 2040, 6855, 375});
    cellreader::marksText(Txtad3, cellreader::Plain::Text);
    TXTDUE_AMT = controls::box(this, "TXTDUE_AMT", {9480, 1800, 1695, 495});
    TXTDRCR = controls::box(this, "TXTDRCR", {11400, 1800, 615, 495});
    for (QLineEdit* box : {TXTDUE_AMT, TXTDRCR}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    }
    MF3 = new QTableWidget(16, 5, this);
    MF3->setObjectName(QStringLiteral("MF3"));
    MF3->setGeometry(twips::rect(12360, 1080, 7215, 5655));
    MF3->horizontalHeader()->hide();
    MF3->verticalHeader()->hide();
    MF3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MF3->setFocusPolicy(Qt::NoFocus);
    const int widths[] = {500, 1200, 1200, 2000, 2000};
    for (int c = 0; c < 5; ++c)
        MF3->setColumnWidth(c, twips::toPixels(widths[c]));
    MF3->hide();
    // Made after the address lines, so that the list lies over them.
    wlist = controls::list(this, "wlist", {2520, 1080, 6855, 2460}, controls::sansSerif(9.75, true),
                           QColor(255, 192, 255));
    wlist->hide();
}

void FRMNKOTR::buildFooter()
{
    hospital::paymentLabels(this, 5880);
    controls::label(this, "Label20", QStringLiteral("BANK"), {360, 5880, 1335, 372});
    controls::label(this, "Label21", QStringLiteral("CHQ/DD NO"), {360, 6480, 1335, 372});
    controls::label(this, "Label22", QStringLiteral("DATE"), {360, 7080, 1335, 372});
    TXTBANK = controls::box(this, "TXTBANK", {1800, 5760, 2895, 372});
    cellreader::marksText(TXTBANK, cellreader::Plain::Choice);
    TXTCHQDD = controls::box(this, "TXTCHQDD", {1800, 6360, 2895, 372});
    cellreader::marksText(TXTCHQDD, cellreader::Plain::Code);
    // The cheque's date is a date box: a real date, or empty for cash.
    TXTBKDT = controls::dateBox(this, "TXTBKDT", {1800, 6960, 2895, 372}, QFont());
    for (QLineEdit* box : {TXTBANK, TXTCHQDD, static_cast<QLineEdit*>(TXTBKDT)})
        events::setBackColor(box, Footer);
    footer = new BillFooter(this, hospital::paymentPlaces(5880, 1740), footerHooks());
    // What the user types in the payment box stands; until then it proposes the total.
    connect(footer->TXTPAYMENT, &QLineEdit::textEdited, this, [this](const QString& text) { m_paymentTyped = text; });
    PRINT_DET = controls::button(this, "PRINT_DET", QStringLiteral("PRINT PAYMENT  DETAILS"),
                                 {14040, 6840, 2655, 495});
    connect(PRINT_DET, &QPushButton::clicked, this, [this] { exportDetails(); });
}

BillFooter::Options FRMNKOTR::footerHooks()
{
    BillFooter::Options o =
        hospital::footerOptions(this, [this] { return m_tot; }, [this] { SAVE(); }, [this] { ES_CALL2(); });
    o.proposesTotal = false;
    // A receipt posts the money it receives, to the paisa.
    o.paymentIn = billfoot::PaymentIn::Paise;
    return o;
}

void FRMNKOTR::wireKeys()
{
    events::onEscape({TXTKOT, txtdt, TXTCODE}, [this] { ES_CALL2(); });
    events::focusColours(TXTKOT);
    events::focusColours(TXTCODE);
    events::onKeyPress(txtdt, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_F11 || e->key() == Qt::Key_F2 || e->key() == Qt::Key_Up) {
            TXTKOT->setEnabled(true);
            TXTKOT->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        return false;
    });
    events::onEnter(txtdt, [this] { TXTCODE->setFocus(Qt::TabFocusReason); });
    events::onLostFocus(txtdt, [this] { events::setBackColor(txtdt, Qt::white); });

    events::onKeyPress(TXTCODE, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Up) {
            if (TXTKOT->isEnabled())
                TXTKOT->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        return false;
    });
    events::onEnter(TXTCODE, [this] {
        Frame5->hide();
        IPD_REG();
    });

    // Bank, cheque number and its date lead to the payment account.
    m_bankChain = new FieldChain(this, {TXTBANK, TXTCHQDD, TXTBKDT},
                                 FieldChain::Options{true, false, true, [this] { ES_CALL2(); }});
    m_bankChain->setEnterCheck(TXTBKDT, [this] { return datecheck::chequeDateRefused(TXTBKDT); });
    m_bankChain->setEnterAction(TXTBKDT, [this] { footer->TXTPAYMOD->setFocus(Qt::TabFocusReason); });
    events::onKeyPress(footer->TXTPAYMOD, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Up)
            return false;
        TXTBANK->setFocus(Qt::BacktabFocusReason);
        return true;
    });
    for (QLineEdit* box : {TXTBANK, TXTCHQDD, static_cast<QLineEdit*>(TXTBKDT)})
        connect(box, &QLineEdit::textChanged, this, [box] { events::setBackColor(box, Qt::white); });
}

void FRMNKOTR::Form_Load()
{
    txtdt->setText(QString::fromLatin1(DateBox::Empty));
    MF3->hide();
    m_tot = {};
    // A list that cannot be read stays empty; the screen opens all the same.
    fillPaymentTypes();
    hospital::fillPaymentAccounts(footer, working(*this).YearCode);
    wlist->clear();
    if (const auto payers = hospital::payerAccountNames(db::data(), working(*this).YearCode, app().Rpt.SC_V_REC_YN))
        wlist->addItems(*payers);
    CLEAR_FIELDS();
    BILLGEON();
    if (handOver().fromList)
        TXTKOT->setEnabled(true);
    MF2->setCurrentCell(0, DESCRIPTION);
    events::setBackColor(Text2, Focus);
    // The screen opens on the admission list.
    setFocusProxy(MF4);
    MF4->setFocus(Qt::OtherFocusReason);
}

void FRMNKOTR::Form_Shown()
{
    if (handOver().fromList)
        m_handed = handOver().number;
}

void FRMNKOTR::Form_Activate()
{
    setTwipsGeometry(1, 1, 19500, 9000);
    wlist->hide();
    List1->hide();
    footer->tlist->hide();
    // Payment types added in their master while this screen was open are found.
    fillPaymentTypes();
    openHandedOver();
}

void FRMNKOTR::fillPaymentTypes()
{
    List1->clear();
    if (const auto types = hospital::paymentTypeNames(db::data(), working(*this).YearCode))
        List1->addItems(*types);
}

void FRMNKOTR::ES_CALL2()
{
    if (wlist->isVisible()) {
        wlist->hide();
        txtname->setFocus(Qt::OtherFocusReason);
    } else if (List1->isVisible()) {
        List1->hide();
        MF2->setFocus(Qt::OtherFocusReason);
    } else if (footer->tlist->isVisible()) {
        footer->tlist->hide();
    }
    // Asked only over typed work: a screen with nothing typed closes at once.
    if (m_doc->mayQuit(QuitQuestion))
        Unload();
}

void FRMNKOTR::BILLGEON()
{
    // Without a readable year the first number is proposed.
    const billnumber::Series receipts = billnumber::yearSeries(working(*this).YearCode, QStringLiteral("RECEIVE"));
    m_doc->showNew(hospital::proposedNumber(db::data(), receipts));
    TXTKOT->setEnabled(false);
    IPD_STAT();
}

void FRMNKOTR::CLEAR_FIELDS()
{
    TXTTBL->clear();
    txtclp->clear();
    m_names->reset();
    for (QLineEdit* box : {TXTAD1, TXTAD2, Txtad3, TXTCODE, TXTBANK, TXTCHQDD, static_cast<QLineEdit*>(TXTBKDT)})
        box->clear();
    m_tot = {};
    // A receipt carries no tax: the percentage other forms keep never becomes rupees
    // here.
    footer->clear(QStringLiteral("0"));
    m_search->reset();
    FLAGWI = false;
    m_paymentTyped.reset();
    MF2->clearRows();
    LBLNOBILL->clear();
    MF2->setCurrentCell(0, DESCRIPTION);
    // The admission's dues and its receipts belong to the payer that went with it.
    TXTDUE_AMT->clear();
    TXTDRCR->clear();
    MF3->clearContents();
    MF3->hide();
}

QList<hospital::ReceiptLine> FRMNKOTR::shownLines() const
{
    // An amount cell holds what its reader took: one it refuses is shown as the fault it
    // is, never counted as 0. A bill number is typed as a code; one that is no number
    // stands as -1, so it still differs from what was shown, and SAVE refuses it.
    QList<hospital::ReceiptLine> lines;
    for (const QStringList& row : MF2->rows()) {
        const auto amount = cellreader::readHeld(row.value(AMOUNT), MF2->column(AMOUNT).title);
        const auto bill = hospital::billCellNumber(row.value(BILL_NO));
        lines.append({row.value(DESCRIPTION), amount ? money::Paise::fromRupees(*amount) : money::Paise(),
                      bill ? *bill : -1});
    }
    return lines;
}

Result<hospital::Receipt> FRMNKOTR::receipt() const
{
    // A payment that is no amount is refused in the words of its box, never taken as 0.
    const std::optional<money::Paise> paid = typedPayment();
    if (!paid)
        return Status::refusal(money::refusal(QStringLiteral("PAYMENT"), m_paymentTyped.value_or(QString())));
    hospital::Receipt r;
    r.receiptNo = billload::typedNumber(cellreader::readText(TXTKOT));
    r.date = numtext::fromBoxText(txtdt->Text());
    r.payerCode = cellreader::readText(TXTCODE);
    r.name = payerName();
    r.address1 = cellreader::readText(TXTAD1);
    r.address2 = cellreader::readText(TXTAD2);
    r.address3 = cellreader::readText(Txtad3);
    r.tableName = cellreader::readText(txtclp);
    r.lines = shownLines();
    // The hidden footer boxes as the footer read them.
    r.discountPercent = footer->sums().discountPercent;
    r.extra = footer->sums().figures.extra;
    r.payMode = cellreader::readText(footer->TXTPAYMOD);
    r.bank = cellreader::readText(TXTBANK);
    r.chequeNo = cellreader::readText(TXTCHQDD);
    r.chequeDate = datecheck::chequeDateText(TXTBKDT->Text());
    r.payment = *paid;
    return r;
}

void FRMNKOTR::showReceipt(const hospital::Receipt& r)
{
    m_doc->put(QString::number(r.receiptNo));
    if (r.date.isValid())
        txtdt->setDate(r.date);
    TXTCODE->setText(r.payerCode);
    m_names->setText(r.name);
    txtname->setText(r.name);
    TXTAD1->setText(r.address1);
    TXTAD2->setText(r.address2);
    Txtad3->setText(r.address3);
    EntryGrid::Rows rows;
    for (const hospital::ReceiptLine& l : r.lines)
        rows << QStringList{l.payType, numtext::moneyText(l.amount),
                            l.billNo > 0 ? QString::number(l.billNo) : QString()};
    MF2->setRows(rows);
    TOTCAL();
    // Every digit the receipt holds, so an unchanged re-save stores what was stored.
    footer->TXTDISP->setText(numtext::percentText(r.discountPercent));
    wholefigure::money(footer->TXTTXP, r.extra);
    footer->showAccount(r.payMode);
    footer->TXTPAYMENT->setText(hospital::paymentText(r.payment));
    footer->paycal();
    footer->SUNCAL();
    // A stored payment that is the lines' total follows them as a new one does; any
    // other stands as typed.
    if (r.payment == m_tot)
        m_paymentTyped.reset();
    else
        m_paymentTyped = hospital::paymentText(r.payment);
    footer->TXTPAYMENT->setText(hospital::paymentText(r.payment));
    TXTBANK->setText(r.bank);
    TXTCHQDD->setText(r.chequeNo);
    TXTBKDT->setText(r.chequeDate);
    Frame5->hide();
    DUES_CAL();
    DUES_FILL();
}

void FRMNKOTR::wireDocument()
{
    DocumentScreen<hospital::Receipt>::Hooks h;
    h.what = QStringLiteral("RECEIPT");
    h.texts.loadOverUnsaved = DropUnsaved;
    h.texts.quitQuestion = DropUnsaved;
    h.texts.saveQuestion = QStringLiteral("SAVE VOUCHER");
    h.texts.notSaved = QStringLiteral("THE RECEIPT WAS NOT SAVED: ");
    h.texts.savedAs = QStringLiteral("THE RECEIPT WAS SAVED AS RECEIPT NO. ");
    h.storeNamesFailures = true;
    h.numberDone = [this] { txtdt->setFocus(Qt::TabFocusReason); };
    // Every new receipt is dated on the proposed day, never on a loaded one's.
    h.showDate = [this](const QDate& day) { txtdt->setDate(day); };
    h.newDate = DocumentFlow::NewDate::Proposed;
    // A date typed over the one shown is work the quit question asks about.
    h.dateBox = txtdt;
    // Never a receipt voucher's number, never a number that holds nothing: named before
    // anything is asked.
    h.stored = [this](qint64 number) -> Result<bool> {
        const auto state = hospital::receiptNumberState(db::data(), working(*this).YearCode, number);
        if (!state)
            return Result<bool>::failure(QStringLiteral("THE RECEIPT WAS NOT READ: ") + state.error());
        if (*state == hospital::ReceiptNumber::Free)
            return Result<bool>::refusal(hospital::receiptNotFound(number));
        if (*state == hospital::ReceiptNumber::Voucher)
            return Result<bool>::refusal(hospital::voucherOwnNumber(number));
        return true;
    };
    h.load = [this](qint64 number) { return showStored(number); };
    h.storedMark = [this](qint64 n) { return docguard::storedMark(db::data(), hospital::receiptKind(working(*this).YearCode), n); };
    h.unsaved = [this] { return unsaved(); };
    h.saveDeclined = [this] { txtdt->setFocus(Qt::OtherFocusReason); };
    // A refusal for the date puts the keyboard back in the date box, one that names a
    // line on the cell it names.
    h.notSaved = [this](const Status& s) {
        if (s.isRefusal()
            && (s.reason() == hospital::RefusedReceiptDate || s.error() == hospital::ReceiptDateNotCorrect)) {
            txtdt->setFocus(Qt::OtherFocusReason);
            return;
        }
        const QString payer = payerName();
        for (int row = 0; row < MF2->rowCount(); ++row) {
            const qint64 billNo = hospital::billCellNumber(MF2->text(row, BILL_NO)).value_or(-1);
            const bool billRefused = s.error() == hospital::notPayersBill(billNo, payer)
                                     || s.error() == hospital::cancelledBill(billNo);
            const int column = billNo > 0 && billRefused ? BILL_NO
                               : s.error() == hospital::paymentTypeMissing(row + 1)              ? DESCRIPTION
                                                                                                 : -1;
            if (column < 0)
                continue;
            MF2->setFocus(Qt::OtherFocusReason);
            MF2->moveTo(row, column);
            return;
        }
    };
    // The box shows the amount to the paisa that is saved (the footer's Enter writes
    // whole rupees into it).
    h.maySave = [this] {
        if (const std::optional<money::Paise> paid = typedPayment())
            footer->TXTPAYMENT->setText(hospital::paymentText(*paid));
        return true;
    };
    h.gather = [this]() -> Result<hospital::Receipt> {
        if (!typedPayment()) {
            footer->TXTPAYMENT->setFocus(Qt::OtherFocusReason);
            return Status::refusal(money::refusal(QStringLiteral("PAYMENT"), *m_paymentTyped));
        }
        // Every line is read whole: an amount or a bill number that is no figure ("12x")
        // is refused on its cell, never stored as 0 or as bill 12.
        for (int row = 0; row < MF2->rowCount(); ++row) {
            const auto cell = [this, row](int column) { return cellreader::cellText(MF2, row, column); };
            if (const auto line = hospital::ReceiptLine::read(cell(DESCRIPTION), cell(AMOUNT), cell(BILL_NO)); !line) {
                MF2->setFocus(Qt::OtherFocusReason);
                MF2->moveTo(row, hospital::billCellNumber(cell(BILL_NO)) ? AMOUNT : BILL_NO);
                return line.status();
            }
        }
        const Result<hospital::Receipt> read = receipt();
        if (!read) {
            footer->TXTPAYMENT->setFocus(Qt::OtherFocusReason);
            return read.status();
        }
        const hospital::Receipt& r = *read;
        // A bill paid more than it owes is asked about; No keeps the receipt on the screen.
        const auto beyond = hospital::paidBeyondDues(db::data(), working(*this).YearCode, r, m_doc->shown().savesOver());
        if (beyond && *beyond && !MessageBox::confirm((*beyond)->question())) {
            for (int row = 0; row < MF2->rowCount(); ++row)
                if (hospital::billCellNumber(cellreader::cellText(MF2, row, BILL_NO)) == (*beyond)->billNo) {
                    MF2->setFocus(Qt::OtherFocusReason);
                    MF2->moveTo(row, AMOUNT);
                    break;
                }
            return Status::refusal(QString()); // answered: nothing more is said
        }
        return r;
    };
    h.save = [this](db::Tx& tx, const hospital::Receipt& receipt, billnumber::LoadedFrom from) -> Result<qint64> {
        const auto saved = hospital::saveReceipt(tx, working(*this).YearCode, receipt, from);
        if (!saved)
            return saved.status();
        TM = saved->time;
        return saved->receiptNo;
    };
    h.saved = [this](qint64 no, const hospital::Receipt& saved) {
        hospital::Receipt r = saved;
        r.receiptNo = no;
        if (MessageBox::show(QStringLiteral("PRINT VOUCHER"), MessageBox::YesNo, MessageBox::Question)
            == MessageBox::Yes)
            savep(r);
        CLEAR_FIELDS();
        BILLGEON();
        txtdt->setFocus(Qt::OtherFocusReason);
    };
    m_doc = new DocumentScreen<hospital::Receipt>(TXTKOT, std::move(h));
}

// A stored receipt changed since it was shown, or a new one with a counted line or a
// payer.
bool FRMNKOTR::unsaved() const
{
    // A payment that is no amount is typed work all the same.
    const Result<hospital::Receipt> read = receipt();
    if (!read)
        return true;
    hospital::Receipt r = *read;
    if (m_doc->shown().isLoaded()) {
        r.receiptNo = m_asShown.receiptNo;
        return r != m_asShown;
    }
    return !hospital::countedLines(r).isEmpty() || !r.name.trimmed().isEmpty();
}

// The stored receipt of that number onto the screen; a cancelled receipt is named and
// the next number proposed.
Result<bool> FRMNKOTR::showStored(qint64 number)
{
    const auto state = hospital::receiptNumberState(db::data(), working(*this).YearCode, number);
    if (state && *state == hospital::ReceiptNumber::Cancelled) {
        MessageBox::show(hospital::receiptCancelled(number));
        CLEAR_FIELDS();
        BILLGEON();
        return true;
    }
    const auto loaded = hospital::loadReceipt(db::data(), working(*this).YearCode, number);
    if (!loaded)
        return Status::failure(QStringLiteral("THE RECEIPT WAS NOT READ: ") + loaded.error());
    CLEAR_FIELDS();
    showReceipt(loaded->receipt);
    m_doc->shownLoaded(number);
    const Result<hospital::Receipt> shown = receipt();
    if (!shown)
        return shown.status();
    m_asShown = *shown;
    return true;
}

// A receipt a list or ledger handed over (the screen opened for its number, written
// into the box) opens once, when the screen comes up for it; another number in the
// box by then opens nothing.
void FRMNKOTR::openHandedOver()
{
    const std::optional<qint64> handed = std::exchange(m_handed, std::nullopt);
    if (!handed)
        return;
    const qint64 number = hospital::billNumberOf(TXTKOT->text());
    if (*handed > 0 && number == *handed && m_doc->takeHandOver())
        return;
    if (TXTKOT->text() != m_doc->shown().boxText())
        m_doc->put(m_doc->shown().boxText());
}

void FRMNKOTR::takeNewAccount(const QString& name, const QStringList& address, const QString& gstin)
{
    m_names->setText(name);
    wlist->addItem(name);
    wlist->hide();
    txtname->setText(name);
    TXTAD1->setText(address.value(0));
    TXTAD2->setText(address.value(1));
    Txtad3->setText(address.value(2));
    TXTAD1->setFocus(Qt::OtherFocusReason);
}

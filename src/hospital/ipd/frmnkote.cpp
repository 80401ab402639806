#include "hospital/ipd/frmnkote.h"

#include "common/form/keys/colours.h"
#include "common/form/keys/fieldchain.h"
#include "common/form/keys/formworking.h"
#include "common/billfoot/billfooter.h"
#include "common/form/keys/controls.h"
#include "common/document/documentscreen.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/bill_screen.h"
#include "hospital/billload_names.h"
#include "hospital/ipd/ipd_bill_screen.h"
#include "hospital/ipd/ipd_edit.h"
#include "hospital/ipd/ipd_lookup.h"
#include "common/form/checks/datecheck.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/wholefigure.h"
#include "users/rights.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const QColor EditBack(255, 226, 138);
// The dues' caption left of its box, growing to the left for a longer one.
const QRectF DuesCaptionAt{120, 8500, 1600, 372};
using colours::Focus;

} // namespace

FRMNKOTE::FRMNKOTE() : IpdBillForm(Name)
{
    setWindowTitle(QStringLiteral("IPD BILL EDIT/MODIFY"));
    setBackColor(EditBack);
    buildHeader();
    wireGrid();
    buildFooter();
    wireBillNumber();
    // The grid first, then the footer, the buttons and the header from the bottom up;
    // the bill number comes late, so opening the screen loads nothing by itself.
    const QList<QWidget*> order{MF2,      footer->TXTTXP, footer->TXTPAYMOD, footer->tlist, footer->TXTPAYMENT,
                                footer->TXTDISP, footer->TXTDUES, Command1, Command3, Command7,
                                TXTBKDT,  TXTBANK,  TXTCHQDD, txt_dt_tm, TXT_TM,   txtadty,  TXTROLL,
                                TXTCLASS, TXTADMNO, TXTKOT,   txtdt,     TXT_ADT,  txt_d_dt, TXT_DR,
                                TXTMOBILE, TXTBDT,  TXTFNAME, TXTFEECATEG, txtname};
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FRMNKOTE::buildHeader()
{
    auto caption = [this](const char* name, const QString& text, const QRectF& at) {
        controls::label(this, name, text, at);
    };
    caption("Label1", QStringLiteral("Bill No."), {120, 200, 1300, 372});
    caption("Label2", QStringLiteral("Billing Date"), {3600, 200, 1300, 372});
    caption("Label3", QStringLiteral("Admission Type"), {7200, 200, 1600, 372});
    caption("Label4", QStringLiteral("IPD NO"), {120, 650, 1300, 372});
    caption("Label5", QStringLiteral("Date of Admission"), {3600, 650, 1900, 372});
    caption("Label6", QStringLiteral("Time of Admission"), {7200, 650, 1900, 372});
    caption("Label7", QStringLiteral("Ward"), {11000, 650, 900, 372});
    caption("Label8", QStringLiteral("Bed No"), {14400, 650, 900, 372});
    caption("Label9", QStringLiteral("Date of Discharge"), {3600, 1100, 1900, 372});
    caption("Label10", QStringLiteral("Time of Discharge"), {7200, 1100, 1900, 372});
    caption("Label11", QStringLiteral("Name"), {120, 1550, 1300, 372});
    caption("Label12", QStringLiteral("Age/Sex"), {7200, 1550, 1300, 372});
    caption("Label13", QStringLiteral("Contact No."), {11000, 1550, 1300, 372});
    caption("Label14", QStringLiteral("Fee Category"), {11000, 200, 1600, 372});
    caption("Label20", QStringLiteral("Doctor"), {11000, 1100, 900, 372});
    TXTKOT = controls::box(this, "TXTKOT", {1500, 200, 1900, 372});
    cellreader::marksText(TXTKOT, cellreader::Plain::Code);
    txtdt = controls::dateBox(this, "txtdt", {5600, 200, 1500, 372}, QFont());
    txtadty = controls::box(this, "txtadty", {8900, 200, 2000, 372});
    cellreader::marksText(txtadty, cellreader::Plain::Choice);
    TXTFEECATEG = controls::box(this, "TXTFEECATEG", {12700, 200, 2500, 372});
    cellreader::marksText(TXTFEECATEG, cellreader::Plain::Choice);
    TXTADMNO = controls::box(this, "TXTADMNO", {1500, 650, 1900, 372});
    cellreader::marksText(TXTADMNO, cellreader::Plain::Code);
    TXT_ADT = controls::dateBox(this, "TXT_ADT", {5600, 650, 1500, 372}, QFont());
    TXT_TM = controls::box(this, "TXT_TM", {9200, 650, 1700, 372});
    cellreader::marksText(TXT_TM, cellreader::Plain::Text);
    TXTCLASS = controls::box(this, "TXTCLASS", {12000, 650, 2300, 372});
    cellreader::marksText(TXTCLASS, cellreader::Plain::Text);
    TXTROLL = controls::box(this, "TXTROLL", {15400, 650, 1500, 372});
    cellreader::marksText(TXTROLL, cellreader::Plain::Code);
    txt_d_dt = controls::dateBox(this, "txt_d_dt", {5600, 1100, 1500, 372}, QFont());
    txt_dt_tm = controls::box(this, "txt_dt_tm", {9200, 1100, 1700, 372});
    cellreader::marksText(txt_dt_tm, cellreader::Plain::Text);
    TXT_DR = controls::box(this, "TXT_DR", {12000, 1100, 4900, 372});
    cellreader::marksText(TXT_DR, cellreader::Plain::Choice);
    txtname = controls::box(this, "txtname", {1500, 1550, 5600, 372});
    cellreader::marksText(txtname, cellreader::Plain::Text);
    TXTBDT = controls::box(this, "TXTBDT", {8600, 1550, 2300, 372});
    cellreader::marksText(TXTBDT, cellreader::Plain::Text);
    TXTMOBILE = controls::box(this, "TXTMOBILE", {12400, 1550, 2500, 372});
    cellreader::marksText(TXTMOBILE, cellreader::Plain::Code);
    TXTFNAME = controls::box(this, "TXTFNAME", {15000, 1550, 1900, 372});
    cellreader::marksText(TXTFNAME, cellreader::Plain::Text);
    TXTSEC = controls::box(this, "TXTSEC", {0, 0, 0, 0});
    cellreader::marksText(TXTSEC, cellreader::Plain::Code);
    TXTBREM = controls::box(this, "TXTBREM", {0, 0, 0, 0});
    cellreader::marksText(TXTBREM, cellreader::Plain::Text);
    TXTTBL = controls::box(this, "TXTTBL", {0, 0, 0, 0});
    cellreader::marksText(TXTTBL, cellreader::Plain::Code);
    for (QWidget* hidden : {TXTSEC, TXTBREM, TXTTBL})
        hidden->hide();
    events::focusColours(TXTADMNO);
    events::focusColours(txtdt);
    // Enter in the bill date goes on to the IPD number; leaving the date box ends in
    // the name.
    events::onEnter(txtdt, [this] { TXTADMNO->setFocus(Qt::TabFocusReason); });
    events::onLostFocus(txtdt, [this] { txtname->setFocus(Qt::OtherFocusReason); });
    // A loaded bill leaves the keyboard in the name: Enter goes on along its row, then
    // down the header from the top, and from the doctor into the bill's lines.
    FieldChain::Options chain;
    chain.colours = false;
    auto* header = new FieldChain(this,
                                  {txtname, TXTBDT, TXTMOBILE, TXTFNAME, txtadty, TXTFEECATEG, TXTADMNO, TXT_ADT, TXT_TM,
                                   TXTCLASS, TXTROLL, txt_d_dt, txt_dt_tm, TXT_DR},
                                  chain);
    header->setEnterAction(TXT_DR, [this] { MF2->setFocus(Qt::TabFocusReason); });
}

void FRMNKOTE::buildFooter()
{
    controls::label(this, "Label15", QStringLiteral("TOTAL"), {120, 7600, 1300, 372});
    controls::label(this, "Label16", QStringLiteral("PAYMENT MODE"), {120, 8050, 1600, 372});
    QLabel* dues = controls::label(this, "Label17", QStringLiteral("DUES AMOUNT"), DuesCaptionAt);
    controls::label(this, "Label21", hospital::IpdDiscountBox, {6600, 7600, 1000, 372});
    controls::label(this, "Label22", QStringLiteral("FINE"), {6600, 8050, 1000, 372});
    // Nothing stands right of this caption but the net amount's figure: it shows whole.
    controls::label(this, "Label26", QStringLiteral("NET AMOUNT"), {6600, 8500, 2100, 372});
    controls::label(this, "Label23", QStringLiteral("BANK"), {10800, 7600, 1100, 372});
    controls::label(this, "Label24", QStringLiteral("CHQ/DD NO"), {10800, 8050, 1100, 372});
    controls::label(this, "Label25", QStringLiteral("DATE"), {10800, 8500, 1100, 372});
    TXTBANK = controls::box(this, "TXTBANK", {12000, 7600, 2500, 372});
    cellreader::marksText(TXTBANK, cellreader::Plain::Choice);
    TXTCHQDD = controls::box(this, "TXTCHQDD", {12000, 8050, 2500, 372});
    cellreader::marksText(TXTCHQDD, cellreader::Plain::Code);
    TXTBKDT = controls::dateBox(this, "TXTBKDT", {12000, 8500, 2500, 372}, QFont());
    footer = new BillFooter(this,
                            {.lbltot = {1800, 7600, 1800, 372},
                             .TXTPAYMOD = {1800, 8050, 2400, 372},
                             .tlist = {1800, 8500, 2400, 1500},
                             .TXTPAYMENT = {4300, 8050, 1800, 372},
                             .TXTDUES = {1800, 8500, 1800, 372},
                             .TXTDISP = {7700, 7600, 1000, 372},
                             .TXTTXP = {7700, 8050, 1000, 372},
                             .TXTFRPM = {0, 0, 0, 0},
                             .TXTFREIGHT = {0, 0, 0, 0},
                             .LBLDISAMT = {8800, 7600, 1600, 372},
                             .LBLSVAMT = {8800, 8050, 1600, 372},
                             // The net of a thousand crore whole in its own font.
                             .LBLNETAMT = {8800, 8500, 1950, 372}},
                            footerHooks());
    showsDuesIn(dues, DuesCaptionAt, footer->TXTDUES);
    // Enter in the bank and in its date goes on, as in the cheque number, towards the
    // payment account.
    events::onEnter(TXTBANK, [this] { TXTCHQDD->setFocus(Qt::TabFocusReason); });
    events::onEnter(TXTBKDT, [this] {
        if (datecheck::chequeDateRefused(TXTBKDT))
            footer->TXTPAYMOD->setFocus(Qt::TabFocusReason);
    });
    // Esc does nothing in the discount, the extra amount and the dues: a key meant for a
    // list never closes the bill.
    events::onEscape({footer->TXTDISP, footer->TXTTXP, footer->TXTDUES}, [] {});

    Command7 = controls::button(this, "Command7", QStringLiteral("DELETE"), {120, 9700, 1800, 495});
    Command3 = controls::button(this, "Command3", QStringLiteral("REPRINT"), {2100, 9700, 1800, 495});
    Command1 = controls::button(this, "Command1", QStringLiteral("CANCELLED"), {4080, 9700, 1800, 495});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    events::onEscape({Command1, Command3, Command7}, [this] { ES_CALL(); });
}

BillFooter::Options FRMNKOTE::footerHooks()
{
    // Esc does nothing in the discount, the extra amount and the dues; elsewhere in the
    // footer it leaves the screen.
    const auto escape = [this] {
        const QWidget* at = QApplication::focusWidget();
        if (at != footer->TXTDISP && at != footer->TXTTXP && at != footer->TXTDUES)
            ES_CALL();
    };
    BillFooter::Options o =
        hospital::footerOptions(this, [this] { return TOT(); }, [this] { SAVE(); }, escape);
    o.extrasShown = true;
    o.discountCaption = hospital::IpdDiscountBox;
    o.extraCaption = QStringLiteral("FINE");
    o.afterExtra = TXTCHQDD;
    o.proposesTotal = false;
    o.showDues = [this](money::Paise dues) { showDues(dues); };
    return o;
}

void FRMNKOTE::wireBillNumber()
{
    m_doc = new DocumentScreen<hospital::IpdEditBill>(TXTKOT, documentHooks());
    setFlow(m_doc);
    events::onGotFocus(TXTKOT, [this] {
        events::setBackColor(TXTKOT, Focus);
        numberEntered(false);
    });
    events::onEscape({TXTKOT}, [this] { ES_CALL(); });
    events::onEnter(TXTKOT, [this] {
        events::setBackColor(TXTKOT, Qt::white);
        numberEntered(true);
    });
    // Left without Enter, the box shows the number of the bill on the screen again.
    events::onLostFocus(TXTKOT, [this] { m_doc->numberLeft(); });
}

// The number box reads a bill when it is entered and on Enter, each saying in its own
// words that no bill has the number; Enter reads the bill on the screen again too,
// while entering the box never throws away what is being edited.
DocumentScreen<hospital::IpdEditBill>::Hooks FRMNKOTE::documentHooks()
{
    // A line refused as ending after the discharge: the cursor on its TO, which the
    // refusal names.
    DocumentScreen<hospital::IpdEditBill>::Hooks h = hospital::ipdBillHooks(txtdt, footer->TXTDISP, [this] {
        if (const auto late = hospital::linePastDischarge(bill())) {
            MF2->moveTo(late->row, hospital::TO);
            MF2->setFocus(Qt::OtherFocusReason);
        }
    });
    h.texts.loadOverUnsaved = QStringLiteral("THE BILL ON THE SCREEN IS NOT SAVED. CLEAR IT AND OPEN BILL NO. %1 ?");
    h.texts.quitQuestion = QStringLiteral("THE BILL ON THE SCREEN IS NOT SAVED. CLOSE THE SCREEN ?");
    h.texts.notFound = NotFoundOnEnter;
    h.texts.notAuthorised = hospital::IpdEditNotAuthorised;
    h.texts.deleteQuestion = hospital::IpdDeleteQuestion;
    h.texts.deleted = hospital::IpdDeleteDone;
    h.deleteNamed = [this](qint64 number) { return hospital::ipdBillNamed(db::data(), working(*this).YearCode, number); };
    h.wiresNumberBox = false;
    h.load = [this](qint64 number) { return loadBill(number); };
    h.unsaved = [this] { return unsaved(); };
    h.gather = [this]() -> Result<hospital::IpdEditBill> {
        if (!hospital::readsFooter(footer->TXTDISP, footer->TXTTXP))
            return DocumentFlow::refusalSaid();
        if (const auto lines = hospital::editGridLines(MF2->rows(), m_kept); !lines)
            return lines.status();
        return bill();
    };
    h.save = [this](db::Tx& tx, const hospital::IpdEditBill& bill, billnumber::LoadedFrom) -> Result<qint64> {
        const auto saved = hospital::saveIpdEditBill(tx, working(*this).YearCode, bill, m_doc->shown().savesOver());
        if (!saved)
            return saved.status();
        return saved->billNo;
    };
    h.saved = [this](qint64 number, const hospital::IpdEditBill& bill) {
        hospital::IpdEditBill saved = bill;
        saved.bill.billNo = QString::number(number);
        afterSave(saved);
    };
    // The user's type is the one stored for the signed-in user at the moment of the
    // action, not the one read at sign-in.
    h.mayDelete = [this] { return rights::may(working(*this).UserName, rights::Step::DeleteIpdBill); };
    h.deleteRight = rights::Step::DeleteIpdBill;
    h.remove = [this](db::Tx& tx, qint64 number) {
        return hospital::deleteIpdBill(tx, working(*this).YearCode, working(*this).UserName, number);
    };
    h.removed = [this] {
        CLEAR_FIELDS();
        markClean();
    };
    return h;
}

void FRMNKOTE::numberEntered(bool byEnter)
{
    const QString typed = TXTKOT->text();
    if (byEnter && m_doc->refusesNumber(typed, NotFoundOnEnter))
        return;
    const qint64 n = hospital::billNumberOf(typed);
    if (n > 0 && !byEnter && n == loadedNo())
        return;
    // A text that is not wholly a number names no bill: "12abc" is not bill 12, nor
    // "3,25" bill 3.
    if (n <= 0) {
        if (hospital::beginsAsANumber(typed)) {
            MessageBox::show(byEnter ? NotFoundOnEnter : NotFoundOnEntry);
            m_doc->numberLeft();
        }
        return;
    }
    m_doc->loadNumber(n, byEnter ? NotFoundOnEnter : NotFoundOnEntry);
}

void FRMNKOTE::Form_Load()
{
    loadCharges();
    hospital::fillPaymentAccounts(footer, working(*this).YearCode);
    CLEAR_FIELDS();
    m_doc->showNewText(QString());
    markClean();
    // The screen opens on the bill number, where the clerk types the bill to open.
    TXTKOT->setFocus(Qt::OtherFocusReason);
}

void FRMNKOTE::CLEAR_FIELDS()
{
    m_doc->showNewText(QStringLiteral("0"));
    txtdt->setText(QString::fromLatin1(DateBox::Empty));
    txtdt->setDate(QDate::currentDate());
    clearPatient();
    txt_d_dt->setText(QString::fromLatin1(DateBox::Empty));
    for (QLineEdit* box : {txt_dt_tm, txtname, TXT_DR, TXTBREM, TXTTBL})
        box->clear();
    MF2->closeEditor();
    MF2->clearRows();
    m_search->reset();
    m_total = {};
    m_kept.clear();
    // A bill carries no extra amount until one is typed or loaded.
    footer->clear(QStringLiteral("0"));
    footer->lbltot->clear();
    showDues(std::nullopt);
    m_fromStepRow = -1;
}

qint64 FRMNKOTE::loadedNo() const { return m_doc->shown().actsOn(); }

// The saved bill of that number onto the screen; false when it has no line.
Result<bool> FRMNKOTE::loadBill(qint64 n)
{
    const auto loaded = hospital::loadIpdEditBill(db::data(), working(*this).YearCode, n);
    if (!loaded)
        return loaded.status();
    if (!loaded->has_value())
        return false;
    // The bill replaces the whole screen: nothing of the one before stays behind.
    CLEAR_FIELDS();
    const hospital::IpdEditView& v = **loaded;
    const hospital::IpdBill& b = v.bill;
    const bool cancelled = v.remark.trimmed().compare(hospital::IpdCancelMark, Qt::CaseInsensitive) == 0;
    m_doc->shownLoaded(n, cancelled);
    showHeader(b);
    txtname->setText(b.name);
    TXT_DR->setText(b.doctor);
    TXTBREM->setText(v.remark);
    MF2->setRows(v.grid);
    m_kept = v.kept;
    m_total = v.total;
    wholefigure::money(footer->lbltot, TOT());
    footer->TXTDISP->setText(numtext::percentText(b.discountPercent));
    wholefigure::money(footer->TXTTXP, b.fine);
    footer->showAccount(b.payMode);
    wholefigure::money(footer->TXTPAYMENT, v.payment);
    footer->paycal();
    footer->SUNCAL();
    markClean();
    MF2->moveTo(0, hospital::PARTICULARS);
    MF2->setFocus(Qt::OtherFocusReason);
    // A stored line that runs past the discharge is named as one typed here would be.
    if (const QStringList late = hospital::storedLinesPastDischarge(b.lines, b.dischargeDate); !late.isEmpty())
        MessageBox::show(late.join(QLatin1Char('\n')), MessageBox::OkOnly, MessageBox::Exclamation);
    return true;
}

QStringList FRMNKOTE::snapshot() const
{
    QStringList s;
    for (const QStringList& row : MF2->rows())
        s << row.join(QChar(0x1f));
    for (const QLineEdit* box : {txtadty, TXTADMNO, TXT_TM, TXTCLASS, TXTROLL, txt_dt_tm, txtname, TXTBDT,
                                 TXTMOBILE, TXTFNAME, TXTFEECATEG, TXT_DR, TXTBANK, TXTCHQDD,
                                 static_cast<QLineEdit*>(TXTBKDT),
                                 footer->TXTDISP, footer->TXTTXP, footer->TXTPAYMOD, footer->TXTPAYMENT})
        s << box->text();
    for (const DateBox* d : {txtdt, TXT_ADT, txt_d_dt})
        s << d->text();
    return s;
}

void FRMNKOTE::markClean() { m_clean = snapshot(); }

bool FRMNKOTE::unsaved() const { return snapshot() != m_clean; }

// CANCELLED marks the loaded bill cancelled, as the administrator's DELETE removes it.
void FRMNKOTE::Command1_Click()
{
    DocumentFlow::Change cancel = deletion();
    cancel.question = hospital::IpdCancelQuestion;
    cancel.done = hospital::IpdCancelDone;
    cancel.notDone = QStringLiteral("THE IPD BILL WAS NOT CANCELLED: ");
    cancel.may = [this] { return rights::may(working(*this).UserName, rights::Step::CancelIpdBill); };
    cancel.right = rights::Step::CancelIpdBill;
    cancel.act = [this](db::Tx& tx, qint64 number) {
        return hospital::cancelIpdBill(tx, working(*this).YearCode, working(*this).UserName, number);
    };
    m_doc->change(cancel);
}

void FRMNKOTE::Command7_Click() { m_doc->change(deletion()); }

// DELETE as the flow makes it; the question and its answer name the bill, and the
// question its patient, its net and what the bill took (its return is recorded).
DocumentFlow::Change FRMNKOTE::deletion() const
{
    DocumentFlow::Change c = m_doc->deletion();
    c.title = QStringLiteral("IPD BILL NO. %1");
    return c;
}

#include "hospital/opd/frmnkotoe.h"

#include "common/form/keys/colours.h"
#include "common/grid/cellreader.h"
#include "hospital/opd/opd_cancel.h"

#include "common/form/keys/formworking.h"
#include "common/billfoot/billfooter.h"
#include "common/form/keys/controls.h"
#include "common/document/documentscreen.h"
#include "common/grid/entrygrid.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/bill_screen.h"
#include "hospital/charge_lookup.h"
#include "hospital/opd/opd_cancel.h"
#include "hospital/opd/opd_charge_grid.h"
#include "hospital/opd/opd_save.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const QColor OpdEditBack(200, 191, 231);
using colours::Focus;

} // namespace

FRMNKOTOE::FRMNKOTOE() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("OTHER CHARGES  CANCELLATION"));
    setBackColor(OpdEditBack);
    buildHeader();
    buildGrid();
    buildFooter();
    wireKeys();
    wireDocument();
    const QList<QWidget*> order{TXTKOT,   txtdt,    MF2,      footer->TXTPAYMOD, footer->tlist, footer->TXTPAYMENT,
                                Command1, Command7, Command3, TXTBANK,           TXTBKDT,       TXTCHQDD,
                                footer->TXTDUES,    txtclp,   txtwn,             TXTVEC,        txtname};
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    previewer = hospital::previewBeside(this);
}

void FRMNKOTOE::buildHeader()
{
    auto caption = [this](const char* name, const QString& text, const QRectF& at) {
        controls::label(this, name, text, at);
    };
    caption("Label1", QStringLiteral("Bill No"), {120, 200, 1100, 372});
    caption("Label2", QStringLiteral("Date"), {3000, 200, 800, 372});
    caption("Label4", QStringLiteral("Course"), {5700, 200, 1100, 372});
    caption("Label5", QStringLiteral("NAME"), {120, 650, 1100, 372});
    caption("Label6", QStringLiteral("FATHER'S  NAME"), {7000, 650, 1700, 372});
    caption("Label7", QStringLiteral("ADDRESS"), {120, 1100, 1100, 372});
    TXTKOT = controls::box(this, "TXTKOT", {1300, 200, 1500, 372});
    cellreader::marksText(TXTKOT, cellreader::Plain::Code);
    txtdt = controls::dateBox(this, "txtdt", {3900, 200, 1500, 372}, QFont());
    txtclp = controls::box(this, "txtclp", {6900, 200, 4500, 372});
    cellreader::marksText(txtclp, cellreader::Plain::Choice);
    txtname = controls::box(this, "txtname", {1300, 650, 5500, 372});
    cellreader::marksText(txtname, cellreader::Plain::Text);
    txtwn = controls::box(this, "txtwn", {8800, 650, 2600, 372});
    cellreader::marksText(txtwn, cellreader::Plain::Text);
    TXTVEC = controls::box(this, "TXTVEC", {1300, 1100, 10100, 372});
    cellreader::marksText(TXTVEC, cellreader::Plain::Text);
    TXTBREM = controls::box(this, "TXTBREM", {0, 0, 0, 0});
    cellreader::marksText(TXTBREM, cellreader::Plain::Text);
    TXTTBL = controls::box(this, "TXTTBL", {0, 0, 0, 0});
    cellreader::marksText(TXTTBL, cellreader::Plain::Code);
    TXTBREM->hide();
    TXTTBL->hide();
}

void FRMNKOTOE::buildGrid()
{
    OpdChargeGrid::Options o;
    o.gridTwips = {120, 1650, 11500, 5300};
    o.listTwips = {620, 2300, 4600, 2940};
    o.widthsTwips = {4100, 1200, 2200, 2200, 1000};
    o.lines = Lines;
    o.growsToLoadedBill = true;
    o.keys.insert(Qt::Key_F2, [this] { footer->TXTPAYMOD->setFocus(Qt::OtherFocusReason); });
    o.escape = [this] { ES_CALL(); };
    o.totals = [this] { TOTCAL(); };
    o.gotFocus = [this] { footer->tlist->hide(); };
    m_grid = new OpdChargeGrid(this, o);
    MF2 = m_grid->grid();
    Text2 = m_grid->editor();
    List1 = m_grid->list();
}

void FRMNKOTOE::buildFooter()
{
    controls::label(this, "Label15", QStringLiteral("TOTAL"), {120, 7150, 1300, 372});
    controls::label(this, "Label18", QStringLiteral("PAYMENT MODE"), {120, 7600, 1600, 372});
    controls::label(this, "Label21", QStringLiteral("DUES AMOUNT"), {6000, 7150, 1600, 372});
    // The bank's captions stand clear of DUES AMOUNT at the longest amount it shows.
    controls::label(this, "Label22", QStringLiteral("BANK"), {9900, 7150, 1100, 372});
    controls::label(this, "Label23", QStringLiteral("CHQ/DD NO"), {9900, 7600, 1100, 372});
    controls::label(this, "Label24", QStringLiteral("DATE"), {9900, 8050, 1100, 372});
    TXTBANK = controls::box(this, "TXTBANK", {11000, 7150, 2400, 372});
    cellreader::marksText(TXTBANK, cellreader::Plain::Choice);
    TXTCHQDD = controls::box(this, "TXTCHQDD", {11000, 7600, 2400, 372});
    cellreader::marksText(TXTCHQDD, cellreader::Plain::Code);
    TXTBKDT = controls::box(this, "TXTBKDT", {11000, 8050, 2400, 372});
    cellreader::marksText(TXTBKDT, cellreader::Plain::Date);
    // The discount and the extra amount only carry the loaded bill's values.
    const QRectF none{0, 0, 0, 0};
    footer = new BillFooter(this,
                            {.lbltot = {1800, 7150, 1800, 372},
                             .TXTPAYMOD = {1800, 7600, 2400, 372},
                             .tlist = {1800, 8000, 2400, 1500},
                             .TXTPAYMENT = {4300, 7600, 1500, 372},
                             .TXTDUES = {7700, 7150, 1700, 372},
                             .TXTDISP = none,
                             .TXTTXP = none,
                             .TXTFRPM = none,
                             .TXTFREIGHT = none,
                             .LBLDISAMT = none,
                             .LBLSVAMT = none,
                             .LBLNETAMT = none},
                            footerHooks());
    Command7 = controls::button(this, "Command7", QStringLiteral("DELETE"), {120, 9000, 1800, 495});
    Command3 = controls::button(this, "Command3", QStringLiteral("REPRINT"), {2100, 9000, 1800, 495});
    Command1 = controls::button(this, "Command1", QStringLiteral("CANCELLED"), {4080, 9000, 1800, 495});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { PRT(); });
}

BillFooter::Options FRMNKOTOE::footerHooks()
{
    BillFooter::Options o = hospital::footerOptions(this, [this] { return TOT; }, [this] { SAVE(); },
                                                    [this] { ES_CALL(); });
    o.proposesTotal = false;
    return o;
}

void FRMNKOTOE::wireKeys()
{
    events::onEscape({TXTBANK, TXTBKDT, TXTCHQDD, Command1, Command3, Command7, TXTKOT}, [this] { ES_CALL(); });
    // The number box keeps its focus colour when left.
    events::onGotFocus(TXTKOT, [this] { events::setBackColor(TXTKOT, Focus); });
    for (QWidget* w : std::initializer_list<QWidget*>{txtdt, txtname, TXTCHQDD, footer->TXTPAYMENT, footer->TXTDUES})
        events::focusColours(w);
    for (QLineEdit* box : {txtname, TXTCHQDD, footer->TXTPAYMENT})
        connect(box, &QLineEdit::textChanged, this, [box] { events::setBackColor(box, Qt::white); });
    events::onEnter(TXTCHQDD, [this] { footer->TXTPAYMOD->setFocus(Qt::TabFocusReason); });
    // F3 on the name opens the patient registration beside this screen; nothing comes back.
    events::onKeyPress(txtname, [](QKeyEvent* e) {
        if (e->key() != Qt::Key_F3)
            return false;
        forms().show(QStringLiteral("FRMAC"));
        return true;
    });
}

void FRMNKOTOE::Form_Load()
{
    if (const auto charges = hospital::chargeNames(db::data(), working(*this).YearCode))
        m_grid->setCharges(*charges);
    hospital::fillPaymentAccounts(footer, working(*this).YearCode);
    clearScreen();
    m_doc->showNewText(QString());
    // The cursor starts on the first line, not on the headings.
    MF2->setCurrentCell(0, OpdChargeGrid::DESCRIPTION);
    events::setBackColor(Text2, Focus);
    TXTKOT->setFocus(Qt::OtherFocusReason);
}

void FRMNKOTOE::Form_Activate() { setTwipsGeometry(1, 1, 15000, 13000); }

// Esc leaves as the window's close does: over typed work, after the question.
void FRMNKOTOE::ES_CALL() { tryQuit(); }

void FRMNKOTOE::TOTCAL()
{
    const billfoot::GridTotal t = billfoot::TOTCAL(MF2->rows(), OpdChargeGrid::AMOUNT, OpdChargeGrid::TAX);
    TOT = t.gridtot;
    // The footer follows the lines at once; the total shows its paise.
    footer->linesChanged();
}

void FRMNKOTOE::CLEAR_FIELDS()
{
    TXTTBL->clear();
    txtname->clear();
    TOT = {};
    for (QLabel* l : {footer->lbltot, footer->LBLDISAMT, footer->LBLSVAMT, footer->LBLNETAMT})
        l->clear();
    footer->TXTDISP->clear();
    // The extra amount is rupees and starts at nothing on every bill.
    footer->TXTTXP->setText(QStringLiteral("0"));
    MF2->closeEditor();
    MF2->clearRows();
    m_grid->clearSearch();
    // The number box starts empty, as the screen opens: no bill is on it.
    m_doc->showNewText(QString());
    // What the cleared screen keeps (the father's name, the payment boxes) is the next
    // bill's start, no typed work.
    markClean();
}

void FRMNKOTOE::startFresh()
{
    // Nothing of the bill it leaves stays: its date, doctor, father's name, payment and
    // dues go with its name and lines.
    clearScreen();
    m_doc->showNewText(QString());
    markClean();
}

void FRMNKOTOE::Command1_Click()
{
    changeBill(hospital::OtherChargesCancelQuestion, hospital::OtherChargesCancelDone, hospital::cancelOtherCharges,
               hospital::mayCancelOpdBill, rights::Step::CancelOpdBill, hospital::otherChargesAlreadyCancelled);
}

void FRMNKOTOE::Command7_Click()
{
    changeBill(hospital::OtherChargesDeleteQuestion, hospital::OtherChargesDeleteDone, hospital::deleteOtherCharges,
               hospital::mayDeleteOtherCharges, rights::Step::DeleteOpdBill, hospital::otherChargesCancelledNotDeleted);
}

// Only the bill on the screen: a number typed over it and not opened is not it.
void FRMNKOTOE::changeBill(const QString& question, const QString& done,
                           Status (*step)(db::Tx&, int, qint64, QSqlDatabase, const QString&),
                           Result<bool> (*may)(QSqlDatabase, const QString&), rights::Step right,
                           QString (*whenCancelled)(qint64))
{
    // A bill opened as cancelled is kept as it stands: say so before asking anything (the
    // store refuses it all the same, should another desk cancel it meanwhile).
    if (m_doc->shown().isCancelled()) {
        MessageBox::show(whenCancelled(loadedNo()));
        return;
    }
    DocumentFlow::Change c;
    c.nothingLoadedFirst = true;
    c.may = [this, may] { return may(db::employee(), working(*this).UserName); };
    c.notAuthorised = hospital::OtherChargesNotAuthorised;
    c.right = right;
    c.question = hospital::otherChargesQuestion(question, loadedNo());
    c.named = [this](qint64 n) { return hospital::otherChargesNamed(db::data(), working(*this).YearCode, n); };
    c.reasonAlone = true;
    c.done = done;
    c.act = [this, step](db::Tx& tx, qint64 n) {
        const Working& w = working(*this);
        return step(tx, w.YearCode, n, db::employee(), w.UserName);
    };
    if (m_doc->change(c))
        startFresh();
}

qint64 FRMNKOTOE::loadedNo() const { return m_doc->shown().loaded(); }

// Enter opens the bill of the typed number; a number typed and not opened is not the
// bill on the screen. The focus stays in the box.
void FRMNKOTOE::wireDocument()
{
    DocumentFlow::Hooks h;
    h.what = QStringLiteral("OTHER CHARGES BILL");
    h.texts.notFound = hospital::OtherChargesNotFound;
    h.load = [this](qint64 number) { return loadBill(number); };
    // The bills it opens are OPD bills: their stored rows tell whether a number typed
    // again names one (another desk may have saved one under the number shown).
    h.storedMark = [this](qint64 n) {
        return docguard::storedMark(db::data(), hospital::opdBillKind(working(*this).YearCode), n);
    };
    // A remark, a bank or a line typed over a bill (for its receipt or its cancel) is
    // work: leaving asks first.
    h.unsaved = [this] { return typedTexts() != m_clean; };
    m_doc = new DocumentScreen<void>(TXTKOT, std::move(h));
}

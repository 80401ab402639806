#include "hospital/opd/frmnkoto.h"
#include "platform/forms/wholefigure.h"

#include "common/form/keys/colours.h"
#include "common/form/keys/formworking.h"
#include "common/billfoot/billfooter.h"
#include "common/document/billnumber.h"
#include "common/form/keys/controls.h"
#include "common/document/docguard.h"
#include "common/form/checks/datecheck.h"
#include "common/document/documentscreen.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/form/keys/fieldchain.h"
#include "hospital/charge_lookup.h"
#include "hospital/doctor_lookup.h"
#include "hospital/doctorpick.h"
#include "hospital/opd/opd_charge_grid.h"
#include "common/grid/picklist.h"
#include "common/grid/searchpanel.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "hospital/bill_screen.h"
#include "hospital/bill_store.h"
#include "hospital/opd/frmbill_info.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>

namespace {

const QColor OpdBack(200, 191, 231);
const QColor Red(255, 0, 0);
using colours::Focus;

} // namespace

FRMNKOTO::FRMNKOTO() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("OPD"));
    setBackColor(OpdBack);
    buildHeader();
    buildGrid();
    BillFooter::Options paying =
        hospital::footerOptions(this, [this] { return m_gridtot; }, [this] { SAVE(); }, [this] { ES_CALL(); });
    // An OPD bill takes no advance: a payment above its net amount is refused.
    paying.paymentUpToNet = true;
    BillFooter::Places places = hospital::paymentPlaces(5760, 1500);
    places.TXTDISP = {10440, 5760, 975, 372};
    places.TXTTXP = {10440, 6240, 975, 372};
    places.TXTFRPM = {11520, 5760, 375, 372};
    places.TXTFREIGHT = {11520, 6240, 975, 372};
    places.LBLDISAMT = {12600, 5760, 1335, 372};
    places.LBLSVAMT = {12600, 6240, 1335, 372};
    // The net of the largest bill shows whole in the label's own font.
    places.LBLNETAMT = {11640, 5280, 1935, 375};
    footer = new BillFooter(this, places, std::move(paying));
    hospital::paymentLabels(this, 5760);
    // TOTAL is to the paisa and the net is rounded to the rupee: the net stands beside
    // the total, so the rounding the payment and dues follow is seen where it is made.
    controls::label(this, "LabelNet", QStringLiteral("NET AMOUNT"), {10200, 5280, 1395, 375});
    footer->LBLNETAMT->show();
    controls::label(this, "Label18", QStringLiteral("PRESS F6 TO SWITCH TEST WINDOW TO PATIENT DETAILS "),
                    {2280, 7920, 7000, 300}, QFont(), Red);
    controls::label(this, "Label19", QStringLiteral("PRESS F7 TO DELETE A LINE"), {13680, 7920, 4000, 300}, QFont(),
                    Red);
    controls::label(this, "LabelF8", QStringLiteral("PRESS F8 FOR BILL DETAILS"), {9360, 7920, 4200, 300}, QFont(),
                    Red);
    CMD_QUIT = controls::button(this, "CMD_QUIT", QStringLiteral("QUIT"), {17640, 720, 1215, 495});
    connect(CMD_QUIT, &QPushButton::clicked, this, [this] { tryQuit(); });
    events::enterClicks(CMD_QUIT);
    // The doctor's keys come before the field chain's.
    wireDoctor();
    wireHeader();
    wireGrid();
    buildSearch();
    buildBillButtons();
    wireDocument();
    wireBillNumber();
    setTabOrder();
    // The bill details dialog records its details for this bill; its last Enter gives
    // the keyboard back to the grid.
    auto* details = new QShortcut(QKeySequence(Qt::Key_F8), this);
    details->setContext(Qt::WidgetWithChildrenShortcut);
    connect(details, &QShortcut::activated, this, [this] {
        const QPointer<FRMNKOTO> bill(this);
        forms().get<FRMBILL_INFO>()->recordFor(
            m_details,
            [bill](const BillDetails& d) {
                if (bill)
                    bill->m_details = d;
            },
            [bill] {
                if (!bill)
                    return;
                bill->MF2->setFocus(Qt::OtherFocusReason);
                bill->MF2->setCurrentCell(0, DESCRIPTION);
            });
        forms().show<FRMBILL_INFO>();
    });
}

void FRMNKOTO::buildHeader()
{
    auto caption = [this](const char* name, const QString& text, const QRectF& at) {
        controls::label(this, name, text, at);
    };
    caption("Label1", QStringLiteral("OPD No."), {1200, 200, 1215, 372});
    caption("Label2", QStringLiteral("Date"), {4200, 195, 855, 405});
    caption("Label3", QStringLiteral("Doctor"), {7080, 195, 795, 405});
    caption("Label4", QStringLiteral("MOBILE NO"), {13200, 240, 1335, 375});
    caption("Label5", QStringLiteral("PATIENT NAME"), {840, 720, 1575, 372});
    caption("Label6", QStringLiteral("ADDRESS"), {840, 1150, 1575, 372});
    caption("Label7", QStringLiteral("Age/Sex"), {13200, 795, 1335, 405});
    caption("Label8", QStringLiteral("Weight"), {13200, 1320, 1335, 375});
    caption("Label9", QStringLiteral("B.P."), {13200, 1800, 1335, 375});
    TXTKOT = controls::box(this, "TXTKOT", {2520, 200, 1335, 372});
    cellreader::marksText(TXTKOT, cellreader::Plain::Code);
    txtdt = controls::dateBox(this, "txtdt", {5160, 195, 1575, 405}, QFont());
    txtclp = controls::box(this, "txtclp", {7920, 195, 5055, 405});
    cellreader::marksText(txtclp, cellreader::Plain::Choice);
    List2 = controls::list(this, "List2", {7920, 720, 5055, 1740}, QFont());
    TXTMOB = controls::box(this, "TXTMOB", {14640, 240, 2895, 375});
    cellreader::marksText(TXTMOB, cellreader::Plain::Code);
    txtname = controls::box(this, "txtname", {2520, 720, 6855, 372});
    cellreader::marksText(txtname, cellreader::Plain::Text);
    TXTAD1 = controls::box(this, "TXTAD1", {2520, 1150, 6855, 372});
    cellreader::marksText(TXTAD1, cellreader::Plain::Text);
    TXTAD2 = controls::box(this, "TXTAD2", {2520, 1600, 6855, 375});
    cellreader::marksText(TXTAD2, cellreader::Plain::Text);
    Txtad3 = controls::box(this, "Txtad3", {2520, 2040, 6855, 375});
    cellreader::marksText(Txtad3, cellreader::Plain::Text);
    TXTCODE = controls::box(this, "TXTCODE", {14640, 795, 1335, 405});
    cellreader::marksText(TXTCODE, cellreader::Plain::Code);
    TXTBANK = controls::box(this, "TXTBANK", {14640, 1320, 2895, 375});
    cellreader::marksText(TXTBANK, cellreader::Plain::Choice);
    TXTCHQDD = controls::box(this, "TXTCHQDD", {14640, 1800, 2895, 375});
    cellreader::marksText(TXTCHQDD, cellreader::Plain::Code);
    TXTTBL = hospital::hiddenBox(this, "TXTTBL", cellreader::Plain::Code);
    QFont mark;
    mark.setBold(true);
    LBLCANCELLED = controls::label(this, "LBLCANCELLED", QString(), {9480, 1150, 3600, 405}, mark, Red);
    LBLCANCELLED->hide();
    List2->hide();
}

void FRMNKOTO::buildGrid()
{
    MF3 = new QTableWidget(11, 5, this);
    MF3->setObjectName(QStringLiteral("MF3"));
    // Beside the charge grid's columns, never under them, and above the footer.
    MF3->setGeometry(twips::rect(13200, 2520, 6240, 2700));
    MF3->setHorizontalHeaderLabels({QStringLiteral("SL"), QStringLiteral("OPD NO"), QStringLiteral("DATE"),
                                    QStringLiteral("DR NAME"), QStringLiteral("AMOUNT")});
    MF3->verticalHeader()->hide();
    MF3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {400, 900, 1200, 2000, 1200};
    for (int c = 0; c < 5; ++c)
        MF3->setColumnWidth(c, twips::toPixels(widths[c]));
    for (int r = 0; r < MF3->rowCount(); ++r)
        MF3->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
    MF3->hide();

    Frame2 = new QGroupBox(QStringLiteral("SELECTION TYPE"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips::rect(5760, 9720, 3615, 1215));
    Option1 = new QRadioButton(QStringLiteral("Barcode"), Frame2);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Manual"), Frame2);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->move(0, 30);
    Frame2->hide();
}

void FRMNKOTO::wireHeader()
{
    // Enter walks the header into the grid, Up walks back; a box turns white as soon as
    // anything is typed into it.
    QList<QWidget*> chain{txtdt, txtclp, TXTMOB, txtname, TXTAD1, TXTAD2, Txtad3, TXTCODE, TXTBANK, TXTCHQDD};
    m_chain = new FieldChain(this, chain, FieldChain::Options{true, true, true, {}});
    for (QLineEdit* box : {TXTMOB, txtname, TXTAD1, TXTAD2, Txtad3, TXTCODE, TXTBANK, TXTCHQDD})
        connect(box, &QLineEdit::textChanged, this, [box] { events::setBackColor(box, Qt::white); });
    events::onEscape({TXTKOT, txtdt, TXTMOB, txtname, TXTBANK, TXTCHQDD}, [this] { ES_CALL(); });
    events::focusColours(TXTKOT);
    // Leaving the box loads the number typed; over a cancelled bill, whose boxes take no
    // keys, Enter loads it where the keyboard stands.
    events::onEnter(TXTKOT, [this] {
        if (!txtdt->isEnabled() && !loadSaved(LoadPath::BoxLeft))
            return;
        txtdt->setFocus(Qt::TabFocusReason);
    });
    // F11, F2 and Up reopen the bill number; leaving the date box otherwise goes on to
    // the doctor.
    events::onKeyPress(txtdt, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_F11 && e->key() != Qt::Key_F2 && e->key() != Qt::Key_Up)
            return false;
        m_toBillNo = true;
        TXTKOT->setEnabled(true);
        TXTKOT->setFocus(Qt::BacktabFocusReason);
        m_toBillNo = false;
        return true;
    });
    const auto leavesForSearch = [this] { return leavesForSearchOrQuit(); };
    // Leaving the date box by keys goes on to the doctor; a click puts the keyboard
    // where it was clicked.
    events::onLostFocusBy(txtdt, [this, leavesForSearch](Qt::FocusReason why) {
        if (why != Qt::MouseFocusReason && !m_toBillNo && !leavesForSearch() && isVisible() && !txtclp->hasFocus())
            txtclp->setFocus(Qt::TabFocusReason);
    });
    // What Enter refuses in the date box, leaving it another way refuses too.
    events::onLostFocusCheck(txtdt, [this, leavesForSearch] {
        return m_toBillNo || leavesForSearch() || !isVisible() || dateLeaves();
    });
    m_chain->setEnterAction(txtdt, [this] {
        if (dateLeaves())
            txtclp->setFocus(Qt::TabFocusReason);
    });
    m_chain->setEnterAction(TXTMOB, [this] { recall(); });
    m_chain->setEnterAction(txtname, [this] {
        showPanel(false);
        events::setBackColor(txtname, Qt::white);
        TXTAD1->setFocus(Qt::TabFocusReason);
    });
    m_chain->setEnterAction(TXTCHQDD, [this] {
        MF2->setFocus(Qt::TabFocusReason);
        MF2->setCurrentCell(0, DESCRIPTION);
    });
}

// The search panel, SEARCH and NEW are reached from the header's boxes too (Shift+Tab
// from the date passes QUIT on the way while the panel is put away), so that a day's
// bills can be listed by keys; QUIT and NEW ask their own questions.
bool FRMNKOTO::leavesForSearchOrQuit() const
{
    const QWidget* to = QApplication::focusWidget();
    return to
           && (to == CMD_LIST || to == CMD_QUIT || to == Frame5->newBesideButton() || Frame5->isAncestorOf(to));
}

// A date outside the working year is refused where it was typed, before any line is:
// the save would refuse it all the same. An empty box is the save's to refuse. A
// refusal keeps the keyboard in the box.
bool FRMNKOTO::dateLeaves()
{
    if (!datecheck::impossibleRefused(txtdt))
        return false;
    const auto outside = docguard::boxDateOutsideYear(db::data(), working(*this).YearCode, txtdt->date());
    if (!outside || !outside->isEmpty()) {
        MessageBox::show(outside ? *outside : outside.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        txtdt->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void FRMNKOTO::setTabOrder()
{
    const QList<QWidget*> order{MF4,       TXTKOT,    txtdt,     txtclp,           List2,
                                TXTMOB,    txtname,   TXTAD1,    TXTAD2,           Txtad3,
                                TXTCODE,   TXTBANK,   TXTCHQDD,  MF2,              Text2,
                                List1,     footer->TXTDISP,      footer->TXTTXP,   footer->TXTFRPM,
                                footer->TXTFREIGHT,   TXTTBL,    footer->tlist,    footer->TXTDUES,
                                footer->TXTPAYMENT,   footer->TXTPAYMOD,           CMDRP,
                                CMDPV,     CMD_CANC,  MF3,       CMD_QF,    TXTMOBILE,        TXTN,
                                TXTREF,    Frame5->newBesideButton(),      CMD_LIST,  CMD_QUIT};
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FRMNKOTO::Form_Load()
{
    txtdt->setText(QString::fromLatin1(DateBox::Empty));
    m_gridtot = {};
    // A list that cannot be read stays empty; the screen opens all the same.
    List2->clear();
    if (const auto doctors = hospital::doctorNames(db::data()))
        List2->addItems(*doctors);
    List1->clear();
    if (const auto charges = hospital::chargeNames(db::data(), working(*this).YearCode))
        List1->addItems(*charges);
    hospital::fillPaymentAccounts(footer, working(*this).YearCode);
    BILLGEON();
    m_grid->clearSearch();
    // A patient's bill carries no extra amount of its own: the box starts at nothing.
    footer->TXTTXP->setText(QStringLiteral("0"));
    List1->hide();
    List2->hide();
    footer->tlist->hide();
    if (handOver().fromList)
        TXTKOT->setEnabled(true);
    Option1->setChecked(true);
    MF2->setCurrentCell(0, DESCRIPTION);
    events::setBackColor(Text2, Focus);
    MF3->hide();
    // The screen opens with the bill in view and the cursor in its date: the list of the
    // day's bills, laid over the address boxes and the grid, shows when SEARCH asks for
    // it. Coming back from another form keeps the control that had the focus (the grid
    // after the master picker).
    showPanel(false);
    txtdt->setFocus(Qt::OtherFocusReason);
    markClean();
}

void FRMNKOTO::Form_Activate()
{
    setTwipsGeometry(1, 1, 20500, 9000);
    // On a new database the clerk adds the first charges while this screen is open:
    // coming back, the lines find them (the payment mode reads its accounts as it is used).
    if (const auto charges = hospital::chargeNames(db::data(), working(*this).YearCode))
        controls::refill(List1, *charges);
    // A bill handed over by a list form is opened once the screen is in front.
    if (m_fromList)
        loadSaved(LoadPath::HandedOver);
}

void FRMNKOTO::ES_CALL()
{
    // Esc reaches here from most boxes, the grid and the payment: a typed bill is never
    // thrown away without a word.
    tryQuit();
}

void FRMNKOTO::BILLGEON()
{
    // Lists hand an OPD bill over by writing its number into the box, the screen
    // opened for it; the proposal is always the next free number. Without a readable
    // year the first number is proposed.
    const billnumber::Series sales = billnumber::yearSeries(working(*this).YearCode, QStringLiteral("SALES"));
    m_doc->showNew(hospital::proposedNumber(db::data(), sales));
    TXTKOT->setEnabled(false);
    txtdt->setFocus(Qt::OtherFocusReason);
}

void FRMNKOTO::CLEAR_FIELDS()
{
    LBLCANCELLED->hide();
    LBLCANCELLED->clear();
    for (QWidget* w : entryBoxes())
        w->setEnabled(true);
    TXTTBL->clear();
    m_doctor->reset();
    m_loadedDoctor.clear();
    for (QLineEdit* box : {txtname, txtclp, TXTAD1, TXTAD2, Txtad3, TXTMOB, TXTCODE, TXTBANK, TXTCHQDD})
        box->clear();
    footer->clear(QStringLiteral("0"));
    m_gridtot = {};
    m_grid->clearSearch();
    // Every line goes, also lines below an empty one.
    MF2->clearRows();
    MF2->setCurrentCell(0, DESCRIPTION);
}

void FRMNKOTO::TOTCAL()
{
    // The total of the lines the bill keeps, as its figures take it; the net and the dues
    // follow every change of a line at once, the payment standing as typed or proposed.
    // Every cell holds what its reader took, so a refused line here is the program's own
    // fault: it is shown, never counted as 0.
    const auto read = lines();
    if (!read)
        MessageBox::show(read.error());
    m_gridtot = read ? hospital::OpdBill::linesTotal(*read) : money::Paise();
    footer->linesChanged();
}

Result<QList<hospital::OpdLine>> FRMNKOTO::lines(int* refusedRow) const
{
    // A line that comes to nothing (a charge of no price, a doctor of no fee) is neither
    // billed nor stored.
    QList<hospital::OpdLine> out;
    for (int r = 0; r < Lines; ++r) {
        const auto cell = [this, r](int column) { return cellreader::cellText(MF2, r, column); };
        const auto line = hospital::OpdLine::read(cell(DESCRIPTION), cell(QTY), cell(RATE), cell(AMOUNT), cell(TAX));
        if (!line) {
            if (refusedRow)
                *refusedRow = r;
            return Result<QList<hospital::OpdLine>>::refusal(QStringLiteral("LINE %1: ").arg(r + 1) + line.error());
        }
        out.append(line->amount.isPositive() || line->taxRate > 0 ? *line : hospital::OpdLine{});
    }
    while (!out.isEmpty() && out.last() == hospital::OpdLine{})
        out.removeLast();
    return out;
}

Result<hospital::OpdBill> FRMNKOTO::bill() const
{
    auto read = lines();
    if (!read)
        return Result<hospital::OpdBill>::refusal(read.error());
    hospital::OpdBill b;
    b.billNo = billload::typedNumber(cellreader::readText(TXTKOT));
    b.date = numtext::fromBoxText(txtdt->Text());
    b.time = TM;
    b.name = cellreader::readText(txtname);
    b.ageSex = cellreader::readText(TXTCODE);
    b.address1 = cellreader::readText(TXTAD1);
    b.address2 = cellreader::readText(TXTAD2);
    b.address3 = cellreader::readText(Txtad3);
    b.mobile = cellreader::readText(TXTMOB);
    b.weight = cellreader::readText(TXTBANK);
    b.bloodPressure = cellreader::readText(TXTCHQDD);
    b.doctor = cellreader::readText(txtclp);
    b.lines = std::move(*read);
    const billfoot::Sums& s = footer->sums();
    // The percent as typed, the money to the paisa; the payment the footer took.
    b.discountPercent = s.discountPercent;
    const cellreader::Reading extra = cellreader::boxReading(footer->TXTTXP);
    if (!extra.ok())
        return Result<hospital::OpdBill>::refusal(extra.refusal);
    b.extra = money::Paise::fromRupees(*extra.figure());
    b.payMode = cellreader::readText(footer->TXTPAYMOD);
    b.paid = footer->paid();
    b.user = working(*this).UserName;
    return b;
}

void FRMNKOTO::showBill(const hospital::OpdBill& b)
{
    m_doc->put(QString::number(b.billNo));
    if (b.date.isValid())
        txtdt->setDate(b.date);
    else
        txtdt->setText(QString::fromLatin1(DateBox::Empty));
    TM = b.time;
    txtname->setText(b.name);
    TXTCODE->setText(b.ageSex);
    TXTAD1->setText(b.address1);
    TXTAD2->setText(b.address2);
    Txtad3->setText(b.address3);
    TXTMOB->setText(b.mobile);
    TXTBANK->setText(b.weight);
    TXTCHQDD->setText(b.bloodPressure);
    m_doctor->setText(b.doctor);
    m_loadedDoctor = txtclp->text();
    EntryGrid::Rows rows;
    for (const hospital::OpdLine& l : b.lines)
        rows << QStringList{l.charge, opdQuantityText(l.quantity), numtext::moneyText(l.rate),
                            numtext::moneyText(l.amount), numtext::percentText(l.taxRate)};
    MF2->setRows(rows);
    TOTCAL();
    // Every figure keeps all its decimals (a percent of 33.333), so saving the bill again
    // stores what was stored.
    footer->TXTDISP->setText(numtext::percentText(b.discountPercent));
    wholefigure::money(footer->TXTTXP, b.extra);
    footer->showAccount(b.payMode);
    // The payment is what the bill received, its own and its receipts', to the paisa.
    footer->showStoredPayment(b.paid);
    footer->SUNCAL();
}

void FRMNKOTO::takeNewAccount(const QString& name, const QStringList& address, const QString& gstin)
{
    txtname->setText(name);
    TXTAD1->setText(address.value(0));
    TXTAD2->setText(address.value(1));
    Txtad3->setText(address.value(2));
    TXTAD1->setFocus(Qt::OtherFocusReason);
}

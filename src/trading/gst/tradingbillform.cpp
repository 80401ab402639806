// The trading bill screen: its controls, load, activation and unload, the header and
// footer chain, and the quit question.
#include "trading/gst/tradingbillform.h"

#include "common/firm/appstate.h"
#include "common/form/formworking.h"
#include "common/form/controls.h"
#include "common/document/documentscreen.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "common/form/fieldchain.h"
#include "common/firm/rptsettings.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "db/tx.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/twips.h"
#include "trading/bill_grid.h"
#include "trading/bill_head.h"
#include "trading/bill/bill_store.h"
#include "trading/bill/trading_store.h"
#include "trading/trading_lookup.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// The button is a child of its frame, and Qt keeps one radio button checked among those of a
// parent, so Account/Others and Barcode/Manual are chosen independently. `left` is in twips inside
// the frame.
QRadioButton* option(QGroupBox* frame, const char* name, const QString& caption, double left)
{
    auto* o = new QRadioButton(caption, frame);
    o->setObjectName(QLatin1String(name));
    o->setGeometry(twips::rect(left, 240, 1215, 375));
    return o;
}

} // namespace

// The order matters: wireHeader hands the chain boxes that buildHeader and buildFooter make, so
// the wiring comes after the building. The config is moved into m_config before the body runs, so
// the builders read the member and not the parameter.
TradingBillForm::TradingBillForm(const trading::ScreenKind& kind, Config config)
    : BillScreen(kind, {19000, 11000}), m_config(std::move(config))
{
    buildHeader();
    buildItemGrid();
    buildSundryGrid();
    buildSummary();
    buildFooter();
    wireHeader();
    wireParty();
    wireClassAndPayment();
    // Hooked once the payment list is made: the grid closes it when it takes the focus.
    takesMasterItem([this](const QString& item) { takeItem(item); });
}

void TradingBillForm::buildHeader()
{
    const QFont f = controls::sansSerif(9.75, true);
    billhead::numberRow(this,
                        {{1200, 240, 1200, 300}, {2520, 200, 1335, 372}, {4200, 240, 900, 300}, {5160, 195, 1575, 405},
                         "Label11", {7080, 240, 800, 300}, {7920, 120, 1335, 372}},
                        f, {TXTKOT, txtdt, TXTCODE});
    // The tax class stands between the code and the name, in the order Tab takes them.
    controls::label(this, "Label22", m_config.classCaption, {9960, 160, 1300, 300});
    txtclp = controls::box(this, "txtclp", {11280, 120, 1575, 360}, f);
    cellreader::marksText(txtclp, cellreader::Plain::Choice);
    // Wide enough for the tax classes a year starts with, up to the code frame.
    controls::holdsWhole(txtclp, QStringLiteral("CGST PURCHASE"));
    billhead::partyRows(this,
                        {"Label4_0", {1200, 760, 1200, 300}, {2520, 720, 6855, 372},
                         "Label4_2", {1200, 1190, 1200, 300},
                         {2520, 1150, 6855, 372}, {2520, 1600, 6855, 375}, {2520, 2040, 6855, 375}},
                        f, {txtname, TXTAD1, TXTAD2, Txtad3});
    Frame3 = new QGroupBox(QStringLiteral("SELECT CODE FROM"), this);
    Frame3->setGeometry(twips::rect(13200, 0, 3615, 735));
    Option3 = option(Frame3, "Option3", QStringLiteral("Account"), 360);
    Option4 = option(Frame3, "Option4", QStringLiteral("Others"), 1560);
    Frame2 = new QGroupBox(QStringLiteral("SELECTION TYPE"), this);
    Frame2->setGeometry(twips::rect(13200, 840, 3615, 735));
    Option1 = option(Frame2, "Option1", QStringLiteral("Barcode"), 360);
    Option2 = option(Frame2, "Option2", QStringLiteral("Manual"), 1560);
    // Hidden rather than left out, because loaded checks Option1 whether or not the entry mode is
    // shown.
    Frame2->setVisible(m_config.entryModeShown);
    LBLSTOCK = controls::label(this, "LBLSTOCK", QString(), {9600, 2040, 3000, 300});
    LIST2 = controls::list(this, "LIST2", {11280, 600, 1575, 1230}, QFont(), billhead::ListBack);
    // Made after the name and address boxes, so it lies over them when open: it runs from 1200 to
    // 2940, across the address rows at 1600 and 2040.
    wlist = controls::list(this, "wlist", {2520, 1200, 6855, 1740}, QFont(), billhead::ListBack);
    MF3 = new QTableWidget(6, 4, this);
    MF3->setObjectName(QStringLiteral("MF3"));
    MF3->setGeometry(twips::rect(9600, 720, 5400, 2100));
    MF3->setHorizontalHeaderLabels({QStringLiteral("SL"), QStringLiteral("BILL N0"), QStringLiteral("DATE"), QStringLiteral("PRICE")});
    MF3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MF3->hide();
}

void TradingBillForm::buildSummary()
{
    auto* frame = new QGroupBox(QStringLiteral("TAX SUMMERY"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twips::rect(13400, 5200, 5400, 2400));
    controls::label(frame, "Label3", QStringLiteral("Tax Rate"), {120, 240, 1200, 300});
    controls::label(frame, "Label5", QStringLiteral("Taxable Amount"), {1320, 240, 1500, 300});
    Label6 = controls::label(frame, "Label6", QStringLiteral("CGST"), {2880, 240, 1200, 300});
    Label4_1 = controls::label(frame, "Label4_1", QStringLiteral("SGST"), {4140, 240, 1200, 300});
    // One row of four labels per tax slot, 360 twips apart: slot 0 at 600, slot 1 at 960. The
    // object names count from 1, so slot 1 gives LBLTXP2, LBLTX2_ON, LBLTX2_AMT and, with the
    // digit doubled, LBLTX22_AMT. The frame is 2400 high, which holds five rows (the fifth ends at
    // 2340); a larger TaxSlots needs a taller frame, with the totals below it moved down.
    for (int i = 0; i < trading::TaxSlots; ++i) {
        const double top = 600 + i * 360;
        const QByteArray n = QByteArray::number(i + 1);
        LBLTXP[i] = controls::label(frame, ("LBLTXP" + n).constData(), QString(), {120, top, 1200, 300});
        LBLTX_ON[i] = controls::label(frame, ("LBLTX" + n + "_ON").constData(), QString(), {1320, top, 1500, 300});
        LBLTX_AMT[i] = controls::label(frame, ("LBLTX" + n + "_AMT").constData(), QString(), {2880, top, 1200, 300});
        LBLTXX_AMT[i] = controls::label(frame, ("LBLTX" + n + n + "_AMT").constData(), QString(), {4140, top, 1200, 300});
    }
    // The totals belong to the form and not to the frame, so their positions include the frame's
    // left edge of 13400: 13400 + 120 = 13520, 13400 + 1320 = 14720, and so on. That keeps them
    // under the frame's columns; if the frame moves, these must move with it.
    LBL_TOT_TX_CP = controls::label(this, "LBL_TOT_TX_CP", QString(), {13520, 7700, 1200, 300});
    LBL_TOT_ON_CP = controls::label(this, "LBL_TOT_ON_CP", QString(), {14720, 7700, 1500, 300});
    LBL_TOT_TX_AMT1_CP = controls::label(this, "LBL_TOT_TX_AMT1_CP", QString(), {16280, 7700, 1200, 300});
    LBL_TOT_TX_AMT2_CP = controls::label(this, "LBL_TOT_TX_AMT2_CP", QString(), {17540, 7700, 1200, 300});
    LBLTOT = controls::label(this, "LBLTOT", QString(), {16280, 8060, 2400, 300});
    LBLRATES = controls::label(this, "LBLRATES", QString(), {13520, 8420, 5000, 300});
    const QFont big = controls::sansSerif(12, true);
    LBLSBTOT = controls::label(this, "LBLSBTOT", QStringLiteral("TOTAL"), {10900, 8800, 2000, 400}, big);
    LBLSBNETTOT = controls::label(this, "LBLSBNETTOT", QStringLiteral("TOTAL"), {10900, 9300, 2000, 400}, big);
    controls::label(this, "Label23", QStringLiteral("ROUND OFF"), {13100, 8860, 1500, 300});
    LBLROUND = controls::label(this, "LBLROUND", QString(), {14700, 8800, 2000, 400}, big);
    controls::label(this, "Label24", QStringLiteral("NET AMOUNT"), {13100, 9360, 1500, 300});
    LBLNETAMT = controls::label(this, "LBLNETAMT", QString(), {14700, 9300, 2000, 400}, big);
}

void TradingBillForm::buildFooter()
{
    const QFont f = controls::sansSerif(9.75, true);
    QLabel* partyBill = controls::label(this, "Label10", QStringLiteral("PARTY BILL NO"), {120, 5320, 1350, 300});
    // Made on every kind of bill, even where it is hidden below, because wireHeader puts it in the
    // chain and sets its Enter action without asking the kind.
    TXTCHQDD = controls::box(this, "TXTCHQDD", {1500, 5280, 2175, 375}, f);
    cellreader::marksText(TXTCHQDD, cellreader::Plain::Code);
    // A bill that keeps no party bill number shows no box for it.
    if (!screenKind().store.keepsPartyBill) {
        partyBill->hide();
        TXTCHQDD->hide();
    }
    // The caption starts nearer the edge than the others, so that it shows whole and ends
    // before the box beside it.
    controls::label(this, "Label18", QStringLiteral("PAYMENT MODE"), {45, 5920, 1440, 300});
    TXTPAYMOD = controls::box(this, "TXTPAYMOD", {1500, 5880, 2175, 372}, f);
    cellreader::marksText(TXTPAYMOD, cellreader::Plain::Choice);
    controls::label(this, "Label7", QStringLiteral("PAYMENT "), {120, 6400, 1350, 300});
    TXTPAYMENT = controls::box(this, "TXTPAYMENT", {1500, 6360, 1575, 372}, f);
    controls::label(this, "Label21", QStringLiteral("DUES"), {120, 6880, 1350, 300});
    TXTDUES = controls::box(this, "TXTDUES", {1500, 6840, 1575, 375}, f);
    cellreader::readsNumber(TXTDUES, QStringLiteral("DUES"), cellreader::Typed::Signed);
    for (QLineEdit* amount : {TXTPAYMENT, TXTDUES})
        controls::holdsWhole(amount, QLatin1String(controls::LongestAmount));
    // Opens just under TXTPAYMOD, whose bottom edge is at 6252, and lies over the PAYMENT and DUES
    // boxes, since they are made before it.
    tlist = controls::list(this, "tlist", {1500, 6280, 2175, 1500}, QFont(), billhead::ListBack);
    controls::label(this, "Label8", QStringLiteral("PRESS F7 TO DELETE ITEMS"), {120, 5000, 3000, 250});
    for (QLabel* l : {controls::label(this, "Label12", QStringLiteral("PRESS F7 TO DELETE ITEMS"), {5100, 8400, 3000, 250}),
                      controls::label(this, "Label15", QStringLiteral("Service Charge"), {5100, 8700, 2000, 250})})
        l->setVisible(m_config.servicePanelShown);
    Command5 = controls::button(this, "Command5", QStringLiteral("DELETE"), {120, 7400, 1350, 400}, f);
    CMDRP = controls::button(this, "CMDRP", QStringLiteral("REPRINT"), {1500, 7400, 1350, 400}, f);
}

void TradingBillForm::wireHeader()
{
    FieldChain::Options o;
    o.up = true;
    o.upOnRelease = false;
    o.escape = [this] { escape(); };
    billhead::opensNumberBox(txtdt, TXTKOT);
    billhead::upOpensNumberBox(TXTCODE, TXTKOT);
    // The boxes in the order Enter steps through them, unless an Enter action below takes over.
    // txtname, txtclp and TXTPAYMOD are not members, so a step to one of them has to be spelled
    // out.
    m_chain = new FieldChain(this, {txtdt, TXTCODE, TXTAD1, TXTAD2, Txtad3, TXTCHQDD, TXTPAYMENT, TXTDUES}, o);
    m_chain->setEnterAction(TXTCODE, [this] { codeEnter(); });
    m_chain->setEnterAction(Txtad3, [this] { toGrid(); });
    // Without this action the next member after the party bill number would be TXTPAYMENT, and the
    // payment mode would be skipped.
    m_chain->setEnterAction(TXTCHQDD, [this] { TXTPAYMOD->setFocus(Qt::TabFocusReason); });
    m_chain->setEnterAction(TXTPAYMENT, [this] { paymentEnter(); });
    // An empty action: Enter on the last box leads nowhere.
    m_chain->setEnterAction(TXTDUES, [] {});
    for (QWidget* w : std::initializer_list<QWidget*>{TXTAD1, TXTAD2, Txtad3, TXTCHQDD})
        m_chain->setUpTarget(w, nullptr);
    // The member before TXTPAYMENT in the chain is TXTCHQDD, so going up to the payment mode needs
    // its target named here; the configuration decides whether there is one.
    m_chain->setUpTarget(TXTPAYMENT, m_config.paymentUpToAccount ? TXTPAYMOD : nullptr);
    m_chain->setUpTarget(TXTDUES, TXTPAYMENT);
    wireDocument();
    // REPRINT prints a stored bill: an empty screen, or a bill not saved yet, is no
    // bill to print again.
    connect(CMDRP, &QPushButton::clicked, this, [this] { reprint(); });
}

// Puts the screen in its starting state: barcode entry, codes from the accounts, MF3 and LIST2
// closed. m_gridReady is cleared here and in Form_Unload, so a value left by an earlier use cannot
// carry into the next.
void TradingBillForm::loaded()
{
    MF3->hide();
    Option1->setChecked(true);
    Option3->setChecked(true);
    m_gridReady = 0;
    LIST2->hide();
}

// SUNDLIST is closed here by name, after the lists the base closes, so that hiding the lists
// leaves this one shut too.
void TradingBillForm::hideLists()
{
    BillScreen::hideLists();
    SUNDLIST->hide();
}

// Closes only SUNDLIST and answers true just when it was open, so the caller can tell a list
// closed from nothing done.
bool TradingBillForm::hideOwnList()
{
    if (!SUNDLIST->isVisible())
        return false;
    SUNDLIST->hide();
    return true;
}

void TradingBillForm::fillLists()
{
    // Only exactly "Y" or "y" counts as yes; an empty setting, "YES" or a letter with a space
    // beside it counts as no.
    const QString codes = app().Rpt.PD_CODE_V_YN;
    // The GST bills' parties are the accounts outside "Income(Revenue)".
    const auto lists = m_head->fillLists(codes == QLatin1String("Y") || codes == QLatin1String("y"),
                                         trading::PartyAccounts::OutsideRevenue);
    if (!lists)
        return;
    controls::refill(LIST2, lists->taxClasses);
    controls::refill(SUNDLIST, lists->sundries);
}

// A new bill's screen: the tax class and the payment group carry over.
void TradingBillForm::clearScreen()
{
    // The whole bill is replaced, which also drops its tax class, so the class is put back from
    // m_taxType straight after. The other order would lose it.
    m_bill = trading::TradingBill{};
    m_bill.taxClass = m_taxType;
    BillScreen::clearScreen();
    m_sundrySearch->reset();
    m_class->setOpened(0);
    MF6->clearRows();
}

// No hand-over names a bill here: the number is the next of the year's line table.
Result<qint64> TradingBillForm::nextNumber(db::Tx& tx)
{
    return trading::nextTradingNumber(tx, screenKind().store, working(*this).YearCode);
}

void TradingBillForm::newBillShown()
{
    // recompute runs first: the word TOTAL then replaces whatever it left in the two labels, so a
    // new bill does not open with figures there.
    recompute();
    for (QLabel* l : {LBLSBTOT, LBLSBNETTOT})
        l->setText(QStringLiteral("TOTAL"));
}

void TradingBillForm::activated() { setBackColor(m_config.back); }

void TradingBillForm::Form_Shown()
{
    BillScreen::Form_Shown();
    m_word = handOver().caller;
}

void TradingBillForm::Form_Unload()
{
    BillScreen::Form_Unload();
    m_gridReady = 0;
}

void TradingBillForm::toGrid()
{
    MF2->setFocus(Qt::TabFocusReason);
    // Grid columns count one lower than the cell indexes of ItemRow, hence the - 1: a cell index
    // of 2 would be column 1. The row is always the first, whatever lines the bill already holds.
    MF2->moveTo(0, trading::Description - 1);
}

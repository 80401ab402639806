// The GST body: its boxes and the shared ones in the GST places, its first state and
// activation, the header and footer chain, and a new bill's reset.
#include "trading/gst/gst_body.h"
#include "platform/forms/wholefigure.h"
#include "trading/trading_bill_screen.h"

#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "common/form/keys/fieldchain.h"
#include "common/firm/rptsettings.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/twips.h"
#include "trading/bill_grid.h"
#include "trading/bill_head.h"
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

// The frame is the button's parent, so `left` counts in twips from the frame's edge. Qt lets one
// radio button per parent be checked, which keeps the pair in Frame2 independent of the pair in
// Frame3.
QRadioButton* option(QGroupBox* frame, const char* name, const QString& caption, double left)
{
    auto* o = new QRadioButton(caption, frame);
    o->setObjectName(QLatin1String(name));
    o->setGeometry(twips::rect(left, 240, 1215, 375));
    return o;
}

} // namespace

// The order matters: the build steps create the boxes, placeReturn() moves what they made, and the
// wiring uses the pointers they filled. A wire step run earlier would read pointers not yet set.
GstBody::GstBody(BillScreen& screen, Config config) : BillBody(screen), m_config(std::move(config))
{
    buildHeader();
    buildItemGrid();
    buildSundryGrid();
    buildSummary();
    buildFooter();
    if (m_config.returnPlaces)
        placeReturn();
    wireHeader();
    wireParty();
    wireClassAndPayment();
}

MakeBody GstBody::of(Config config)
{
    // The function returned owns its copy of the settings, so it can be called after of() has
    // ended. Each call makes a new body with a further copy, and bodies share no settings.
    return [config = std::move(config)](BillScreen& screen) { return new GstBody(screen, config); };
}

// Places are in twips as left, top, width, height. Qt takes the default Tab order and the stacking
// of overlapping boxes from the order of creation, so moving a call here can change both.
void GstBody::buildHeader()
{
    const QFont f = controls::sansSerif(9.75, true);
    billhead::numberRow(&m_screen,
                        {{1200, 240, 1200, 300}, {2520, 200, 1335, 372}, {4200, 240, 900, 300}, {5160, 195, 1575, 405},
                         "Label11", {7080, 240, 800, 300}, {7920, 120, 1335, 372}},
                        f, {m_screen.TXTKOT, m_screen.txtdt, m_screen.TXTCODE});
    // The tax class stands between the code and the name, in the order Tab takes them.
    controls::label(&m_screen, "Label22", m_config.classCaption, {9960, 160, 1300, 300});
    txtclp = controls::box(&m_screen, "txtclp", {11280, 120, 1575, 360}, f);
    cellreader::marksText(txtclp, cellreader::Plain::Choice);
    // Wide enough for the tax classes a year starts with, up to the code frame.
    controls::holdsWhole(txtclp, QStringLiteral("CGST PURCHASE"));
    billhead::partyRows(&m_screen,
                        {"Label4_0", {1200, 760, 1200, 300}, {2520, 720, 6855, 372},
                         "Label4_2", {1200, 1190, 1200, 300},
                         {2520, 1150, 6855, 372}, {2520, 1600, 6855, 375}, {2520, 2040, 6855, 375}},
                        f, {m_screen.txtname, m_screen.TXTAD1, m_screen.TXTAD2, m_screen.Txtad3});
    Frame3 = new QGroupBox(QStringLiteral("SELECT CODE FROM"), &m_screen);
    Frame3->setGeometry(twips::rect(13200, 0, 3615, 735));
    Option3 = option(Frame3, "Option3", QStringLiteral("Account"), 360);
    Option4 = option(Frame3, "Option4", QStringLiteral("Others"), 1560);
    Frame2 = new QGroupBox(QStringLiteral("SELECTION TYPE"), &m_screen);
    Frame2->setGeometry(twips::rect(13200, 840, 3615, 735));
    Option1 = option(Frame2, "Option1", QStringLiteral("Barcode"), 360);
    Option2 = option(Frame2, "Option2", QStringLiteral("Manual"), 1560);
    // Hiding the frame leaves its buttons working: loaded() checks Option1, so "Barcode" is in
    // force though it can't be seen or changed.
    Frame2->setVisible(m_config.entryModeShown);
    LBLSTOCK = controls::label(&m_screen, "LBLSTOCK", QString(), {9600, 2040, 3000, 300});
    LIST2 = controls::list(&m_screen, "LIST2", {11280, 600, 1575, 1230}, QFont(), billhead::ListBack);
    // Lies over the address boxes (1200 to 2940 down, where they start at 1150, 1600 and 2040). It
    // must be created after them, since a later sibling is drawn on top.
    m_screen.wlist = controls::list(&m_screen, "wlist", {2520, 1200, 6855, 1740}, QFont(), billhead::ListBack);
    // Starts hidden because in this place it would cover the tax class list and the stock label.
    MF3 = new QTableWidget(6, 4, &m_screen);
    MF3->setObjectName(QStringLiteral("MF3"));
    MF3->setGeometry(twips::rect(9600, 720, 5400, 2100));
    MF3->setHorizontalHeaderLabels({QStringLiteral("SL"), QStringLiteral("BILL N0"), QStringLiteral("DATE"), QStringLiteral("PRICE")});
    MF3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MF3->hide();
}

// Makes the labels empty; the figures are written later by recompute(). The summary has one row
// for each tax slot and a totals row below the frame.
void GstBody::buildSummary()
{
    auto* frame = new QGroupBox(QStringLiteral("TAX SUMMERY"), &m_screen);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twips::rect(13400, 5200, 5400, 2400));
    controls::label(frame, "Label3", QStringLiteral("Tax Rate"), {120, 240, 1200, 300});
    controls::label(frame, "Label5", QStringLiteral("Taxable Amount"), {1320, 240, 1500, 300});
    Label6 = controls::label(frame, "Label6", QStringLiteral("CGST"), {2880, 240, 1200, 300});
    Label4_1 = controls::label(frame, "Label4_1", QStringLiteral("SGST"), {4140, 240, 1200, 300});
    for (int i = 0; i < trading::TaxSlots; ++i) {
        // Rows are 360 twips apart below the headings: slot 0 stands at 600, slot 1 at 960. The
        // names count from 1, so slot 0 gives LBLTXP1, LBLTX1_ON, LBLTX1_AMT and LBLTX11_AMT.
        const double top = 600 + i * 360;
        const QByteArray n = QByteArray::number(i + 1);
        LBLTXP[i] = controls::label(frame, ("LBLTXP" + n).constData(), QString(), {120, top, 1200, 300});
        // The joined name is a temporary that lives to the end of this statement. constData() may
        // be used within the call, but the pointer must not be kept for a later line.
        LBLTX_ON[i] = controls::label(frame, ("LBLTX" + n + "_ON").constData(), QString(), {1320, top, 1500, 300});
        LBLTX_AMT[i] = controls::label(frame, ("LBLTX" + n + "_AMT").constData(), QString(), {2880, top, 1200, 300});
        LBLTXX_AMT[i] = controls::label(frame, ("LBLTX" + n + n + "_AMT").constData(), QString(), {4140, top, 1200, 300});
    }
    // The totals belong to the screen, not to the frame, so they don't move with it. Their lefts
    // are the frame's left plus the column's: 13400 + 120 = 13520, 13400 + 1320 = 14720, and so
    // on. Moving the frame means moving these four as well.
    LBL_TOT_TX_CP = controls::label(&m_screen, "LBL_TOT_TX_CP", QString(), {13520, 7700, 1200, 300});
    LBL_TOT_ON_CP = controls::label(&m_screen, "LBL_TOT_ON_CP", QString(), {14720, 7700, 1500, 300});
    LBL_TOT_TX_AMT1_CP = controls::label(&m_screen, "LBL_TOT_TX_AMT1_CP", QString(), {16280, 7700, 1200, 300});
    LBL_TOT_TX_AMT2_CP = controls::label(&m_screen, "LBL_TOT_TX_AMT2_CP", QString(), {17540, 7700, 1200, 300});
    LBLTOT = controls::label(&m_screen, "LBLTOT", QString(), {16280, 8060, 2400, 300});
    LBLRATES = controls::label(&m_screen, "LBLRATES", QString(), {13520, 8420, 5000, 300});
    const QFont big = controls::sansSerif(12, true);
    LBLSBTOT = controls::label(&m_screen, "LBLSBTOT", QStringLiteral("TOTAL"), {10900, 8800, 2000, 400}, big);
    LBLSBNETTOT = controls::label(&m_screen, "LBLSBNETTOT", QStringLiteral("TOTAL"), {10900, 9300, 2000, 400}, big);
    controls::label(&m_screen, "Label23", QStringLiteral("ROUND OFF"), {13100, 8860, 1500, 300});
    m_screen.LBLROUND = controls::label(&m_screen, "LBLROUND", QString(), {14700, 8800, 2000, 400}, big);
    controls::label(&m_screen, "Label24", QStringLiteral("NET AMOUNT"), {13100, 9360, 1500, 300});
    m_screen.LBLNETAMT = controls::label(&m_screen, "LBLNETAMT", QString(), {14700, 9300, 2000, 400}, big);
}

// Boxes every bill screen has are stored in the screen's own pointers, the GST ones in the body's.
// The screen can use its pointers only after this has run.
void GstBody::buildFooter()
{
    const QFont f = controls::sansSerif(9.75, true);
    QLabel* partyBill = controls::label(&m_screen, "Label10", QStringLiteral("PARTY BILL NO"), {120, 5320, 1350, 300});
    m_screen.TXTCHQDD = controls::box(&m_screen, "TXTCHQDD", {1500, 5280, 2175, 375}, f);
    cellreader::marksText(m_screen.TXTCHQDD, cellreader::Plain::Code);
    // A bill that keeps no party bill number shows no box for it.
    if (!m_screen.screenKind().store.keepsPartyBill) {
        // Hidden, not left out: wireHeader() puts this box in the key chain and gives it an Enter
        // action, so the pointer must be valid on every kind of bill.
        partyBill->hide();
        m_screen.TXTCHQDD->hide();
    }
    // The caption starts nearer the edge than the others, so that it shows whole and ends
    // before the box beside it.
    controls::label(&m_screen, "Label18", QStringLiteral("PAYMENT MODE"), {45, 5920, 1440, 300});
    m_screen.TXTPAYMOD = controls::box(&m_screen, "TXTPAYMOD", {1500, 5880, 2175, 372}, f);
    cellreader::marksText(m_screen.TXTPAYMOD, cellreader::Plain::Choice);
    controls::label(&m_screen, "Label7", QStringLiteral("PAYMENT "), {120, 6400, 1350, 300});
    m_screen.TXTPAYMENT = controls::box(&m_screen, "TXTPAYMENT", {1500, 6360, 1575, 372}, f);
    controls::label(&m_screen, "Label21", QStringLiteral("DUES"), {120, 6880, 1350, 300});
    m_screen.TXTDUES = controls::box(&m_screen, "TXTDUES", {1500, 6840, 1575, 375}, f);
    cellreader::readsNumber(m_screen.TXTDUES, QStringLiteral("DUES"), cellreader::Typed::Signed);
    for (QLineEdit* amount : {m_screen.TXTPAYMENT, m_screen.TXTDUES}) {
        controls::holdsWhole(amount, QLatin1String(controls::LongestAmount));
        wholefigure::marksMoney(amount);
    }
    // Opens just below the payment mode box, which ends at 5880 + 372 = 6252, and lies over the
    // payment and dues boxes. It is therefore created after them.
    m_screen.tlist = controls::list(&m_screen, "tlist", {1500, 6280, 2175, 1500}, QFont(), billhead::ListBack);
    controls::label(&m_screen, "Label8", QStringLiteral("PRESS F7 TO DELETE ITEMS"), {120, 5000, 3000, 250});
    // F2 goes on from either grid, its list open too; so does Enter on a line left empty.
    controls::label(&m_screen, "LabelF2", QStringLiteral("PRESS F2 TO GO ON"), {3200, 5000, 1850, 250});
    controls::label(&m_screen, "LabelF2S", QStringLiteral("PRESS F2 TO GO ON"), {8400, 8400, 1850, 250});
    for (QLabel* l : {controls::label(&m_screen, "Label12", QStringLiteral("PRESS F7 TO DELETE ITEMS"), {5100, 8400, 3000, 250}),
                      controls::label(&m_screen, "Label15", QStringLiteral("Service Charge"), {5100, 8700, 2000, 250})})
        l->setVisible(m_config.servicePanelShown);
    Command5 = controls::button(&m_screen, "Command5", QStringLiteral("DELETE"), {120, 7400, 1350, 400}, f);
    m_screen.CMDRP = controls::button(&m_screen, "CMDRP", QStringLiteral("REPRINT"), {1500, 7400, 1350, 400}, f);
}

// Sets what Enter, Up and Esc do in the header and footer boxes. The list gives the usual order,
// and the Enter actions set below replace the plain step to the next box.
void GstBody::wireHeader()
{
    FieldChain::Options o;
    o.up = true;
    o.upOnRelease = false;
    o.escape = [this] { m_screen.escape(); };
    m_screen.numberBoxKeys();
    const BillScreen& s = m_screen;
    m_chain = new FieldChain(&m_screen,
                             {s.txtdt, s.TXTCODE, s.TXTAD1, s.TXTAD2, s.Txtad3, s.TXTCHQDD, s.TXTPAYMENT, s.TXTDUES},
                             o);
    m_chain->setEnterAction(m_screen.TXTCODE, [this] { codeEnter(); });
    // The next box in the list is TXTCHQDD, in the footer. Without this action Enter on the last
    // address line would pass over the items.
    m_chain->setEnterAction(m_screen.Txtad3, [this] { toGrid(); });
    // TXTPAYMOD is not in the chain, so the way to it has to be given here.
    m_chain->setEnterAction(m_screen.TXTCHQDD, [this] { m_screen.TXTPAYMOD->setFocus(Qt::TabFocusReason); });
    m_chain->setEnterAction(m_screen.TXTPAYMENT, [this] { m_screen.paymentEnter(); });
    // An empty action keeps Enter in the dues box, the last of the chain.
    m_chain->setEnterAction(m_screen.TXTDUES, [] {});
    // A null target means Up does nothing, so these boxes are not left upwards.
    for (QWidget* w : std::initializer_list<QWidget*>{s.TXTAD1, s.TXTAD2, s.Txtad3, s.TXTCHQDD})
        m_chain->setUpTarget(w, nullptr);
    m_chain->setUpTarget(m_screen.TXTPAYMENT, m_config.paymentUpToAccount ? m_screen.TXTPAYMOD : nullptr);
    m_chain->setUpTarget(m_screen.TXTDUES, m_screen.TXTPAYMENT);
    // flow() is asked for at the click, not now. With `this` as context, Qt drops the connection
    // when the body is destroyed.
    connect(Command5, &QPushButton::clicked, this, [this] { m_screen.flow().remove(); });
}

// Checking one button of a frame unchecks the other, so whatever was chosen before, the screen
// starts on "Barcode" and "Account".
void GstBody::loaded()
{
    MF3->hide();
    Option1->setChecked(true);
    Option3->setChecked(true);
    m_gridReady = 0;
    LIST2->hide();
}

void GstBody::hideLists() { SUNDLIST->hide(); }

// Returns true only if it closed the list, so the caller can tell whether there was anything to
// close.
bool GstBody::hideOpenList()
{
    if (!SUNDLIST->isVisible())
        return false;
    SUNDLIST->hide();
    return true;
}

void GstBody::fillLists()
{
    // Read again at each filling, so a changed setting counts from the next one. Any value but "Y"
    // or "y" counts as no.
    const QString codes = app().Rpt.PD_CODE_V_YN;
    // The GST bills' parties are the accounts outside "Income(Revenue)".
    const auto lists = m_screen.head().fillLists(codes == QLatin1String("Y") || codes == QLatin1String("y"),
                                         trading::PartyAccounts::OutsideRevenue);
    // With no lists to show, both boxes keep the entries they had.
    if (!lists)
        return;
    controls::refill(LIST2, lists->taxClasses);
    controls::refill(SUNDLIST, lists->sundries);
}

// A new bill starts afresh: no tax class of the bill before is proposed on it (an
// other-state supplier's bill would be saved under it unless typed over).
void GstBody::clear()
{
    // The fresh bill comes first, because the tax class set further down is written into it and
    // would otherwise be wiped.
    m_bill = trading::TradingBill{};
    m_duesShown = false;
    m_sundrySearch->reset();
    m_class->reset();
    showClass(QString());
    // Stands after showClass() so that the bill takes the tax class as it is after the reset, not
    // that of the bill before.
    m_bill.taxClass = m_taxType;
    MF6->clearRows();
}

void GstBody::shownNew()
{
    // Must run before the captions are set: it writes the totals into the same labels and would
    // replace the word.
    recompute();
    // A new bill shows the totals' caption until its first line.
    for (QLabel* l : {LBLSBTOT, LBLSBNETTOT})
        wholefigure::caption(l, QStringLiteral("TOTAL"));
}

void GstBody::activated() { m_screen.setBackColor(m_config.back); }

void GstBody::shown(const HandOver& h) { m_word = h.caller; }

void GstBody::unloaded() { m_gridReady = 0; }

// Runs once, from the constructor, and only moves and resizes what the build steps made. Boxes it
// doesn't mention, such as the round-off and net amount, keep their first places.
void GstBody::placeReturn()
{
    const auto place = [](QWidget* w, double left, double top, double width, double height) {
        w->setGeometry(twips::rect(left, top, width, height));
    };
    // The item grid keeps inside the window's 19000 twips.
    place(m_screen.MF2, 840, 2400, 17900, 2775);
    // Labels without a member are found by object name. If a name is changed where the label is
    // built, the search gives null and the label silently stays in its first place.
    if (auto* hint = m_screen.findChild<QLabel*>(QStringLiteral("Label8")))
        place(hint, 10200, 1920, 3255, 375);
    if (auto* hint = m_screen.findChild<QLabel*>(QStringLiteral("LabelF2")))
        place(hint, 13560, 1920, 2400, 375);
    // The sundries stand clear of the summary's four columns at their left.
    place(MF6, 5640, 5640, 8895, 2775);
    if (auto* hint = m_screen.findChild<QLabel*>(QStringLiteral("LabelF2S")))
        place(hint, 7000, 5280, 2400, 300);
    place(SUNDLIST, 5700, 6240, 1575, 780);
    place(MF3, 5760, 8400, 5175, 2055);
    place(LBLSTOCK, 4920, 5230, 1935, 375);
    place(LBLSBTOT, 10900, 5280, 2000, 400);
    place(LBLSBNETTOT, 10900, 8520, 2000, 400);
    // The frame's right edge is 120 + 5400 = 5520, short of the sundry grid's left at 5640.
    if (auto* summary = m_screen.findChild<QGroupBox*>(QStringLiteral("Frame1")))
        place(summary, 120, 7800, 5400, 2400);
    // The totals row starts where the frame ends, at 7800 + 2400 = 10200. The lefts again add the
    // frame's to the column's: 120 + 120 = 240, 120 + 1320 = 1440, 120 + 2880 = 3000, 120 + 4140 =
    // 4260.
    place(LBL_TOT_TX_CP, 240, 10200, 1200, 300);
    place(LBL_TOT_ON_CP, 1440, 10200, 1500, 300);
    place(LBL_TOT_TX_AMT1_CP, 3000, 10200, 1200, 300);
    place(LBL_TOT_TX_AMT2_CP, 4260, 10200, 1200, 300);
    place(LBLTOT, 5640, 10200, 2400, 300);
    place(LBLRATES, 5640, 9840, 5000, 300);
    place(m_screen.CMDRP, 11280, 9720, 1455, 372);
    place(Command5, 12960, 9720, 1100, 372);
}

void GstBody::toGrid()
{
    m_screen.MF2->setFocus(Qt::TabFocusReason);
    // The grid counts rows and columns from 0 and the column constant from 1, hence the minus one.
    // The cursor goes to the first line even when the bill already has lines.
    m_screen.MF2->moveTo(0, trading::Description - 1);
}

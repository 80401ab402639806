// The counter sale screen: controls, load, the number box and its hand-over, header
// and footer, save, delete and print. The grid and item entry are in fmsale_grid.cpp.
#include "trading/counter/fmsale.h"

#include "common/billfoot/amountwords.h"
#include "common/firm/appstate.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "common/grid/picklist.h"
#include "core/numtext.h"
#include "trading/counter/counter_screen.h"
#include "trading/counter/kot_store.h"
#include "trading/counter/older_return_store.h"
#include "db/database.h"
#include "db/sql.h"
#include "db/tx.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/report/preview.h"

#include <QFontMetrics>
#include <QShortcut>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTime>
#include <utility>

using namespace trading::counter;

namespace {

using counterscreen::DateForm;
using counterscreen::dateOf;

// Ends a note of open orders cut short: the key that shows it whole.
const QString WholeNoteKey = QStringLiteral(" F4: ALL");

} // namespace

fmsale::fmsale()
    : CounterForm(QStringLiteral("fmsale"), {.totals = [this] { TOTCAL(); },
                                             .reprint = [this] { return reprintShown(); },
                                             .next = [this] { nextDocument(); },
                                             .reprintClears = false})
{
    setWindowTitle(QStringLiteral("SALE ENTRY SYSTEM"));
    setTwipsSize(11000, 9000);
    build();
    wireGrid();
    m_afterDate = TXTTBL;
    wireNumberAndDate<CounterBill>(documentHooks());
    // A walk-in sale names no party: Enter on the empty box goes on at once.
    wirePartyAndFooter([this] { takeParty(); }, PickList::EmptyEnter::GoesOn);
    wireTable();
    // F4 shows the whole note of the table's open orders, which its place may cut short.
    auto* wholeNote = new QShortcut(QKeySequence(Qt::Key_F4), this);
    wholeNote->setContext(Qt::WidgetWithChildrenShortcut);
    connect(wholeNote, &QShortcut::activated, this, [this] {
        if (!lblorders->toolTip().isEmpty())
            MessageBox::show(lblorders->toolTip(), MessageBox::OkOnly, MessageBox::Information);
    });
}

DocumentScreen<CounterBill>::Hooks fmsale::documentHooks()
{
    DocumentScreen<CounterBill>::Hooks h;
    h.what = QStringLiteral("BILL");
    // Leaving the number box loads as Enter does.
    h.leavingNumber = DocumentFlow::LeavingNumber::Loads;
    h.load = [this](qint64 number) { return load(number); };
    // A number past the next one is asked about first: a slip of the keys does not move
    // the series on in silence.
    h.nextNumber = [] { return nextNumber(db::data()); };
    h.storedMark = [](qint64 number) { return docguard::storedMark(db::data(), counterGuardKind(), number); };
    h.unsaved = [this] { return unsavedLines(); };
    // The load asks about typed lines and a loaded bill's changed boxes: a table or a
    // party typed for a new bill not begun goes without a question, as the question
    // names lines.
    h.linesUnsaved = [this] { return linesTyped() || (m_screen->shown().isLoaded() && unsavedLines()); };
    h.clear = [this] { CLEAR_FIELDS(); };
    h.gather = [this] {
        // The table by the check its Enter makes: anything else would bill the orders
        // of no table.
        if (!tableTaken())
            return Result<CounterBill>(DocumentFlow::refusalSaid());
        Result<CounterBill> bill = readForSave([this] { return onScreen(); });
        if (!bill)
            return bill;
        if (!ordersLeftOpenTaken(*bill))
            return Result<CounterBill>(DocumentFlow::refusalSaid());
        bill->time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
        return bill;
    };
    h.save = [](db::Tx& tx, const CounterBill& bill, billnumber::LoadedFrom from) {
        return saveCounterBill(tx, bill, from);
    };
    h.saved = [this](qint64 number, const CounterBill& bill) {
        CounterBill saved = bill;
        saved.number = number;
        printedAndNext(true, [this, saved] { return PRT(saved); });
    };
    h.texts.deleteQuestion = QStringLiteral("ARE YOU SURE TO DELETE BILL NO. %1");
    h.texts.deleteLead = QStringLiteral("ARE YOU SURE TO DELETE");
    h.texts.deleted = QStringLiteral("BILL NO. %1 HASBEEN DELETED SUCCESSFULLY");
    h.deleteNamed = [](qint64 number) {
        const QString what = QStringLiteral("COUNTER BILL");
        return deletewords::stored(loadCounterBill(db::data(), number), what, number, [&](const CounterBill& bill) {
            return deletewords::document(what, number, bill.party, bill.figures().footer.net);
        });
    };
    h.remove = [this](db::Tx& tx, qint64 number) { return deleteCounterBill(tx, number, working(*this).YearCode); };
    // The deleted bill goes from the screen, which is ready for the next bill; its
    // kitchen orders are open again and its table is offered again.
    h.removed = [this] {
        nextDocument();
        txtdt->setFocus(Qt::OtherFocusReason);
    };
    return h;
}

void fmsale::build()
{
    const QFont bold = controls::sansSerif(9.75, true);
    controls::label(this, "Label1", QStringLiteral("BILL NO"), {120, 240, 1000, 255}, bold);
    TXTKOT = controls::box(this, "TXTKOT", {1200, 180, 1200, 375}, bold);
    cellreader::marksText(TXTKOT, cellreader::Plain::Code);
    controls::label(this, "Label2", QStringLiteral("Date"), {2640, 240, 700, 255}, bold);
    txtdt = controls::box(this, "txtdt", {3360, 180, 1500, 375}, bold);
    cellreader::marksText(txtdt, cellreader::Plain::Date);
    // The table box is shown: a bill takes a table's kitchen orders only through it.
    controls::label(this, "Label3", QStringLiteral("TABLE NO"), {5100, 240, 1100, 255}, bold);
    // Wide enough for a table's name ("TABLE 12") as the ward master shows it.
    TXTTBL = controls::box(this, "TXTTBL", {6240, 180, 1600, 375}, bold);
    cellreader::marksText(TXTTBL, cellreader::Plain::Code);
    tlist = controls::list(this, "tlist", {6240, 600, 1600, 1500}, bold, QColor(255, 192, 255));
    tlist->hide();
    // What the table taken has on order, so the clerk bills what the kitchen served.
    lblorders = controls::label(this, "lblorders", QString(), {7960, 120, 2940, 480}, controls::sansSerif(8.25, true));
    lblorders->setWordWrap(false);
    lblorders->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160)"));
    controls::label(this, "Label4", QStringLiteral("Party"), {120, 720, 1000, 255}, bold);
    txtname = controls::box(this, "txtname", {1560, 660, 5535, 375}, bold);
    cellreader::marksText(txtname, cellreader::Plain::Choice);
    wlist = controls::list(this, "wlist", {1560, 1080, 5535, 1740}, bold, QColor(255, 192, 255));
    wlist->hide();
    lblparty = controls::label(this, "lblparty", QString(), {7200, 620, 3700, 480}, controls::sansSerif(8.25, true));
    lblparty->setWordWrap(true);
    lblparty->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0)"));
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Option1 = new QRadioButton(QStringLiteral("Barcode"), Frame2);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Manual"), Frame2);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setChecked(true);
    Frame2->hide();
    // ROUND OFF on the total's row, so TOTAL less the discount plus the VAT and the
    // round-off reads as the NET AMOUNT below, as the roll prints it.
    controls::label(this, "Label8", QStringLiteral("ROUND OFF"), {3240, 7060, 1500, 255}, bold);
    LBLRNDAMT = controls::label(this, "LBLRNDAMT", QString(), {4800, 7060, 1400, 300}, bold);
    controls::label(this, "Label5", QStringLiteral("TOTAL"), {7200, 7060, 1300, 255}, bold);
    // The total and the net hold a figure of a thousand crore whole in their own font.
    lbltot = controls::label(this, "lbltot", QString(), {8640, 7060, 2260, 300}, bold);
    controls::label(this, "Label6", QStringLiteral("Disc %"), {120, 7560, 800, 255}, bold);
    TXTDISP = controls::box(this, "TXTDISP", {960, 7500, 612, 405}, bold);
    LBLDISAMT = controls::label(this, "LBLDISAMT", QString(), {1680, 7560, 1400, 300}, bold);
    controls::label(this, "Label7", QStringLiteral("VAT %"), {3240, 7560, 800, 255}, bold);
    TXTTXP = controls::box(this, "TXTTXP", {4080, 7500, 612, 405}, bold);
    LBLSVAMT = controls::label(this, "LBLSVAMT", QString(), {4800, 7560, 1750, 300}, bold);
    controls::label(this, "Label9", QStringLiteral("NET AMOUNT"), {6600, 7560, 1500, 255}, bold);
    LBLNETAMT = controls::label(this, "LBLNETAMT", QString(), {8640, 7560, 2260, 300}, bold);
    Command2 = controls::button(this, "Command2", QStringLiteral("REPRINT"), {120, 8100, 1000, 372});
    Command4 = controls::button(this, "Command4", QStringLiteral("EXIT"), {1200, 8100, 1000, 372});
    Command5 = controls::button(this, "Command5", QStringLiteral("DELETE"), {2280, 8100, 1000, 372});
    counterscreen::savesAtVatNote(this, {3600, 8160, 4200, 255});
    for (QLineEdit* box : {TXTKOT, txtdt, TXTTBL, txtname, TXTDISP, TXTTXP})
        events::focusColours(box);
    setTabOrder(txtdt, TXTTBL);
    setTabOrder(TXTTBL, txtname);
}

void fmsale::Form_Load()
{
    fillLists();
    CLEAR_FIELDS();
    BILLGEON();
    TXTKOT->setFocus(Qt::OtherFocusReason);
}

// A bill handed over with the opening is read once, whenever the screen comes forward.
// Every activation puts the window back at its place and size, then takes a hand-over.
void fmsale::Form_Activate()
{
    setTwipsGeometry(1, 1, 11000, 9000);
    takeHandOver();
}

void fmsale::takeHandOver()
{
    const qint64 handed = std::exchange(m_handed, 0);
    if (handed <= 0)
        return;
    if (m_screen->shown().names(QString::number(handed)))
        return;
    // A number typed into the box starts a new bill; one handed over names a stored bill.
    const auto stored = loadCounterBill(db::data(), handed);
    if (stored && !stored->has_value()) {
        MessageBox::show(QStringLiteral("NO BILL IS STORED UNDER NO. %1").arg(handed));
        return;
    }
    m_screen->loadNumber(handed);
}

void fmsale::fillLists()
{
    QSqlDatabase d = db::data();
    const int year = working(*this).YearCode;
    // The parties only: the debtors and the cash accounts, not an item's income account
    // or a ledger's own account.
    wlist->clear();
    wlist->addItems(trading::older::partyNames(d, year));
    List1->clear();
    List1->addItems(db::selectTexts(d, db::TableRef::year(year, QStringLiteral("SCHEEM")), QStringLiteral("SG_NAME"))
                        .valueOr({}));
    TBLREF();
    readVatPct();
}

// The tables with open kitchen orders, by the names the ward master shows (as the
// kitchen order lists them), read afresh each time the table box offers them: an order
// saved while this screen is open is billed too.
void fmsale::TBLREF()
{
    const QString shown = tlist->currentItem() ? tlist->currentItem()->text() : QString();
    tlist->clear();
    m_openTables.clear();
    const auto open = db::select(db::data(), db::TableRef::fixed(QStringLiteral("TBL")), {{QStringLiteral("TBL_NO")},
                                 {db::eq(QStringLiteral("BNR"), 1)}, {QStringLiteral("TBL_NO")}});
    for (const QSqlRecord& r : open.valueOr({})) {
        const qint64 number = r.value(0).toLongLong();
        m_openTables << number;
        tlist->addItem(trading::kot::tableName(db::data(), number).valueOr(QString::number(number)));
    }
    if (const QList<QListWidgetItem*> again = tlist->findItems(shown, Qt::MatchExactly); !again.isEmpty())
        tlist->setCurrentItem(again.first());
}

void fmsale::CLEAR_FIELDS()
{
    MF2->setEnabled(true);
    MF2->clearRows();
    m_party->reset();
    m_items->reset();
    TXTTBL->clear();
    tlist->hide();
    lblorders->clear();
    lblorders->setToolTip(QString());
    lblparty->clear();
    clearFooter();
    m_shownLines.clear();
    m_shownTable.clear();
    m_shownRows = MF2->rows();
    m_shownBoxes = boxTexts();
}

QStringList fmsale::boxTexts() const
{
    // A percent box counts by its text, an empty one as the "0" the footer writes there.
    const auto percent = [](const QLineEdit* box) {
        return box->text().trimmed().isEmpty() ? QStringLiteral("0") : box->text().trimmed();
    };
    return {TXTTBL->text().trimmed(), txtname->text().trimmed(), percent(TXTDISP), percent(TXTTXP)};
}

void fmsale::nextDocument()
{
    CLEAR_FIELDS();
    TBLREF();
    BILLGEON();
}

void fmsale::BILLGEON()
{
    m_screen->showNew(nextNumber(db::data()).valueOr(1));
    m_shownBoxes = boxTexts();
}

void fmsale::TOTCAL()
{
    // A cell its reader refuses leaves the totals as they stood: SAVE refuses it in words.
    const auto rows = counterscreen::gridLines(MF2);
    if (!rows)
        return;
    m_totals = trading::counter::TOTCAL(trading::counter::linesOf(*rows));
    lbltot->setText(counterscreen::moneyCell(m_totals.total));
}

Result<CounterBill> fmsale::onScreen() const
{
    const auto typed = typedFigures();
    if (!typed)
        return typed.status();
    CounterBill b;
    b.number = billload::billNumberOf(cellreader::readText(TXTKOT));
    b.date = dateOf(cellreader::readText(txtdt));
    // A code box: the table it names, or none (an empty box; SAVE refuses a text that
    // names no table before it reads the screen).
    if (const auto table = tableOf(db::data(), cellreader::readText(TXTTBL)))
        b.table = *table;
    b.party = cellreader::readText(txtname);
    b.lines = trading::counter::linesOf(typed->rows);
    b.percents = typed->percents;
    return b;
}

// The table's orders as this bill finds them: those still open and those the loaded
// bill billed.
Result<QList<trading::kot::OpenOrder>> fmsale::ordersOfTable(qint64 table) const
{
    const qint64 loaded = m_screen->shown().isLoaded() ? m_screen->shown().loaded() : 0;
    return trading::kot::tableOrders(db::data(), table, loaded);
}

void fmsale::showOrders(qint64 table)
{
    const auto orders = ordersOfTable(table);
    QStringList lines;
    money::Paise total;
    for (const trading::kot::OpenOrder& o : orders.valueOr({})) {
        if (o.lines.isEmpty())
            continue;
        QStringList items;
        for (const trading::kot::OpenOrder::Line& l : o.lines)
            items << QStringLiteral("%1 %2").arg(l.item.trimmed(), numtext::gridCellText(l.qty, false));
        lines << QStringLiteral("KOT NO. %1: %2").arg(o.number).arg(items.join(QStringLiteral(", ")));
        total += o.total;
    }
    if (lines.isEmpty()) {
        lblorders->clear();
        lblorders->setToolTip(QString());
        return;
    }
    // The note keeps to its two lines beside TABLE NO: the total, then the orders, cut
    // short with "…" where they run past the window's edge; the whole note is its tip,
    // and F4 shows it whole to a clerk at the keyboard, as a cut note says.
    const QString orderLine = lines.join(QStringLiteral("; "));
    const QFontMetrics metrics(lblorders->font());
    const int room = lblorders->contentsRect().width();
    QString fits = metrics.elidedText(orderLine, Qt::ElideRight, room);
    if (fits != orderLine)
        fits = metrics.elidedText(orderLine, Qt::ElideRight, room - metrics.horizontalAdvance(WholeNoteKey)) + WholeNoteKey;
    const QString head = QStringLiteral("ON ORDER %1").arg(counterscreen::moneyCell(total));
    lblorders->setText(head + QLatin1Char('\n') + fits);
    lblorders->setToolTip(head + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
}

// Before the bill marks its table's orders billed: an order its lines fall short of
// stays open, and the clerk is told so and asked. No goes back to the lines.
bool fmsale::ordersLeftOpenTaken(const CounterBill& bill)
{
    if (bill.table <= 0)
        return true;
    const auto orders = ordersOfTable(bill.table);
    if (!orders) {
        MessageBox::show(QStringLiteral("THE BILL WAS NOT SAVED: ") + orders.status().error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return false;
    }
    const trading::kot::Cover cover = trading::kot::coverOf(*orders, billedItems(bill));
    if (cover.notCovered.isEmpty())
        return true;
    const QString open = trading::kot::notCoveredText(cover.notCovered, counterscreen::moneyCell);
    if (MessageBox::confirm(QStringLiteral("THE BILL DOES NOT HOLD EVERY LINE OF %1: IT STAYS OPEN, NOT BILLED. "
                                           "SAVE THE BILL?")
                                .arg(open)))
        return true;
    MF2->setFocus(Qt::OtherFocusReason);
    return false;
}

// Previews the bill's page; the clerk prints from the preview, as from every bill's.
bool fmsale::PRT(const CounterBill& b)
{
    auto designer = counterBill(b, words::numberWords(db::data()), shopHead(working(*this), app()));
    if (!designer) {
        MessageBox::show(QStringLiteral("THE BILL WAS NOT PRINTED: ") + designer.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return false;
    }
    if (showPrint)
        showPrint(*designer);
    else
        report::showPreview(*designer, this);
    return true;
}

// REPRINT prints the stored bill on the screen, as it is stored, and keeps it there; a
// screen without one prints nothing and says so.
bool fmsale::reprintShown()
{
    if (!m_screen->shown().isLoaded()) {
        MessageBox::show(QStringLiteral("NO SAVED BILL IS ON THE SCREEN: NOTHING WAS PRINTED"));
        return false;
    }
    const auto stored = loadCounterBill(db::data(), m_screen->shown().loaded());
    if (!stored || !stored->has_value()) {
        MessageBox::show(stored ? QStringLiteral("NO SAVED BILL IS ON THE SCREEN: NOTHING WAS PRINTED")
                                : QStringLiteral("THE BILL WAS NOT PRINTED: ") + stored.status().error(),
                         MessageBox::OkOnly, MessageBox::Exclamation);
        return false;
    }
    return PRT(**stored);
}

// A cell typed on a line that is no sale line yet (a quantity before its item) is typed
// work too: the grid's texts are compared as well as its lines.
bool fmsale::linesTyped() const
{
    const auto now = onScreen();
    return !now || now->lines != m_shownLines || MF2->rows() != m_shownRows;
}

bool fmsale::unsavedLines() const { return linesTyped() || boxTexts() != m_shownBoxes; }

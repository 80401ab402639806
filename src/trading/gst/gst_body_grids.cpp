// The GST bill's item grid and bill-sundry grid over the bill value: items and
// sundries taken from their lists, quantities, the line pop-ups, F-keys, and the totals
// recomputed from the whole bill after every change.
#include "trading/gst/gst_body.h"
#include "trading/trading_bill_screen.h"

#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/form/keys/controls.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "trading/bill_grid.h"
#include "trading/bill_head.h"
#include "trading/gst/frmcnv.h"
#include "trading/gst/frmdis.h"
#include "trading/gst/grid_rows.h"
#include "trading/bill/bill_postings.h"
#include "trading/trading_lookup.h"
#include "platform/forms/wholefigure.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>

using namespace trading;
using billhead::currentText;

namespace {

const QString NotFound = QStringLiteral("ITEM NOT FOUND");
const QString FirstNotFound = QStringLiteral("OTHER CHARGES NOT FOUND HEAR");


// The grids hold their data from column 0: a column of the bill's rows is one more.
constexpr int at(int column) { return column - 1; }

// A character typed on a name cell in "Manual": it joins the typed text, the list
// shows under the cell and the editor opens on the text as it matches an entry, every
// entry searched, so the first character is kept even when only the first entry
// begins with it.
bool manualTyping(EntryGrid* grid, GridPickSearch* search, const QString& text)
{
    if (text == QLatin1String("\b")) {
        search->shorten();
        return false;
    }
    grid->openEditor(search->typed());
    search->searchFirst(text, PickMatch::Prefix);
    return false;
}

} // namespace

void GstBody::buildItemGrid()
{
    EntryGrid::Options o = EntryGrid::Options::fixedLines(ItemRows);
    o.typing = EntryGrid::Typing::CharacterOnly;
    // The current cell is red only while the grid has the focus.
    o.paintsWithFocus = true;
    o.keys.insert(Qt::Key_F2, [this] {
        MF6->setFocus(Qt::OtherFocusReason);
        MF6->moveTo(0, at(SundryName));
    });
    o.keys.insert(Qt::Key_F3, [this] { newItem(); });
    o.keys.insert(Qt::Key_F6, [this] { lastRates(); });
    // F7 takes the current line off; the cursor goes to that row's DESCRIPTION, where
    // the next item is picked, never onto the emptied line's other cells.
    o.keys.insert(Qt::Key_F7, [this] {
        TradingBill b = bill();
        const int row = m_screen.MF2->currentRow();
        ROWDEL(b.items, row + 1);
        for (int r = 0; r < ItemRows; ++r) {
            m_bill.items[size_t(r)].line = b.items[size_t(r)].line;
            for (int c = Description; c < ItemColumns; ++c)
                m_screen.MF2->setText(r, at(c), b.items[size_t(r)].cell[size_t(c)]);
        }
        recompute();
        if (row >= 0)
            m_screen.MF2->moveTo(row, at(Description));
    });
    o.escape = [this] { m_screen.escape(); };
    o.rowDone = [this](int) { recompute(); };
    // Every cell written counts at once: the footer never waits for the line's end.
    o.totals = [this] { recompute(); };
    o.editorEscape = [this](int, int) {
        m_screen.escape();
        return true;
    };
    o.editorEnter = [this](int row, int column) { return m_screen.itemEditorEnter(row, column); };
    o.editorKey = [this](QKeyEvent* e, int, int column) {
        if (e->key() == Qt::Key_F3) {
            newItem();
            return true;
        }
        return m_screen.itemEditorKey(e, column);
    };
    using billgrid::number;
    // RATE and AMOUNT are as wide as a rate or an amount of twelve digits grouped.
    QList<EntryGrid::Column> columns{{.title = QStringLiteral("DESCRIPTION"),
                          .widthTwips = 5600,
                          .gridEnter = [this](int row) { return m_screen.itemGridEnter(row); },
                          .typing = [this](int row, const QString& t) { return m_screen.itemTyping(row, t); }},
                         number("QTY.", 1000, [this](int row) { return quantityEntered(row); }),
                         // The unit is the item's, which its conversions go by: shown, never typed.
                         {.title = QStringLiteral("UNIT"), .widthTwips = 1000, .readOnly = true,
                          .gridEnter = [this](int row) {
                              // A line with no quantity has no figure the pop-ups could
                              // propose: its quantity is asked for first.
                              if (!billgrid::refusesMissingQuantity(m_screen.MF2, row, at(Description), at(Qty)))
                                  openLinePopup(row);
                              return true;
                          }},
                         number("RATE", 1900, [this](int row) { return rateEntered(row); }),
                         number("AMOUNT", 1900), number("IGST", 1000), {.title = QStringLiteral("SERIAL")},
                         number("CGST", 0), number("SGST", 0)};
    // Enter on RATE opens the price pop-up as Enter on UNIT does, so a unit typed over
    // does not pass it by; a rate typed there is taken as it stands.
    columns[at(Rate)].gridEnter = columns[at(Unit)].gridEnter;
    // Enter on the empty quantity of a described line is refused there.
    columns[at(Qty)].gridEnter = [this](int row) {
        return billgrid::refusesMissingQuantity(m_screen.MF2, row, at(Description), at(Qty));
    };
    // The amount is the line's quantity at its rate, never typed.
    columns[at(Amount)].readOnly = true;
    for (int c = Amount; c < ItemColumns; ++c)
        columns[at(c)].gridEnter = [this, c](int row) { return lineEnds(row, c); };
    for (int c : {Qty, Rate, Amount, Igst, Cgst, Sgst})
        cellreader::readsTyped(columns[at(c)], itemColumnReads(c));
    // A quantity or a rate whose line would come to more than a bill may hold is refused
    // where it is typed, before the line's amount is worked out from it; so is an amount
    // or a tax rate whose tax would.
    for (int c : {Qty, Rate, Amount, Igst, Cgst, Sgst}) {
        columns[at(c)].accepts = [this, c, read = columns[at(c)].accepts](int row, const QString& text) {
            if (!read(row, text))
                return false;
            TradingBill changed = bill();
            ItemRow& line = changed.items[size_t(row)];
            line.cell[size_t(c)] = text;
            if (const Status follows = trading::amountFollows(line); !follows) {
                MessageBox::show(follows.error(), MessageBox::OkOnly, MessageBox::Exclamation);
                return false;
            }
            const auto value = [&](int column) {
                if (column == c)
                    return *cellreader::read(text, QString(), c >= Igst ? cellreader::Typed::Percent
                                                                      : cellreader::Typed::Unsigned).figure();
                return *cellreader::read(line.cell[size_t(column)], QString(), cellreader::Typed::Figure).figure();
            };
            QString refused = lineAmountRefusal(row + 1, value(Qty), value(Rate));
            const double rate = std::max({value(Igst), value(Cgst) + value(Sgst)});
            if (refused.isEmpty() && !money::fits(value(Amount) * rate / 100))
                refused = QStringLiteral("LINE %1: TAX AT %2 % ON %3 IS TOO LARGE FOR ONE BILL")
                              .arg(row + 1)
                              .arg(numtext::plainNumber(rate), numtext::plainNumber(value(Amount)));
            if (refused.isEmpty())
                refused = changeRefusal(changed, QStringLiteral("LINE %1").arg(row + 1));
            if (!refused.isEmpty())
                MessageBox::show(refused, MessageBox::OkOnly, MessageBox::Exclamation);
            return refused.isEmpty();
        };
    }
    m_screen.MF2 = new EntryGrid(&m_screen, columns, o);
    m_screen.Text2 = billgrid::place(m_screen.MF2, "MF2", "Text2", {120, 2520, 18600, 2400});
    m_screen.List1 = billgrid::itemList(
        &m_screen, 120, [this] { m_screen.escape(); }, [this] { takeItem(currentText(m_screen.List1)); });
    events::onKeyPress(m_screen.List1, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_F3)
            return false;
        newItem();
        return true;
    });
    // An empty item cell after the first shows the list before it takes an entry.
    m_screen.searchItems(at(Description), NotFound, true);
    // Choosing the entry mode goes on to the item cell of the remembered row: "Manual"
    // always, "Barcode" once a party or class was taken from its list.
    const auto toItemCell = [this] {
        m_screen.MF2->setFocus(Qt::OtherFocusReason);
        m_screen.MF2->moveTo(std::clamp(srow, 0, ItemRows - 1), at(Description));
    };
    connect(Option2, &QRadioButton::clicked, this, toItemCell);
    connect(Option1, &QRadioButton::clicked, this, [this, toItemCell] {
        if (m_gridReady == -1)
            toItemCell();
    });
    events::onEnter(MF3, [this] {
        MF3->hide();
        m_screen.MF2->setFocus(Qt::OtherFocusReason);
        m_screen.MF2->moveTo(std::max(srow, 0), at(Qty));
    });
}

TradingBill GstBody::bill() const
{
    TradingBill b = m_bill;
    b.taxClass = m_taxType;
    b.party = m_screen.head().shownParty();
    for (int r = 0; r < ItemRows; ++r)
        for (int c = Description; c < ItemColumns; ++c)
            b.items[size_t(r)].cell[size_t(c)] = m_screen.MF2->text(r, at(c));
    for (int r = 0; r < SundryRows; ++r)
        for (int c = SundryName; c < SundryColumns; ++c)
            b.sundries[size_t(r)].cell[size_t(c)] = MF6->text(r, at(c));
    return b;
}

void GstBody::recompute()
{
    // The footer shows the figures the save stores and the invoice prints: one function
    // of the bill value, its lines read once.
    TradingBill b = bill();
    BillLines worked;
    const BillFigures f = documentOf(b).figures(&worked);
    m_items = f.items;
    m_sundries = SundryTotals{f.sundryTotal, f.net};
    showWorkedLines(b.items, worked.items, f.items.igst);
    // An IGST bill is taxed by its IGST rate alone: the state and central halves the item
    // carries are not shown beside it.
    for (int c : {Cgst, Sgst})
        m_screen.MF2->setColumnHidden(at(c), f.items.igst);
    showWorkedSundries(b.sundries, worked.sundries);
    for (int r = 0; r < ItemRows; ++r)
        m_bill.items[size_t(r)].line = b.items[size_t(r)].line;
    for (int r = 0; r < SundryRows; ++r) {
        const QString& amount = b.sundries[size_t(r)].cell[SundryAmount];
        if (MF6->text(r, at(SundryAmount)) != amount)
            MF6->setText(r, at(SundryAmount), amount);
    }
    showTotals();
}

void GstBody::showTotals()
{
    const SummaryTexts t = summaryTexts(m_items);
    // The tax summary stays empty until the bill holds a line; a slot no line uses shows
    // nothing, and an IGST bill no second tax.
    bool anyLine = false;
    for (int r = 0; r < ItemRows && !anyLine; ++r)
        anyLine = !m_screen.MF2->text(r, at(Description)).isEmpty();
    const auto shown = [anyLine](const QString& text) { return anyLine ? text : QString(); };
    const auto money = [anyLine](QLabel* label, money::Paise amount, bool held = true) {
        if (anyLine && held)
            wholefigure::money(label, amount);
        else
            wholefigure::clear(label);
    };
    for (int i = 0; i < TaxSlots; ++i) {
        const TaxSlot& slot = m_items.rates[size_t(i)];
        LBLTXP[i]->setText(shown(t.slotRate[size_t(i)]));
        money(LBLTX_ON[i], slot.taxable, slot.used);
        money(LBLTX_AMT[i], slot.tax, slot.used);
        money(LBLTXX_AMT[i], slot.sgstTax, slot.used && !m_items.igst);
    }
    Label6->setText(t.firstTaxCaption);
    Label4_1->setText(t.secondTaxCaption);
    LBL_TOT_TX_CP->setText(shown(t.totalCaption));
    money(LBL_TOT_ON_CP, m_items.taxableTotal);
    money(LBL_TOT_TX_AMT1_CP, m_items.firstTax);
    money(LBL_TOT_TX_AMT2_CP, m_items.secondTax, !m_items.igst);
    money(LBLTOT, m_items.taxableTotal + m_items.taxTotal);
    LBLRATES->setText(t.rateWarning);
    wholefigure::money(LBLSBTOT, m_items.itemsTotal);
    wholefigure::money(LBLSBNETTOT, m_sundries.net);
    // The party is posted the net in whole rupees and ROUND OFF the paise between, so
    // the screen shows both beside the exact net the bill's account takes.
    const money::Paise rounded = money::billNet(netTotal(), money::Paise(), money::Paise()).net;
    wholefigure::signedMoney(m_screen.LBLROUND, rounded - netTotal());
    wholefigure::money(m_screen.LBLNETAMT, rounded);
    duesFollow();
}

// Enter on the grid from the column D_COL_CR_MOVE names ends the line: the totals run and
// the next row's item follows. A setting of 0 counts as 1, so a line always ends on SGST.
bool GstBody::lineEnds(int row, int column)
{
    const int last = ItemColumns - std::max<int>(1, app().Rpt.D_COL_CR_MOVE);
    if (column < last)
        return false;
    recompute();
    m_screen.MF2->moveTo(std::min(row + 1, ItemRows - 1), at(Description));
    return true;
}

bool GstBody::typedOnItem(const QString& text)
{
    // A line that holds an item keeps it: a name typed over it would put another item in
    // its place unseen, its quantity and prices with it. The line is taken off by F7.
    const int row = m_screen.MF2->currentRow();
    if (const QString held = row >= 0 ? m_screen.MF2->text(row, at(Description)).trimmed() : QString();
        !held.isEmpty() && text != QLatin1String("\b")) {
        MessageBox::show(QStringLiteral("LINE %1 HOLDS %2: TO CHANGE ITS ITEM, TAKE THE LINE OFF BY F7 AND TYPE THE "
                                        "ITEM ON THE EMPTY LINE")
                             .arg(row + 1)
                             .arg(held),
                         MessageBox::OkOnly, MessageBox::Exclamation);
        return false;
    }
    if (!Option2->isChecked())
        return BillBody::typedOnItem(text);
    return manualTyping(m_screen.MF2, &m_screen.itemSearch(), text);
}

// The item goes into the grid's current line.
void GstBody::itemEntered(const QString& entry, int, bool firstByName)
{
    takeItem(entry, firstByName ? ItemLookup::FirstByName : ItemLookup::CodeThenName);
}

// The item chosen (its code or name) fills the row and its working line afresh, shows
// its stock at the bill date, and the cursor goes to the row's QTY.
void GstBody::takeItem(const QString& entry, ItemLookup how)
{
    const int row = m_screen.MF2->currentRow();
    const Working& w = working(m_screen);
    const bool first = how == ItemLookup::FirstByName;
    m_screen.itemSearch().hide();
    m_screen.MF2->closeEditor();
    if (const auto found = m_screen.head().findItem(entry, first, first ? FirstNotFound : NotFound)) {
        TradingBill changed = bill();
        ItemRow& target = changed.items[size_t(row)];
        target.cell[Serial] = m_screen.MF2->text(row, at(Serial));
        if (const Status filled = fillItem(target, row + 1, *found); !filled) {
            MessageBox::show(filled.error(), MessageBox::OkOnly, MessageBox::Exclamation);
            return;
        }
        // An item whose tax rates would be the bill's fifth is refused at its line, which
        // keeps what it held.
        if (const QString refused = changeRefusal(changed, QStringLiteral("LINE %1").arg(row + 1)); !refused.isEmpty()) {
            MessageBox::show(refused, MessageBox::OkOnly, MessageBox::Exclamation);
            m_screen.MF2->setFocus(Qt::OtherFocusReason);
            m_screen.MF2->moveTo(row, at(Description));
            return;
        }
        m_bill.items[size_t(row)] = target;
        for (int c = Description; c < ItemColumns; ++c)
            m_screen.MF2->setText(row, at(c), target.cell[size_t(c)]);
        qt = 0;
        m_lastItem = found->SG_NAME;
        LBLSTOCK->setText(stockText(STOCK_CAL(db::data(), w.YearCode, m_lastItem, w.YearStart, m_screen.txtdt->date())
                                        .valueOr(std::optional<double>())));
        m_screen.itemSearch().clear();
    }
    m_screen.MF2->setFocus(Qt::OtherFocusReason);
    m_screen.MF2->moveTo(row, at(Qty));
}

bool GstBody::quantityEntered(int row)
{
    // The cell read whole by its column's reader: a text it refuses is said and the line
    // stays, never cut to its digits nor left at the quantity an earlier line had.
    const cellreader::Reading typed = cellreader::cellReading(m_screen.MF2, row, at(Qty));
    if (!typed.ok()) {
        MessageBox::show(typed.refusal, MessageBox::OkOnly, MessageBox::Exclamation);
        return false;
    }
    qt = *typed.figure();
    m_screen.MF2->setText(row, at(Qty), numtext::data_qt(qt));
    m_bill.items[size_t(row)].line.QTY = m_screen.MF2->text(row, at(Qty));
    // On to UNIT, whose Enter opens the line's pop-up.
    return amountFollows(row);
}

// A rate typed into RATE is the line's rate before tax with no discount on it; its price
// is the price that rate comes from (the tax put back on a tax-inclusive class), so the
// price pop-up opened later proposes a price that gives the same rate again.
bool GstBody::rateEntered(int row)
{
    WorkLine& w = m_bill.items[size_t(row)].line;
    const QString typed = m_screen.MF2->text(row, at(Rate));
    // The cell holds what RATE's reader took; an empty one is a rate of 0.
    const auto read = cellreader::readHeld(typed, m_screen.MF2->column(at(Rate)).title, cellreader::Typed::Figure);
    if (!read)
        return false;
    const double rate = *read;
    // The line's own rate as the pop-up wrote it; an empty one is none yet.
    const Result<double> own = w.PR_EX_TX.trimmed().isEmpty()
                                   ? Result<double>(-1.0)
                                   : cellreader::writtenFigure(w.PR_EX_TX, QStringLiteral("RATE BEFORE TAX"));
    const Result<double> price = priceOfRate(w, rate, m_taxType);
    for (const Result<double>* r : {&own, &price})
        if (!*r) {
            MessageBox::show(r->error(), MessageBox::OkOnly, MessageBox::Exclamation);
            return false;
        }
    if (money::paise(rate) != money::paise(*own)) {
        const bool empty = typed.trimmed().isEmpty();
        w.PR_EX_TX = empty ? QStringLiteral("0") : grouped(rate);
        w.BFD_RATE = w.AFD_RATE = empty ? QStringLiteral("0") : grouped(*price);
        w.SDISP = w.DIS_AMT = QStringLiteral("0");
    }
    // The cell shows the rate as the price pop-up writes it, whichever way it came.
    if (!typed.trimmed().isEmpty())
        m_screen.MF2->setText(row, at(Rate), grouped(rate));
    return amountFollows(row);
}

// The line's amount follows its quantity and rate, whichever key wrote them; a working
// figure that reads none is said, and the line stays as it was.
bool GstBody::amountFollows(int row)
{
    TradingBill b = bill();
    ItemRow& r = b.items[size_t(row)];
    r.line = m_bill.items[size_t(row)].line;
    if (const Status follows = trading::amountFollows(r); !follows) {
        MessageBox::show(follows.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return false;
    }
    m_bill.items[size_t(row)].line = r.line;
    m_screen.MF2->setText(row, at(Amount), r.cell[Amount]);
    recompute();
    return true;
}

void GstBody::openLinePopup(int row)
{
    srow = row;
    const Result<PopupFill> filled = datart(m_bill.items[size_t(row)].line);
    if (!filled) {
        MessageBox::show(filled.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    PopupFill fill = *filled;
    // A line that holds a rate but no price before discount (stored so by another path)
    // is proposed the price its rate comes from: an Enter through the pop-up keeps the
    // line, never prices it at 0.
    const auto rate = cellreader::readHeld(m_screen.MF2->text(row, at(Rate)), QString(), cellreader::Typed::Figure);
    const auto proposed = cellreader::readHeld(fill.TXTPRICE, QString(), cellreader::Typed::Figure);
    if (!fill.FLAGCNV && rate && *rate > 0 && (fill.TXTPRICE.trimmed().isEmpty() || (proposed && *proposed <= 0)))
        if (const Result<double> price = priceOfRate(m_bill.items[size_t(row)].line, *rate, m_taxType))
            fill.TXTPRICE = grouped(*price);
    if (fill.FLAGCNV)
        forms().get<FRMCNV>()->open(this, row + 1, fill);
    else
        forms().get<FRMDIS>()->open(this, row + 1, fill.priceCaption, fill.TXTPRICE, fill.TXTDIS);
}

WorkLine& GstBody::workLine(int row) { return m_bill.items[size_t(std::clamp(row, 1, ItemRows) - 1)].line; }

QString GstBody::changeRefusal(TradingBill changed, const QString& where) const
{
    changed.taxClass = m_taxType;
    const BillFigures f = documentOf(std::move(changed)).figures();
    if (const QString rates = addedRateRefusal(m_items, f.items, where); !rates.isEmpty())
        return rates;
    const money::Paise net = f.net;
    if (net.fits())
        return {};
    return QStringLiteral("%1: THE BILL WOULD COME TO %2, TOO LARGE FOR ONE BILL")
        .arg(where, numtext::plainNumber(net.rupees()));
}

QString GstBody::pricedRefusal(int row, const PricedCells& cells) const
{
    TradingBill changed = bill();
    changed.items[size_t(row - 1)].cell[Rate] = cells.rate;
    changed.items[size_t(row - 1)].cell[Amount] = cells.amount;
    return changeRefusal(changed, QStringLiteral("LINE %1").arg(row));
}

void GstBody::linePriced(int row, const PricedCells& cells)
{
    m_screen.MF2->setText(row - 1, at(Rate), cells.rate);
    m_screen.MF2->setText(row - 1, at(Amount), cells.amount);
    recompute();
    m_screen.MF2->setFocus(Qt::OtherFocusReason);
    m_screen.MF2->moveTo(row - 1, at(Amount));
}

double GstBody::lineQuantity(int row) const
{
    return *cellreader::read(m_screen.MF2->text(row - 1, at(Qty)), QString(), cellreader::Typed::Figure).figure();
}

bool GstBody::quantityFromSecondUnit(int row, double qty)
{
    const QString text = numtext::data_qt(qty);
    if (text == m_screen.MF2->text(row - 1, at(Qty)))
        return true;
    if (const auto& accepts = m_screen.MF2->column(at(Qty)).accepts; accepts && !accepts(row - 1, text))
        return false;
    m_screen.MF2->setText(row - 1, at(Qty), text);
    qt = qty;
    m_bill.items[size_t(row - 1)].line.QTY = text;
    return amountFollows(row - 1);
}

void GstBody::linePopupLeft(int row)
{
    m_screen.MF2->setFocus(Qt::OtherFocusReason);
    m_screen.MF2->moveTo(row - 1, at(Unit));
}

void GstBody::lastRates()
{
    srow = m_screen.MF2->currentRow();
    MF3->clearContents();
    MF3->show();
    const auto rates = KOT_STAT(db::data(), working(m_screen).YearCode, m_config.lastRatesTable,
                                m_screen.txtname->text(), m_lastItem);
    if (!rates || rates->isEmpty())
        return;
    for (int i = 0; i < rates->size(); ++i) {
        const LastRate& r = rates->at(i);
        MF3->setItem(i + 1, 1, new QTableWidgetItem(r.billNo));
        MF3->setItem(i + 1, 2, new QTableWidgetItem(r.billDate));
        MF3->setItem(i + 1, 3, new QTableWidgetItem(r.rate));
    }
    MF3->setFocus(Qt::OtherFocusReason);
    MF3->setCurrentCell(1, 1);
}

void GstBody::buildSundryGrid()
{
    EntryGrid::Options o = EntryGrid::Options::fixedLines(SundryRows);
    o.typing = EntryGrid::Typing::CharacterOnly;
    o.paintsWithFocus = true;
    o.lineNumberTwips = 600;
    // On to the party's bill number, or the payment account on a bill that keeps none.
    o.keys.insert(Qt::Key_F2, [this] {
        QLineEdit* next = m_screen.screenKind().store.keepsPartyBill ? m_screen.TXTCHQDD : m_screen.TXTPAYMOD;
        next->setFocus(Qt::OtherFocusReason);
    });
    o.keys.insert(Qt::Key_F3, [this] { newSundry(); });
    o.keys.insert(Qt::Key_F7, [this] {
        TradingBill b = bill();
        rowdel6(b.sundries, MF6->currentRow() + 1);
        m_bill.sundries = b.sundries;
        for (int r = 0; r < SundryRows; ++r)
            for (int c = SundryName; c < SundryColumns; ++c)
                MF6->setText(r, at(c), b.sundries[size_t(r)].cell[size_t(c)]);
        recompute();
    });
    o.escape = [this] { m_screen.escape(); };
    o.editorEscape = [this](int, int) {
        m_screen.escape();
        return true;
    };
    o.editorEnter = [this](int, int column) { return sundryEditorEnter(column); };
    o.editorKey = [this](QKeyEvent* e, int row, int column) { return sundryEditorKey(e, row, column); };
    o.totals = [this] { recompute(); };
    QList<EntryGrid::Column> columns{{.title = QStringLiteral("BILL SUNDRY"),
                                      .widthTwips = 4000,
                                      .gridEnter = [this](int row) { return sundryGridEnter(row); },
                                      .typing = [this](int row, const QString& t) { return sundryTyping(row, t); }},
                                     {.title = QStringLiteral("@"), .kind = EntryGrid::Kind::Number, .widthTwips = 1000,
                                      .enterTo = at(SundryAmount),
                                      .committed = [this](int row) { return percentEntered(row); }},
                                     // The sundry's mark ("%" for a percentage), worked out
                                     // from its effect: it takes no typing, and Enter passes
                                     // over it from "@" to the amount.
                                     {.title = QString(), .widthTwips = 600, .readOnly = true},
                                     {.title = QStringLiteral("AMOUNT"), .kind = EntryGrid::Kind::Number,
                                      .widthTwips = 2000,
                                      .committed = [this](int) {
                                          recompute();
                                          return true;
                                      }}};
    // A sundry's type says whether it adds or deducts: its cells take no sign. One whose
    // percent or amount would take the bill past the one limit is refused where typed.
    for (int c : {SundryAt, SundryAmount})
        cellreader::readsTyped(columns[at(c)], sundryColumnReads(c));
    for (int c : {SundryAt, SundryAmount})
        columns[at(c)].accepts = [this, c, read = columns[at(c)].accepts](int row, const QString& text) {
            if (!read(row, text))
                return false;
            TradingBill changed = bill();
            changed.sundries[size_t(row)].cell[size_t(c)] = text;
            const QString refused = changeRefusal(changed, QStringLiteral("SUNDRY %1").arg(row + 1));
            if (!refused.isEmpty())
                MessageBox::show(refused, MessageBox::OkOnly, MessageBox::Exclamation);
            return refused.isEmpty();
        };
    MF6 = new EntryGrid(&m_screen, columns, o);
    TEXT6 = billgrid::place(MF6, "MF6", "TEXT6", {5100, 5200, 8200, 3100});
    // The columns' widths and the rows' scroll bar are wider than the grid: the name
    // column gives up what the others need, so AMOUNT shows whole with no scroll bar.
    MF6->horizontalHeader()->setSectionResizeMode(at(SundryName), QHeaderView::Stretch);
    MF6->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SUNDLIST = controls::list(&m_screen, "SUNDLIST", {5100, 5600, 4000, 1800}, QFont(), billhead::ListBack);
    // Every sundry line may stay empty: Enter on one goes on as F2 does.
    m_sundrySearch = new GridPickSearch(MF6, SUNDLIST,
                                        {.notFound = QStringLiteral("SUNDRY NOT FOUND"),
                                         .emptyEnter = PickList::EmptyEnter::GoesOn,
                                         .column = at(SundryName)});
    events::onEscape(SUNDLIST, [this] { m_screen.escape(); });
    events::onKeyPress(SUNDLIST, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_F3)
            return false;
        newSundry();
        return true;
    });
    events::onEnter(SUNDLIST, [this] { takeSundry(currentText(SUNDLIST), true); });
}

// A key on a sundry's name: the row above it must hold a sundry (its own grid's check).
bool GstBody::sundryTyping(int row, const QString& text)
{
    if (!MF6->ROWCH(row, at(SundryName)))
        return false;
    BSROW = row + 1;
    // The line may stay empty, so its list shows at the first character typed.
    return manualTyping(MF6, m_sundrySearch, text);
}

bool GstBody::sundryGridEnter(int row)
{
    BSROW = row + 1;
    if (!MF6->ROWCH(row, at(SundryName)))
        return true;
    return m_sundrySearch->openOnEmpty(row, at(SundryName));
}

bool GstBody::sundryEditorKey(QKeyEvent* e, int, int column)
{
    if (e->key() == Qt::Key_F3) {
        newSundry();
        return true;
    }
    if (column != at(SundryName))
        return false;
    return m_sundrySearch->editorKey(e);
}

bool GstBody::sundryEditorEnter(int column)
{
    if (column != at(SundryName))
        return false;
    if (TEXT6->text().isEmpty() && !SUNDLIST->isVisible())
        m_sundrySearch->showFirst();
    else
        takeSundry(SUNDLIST->isVisible() ? currentText(SUNDLIST) : TEXT6->text(), false);
    return true;
}

// The sundry chosen fills row BSROW: its name, percentage or amount, and its type and
// effect kept with the row; nothing found leaves the row as it was.
void GstBody::takeSundry(const QString& entry, bool fromList)
{
    const int row = BSROW - 1;
    auto found = findSundry(db::data(), working(m_screen).YearCode, entry);
    if (found && !found->has_value())
        found = findSundry(db::data(), working(m_screen).YearCode, m_sundrySearch->typed());
    if (found && found->has_value()) {
        TradingBill b = bill();
        SundryRow& target = b.sundries[size_t(row)];
        fillSundry(target, **found, m_items.itemsTotal);
        if (fromList)
            PRESUNCAL(target, m_items.itemsTotal);
        m_bill.sundries[size_t(row)] = target;
        for (int c = SundryName; c < SundryColumns; ++c)
            MF6->setText(row, at(c), target.cell[size_t(c)]);
        recompute();
        m_sundrySearch->hide();
        m_sundrySearch->clear();
        MF6->closeEditor();
    }
    MF6->setFocus(Qt::OtherFocusReason);
    MF6->moveTo(row, at(SundryName));
}

// A percentage typed on a sundry: its amount at once, that percentage of the items.
bool GstBody::percentEntered(int row)
{
    const double p = *cellreader::read(MF6->text(row, at(SundryAt)), QStringLiteral("@"), cellreader::Typed::Percent).figure();
    MF6->setText(row, at(SundryAmount), grouped(p > 0 ? money::round(p * m_items.itemsTotal.rupees() / 100.0) : 0));
    recompute();
    MF6->moveTo(row, at(SundryAmount));
    return false;
}

// F3 on the sundries: the sundry master, whose new sundry fills the row F3 was pressed on.
void GstBody::newSundry()
{
    m_word = m_screen.screenKind().callerTag;
    BSROW = MF6->currentRow() + 1;
    forms().show(QStringLiteral("FRMSUBA"), HandOver{.caller = m_word});
}

void GstBody::masterItem(const QString& item) { takeItem(item); }

void GstBody::newItem()
{
    m_word = m_screen.screenKind().callerTag;
    billgrid::showItemMaster(m_word, m_screen.pick(), &m_screen);
}

void GstBody::addToSundryList(const QString& name)
{
    SUNDLIST->addItem(name);
    SUNDLIST->hide();
}

// The sundry the sundry master has just saved for this bill fills the row F3 was
// pressed on. A list's hand-over still waiting is spent here.
void GstBody::DATA_FLEX_SN(const QString& name)
{
    m_screen.dropHandOver();
    const auto found = findSundry(db::data(), working(m_screen).YearCode, name);
    if (!found || !found->has_value())
        return;
    m_sundrySearch->start(name);
    takeSundry(name, false);
}

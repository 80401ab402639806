// The VAT bill's item grid: items taken from the item list or the item master,
// quantities, rates and amounts rewritten as their line uses them, F7, and the footer
// recomputed after every change.
#include "trading/vat/vat_body.h"
#include "trading/trading_bill_screen.h"

#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "trading/bill_grid.h"
#include "trading/bill_head.h"
#include "trading/trading_lookup.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

using namespace trading;
using billhead::currentText;

namespace {

const QString NotFound = QStringLiteral("ITEM NOT FOUND");

// An item master's stored figure, read by the grid's rule: one that reads no figure is
// shown rather than billed as 0.
std::optional<double> storedFigure(const QString& stored, const QString& what)
{
    return cellreader::readHeld(stored, what, cellreader::Typed::Figure);
}

} // namespace

void VatBody::buildGrid()
{
    EntryGrid::Options o = EntryGrid::Options::fixedLines(VatRows);
    o.typing = EntryGrid::Typing::CharacterOnly;
    o.keys.insert(Qt::Key_F2, [this] { TXTDISP->setFocus(Qt::TabFocusReason); });
    billgrid::opensItemMaster(o, m_kind.callerTag, m_screen.pick(), this);
    o.keys.insert(Qt::Key_F7, [this] { rowDelete(); });
    o.escape = [this] { m_screen.escape(); };
    o.totals = [this] { SUNCAL(); };
    o.editorEscape = [this](int, int) {
        m_screen.escape();
        return true;
    };
    o.editorEnter = [this](int row, int column) { return m_screen.itemEditorEnter(row, column); };
    o.editorKey = [this](QKeyEvent* e, int, int column) { return m_screen.itemEditorKey(e, column); };
    using billgrid::number;
    QList<EntryGrid::Column> columns{
        {.title = QStringLiteral("DESCRIPTION"),
         .widthTwips = 6000,
         .gridEnter = [this](int row) { return m_screen.itemGridEnter(row); },
         .typing = [this](int row, const QString& t) { return m_screen.itemTyping(row, t); }},
        number("QTY.", 1500, [this](int row) { return priceEntered(row, VQty); }),
        number("RATE", 1800, [this](int row) { return priceEntered(row, VRate); }),
        number("AMOUNT", 2000),
        number("TAX", 1000),
        {.title = QStringLiteral("SERIAL"), .widthTwips = 2000}};
    // Each figure column is read as the GST grids read theirs: the quantity never 0 and
    // refused as a quantity, the rate and the amount to the paisa, the rate of tax a
    // percent.
    for (int c : {VQty, VRate, VAmount, VTax})
        cellreader::readsTyped(columns[c], itemColumnReads(VatLayout[size_t(c)]));
    // Enter on the quantity a picked item proposes reads it as a typed one is read, so
    // the untouched 0 is refused here as SAVE would refuse it, and the cursor stays.
    columns[VQty].gridEnter = [this](int row) {
        if (billgrid::refusesMissingQuantity(m_screen.MF2, row, VDesc, VQty))
            return true;
        const QString shown = m_screen.MF2->text(row, VQty);
        const auto& reads = m_screen.MF2->column(VQty).accepts;
        return !shown.trimmed().isEmpty() && reads && !reads(row, shown);
    };
    // The amount is the line's quantity at its rate, never typed.
    columns[VAmount].readOnly = true;
    for (int c : {VQty, VRate})
        billgrid::refusesLinePastLimit(columns[c], &m_screen.MF2, c, VQty, VRate, cellreader::Typed::Unsigned);
    // A quantity, rate or VAT rate that would bring a fifth VAT rate into the bill is
    // refused where it is typed, and the cell keeps what it held.
    for (int c : {VQty, VRate, VTax})
        columns[c].accepts = [this, c, read = std::move(columns[c].accepts)](int row, const QString& text) {
            if (read && !read(row, text))
                return false;
            ItemRow cells = gridRow(row);
            vatCell(cells, c) = text;
            const QString refused = rateRefusal(row, cells);
            if (!refused.isEmpty())
                MessageBox::show(refused, MessageBox::OkOnly, MessageBox::Exclamation);
            return refused.isEmpty();
        };
    m_screen.MF2 = new EntryGrid(&m_screen, columns, o);
    m_screen.Text2 = billgrid::place(m_screen.MF2, "MF2", "Text2", {240, 2500, 15400, 2775});
    // Esc in the item list does nothing: the typed bill stays.
    m_screen.List1 = billgrid::itemList(&m_screen, 240, [] {}, [this] {
        takeItem(currentText(m_screen.List1), m_screen.MF2->currentRow(), false, m_kind.listNotFound);
    });
    m_screen.searchItems(VDesc, m_kind.listNotFound);
}

void VatBody::itemEntered(const QString& entry, int row, bool firstByName)
{
    takeItem(entry, row, firstByName, firstByName ? m_kind.firstNotFound : NotFound);
}

// The item of an entry (its code, else its name) fills the row: quantity 0 (1 where the
// kind takes a code as one piece), its price, the amount, its VAT rate; a price or rate
// the master leaves empty is 0. An item taken, by its code or its name, leaves the
// cursor on the row's quantity, as on the GST bill. An entry found neither way writes
// nothing and leaves the cursor where the pick started.
void VatBody::takeItem(const QString& entry, int row, bool firstByName, const QString& notFound)
{
    m_screen.itemSearch().hide();
    m_screen.MF2->closeEditor();
    int next = VDesc;
    if (const auto found = m_screen.head().findItem(entry, firstByName, notFound)) {
        const ItemMaster& item = *found;
        const bool byCode = !item.SG_CODE.isEmpty() && item.SG_CODE == entry;
        next = VQty;
        fillRow(row, item, byCode ? m_kind.codeQuantity : 0);
        m_screen.itemSearch().clear();
    }
    m_screen.MF2->setFocus(Qt::OtherFocusReason);
    m_screen.MF2->moveTo(row, next);
}

ItemRow VatBody::gridRow(int row) const
{
    QStringList cells;
    for (int c = 0; c < VatColumns; ++c)
        cells << m_screen.MF2->text(row, c);
    return vatItemRow(cells);
}

void VatBody::showCells(int row, const ItemRow& cells, int from, int to)
{
    for (int c = from; c <= to; ++c)
        m_screen.MF2->setText(row, c, vatCell(cells, c));
}

bool VatBody::priceEntered(int row, int column)
{
    ItemRow cells = gridRow(row);
    if (const Status priced = vatPriceRow(cells); !priced) {
        MessageBox::show(priced.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return false;
    }
    showCells(row, cells, VQty, VAmount);
    SUNCAL();
    m_screen.MF2->moveTo(row, column + 1);
    return false;
}

void VatBody::rowDelete()
{
    std::vector<ItemRow> rows;
    for (int r = 0; r < VatRows; ++r)
        rows.push_back(gridRow(r));
    const int row = std::max(m_screen.MF2->currentRow(), 0);
    if (const Status moved = vatROWDEL(rows, row, m_kind.rowDelete); !moved) {
        MessageBox::show(moved.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    for (int r = row; r < VatRows; ++r)
        showCells(r, rows[size_t(r)], VDesc, VSerial);
    SUNCAL();
}

QString VatBody::rateRefusal(int row, ItemRow cells) const
{
    // A row whose figures do not read is refused by its own readers, not here.
    if (!vatPriceRow(cells))
        return QString();
    return addedRateRefusal(document().figures().items, documentWith(row, cells).figures().items,
                            QStringLiteral("LINE %1").arg(row + 1));
}

void VatBody::fillRow(int row, const ItemMaster& item, double quantity)
{
    const auto price = storedFigure(item.PRICE, QStringLiteral("PRICE"));
    const auto tax = storedFigure(item.TAX, QStringLiteral("TAX"));
    if (!price || !tax)
        return;
    ItemRow cells = gridRow(row);
    if (const Status filled = vatFillItem(cells, item.SG_NAME, quantity, *price, *tax); !filled) {
        MessageBox::show(filled.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    if (const QString refused = rateRefusal(row, cells); !refused.isEmpty()) {
        MessageBox::show(refused, MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    showCells(row, cells, VDesc, VTax);
    // The footer follows the line at once (an item picked at quantity 1 counts).
    SUNCAL();
}

// Found by its name alone, as the master saved it; a name the year no longer holds
// fills nothing.
void VatBody::masterItem(const QString& name)
{
    const int row = m_screen.MF2->currentRow();
    const auto found = findItem(db::data(), working(m_screen).YearCode, name, true);
    if (!found || !found->has_value())
        return;
    fillRow(row, **found, 1);
    m_screen.MF2->moveTo(row, VQty);
}

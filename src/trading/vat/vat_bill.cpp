#include "trading/vat/vat_bill.h"

#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"
#include "trading/bill/bill_postings.h"

#include <algorithm>
#include <array>

namespace trading {

namespace {

VatKind kind(const char* form, const char* caption, const TradingKind& store, const char* ask, const char* title,
             CallerTag tag)
{
    VatKind k{{.form = QLatin1String(form),
                .caption = QLatin1String(caption),
                .store = store,
                .callerTag = tag,
                .printTitle = QLatin1String(title),
                .askSave = QLatin1String(ask),
                .what = QStringLiteral("BILL"),
                .asksToPrint = true,
                .nothingToPrint = NoBillToPrint}};
    // A VAT bill is read and stored by the VAT layout: the rows its rule counts, each
    // under its grid row (the returns number theirs from 1 instead).
    k.store.layout = BillLayout::Vat;
    k.store.lineRule = VatLineRule;
    k.store.slIsGridRow = true;
    return k;
}

// A cell's number, read as the grid's reader took it: a text that reads none is the
// program's own fault, refused in words.
Result<double> cellNumber(const ItemRow& row, int column)
{
    return cellreader::writtenFigure(vatCell(row, column), QStringLiteral("VAT CELL %1").arg(column));
}

// An amount with its paise and no grouping: 11.73, 1382.68, 0.00.
// An amount in the VAT and CST texts, shown on the screen and printed: the one money text.
QString paiseText(double rupees) { return numtext::moneyText(money::Paise::fromRupees(rupees)); }

void setCell(ItemRow& row, int column, const QString& text) { vatCell(row, column) = text; }

} // namespace

// The VAT bills are stored as the GST bills of their kind; only the returns post under
// a type word of their own. A purchase keeps each line under its grid row, an empty row
// leaving a gap; a return's lines run from 1 whatever rows it left empty between them,
// as a return numbers the lines it holds, so its invoice and its stored rows never start
// at 2.
const VatKind& vatPurchase()
{
    static const VatKind k = [] {
        VatKind c = kind("FRMPURN", "PURCHASE", GstPurchase, "SAVE PURCHASE INVOICE", "PURCHASE INVOICE",
                         CallerTag::VAT_PURCHASE);
        c.rowDelete = VatRowDelete::Texts;
        c.firstNotFound = QStringLiteral("PRODUCT NOT FOUND");
        c.listNotFound = QStringLiteral("PRODUCT NOT FOUND");
        return c;
    }();
    return k;
}

const VatKind& vatSaleReturn()
{
    static const VatKind k = [] {
        // Stored as the GST sales return is: its tables, number column and sides.
        TradingKind store = GstPurchase;
        store.linesTable = QStringLiteral("SRR");
        store.sundryTable = QStringLiteral("SRSUND");
        store.totalsTable = QStringLiteral("DSRR");
        store.numberColumn = QStringLiteral("SRBILL_NO");
        store.typeWord = QStringLiteral("SALES RETURN");
        store.account = QStringLiteral("Sales Return");
        store.accountGroup = QStringLiteral("Sales");
        store.partyGroup = QStringLiteral("Sundry Debtors");
        store.what = QStringLiteral("SALE RETURN BILL");
        store.notFound = QStringLiteral("SALE RETURN BILL_NO NOT FOUND ");
        store.notSaved = QStringLiteral("THE SALE RETURN WAS NOT SAVED: ");
        store.keepsPartyBill = false;
        store.spareColumn = QStringLiteral("D_SPARE");
        store.vouchersPay = false;
        VatKind c = kind("FRMSRRN", "SALE RETURN", store, "SAVE SALES RETURN INVOICE", "SALES RETURN",
                         CallerTag::VAT_SALES_RETURN);
        c.codeQuantity = 1;
        c.referenceCaption = QStringLiteral("CHQ/DD NO");
        c.showsDeleteHint = false;
        c.store.slIsGridRow = false;
        return c;
    }();
    return k;
}

const VatKind& vatPurchaseReturn()
{
    static const VatKind k = [] {
        TradingKind store = GstPurchaseReturn;
        store.typeWord = QStringLiteral("PURCHASE RETURN");
        VatKind c = kind("FRMPRRN", "PURCHASE RETURN", store, "SAVE PURCHASE RETURN INVOICE", "PURCHASE RETURN",
                         CallerTag::VAT_PURCHASE_RETURN);
        c.store.slIsGridRow = false;
        return c;
    }();
    return k;
}

ItemRow vatItemRow(const QStringList& gridRow)
{
    ItemRow r;
    for (int c = 0; c < VatColumns && c < gridRow.size(); ++c)
        vatCell(r, c) = gridRow.at(c);
    return r;
}

std::vector<ItemRow> vatItems(const QList<QStringList>& gridRows)
{
    std::vector<ItemRow> rows(VatRows);
    for (int i = 0; i < gridRows.size() && i < VatRows; ++i)
        rows[size_t(i)] = vatItemRow(gridRows[i]);
    return rows;
}

QStringList vatGridRow(const ItemRow& row)
{
    QStringList cells;
    for (int c = 0; c < VatColumns; ++c)
        cells << vatCell(row, c);
    return cells;
}

QString vatText(const ItemTotals& slabs)
{
    const auto slab = [&](const TaxSlot& s) {
        return paiseText(s.taxable.rupees()) + QStringLiteral(" @") + numtext::plainNumber(s.rate) +
               QStringLiteral(" % Rs.") + paiseText(s.tax.rupees());
    };
    QString text = QStringLiteral("Vat on Rs.") + slab(slabs.rates[0]);
    for (size_t i = 1; i < slabs.rates.size(); ++i)
        if (slabs.rates[i].used)
            text += QStringLiteral(" on Rs. ") + slab(slabs.rates[i]);
    // A slab past the fourth (a bill the save refuses) is named too: the line owes what
    // the net counts.
    for (const TaxSlot& s : slabs.moreRates)
        text += QStringLiteral(" on Rs. ") + slab(s);
    return text;
}

QString roundOffText(money::Paise roundOff)
{
    const QString t = paiseText(roundOff.rupees());
    return roundOff.isPositive() ? QStringLiteral("+") + t : t;
}

BillCharges readVatCharges(const VatEntry& e)
{
    BillCharges b;
    // Each box as its reader read it ("5%" is 5); a box that is no number is refused by
    // name, the first such kept for the save. Meanwhile the footer keeps the discount it
    // last worked out and counts the others 0.
    const auto read = [&b](const cellreader::Reading& r, RefusedBox box) {
        if (!r.ok() && b.refusal.isEmpty()) {
            b.refusal = r.refusal;
            b.refusalBox = box;
        }
        return r;
    };
    // A refused box's figure is none: the bill holds its refusal (refusalBox), which its
    // save refuses by; the sums shown count the box as empty, the discount as the last one.
    const auto figureOr = [](const cellreader::Reading& r, double none) {
        const Result<double> f = r.figure();
        return f ? *f : none;
    };
    b.discPercent = figureOr(read(e.disc, RefusedDiscount), e.lastDisc);
    b.cstPercent = figureOr(read(e.cst, RefusedCst), 0);
    // A sign the box refuses changes no figure: the footer keeps the one it last used.
    const QString sign = e.freightSign.trimmed();
    if (const QString refused = freightSignRefusal(sign); !refused.isEmpty()) {
        if (b.refusal.isEmpty()) {
            b.refusal = refused;
            b.refusalBox = RefusedFreight;
        }
        b.freightSign = e.lastSign;
    } else if (!sign.isEmpty())
        b.freightSign = sign;
    b.freight = money::Paise::fromRupees(figureOr(read(e.freight, RefusedFreight), 0));
    b.payment = money::Paise::wholeRupees(e.payment > 0 ? e.payment : 0);
    return b;
}

QString freightSignRefusal(const QString& sign)
{
    const QString s = sign.trimmed();
    if (s.isEmpty() || s == QLatin1String("-") || s == QLatin1String("+"))
        return QString();
    return QStringLiteral("FREIGHT SIGN \"%1\" IS NOT + OR -: IT WAS NOT TAKEN").arg(s);
}

VatFooterTexts vatFooterTexts(const BillFigures& f)
{
    VatFooterTexts t;
    t.VatText = vatText(f.items);
    if (f.cst.isPositive())
        t.CstText = QStringLiteral("CST on Rs. ") + paiseText(f.gross.rupees()) + QStringLiteral(" @ ") +
                    numtext::percentText(f.cstPercent) + QStringLiteral(" %");
    t.lbltot = numtext::hashesText(f.gross.rupees());
    t.LBLDISAMT = numtext::hashesText(f.discount.rupees());
    // Nothing stands beside a VAT % box left empty.
    t.LBLSVAMT = f.cstPercent > 0 ? numtext::hashesText(f.cst.rupees()) : QString();
    t.LBLNETAMT = numtext::hashesText(f.roundedNet.rupees());
    t.LBLROUND = roundOffText(f.roundOff);
    t.TXTDUES = duesText(f.dues);
    return t;
}

QString vatQtyText(double qty) { return numtext::gridCellText(qty, false); }
QString vatMoneyText(double amount) { return numtext::gridCellText(amount, true); }

namespace {

// A line's amount from the quantity and rate its cells show, to the paisa once: the
// cells are written first and read back, so a second Enter on the unchanged line and
// the stored QTY x RATE give the same amount.
// The quantity a line's cell shows; an empty cell (a picked item's, no quantity proposed)
// counts none.
Result<double> shownQuantity(const ItemRow& row)
{
    if (vatCell(row, VQty).trimmed().isEmpty())
        return Result<double>(0.0);
    return cellNumber(row, VQty);
}

Status priceCells(ItemRow& row, double qty, double rate)
{
    // No quantity is proposed as 0, which the cell's own reader refuses: the cell stays
    // empty for the clerk's quantity.
    setCell(row, VQty, qty == 0 ? QString() : vatQtyText(qty));
    setCell(row, VRate, vatMoneyText(rate));
    const Result<double> shownQty = shownQuantity(row);
    const Result<double> shownRate = cellNumber(row, VRate);
    if (!shownQty || !shownRate)
        return shownQty ? shownRate.status() : shownQty.status();
    setCell(row, VAmount, vatMoneyText(lineAmount(*shownQty, money::Paise::fromRupees(*shownRate)).rupees()));
    return Status::success();
}

bool isNumberCell(int c) { return c == VQty || c == VRate || c == VAmount; }

} // namespace

Status vatPriceRow(ItemRow& row)
{
    const Result<double> qty = shownQuantity(row);
    const Result<double> rate = cellNumber(row, VRate);
    if (!qty || !rate)
        return qty ? rate.status() : qty.status();
    return priceCells(row, *qty, *rate);
}

Status vatFillItem(ItemRow& row, const QString& name, double qty, double price, double tax)
{
    setCell(row, VDesc, name);
    setCell(row, VTax, numtext::percentText(tax));
    return priceCells(row, qty, price);
}

Status vatROWDEL(std::vector<ItemRow>& rows, int row, VatRowDelete how)
{
    const int n = int(rows.size());
    if (row < 0 || row >= n)
        return Status::success();
    const int lastCell = how == VatRowDelete::Texts ? VTax : VSerial;
    int last = row;
    while (last + 1 < n && rows[size_t(last + 1)].described())
        ++last;
    // A moved line's quantity, rate and amount arrive as numbers (an empty cell as 0):
    // each is read before anything moves, so a cell that reads none moves nothing.
    std::vector<std::array<QString, VSerial + 1>> movedCells;
    for (int y = row + 1; y <= last; ++y) {
        std::array<QString, VSerial + 1> cells;
        for (int c = VDesc; c <= lastCell; ++c) {
            cells[size_t(c)] = vatCell(rows[size_t(y)], c);
            if (how == VatRowDelete::Texts || !isNumberCell(c))
                continue;
            const Result<double> v = cellNumber(rows[size_t(y)], c);
            if (!v)
                return v.status();
            cells[size_t(c)] = c == VTax ? numtext::percentText(*v) : numtext::plainNumber(*v);
        }
        movedCells.push_back(cells);
    }
    for (int y = row + 1; y <= last; ++y)
        for (int c = VDesc; c <= lastCell; ++c)
            setCell(rows[size_t(y - 1)], c, movedCells[size_t(y - row - 1)][size_t(c)]);
    for (int c = VDesc; c <= lastCell; ++c)
        setCell(rows[size_t(last)], c, QString());
    return Status::success();
}

} // namespace trading

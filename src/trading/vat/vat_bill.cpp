#include "trading/vat/vat_bill.h"

#include "core/money.h"
#include "core/numtext.h"

#include <algorithm>

namespace trading {

namespace {

VatKind kind(const char* form, const char* caption, const TradingKind& store, const char* ask, const char* title)
{
    return VatKind{QLatin1String(form), QLatin1String(caption), store,           QLatin1String(ask),
                   QLatin1String(title), QStringLiteral("VAT ") + store.typeWord};
}

// A cell's number as its text reads: digits and points up to the first blank.
double cellNumber(const QStringList& row, int column) { return numtext::cellValue(vatCell(row, column)); }
// The tax cell's rate as the grid takes it: a plain number, a "%" after it allowed ("5%"
// is 5); a letter makes it no rate.
double taxOf(const QStringList& row) { return money::typedPercent(vatCell(row, VTax)).value_or(0); }

qint64 whole(double rupees) { return qint64(numtext::roundHalfEven(money::round(rupees))); }

void setCell(QStringList& row, int column, const QString& text)
{
    while (row.size() < VatColumns)
        row.append(QString());
    row[column] = text;
}

} // namespace

// The VAT bills are stored as the GST bills of their kind; only the returns post under
// a type word of their own.
const VatKind& vatPurchase()
{
    static const VatKind k = [] {
        VatKind c = kind("FRMPURN", "PURCHASE", GstPurchase, "SAVE PURCHASE INVOICE", "PURCHASE INVOICE");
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
        VatKind c = kind("FRMSRRN", "SALE RETURN", store, "SAVE SALES RETURN INVOICE", "SALES RETURN");
        c.codeQuantity = 1;
        c.posReceipt = true;
        c.referenceCaption = QStringLiteral("CHQ/DD NO");
        c.showsDeleteHint = false;
        return c;
    }();
    return k;
}

const VatKind& vatPurchaseReturn()
{
    static const VatKind k = [] {
        TradingKind store = GstPurchaseReturn;
        store.typeWord = QStringLiteral("PURCHASE RETURN");
        return kind("FRMPRRN", "PURCHASE RETURN", store, "SAVE PURCHASE RETURN INVOICE", "PURCHASE RETURN");
    }();
    return k;
}

QString vatCell(const QStringList& row, int column) { return column < row.size() ? row.at(column) : QString(); }

bool vatStored(const QStringList& row)
{
    return numtext::val(vatCell(row, VAmount)) > 0 || numtext::val(vatCell(row, VTax)) > 0;
}

std::vector<VatLine> readVatLines(const QList<QStringList>& rows)
{
    std::vector<VatLine> out;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& row = rows[i];
        if (!vatStored(row))
            continue;
        const auto positive = [&row](int column) {
            return numtext::val(vatCell(row, column)) > 0 ? cellNumber(row, column) : 0;
        };
        VatLine l;
        l.row = i + 1;
        l.qty = positive(VQty);
        l.rate = positive(VRate);
        l.amount = money::Paise::fromRupees(positive(VAmount));
        l.slabRate = taxOf(row);
        l.storedTax = std::max(numtext::val(vatCell(row, VTax)), 0.0);
        out.push_back(l);
    }
    return out;
}

VatTotals vatTOTCAL(const std::vector<VatLine>& lines)
{
    VatTotals t;
    t.slabs.igst = true;
    money::Paise tot;
    for (const VatLine& l : lines) {
        tot += l.amount;
        if (l.slabRate > 0 && l.amount > money::Paise()) {
            TaxSlot& s = slotFor(t.slabs, l.slabRate);
            s.taxable = (money::Paise::fromRupees(s.taxable) + l.amount).rupees();
        }
    }
    t.TOT = tot.rupees();
    return t;
}


QString vatText(const ItemTotals& slabs, const std::array<qint64, TaxSlots>& amounts)
{
    const auto plain = [](double v) { return numtext::plainNumber(v); };
    const TaxSlot& first = slabs.rates[0];
    QString text = QStringLiteral("Vat on on Rs.") + plain(first.taxable) + QStringLiteral(" @") + plain(first.rate) +
                   QStringLiteral(" % Rs.") + QString::number(amounts[0]);
    for (size_t i = 1; i < amounts.size(); ++i)
        if (amounts[i] > 0)
            text += QStringLiteral(" on Rs. ") + plain(slabs.rates[i].taxable) + QStringLiteral(" @") +
                    plain(slabs.rates[i].rate) + QStringLiteral(" % Rs.") + QString::number(amounts[i]);
    return text;
}


VatFooter vatSUNCAL(const std::vector<VatLine>& lines, const VatEntry& e)
{
    VatFooter f;
    f.totals = vatTOTCAL(lines);
    const double TOT = f.totals.TOT;
    f.DISP = 0;
    // A percent is read as typed, "5%" as 5; the screen refuses a text that reads as none.
    if (numtext::val(e.disc) > 0)
        f.DISP = money::typedPercent(e.disc).value_or(e.lastDisc);
    else
        f.discBoxZero = true;
    f.DISPAM = money::round(TOT * f.DISP / 100.0);
    f.BillGross = whole(TOT);
    f.GrossLessDisc = whole(TOT - f.DISPAM);
    for (size_t i = 0; i < f.vatAmt.size(); ++i) {
        const TaxSlot& s = f.totals.slabs.rates[i];
        f.vatAmt[i] = whole(s.taxable * s.rate / 100.0);
        f.VatTotal += f.vatAmt[i];
    }
    f.VatText = vatText(f.totals.slabs, f.vatAmt);
    if (numtext::val(e.cst) > 0)
        f.CstPct = money::typedPercent(e.cst).value_or(0);
    f.CstAmt = whole(f.CstPct * double(f.BillGross) / 100.0);
    if (f.CstAmt > 0)
        f.CstText = QStringLiteral("CST on Rs. ") + QString::number(f.BillGross) + QStringLiteral(" @ ") +
                    numtext::plainNumber(f.CstPct) + QStringLiteral(" %");
    f.frpm = e.freightSign.isEmpty() ? QStringLiteral("-") : e.freightSign;
    f.framt = whole(numtext::val(e.freight));
    if (numtext::val(e.freight) > 0 && (f.frpm == QLatin1String("-") || f.frpm == QLatin1String("+")))
        f.freightAdded = f.frpm == QLatin1String("-") ? -f.framt : f.framt;
    f.NETAMT = f.GrossLessDisc + f.VatTotal + f.CstAmt + f.freightAdded;
    f.payment = e.payment > 0 ? e.payment : 0;
    f.payBoxZero = e.payment <= 0;
    f.dues = f.NETAMT - f.payment;
    f.lbltot = numtext::hashesText(TOT);
    f.LBLDISAMT = numtext::hashesText(f.DISPAM);
    f.LBLSVAMT = numtext::hashesText(double(f.CstAmt));
    f.LBLNETAMT = numtext::hashesText(double(f.NETAMT));
    f.TXTDUES = QString::number(f.dues);
    return f;
}

QString vatQtyText(double qty) { return numtext::gridCellText(qty, false); }
QString vatMoneyText(double amount) { return numtext::gridCellText(amount, true); }

namespace {

// A line's amount from the quantity and rate its cells show, to the paisa once: the
// cells are written first and read back, so a second Enter on the unchanged line and
// the stored QTY x RATE give the same amount.
void priceCells(QStringList& row, double qty, double rate)
{
    setCell(row, VQty, vatQtyText(qty));
    setCell(row, VRate, vatMoneyText(rate));
    const double shownQty = numtext::number(vatCell(row, VQty)).value_or(qty);
    const double shownRate = numtext::number(vatCell(row, VRate)).value_or(rate);
    setCell(row, VAmount, vatMoneyText(money::round(shownQty * shownRate)));
}

} // namespace

void vatPriceRow(QStringList& row)
{
    const auto read = [&row](int column) {
        return numtext::number(vatCell(row, column)).value_or(cellNumber(row, column));
    };
    priceCells(row, read(VQty), read(VRate));
}

void vatAmountRow(QStringList& row) { setCell(row, VAmount, vatMoneyText(money::round(cellNumber(row, VAmount)))); }

void vatFillItem(QStringList& row, const QString& name, double qty, double price, double tax)
{
    setCell(row, VDesc, name);
    priceCells(row, qty, price);
    setCell(row, VTax, numtext::plainNumber(tax));
}

void vatROWDEL(QList<QStringList>& rows, int row, VatRowDelete how)
{
    if (row < 0 || row >= rows.size())
        return;
    const int lastCell = how == VatRowDelete::Texts ? VTax : VSerial;
    const auto moved = [how](const QStringList& from, int c) {
        const bool number = c == VQty || c == VRate || c == VAmount;
        if (how == VatRowDelete::Texts || !number)
            return vatCell(from, c);
        // A moved line's quantity, rate and amount arrive as numbers: an empty cell as 0.
        return numtext::plainNumber(numtext::cellValue(vatCell(from, c)));
    };
    int last = row;
    for (int y = row + 1; y < rows.size() && !vatCell(rows[y], VDesc).trimmed().isEmpty(); ++y) {
        for (int c = VDesc; c <= lastCell; ++c)
            setCell(rows[y - 1], c, moved(rows[y], c));
        last = y;
    }
    for (int c = VDesc; c <= lastCell; ++c)
        setCell(rows[last], c, QString());
}

} // namespace trading

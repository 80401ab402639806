#include "trading/registers/gst_register.h"

#include "accounts/posting/document_story.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/rowreader.h"
#include "db/schema.h"
#include "trading/bill/bill_totals.h"
#include "trading/vat/vat_bill.h"

#include <QSet>
#include <QSqlRecord>
#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace trading {

namespace {

struct KindTables
{
    RegisterKind kind;
    const char* lines;
    const char* totals; // the bills' own rows, which keep each bill's pay mode
    const char* title;
    const char* gstForm;
    const char* vatForm;
};

const KindTables Kinds[] = {
    {RegisterKind::Sale, "SALES", "DSALE", "HSN CODE WISE SALE DETAILS FROM ", "FRMNKOTO", "FRMNKOTO"},
    {RegisterKind::SaleReturn, "SRR", "DSRR", "HSN CODE WISE SALE RETURN DETAILS FROM ", "FRMSRR2", "FRMSRRN"},
    {RegisterKind::Purchase, "PUR", "DPUR", "HSN CODE WISE PURCHASE DETAILS FROM ", "FRMPUR2", "FRMPURN"},
    {RegisterKind::PurchaseReturn, "PRR", "DPRR", "HSN CODE WISE PURCHASE RETURN DETAILS FROM ", "FRMPRR2", "FRMPRRN"},
};

const KindTables* tablesOf(RegisterKind kind)
{
    for (const KindTables& k : Kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

// Rates compare to a ten-thousandth of a percent.
qint64 rateKey(double rate) { return qRound64(rate * 10000); }

QString rateText(qint64 key) { return numtext::plainNumber(double(key) / 10000); }

// The columns of the rates in use, and where a line of each class and rate goes.
struct Layout
{
    QStringList rateHeadings;
    QHash<qint64, int> igstColumn; // by TAX: the taxable column (from 0 among the rates)
    QHash<qint64, int> sgstColumn; // by D_SGST_P: the CGST taxable column
    QHash<qint64, int> vatColumn;  // a VAT bill's line by TAX: the taxable column
};

// The columns come from the rates the lines carry, not from the item master: a line at a
// rate no item has any longer is placed and counted all the same, and each rate has one
// column group however many items share it.
Layout layoutOf(const QSet<qint64>& igstRates, const QSet<qint64>& sgstRates, const QSet<qint64>& vatRates)
{
    auto ascending = [](const QSet<qint64>& set) {
        QList<qint64> keys(set.cbegin(), set.cend());
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    Layout l;
    for (const qint64 rate : ascending(igstRates)) {
        l.igstColumn.insert(rate, int(l.rateHeadings.size()));
        const QString pc = rateText(rate) + QLatin1Char('%');
        l.rateHeadings << QStringLiteral("IGST Txbl Amt @ ") + pc << QStringLiteral("IGST Tax Amt @ ") + pc;
    }
    for (const qint64 rate : ascending(sgstRates)) {
        l.sgstColumn.insert(rate, int(l.rateHeadings.size()));
        const QString pc = rateText(rate) + QLatin1Char('%');
        l.rateHeadings << QStringLiteral("CGST Txbl Amt @ ") + pc << QStringLiteral("CGST Tax Amt @ ") + pc
                       << QStringLiteral("SGST Txbl Amt @ ") + pc << QStringLiteral("SGST Tax Amt @ ") + pc;
    }
    for (const qint64 rate : ascending(vatRates)) {
        l.vatColumn.insert(rate, int(l.rateHeadings.size()));
        const QString pc = rateText(rate) + QLatin1Char('%');
        l.rateHeadings << QStringLiteral("VAT Txbl Amt @ ") + pc << QStringLiteral("VAT Tax Amt @ ") + pc;
    }
    return l;
}

constexpr int FixedColumns = 6; // DATE, BILL_NO, PARTY, GSTIN, ITEM, HSN CODE

// The fields a line is read with, in this order: the bill's number, the fields its
// first line shows, the line's own. A field the table does not have reads as NULL.
enum Field { BillNo, BillDate, ShownNumber, Party, Gstin, PayMode, FreightSign, Item, Hsn, Class, Tax, StateRate,
             Taxable, StateTax, CentralTax, Amount, IsAct, ActMark, RowOrder, CentralRate };

// The columns a register line is read with, and those of them that are amounts.
const char* const ReadColumns[] = {"BILL_NO", "BILL_DT", "d_pty_bill", "WT_NAME",      "LST",        "D_NAME",
                                   "frpm",    "ITEM",    "D_HSN_CODE", "DCLASS",       "TAX",        "D_SGST_P",
                                   "DPR_EX_TX_AMT", "D_SGST_AMT", "D_CGST_AMT", "AMOUNT", "D_CGST_P"};
const QStringList AmountColumns{QStringLiteral("DPR_EX_TX_AMT"), QStringLiteral("D_SGST_AMT"),
                                QStringLiteral("D_CGST_AMT"), QStringLiteral("AMOUNT")};

QString selectList(const QStringList& columns, RegisterKind kind)
{
    auto field = [&](const char* name) {
        for (const QString& column : columns)
            if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return schema::quoted(column);
        return QStringLiteral("NULL");
    };
    const QString cls = field("DCLASS");
    // The pay mode a line names; a bill whose line names none takes its bill's
    // (billPayModes).
    const QString payMode = QStringLiteral("NULLIF(trim(%1), '')").arg(field("D_NAME"));
    return QStringList{field("BILL_NO"), field("BILL_DT"),
                       kind == RegisterKind::Purchase ? field("d_pty_bill") : field("BILL_NO"), field("WT_NAME"),
                       field("LST"), payMode, field("frpm"), field("ITEM"), field("D_HSN_CODE"),
                       QStringLiteral("CASE upper(substr(%1, 1, 4)) WHEN 'IGST' THEN 1 WHEN 'SGST' THEN 2 WHEN 'CGST' THEN 2 "
                                      "ELSE 0 END")
                           .arg(cls),
                       field("TAX"), field("D_SGST_P"), field("DPR_EX_TX_AMT"), field("D_SGST_AMT"),
                       field("D_CGST_AMT"), field("AMOUNT"), QStringLiteral("ACT"), QStringLiteral("ACTW"),
                       QStringLiteral("RID"), field("D_CGST_P")}
        .join(QLatin1Char(','));
}

} // namespace

// The texts a bill's first line shows, once per bill.
struct RegisterBill
{
    QDate date;
    QString number, party, gstin, payMode;
    qint64 billNo = 0;
    double payNumber = 0; // the pay mode read as a number, when it is one
    bool payIsNumber = false;
    bool vat = false;
    QString mark; // a later act's: "CHANGED", "DELETED"
};

// The tax a register line's rate cells stand under.
enum class RegisterTaxClass : qint8 { Other, Igst, Sgst, Vat };

// A line: its item and up to four rate cells in paise from its first rate column.
struct RegisterLine
{
    QString item, hsn;
    qint64 rate = 0; // the rate key of its class
    qint64 amounts[4] = {};
    qint32 bill = 0;
    qint32 centralRate = 0; // an SGST line's CGST rate key
    qint16 column = -1; // from 0 among the rate columns; -1: no rate cells
    quint8 cells = 0;   // bit i: amounts[i] is shown
    RegisterTaxClass taxClass = RegisterTaxClass::Other;
    bool first = false;
};

namespace {

// A change's row shows by how much each line moved: its lines and the negated lines it
// replaced are netted by item, class and rate, and what did not move is left out, a
// change that moved nothing with it. The lines are netted in place, bill by bill.
void netChanges(std::vector<RegisterBill>& bills, std::vector<RegisterLine>& lines)
{
    if (std::none_of(bills.cbegin(), bills.cend(), [](const RegisterBill& b) { return b.mark == story::ChangedMark; }))
        return;
    std::vector<RegisterBill> kept;
    kept.reserve(bills.size());
    size_t keptLines = 0, i = 0;
    while (i < lines.size()) {
        const qint32 bill = lines[i].bill;
        const size_t from = keptLines;
        const bool changed = bills[size_t(bill)].mark == story::ChangedMark;
        for (; i < lines.size() && lines[i].bill == bill; ++i) {
            RegisterLine& l = lines[i];
            const auto end = lines.begin() + qsizetype(keptLines);
            auto same = changed ? std::find_if(lines.begin() + qsizetype(from), end,
                                               [&](const RegisterLine& n) {
                                                   return n.item == l.item && n.hsn == l.hsn && n.taxClass == l.taxClass
                                                          && n.rate == l.rate;
                                               })
                                : end;
            if (same == end) {
                if (keptLines != i)
                    lines[keptLines] = std::move(l);
                ++keptLines;
                continue;
            }
            for (int k = 0; k < 4; ++k)
                same->amounts[k] += l.amounts[k];
            same->cells |= l.cells;
        }
        if (changed) {
            const auto moved = std::remove_if(lines.begin() + qsizetype(from), lines.begin() + qsizetype(keptLines),
                                              [](const RegisterLine& n) {
                                                  return std::all_of(std::begin(n.amounts), std::end(n.amounts),
                                                                     [](qint64 a) { return a == 0; });
                                              });
            keptLines = size_t(moved - lines.begin());
        }
        if (keptLines > from) {
            const auto at = qint32(kept.size());
            kept.push_back(std::move(bills[size_t(bill)]));
            for (size_t k = from; k < keptLines; ++k) {
                lines[k].bill = at;
                lines[k].first = k == from;
            }
        }
    }
    lines.resize(keptLines);
    bills = std::move(kept);
}

} // namespace

class GstRegisterRows final : public reporttable::Rows
{
public:
    int count() const override { return lead + int(lines.size()) + 3; }
    QString text(int row, int column) const override;
    reporttable::RowKind kind(int row) const override
    {
        return row == lead + int(lines.size()) + 1 ? reporttable::RowKind::Total : reporttable::RowKind::Line;
    }
    const RegisterLine* line(int row) const
    {
        const int i = row - lead;
        return i >= 0 && i < int(lines.size()) ? &lines[size_t(i)] : nullptr;
    }

    RegisterKind kind_ = RegisterKind::Sale;
    int lead = 0;    // the blank row under the headings: 1 for a document kind
    int columns = 0; // every column from DATE to PAY MODE
    std::vector<RegisterBill> bills; // moved, not copied, as it grows
    std::vector<RegisterLine> lines;
    QStringList total;
};

QString GstRegisterRows::text(int row, int column) const
{
    if (column < 0 || column >= columns)
        return {};
    const RegisterLine* l = line(row);
    if (!l) {
        const int closing = row - lead - int(lines.size());
        if (closing == 1)
            return total.value(column);
        return closing == 2 && column == 0 ? QStringLiteral("END") : QString();
    }
    const RegisterBill& b = bills[size_t(l->bill)];
    if (column < 4 && !l->first)
        return {};
    switch (column) {
    case 0: return numtext::boxText(b.date);
    case 1: return b.number;
    case 2: return b.party;
    case 3: return b.gstin;
    case 4: return l->item;
    case 5: return l->hsn;
    default: break;
    }
    if (column == columns - 1) // the pay mode repeats the bill's first line
        return b.payMode;
    const int at = column - FixedColumns - l->column;
    if (l->column < 0 || at < 0 || at > 3 || !(l->cells & (1u << at)))
        return {};
    return numtext::moneyText(money::Paise(l->amounts[at]));
}

namespace {

// A line as read, before its bill's texts are known: the line with the lowest RID of an
// act gives them. Its figures as stored, in paise and rate keys.
struct ReadLine
{
    qint64 order = 0; // RID
    qint32 bill = 0;
    RegisterTaxClass taxClass = RegisterTaxClass::Other; // IGST, SGST or neither, as read
    QString item, hsn;
    double taxRate = 0, stateRate = 0, centralRate = 0; // TAX, D_SGST_P and D_CGST_P
    qint64 taxable = 0, centralTax = 0, stateTax = 0, amount = 0;
};

// The register line of a read line, its class and cells by its bill's kind (a VAT bill's
// lines stand under their VAT rate); the rates in use by class.
RegisterLine registerLine(ReadLine& r, bool vat, QSet<qint64>& igstRates, QSet<qint64>& sgstRates,
                          QSet<qint64>& vatRates)
{
    RegisterLine l;
    l.bill = r.bill;
    l.item = std::move(r.item);
    l.hsn = std::move(r.hsn);
    l.taxClass = vat ? RegisterTaxClass::Vat : r.taxClass;
    // The bill's tax works out CGST and SGST for every class but IGST, so a line of
    // another class ("A-EXEMPT", or none typed) that carries those taxes stands under
    // its state rate with them. OPD lines have no such columns: their class field
    // holds the doctor, and they stay under no rate.
    if (l.taxClass == RegisterTaxClass::Other && (r.centralTax != 0 || r.stateTax != 0))
        l.taxClass = RegisterTaxClass::Sgst;
    if (l.taxClass == RegisterTaxClass::Vat) {
        // A VAT bill's line: its amount at its TAX rate; the tax is the bill's, set
        // once every line is read (slotTaxes).
        if (r.taxRate >= 0 && r.amount != 0) {
            l.rate = rateKey(r.taxRate);
            vatRates.insert(l.rate);
            l.cells = 0b01;
            l.amounts[0] = r.amount;
        } else {
            l.taxClass = RegisterTaxClass::Other;
        }
    } else if (l.taxClass == RegisterTaxClass::Igst) {
        l.rate = rateKey(r.taxRate);
        igstRates.insert(l.rate);
        // The lines hold no IGST amount: the tax is the taxable amount at the rate.
        const qint64 tax = money::paise(double(r.taxable) / 100 * r.taxRate / 100);
        if (r.taxable != 0)
            l.cells = tax != 0 ? 0b11 : 0b01;
        l.amounts[0] = r.taxable;
        l.amounts[1] = tax;
    } else if (l.taxClass == RegisterTaxClass::Sgst) {
        l.rate = rateKey(r.stateRate);
        // The CGST rate the line carries; a line that names none is taxed at what its
        // tax leaves beside the state rate.
        l.centralRate = qint32(rateKey(r.centralRate > 0 ? r.centralRate : std::max(r.taxRate - r.stateRate, 0.0)));
        sgstRates.insert(l.rate);
        if (r.taxable != 0)
            l.cells = 0b1111;
        l.amounts[0] = r.taxable;
        l.amounts[1] = r.centralTax;
        l.amounts[2] = r.taxable;
        l.amounts[3] = r.stateTax;
    }
    return l;
}

// What tells one bill of the register from another: its number, its day and its act.
struct ActKey
{
    qint64 billNo = 0;
    qint64 isAct = 0;
    QString day, mark;
    bool operator==(const ActKey&) const = default;
};

size_t qHash(const ActKey& k, size_t seed = 0) { return qHashMulti(seed, k.billNo, k.isAct, k.day, k.mark); }

// Reads the lines of the period, noting each bill's texts once and the rates in use by
// class. The lines come in no order (the database sorts nothing); they are put in the
// register's own afterwards: by bill number, a bill's own lines, then each later act of
// it as a bill of its own, each in its stored order (RID).
Status readLines(db::RowReader& q, GstRegisterRows& rows, QSet<qint64>& igstRates, QSet<qint64>& sgstRates,
                 QSet<qint64>& vatRates)
{
    std::vector<ReadLine> read;
    std::vector<qint64> firstOrder; // per bill, the RID its texts were read from
    QHash<ActKey, qint32> billOf;   // by bill number, day and act
    // A bill's lines mostly come one after the other: its key is looked up only when
    // it changes.
    ActKey key;
    qint32 bill = -1;
    // The same item or HSN code on many lines shares one text.
    QSet<QString> texts;
    const auto shared = [&texts](QString t) { return *texts.insert(std::move(t)); };
    while (q.next()) {
        ReadLine r;
        const qint64 billNo = q.integer(BillNo);
        const qint64 isAct = q.integer(IsAct);
        QString day = q.text(BillDate), mark = q.text(ActMark);
        r.order = q.integer(RowOrder);
        if (bill < 0 || billNo != key.billNo || isAct != key.isAct || day != key.day || mark != key.mark) {
            key = {billNo, isAct, std::move(day), std::move(mark)};
            auto at = billOf.constFind(key);
            if (at == billOf.cend()) {
                at = billOf.insert(key, qint32(rows.bills.size()));
                rows.bills.emplace_back();
                firstOrder.push_back(std::numeric_limits<qint64>::max());
            }
            bill = *at;
        }
        r.bill = bill;
        if (r.order < firstOrder[size_t(r.bill)]) {
            firstOrder[size_t(r.bill)] = r.order;
            RegisterBill& b = rows.bills[size_t(r.bill)];
            b.date = numtext::fromAnyText(key.day);
            b.number = q.value(ShownNumber).toString();
            b.party = q.text(Party);
            b.gstin = q.text(Gstin);
            b.payMode = q.text(PayMode);
            b.payIsNumber = false;
            if (const auto n = numtext::number(b.payMode)) {
                b.payNumber = *n;
                b.payIsNumber = true;
            }
            b.billNo = billNo;
            b.vat = rows.kind_ != RegisterKind::Sale && isVatLine(q.value(FreightSign));
            b.mark = key.mark.trimmed();
        }
        r.item = shared(q.text(Item));
        r.hsn = shared(q.text(Hsn).trimmed());
        r.taxClass = RegisterTaxClass(q.integer(Class));
        r.taxRate = q.real(Tax);
        r.stateRate = q.real(StateRate);
        r.centralRate = q.real(CentralRate);
        r.taxable = money::paise(q.real(Taxable));
        r.centralTax = money::paise(q.real(CentralTax));
        r.stateTax = money::paise(q.real(StateTax));
        r.amount = money::paise(q.real(Amount));
        read.push_back(std::move(r));
    }
    if (Status s = q.status(); !s)
        return s;
    // The bills by number, then by their first line; the lines by bill, then as stored.
    std::vector<qint32> byNumber(rows.bills.size());
    for (size_t i = 0; i < byNumber.size(); ++i)
        byNumber[i] = qint32(i);
    std::sort(byNumber.begin(), byNumber.end(), [&](qint32 a, qint32 b) {
        const qint64 na = rows.bills[size_t(a)].billNo, nb = rows.bills[size_t(b)].billNo;
        return na != nb ? na < nb : firstOrder[size_t(a)] < firstOrder[size_t(b)];
    });
    std::vector<qint32> place(byNumber.size());
    std::vector<RegisterBill> bills;
    bills.reserve(byNumber.size());
    for (size_t i = 0; i < byNumber.size(); ++i) {
        place[size_t(byNumber[i])] = qint32(i);
        bills.push_back(std::move(rows.bills[size_t(byNumber[i])]));
    }
    rows.bills = std::move(bills);
    for (ReadLine& r : read)
        r.bill = place[size_t(r.bill)];
    std::sort(read.begin(), read.end(),
              [](const ReadLine& a, const ReadLine& b) { return a.bill != b.bill ? a.bill < b.bill : a.order < b.order; });
    rows.lines.reserve(read.size());
    for (size_t i = 0; i < read.size(); ++i) {
        RegisterLine l = registerLine(read[i], rows.bills[size_t(read[i].bill)].vat, igstRates, sgstRates, vatRates);
        l.first = i == 0 || read[i - 1].bill != read[i].bill;
        rows.lines.push_back(std::move(l));
    }
    return Status::success();
}

// The pay mode of each bill whose first line names none: the one its totals row was
// saved with (no bill save writes one on its lines, and a cash purchase would show none),
// else the one its story's last totals row holds (a deleted bill has no totals row left,
// and its own day's register keeps showing the pay mode it stood with). Read once for
// the bills' numbers, not for every line.
Status billPayModes(QSqlDatabase db, int yearCode, const KindTables& k, std::vector<RegisterBill>& bills)
{
    qint64 low = std::numeric_limits<qint64>::max(), high = std::numeric_limits<qint64>::min();
    for (const RegisterBill& b : bills)
        if (b.payMode.isEmpty()) {
            low = std::min(low, b.billNo);
            high = std::max(high, b.billNo);
        }
    if (low > high)
        return Status::success();
    QHash<qint64, QVariant> saved, told;
    const auto read = [&](const QString& sql, const QVariantList& values, bool first, QHash<qint64, QVariant>& into) {
        db::RowReader q(db);
        if (Status s = q.prepare(sql, values); !s)
            return s;
        while (q.next())
            if (!first || !into.contains(q.integer(0)))
                into.insert(q.integer(0), q.value(1));
        return q.status();
    };
    const QString totals = schema::quoted(schema::yearName(yearCode, QLatin1String(k.totals)));
    if (Status s = read(QStringLiteral("SELECT BILL_NO, PAY_MODE FROM %1 WHERE BILL_NO BETWEEN ? AND ? ORDER BY rowid")
                            .arg(totals),
                        {low, high}, true, saved);
        !s)
        return s;
    if (Status s = read(QStringLiteral("SELECT s.DOC_NO, h.PAY_MODE FROM %1 s JOIN %2 h ON h.ACT_ID = s.rowid WHERE "
                                       "s.KIND = ? AND s.DOC_NO BETWEEN ? AND ? ORDER BY s.rowid")
                            .arg(schema::quoted(schema::yearName(yearCode, story::StoryTable)),
                                 schema::quoted(schema::yearName(yearCode, schema::storyTableName(QLatin1String(k.totals))))),
                        {QLatin1String(k.lines), low, high}, false, told);
        !s)
        return s;
    for (RegisterBill& b : bills) {
        if (!b.payMode.isEmpty())
            continue;
        const QVariant own = saved.value(b.billNo);
        b.payMode = (own.isNull() ? told.value(b.billNo) : own).toString();
        if (const auto n = numtext::number(b.payMode)) {
            b.payNumber = *n;
            b.payIsNumber = true;
        }
    }
    return Status::success();
}

// A bill keeps one tax per rate (a VAT slab, an IGST slot, a CGST and SGST slot), worked
// out on the sum of its lines at that rate, to the paisa, as it stored and posted it.
// Each line shows its own share (an SGST line its taxes as stored, an IGST or VAT line
// its amount at the rate), the last line at the rate what is left of the bill's tax, so
// the columns add up to what the bills hold. A later act's row holds the bill as it then
// stood and, negated, as it stood before: each is taxed on its own, so the act moves the
// tax by the difference of the two stored taxes, never by a tax worked out on the
// difference of the amounts.
void slotTaxes(GstRegisterRows& rows)
{
    // By class, rate, central rate and side (the lines as they stand, or the negated
    // ones they replaced), within the bill being read.
    using Slot = std::tuple<RegisterTaxClass, qint64, qint32, bool>;
    std::map<Slot, std::vector<size_t>> linesAt;
    qint32 bill = -1;
    const auto close = [&] {
        for (const auto& [slot, at] : linesAt) {
            const RegisterTaxClass taxClass = std::get<0>(slot);
            qint64 taxable = 0;
            for (size_t i : at)
                taxable += rows.lines[i].amounts[0];
            // The tax cells: the tax at the rate; an SGST slot's CGST at its central rate
            // and its SGST at its state rate.
            const bool pair = taxClass == RegisterTaxClass::Sgst;
            for (int cell : {1, 3}) {
                if (cell == 3 && !pair)
                    break;
                const double rate = double(pair && cell == 1 ? std::get<2>(slot) : std::get<1>(slot)) / 10000;
                const auto own = [&](const RegisterLine& l) {
                    return taxClass == RegisterTaxClass::Vat ? money::Paise(l.amounts[0]).percent(rate).count()
                                                             : l.amounts[cell];
                };
                // A rate the lines do not carry (an older line without its CGST rate)
                // leaves each line its own tax.
                if (!(rate > 0) && taxClass != RegisterTaxClass::Vat)
                    continue;
                std::vector<qint64> shares;
                for (size_t i : at)
                    shares.push_back(own(rows.lines[i]));
                trading::lastTakesTheRest(shares, money::Paise(taxable).percent(rate).count());
                for (size_t k = 0; k < at.size(); ++k) {
                    RegisterLine& l = rows.lines[at[k]];
                    l.amounts[cell] = shares[k];
                    if (pair)
                        continue;
                    if (l.amounts[cell] != 0)
                        l.cells |= 0b10;
                    else
                        l.cells &= quint8(~0b10u);
                }
            }
        }
        linesAt.clear();
    };
    for (size_t i = 0; i < rows.lines.size(); ++i) {
        const RegisterLine& l = rows.lines[i];
        if (l.bill != bill) {
            close();
            bill = l.bill;
        }
        if (l.taxClass == RegisterTaxClass::Other || l.cells == 0)
            continue;
        linesAt[{l.taxClass, l.rate, l.taxClass == RegisterTaxClass::Sgst ? l.centralRate : 0, l.amounts[0] < 0}]
            .push_back(i);
    }
    close();
}

// Gives each line its rate column and makes the TOTAL row: each rate column's sum when
// above 0, and the pay mode's numbers added up line by line when not 0.
void placeAndTotal(GstRegisterRows& rows, const Layout& layout)
{
    QList<qint64> sums(layout.rateHeadings.size(), 0);
    double payTotal = 0;
    for (RegisterLine& l : rows.lines) {
        const QHash<qint64, int>* columns = l.taxClass == RegisterTaxClass::Igst   ? &layout.igstColumn
                                            : l.taxClass == RegisterTaxClass::Sgst ? &layout.sgstColumn
                                            : l.taxClass == RegisterTaxClass::Vat  ? &layout.vatColumn
                                                                           : nullptr;
        const auto at = columns ? columns->constFind(l.rate) : QHash<qint64, int>::const_iterator();
        if (!columns || at == columns->cend())
            l.cells = 0;
        else
            l.column = qint16(*at);
        for (int i = 0; i < 4; ++i)
            if (l.cells & (1u << i))
                sums[l.column + i] += l.amounts[i];
        if (const RegisterBill& b = rows.bills[size_t(l.bill)]; b.payIsNumber)
            payTotal += b.payNumber;
    }
    rows.total = QStringList(rows.columns);
    rows.total[0] = QStringLiteral("TOTAL");
    for (int k = 0; k < sums.size(); ++k)
        if (sums[k] != 0)
            rows.total[FixedColumns + k] = numtext::moneyText(money::Paise(sums[k]));
    if (payTotal != 0)
        rows.total[rows.columns - 1] = numtext::plainNumber(payTotal);
}

} // namespace

BillLink billLinkOf(RegisterKind kind, bool vatRow, qint64 number)
{
    const KindTables* k = tablesOf(kind);
    if (!k || number <= 0)
        return {};
    return {QLatin1String(vatRow ? k->vatForm : k->gstForm), true, number};
}

QString gstRegisterTitle(RegisterKind kind)
{
    const KindTables* k = tablesOf(kind);
    return k ? QLatin1String(k->title) : QString();
}

int GstRegister::rowCount() const { return rows ? rows->count() : 0; }

QString GstRegister::text(int row, int column) const { return rows ? rows->text(row, column) : QString(); }

QStringList GstRegister::rowTexts(int row) const
{
    QStringList cells;
    cells.reserve(headings.size());
    for (int c = 0; c < headings.size(); ++c)
        cells << text(row, c);
    return cells;
}

BillLink GstRegister::link(int row) const
{
    const RegisterLine* l = rows ? rows->line(row) : nullptr;
    if (!l || !l->first)
        return {};
    const RegisterBill& b = rows->bills[size_t(l->bill)];
    return billLinkOf(kind, b.vat, b.billNo);
}

std::shared_ptr<const reporttable::Rows> GstRegister::gridRows() const { return rows; }

QList<int> GstRegister::moneyColumns() const
{
    QList<int> columns;
    // The rate cells, between the fixed columns and the pay mode.
    for (int c = FixedColumns; rows && c < rows->columns - 1; ++c)
        columns << c;
    return columns;
}

Result<GstRegister> gstRegister(QSqlDatabase db, int yearCode, const RegisterFilter& filter)
{
    GstRegister reg;
    reg.kind = filter.kind;
    reg.fromText = numtext::boxText(filter.from);
    reg.toText = numtext::boxText(filter.to);
    reg.title = gstRegisterTitle(filter.kind);
    const KindTables* k = tablesOf(filter.kind);
    auto rows = std::make_shared<GstRegisterRows>();
    rows->kind_ = filter.kind;
    rows->lead = k ? 1 : 0; // the row under the headings stays blank

    // One pass over the lines; the columns of the rates in use are known after it.
    QSet<qint64> igstRates, sgstRates, vatRates;
    if (k) {
        const QString name = schema::yearName(yearCode, QLatin1String(k->lines));
        const auto stored = db::columnsOf(db, name);
        if (!stored)
            return stored.status();
        // The lines are read by the bills' story: each bill on its own day as it stood
        // then, a later change or delete on the act's day.
        QStringList columns;
        for (const char* c : ReadColumns)
            if (stored->contains(QLatin1String(c), Qt::CaseInsensitive))
                columns << QLatin1String(c);
        QStringList plain;
        for (const QString& c : columns)
            plain << schema::quoted(c);
        const auto told = story::readSql(
            yearCode, story::tradingKind(QLatin1String(k->lines), QLatin1String(k->totals)),
            {QLatin1String(k->lines), columns, QStringLiteral("BILL_DT"), AmountColumns, QStringLiteral("WT_NAME"),
             QStringLiteral("(SELECT %1, rowid AS RID, 0 AS ACT, NULL AS ACTW FROM %2)")
                 .arg(plain.join(QStringLiteral(", ")), schema::quoted(name))},
            filter.from, filter.to);
        if (!told)
            return told.status();
        QString sql = QStringLiteral("SELECT %1 FROM %2 AS %3 WHERE BILL_DT BETWEEN ? AND ?")
                          .arg(selectList(columns, filter.kind), *told, schema::quoted(name));
        QVariantList values{numtext::isoText(filter.from), numtext::isoText(filter.to)};
        if (!filter.party.isEmpty()) {
            sql += QStringLiteral(" AND WT_NAME = ? COLLATE NOCASE");
            values << filter.party;
        }
        db::RowReader q(db);
        if (Status s = q.prepare(sql, values); !s)
            return s;
        if (Status s = readLines(q, *rows, igstRates, sgstRates, vatRates); !s)
            return s;
        if (Status s = billPayModes(db, yearCode, *k, rows->bills); !s)
            return s;
        slotTaxes(*rows);
        netChanges(rows->bills, rows->lines);
    }
    const Layout layout = layoutOf(igstRates, sgstRates, vatRates);

    reg.headings = {QStringLiteral("DATE"), QStringLiteral("BILL_NO "), QStringLiteral("PARTY NAMEE"),
                    QStringLiteral("GSTIN"), QStringLiteral("ITEM"), QStringLiteral("HSN CODE")};
    reg.headings << layout.rateHeadings << QStringLiteral("PAY MODE");
    rows->columns = int(reg.headings.size());
    placeAndTotal(*rows, layout);
    reg.rows = std::move(rows);
    return reg;
}

sheetexport::Sheet gstRegisterSheet(const GstRegister& reg, const QString& compName)
{
    sheetexport::Sheet sheet;
    sheet.templateName = QStringLiteral("AS21.xls");
    if (!reg.title.isEmpty())
        sheet.headings = {{2, 3, compName},
                          {3, 3, reg.title + QLatin1Char(' ') + reg.fromText + QStringLiteral(" TO ") + reg.toText}};
    // The rows as an export copies a grid (its first column as one blank and its text,
    // down to the row before END), made one by one as the workbook is written.
    sheet.rowCount = std::max(0, reg.rowCount() - 1) + 1;
    sheet.rowAt = [reg](qsizetype i) {
        QStringList row = i == 0 ? reg.headings : reg.rowTexts(int(i - 1));
        if (!row.isEmpty())
            row[0] = QLatin1Char(' ') + row[0].trimmed();
        return row;
    };
    sheet.columnWidths = {12, 12, 30, 18, 30, 12};
    // Most of a line's rate cells are empty: they are left unwritten.
    sheet.writesEmptyCells = false;
    return sheet;
}

} // namespace trading

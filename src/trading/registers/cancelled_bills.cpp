#include "trading/registers/cancelled_bills.h"

#include "accounts/posting/ledger_sums_query.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"

#include <QLocale>
#include <QSqlRecord>

namespace trading {

namespace {

constexpr int Columns = 10;
// The reason the counter sale's delete gives its lines (trading::counter::DeletedReason).
const QString CounterBillDeleted = QStringLiteral("COUNTER BILL DELETED");
// The reasons an OPD bill's delete and cancel give its lines (hospital::DeletedOpdBill,
// hospital::CancelledOpdBill); a cancel kept before it gave one is named by its mark.
const QString OpdBillDeleted = QStringLiteral("OPD BILL DELETED");
const QString OpdBillCancelled = QStringLiteral("OPD BILL CANCELLED");
// A bill is listed on the day it was cancelled or deleted, where the books take it off,
// not on its own day; lines kept before the act's day was stored have only the bill's.
const QString ActDay = QStringLiteral("COALESCE(NULLIF(TRIM(IFNULL(CAN_DT, '')), ''), BILL_DT)");

QString yearTable(int yearCode, const char* base)
{
    return schema::quoted(schema::yearName(yearCode, QLatin1String(base)));
}

QString grouped(qint64 whole)
{
    QString s = QString::number(whole);
    for (int i = int(s.size()) - 3; i > 0; i -= 3)
        s.insert(i, QLatin1Char(','));
    return s;
}

QString headingDate(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }

struct Builder
{
    CancelledList& list;
    // Writes a row at a grid row (from 1), blank rows filling any gap.
    void put(int gridRow, QStringList cells, reporttable::RowKind kind = reporttable::RowKind::Line, qint64 bill = 0)
    {
        while (list.table.rows.size() < gridRow - 1) {
            list.table.rows << reporttable::Row{QStringList(Columns)};
            list.billNos << 0;
        }
        cells.resize(Columns);
        list.table.rows << reporttable::Row{cells, kind};
        list.billNos << bill;
    }
    static QStringList at(std::initializer_list<std::pair<int, QString>> cells)
    {
        QStringList row(Columns);
        for (const auto& [column, text] : cells)
            row[column - 1] = text;
        return row;
    }
};

// The reason a cancellation's lines give; an OPD bill's cancel that kept none is named so.
QString reasonOf(const QSqlRecord& r)
{
    const QString reason = r.value(QStringLiteral("CAN_DES")).toString();
    if (reason.trimmed().isEmpty() && r.value(QStringLiteral("CAN_ACT")).toString().trimmed() == QLatin1String("CANCELLED"))
        return OpdBillCancelled;
    return reason;
}

QStringList lineCells(const QSqlRecord& r, bool first)
{
    QStringList cells(Columns);
    if (first) {
        // Dated by the act, the day the books take the bill off.
        const QDate actDay = numtext::fromAnyText(r.value(QStringLiteral("CAN_DT")).toString().trimmed());
        cells[0] = numtext::dashText(actDay.isValid() ? actDay
                                                      : numtext::fromAnyText(r.value(QStringLiteral("BILL_DT")).toString()));
        cells[1] = r.value(QStringLiteral("TIME")).toString();
        cells[2] = r.value(QStringLiteral("CAN_TM")).toString();
        cells[3] = r.value(QStringLiteral("BILL_NO")).toString();
        cells[4] = reasonOf(r);
        cells[5] = r.value(QStringLiteral("D_WAITER")).toString();
    }
    cells[6] = r.value(QStringLiteral("ITEM")).toString();
    cells[7] = quantityThreesText(r.value(QStringLiteral("QTY")).toDouble()) + QLatin1Char(' ');
    // A deleted counter bill's discount, VAT and round-off lines have no rate.
    const QVariant rate = r.value(QStringLiteral("RATE"));
    cells[8] = rate.isNull() ? QString() : decimalThreesText(rate.toDouble());
    cells[9] = decimalThreesText(r.value(QStringLiteral("AMOUNT")).toDouble());
    return cells;
}

} // namespace

QString wholeThreesText(double value)
{
    const qint64 whole = qRound64(value);
    if (whole == 0)
        return {};
    return whole < 0 ? QLatin1Char('-') + grouped(-whole) : grouped(whole);
}

QString quantityThreesText(double value)
{
    if (value == 0)
        return {};
    // The stored figure, to the three places a quantity holds, its whole part grouped.
    const QString plain = numtext::threePlaces(value < 0 ? -value : value);
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? plain : plain.left(point);
    QString text = grouped(whole.toLongLong()) + (point < 0 ? QString() : plain.mid(point));
    return value < 0 ? QLatin1Char('-') + text : text;
}

QString decimalThreesText(double value)
{
    const qint64 paise = money::paise(value);
    const qint64 a = paise < 0 ? -paise : paise;
    // Two decimals and the leading 0 of an amount below a rupee ("0.50").
    const QString whole = grouped(a / 100);
    const QString text = whole + QStringLiteral(".%1").arg(a % 100, 2, 10, QLatin1Char('0'));
    return paise < 0 ? QLatin1Char('-') + text : text;
}

Result<CancelledList> cancelledBills(QSqlDatabase db, int yearCode, const QDate& from, const QDate& to,
                                     const QString& party)
{
    CancelledList list;
    list.fromText = headingDate(from);
    list.toText = headingDate(to);
    list.table.headings = {"DATE", "TIME", "C TIME", "BILL NO", "REASON", "WAITER", "ITEM DETAILS",
                           "QTY.", "UNIT RATE", "AMOUNT"};
    QString partyCondition;
    QVariantList values{numtext::isoText(from), numtext::isoText(to)};
    if (!party.trimmed().isEmpty()) {
        partyCondition = QStringLiteral(" AND WT_NAME = ? COLLATE NOCASE");
        values << party;
    }
    const auto lines = db::query(db,
                                 QStringLiteral("SELECT * FROM %1 WHERE %2 BETWEEN ? AND ?%3 "
                                                "ORDER BY BILL_NO DESC, rowid")
                                     .arg(yearTable(yearCode, "SALES_CAN"), ActDay, partyCondition),
                                 values);
    if (!lines)
        return lines.status();
    using reporttable::RowKind;
    Builder b{list};
    int row = 1;
    qint64 billTotal = 0, grandTotal = 0;
    // One cancellation is one bill: the counter's bill numbers run apart from the OPD
    // bill's, so two bills of one number stay two.
    std::optional<QString> lastBill;
    auto closeBill = [&] {
        b.put(row++, Builder::at({{9, QStringLiteral("TOTAL")}, {10, decimalThreesText(billTotal / 100.0)}}),
              RowKind::Total);
        grandTotal += billTotal;
        billTotal = 0;
    };
    for (const QSqlRecord& r : *lines) {
        const qint64 no = r.value(QStringLiteral("BILL_NO")).toLongLong();
        const QString reason = reasonOf(r);
        const QString key = QStringLiteral("%1|%2|%3").arg(no).arg(r.value(QStringLiteral("CAN_TM")).toString(), reason);
        const bool first = !lastBill || *lastBill != key;
        if (first && lastBill)
            closeBill();
        lastBill = key;
        // A deleted bill (the counter's, an OPD bill's) is gone: its row opens no document.
        const qint64 opens = first && reason != CounterBillDeleted && reason != OpdBillDeleted ? no : 0;
        b.put(row++, lineCells(r, first), RowKind::Line, opens);
        billTotal += money::paise(r.value(QStringLiteral("AMOUNT")).toDouble());
    }
    if (lastBill) // the last bill listed has its TOTAL row as every other
        closeBill();
    row += 1;
    b.put(row, QStringList(Columns), RowKind::Separator); // the closing band
    row += 3;
    b.put(row, Builder::at({{9, QStringLiteral("GRAND TOTAL")}, {10, decimalThreesText(grandTotal / 100.0)}}),
          RowKind::Total);
    row += 2;
    b.put(row, Builder::at({{6, "HSN CODE"}, {7, "PRODUCT"}, {8, "QTY."}, {9, "AMOUNT"}, {10, "TAX %"}}),
          RowKind::Heading);
    row += 2;

    const auto sums = db::query(db,
                                QStringLiteral("SELECT ITEM COLLATE NOCASE AS k, SUM(QTY), SUM(AMOUNT) FROM %1 "
                                               "WHERE %2 BETWEEN ? AND ?%3 GROUP BY k")
                                    .arg(yearTable(yearCode, "SALES_CAN"), ActDay, partyCondition),
                                values);
    const auto items = db::query(db, QStringLiteral("SELECT SG_NAME, TAX FROM %1 ORDER BY SG_NAME")
                                         .arg(yearTable(yearCode, "SCHEEM_F")));
    if (!sums)
        return sums.status();
    if (!items)
        return items.status();
    QHash<QString, std::pair<double, double>> byItem;
    for (const QSqlRecord& s : *sums)
        byItem.insert(accounts::nocaseKey(s.value(0).toString()), {s.value(1).toDouble(), s.value(2).toDouble()});
    qint64 summaryTotal = 0;
    for (const QSqlRecord& it : *items) {
        const auto [qty, amount] = byItem.value(accounts::nocaseKey(it.value(0).toString()));
        if (qty <= 0 || amount <= 0)
            continue;
        QString name = it.value(0).toString();
        while (name.startsWith(QLatin1Char(' ')))
            name.remove(0, 1);
        b.put(row++, Builder::at({{7, name}, {8, numtext::plainNumber(qty)}, {9, decimalThreesText(amount)},
                                  {10, numtext::plainNumber(it.value(1).toDouble())}}));
        summaryTotal += money::paise(amount);
    }
    row += 1;
    b.put(row++, Builder::at({{9, "TOTAL"}, {10, decimalThreesText(summaryTotal / 100.0)}}), RowKind::Total);
    b.put(row++, Builder::at({{9, "NET AMOUNT"}, {10, decimalThreesText(grandTotal / 100.0)}}), RowKind::Total);
    b.put(row, Builder::at({{1, "END"}}));
    return list;
}

QString cancelledPeriodLine(const CancelledList& list)
{
    return QStringLiteral("FROM ") + list.fromText + QStringLiteral(" TO ") + list.toText;
}

BillLink cancelledBillTarget(qint64 billNo)
{
    return billLinkOf(RegisterKind::Sale, false, billNo);
}

sheetexport::Sheet cancelledBillsSheet(const CancelledList& list, const QString& compName, const QString& fromBox,
                                       const QString& toBox)
{
    sheetexport::Sheet sheet;
    sheet.templateName = QStringLiteral("ASSLR4C.xls");
    sheet.headings = {{2, 3, compName},
                      {3, 3, QStringLiteral("CANCELLED BILL DETAILS FROM  ") + fromBox + QStringLiteral(" TO ") + toBox}};
    QList<QStringList> grid{QStringList{QStringLiteral("SL")} + list.table.headings};
    for (int i = 0; i < list.table.rows.size(); ++i)
        grid << (QStringList{QString::number(i + 1)} + list.table.rows[i].cells);
    sheet.body = sheetexport::copiedRows(grid, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    sheet.columnWidths = {12, 10, 10, 8, 20, 16, 30};
    return sheet;
}

} // namespace trading

/*
 * Lists one kind of bill over a period and reads a bill number back from a listed row. kindFor
 * turns a caller tag into the table, title and filter that report uses; report then walks the
 * lines in bill order and starts a new block whenever the number changes. rowBillNumber works on
 * the finished table, so it depends on how report composes the number cell.
 */
#include "accounts/lists/bill_list.h"

#include "core/numtext.h"
#include "db/sql.h"

#include <QDate>
#include <cmath>

namespace billlist {

namespace {

// Has to stay the index of the cell where report writes the remark and number, since rowBillNumber
// parses that cell.
constexpr int NumberColumn = 1;
constexpr int Columns = 6;

// A box text as the period line shows it: a date as 01-Apr-2025, anything else as typed.
QString periodDate(const QString& boxText)
{
    const QDate d = numtext::fromBoxText(boxText);
    return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : boxText;
}

// A quantity or rate in the "#,##,###.00" pattern. The trading tables keep some of
// them as the grid's texts ("1,200.00"), which read as their numbers; a text that is
// no number shows as stored, a null as nothing.
QString hashesCell(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QString) {
        const std::optional<double> n = numtext::number(v.toString());
        return n ? numtext::hashesText(*n) : v.toString();
    }
    return numtext::hashesText(v.toDouble());
}

// A price in the one money text, read as hashesCell reads it.
QString moneyCell(const QVariant& v)
{
    if (v.isNull())
        return {};
    // Only a stored text can fail to give a number, so the fallback to the text as stored concerns
    // texts alone.
    const std::optional<double> n = v.typeId() == QMetaType::QString ? numtext::number(v.toString()) : v.toDouble();
    return n ? numtext::moneyText(*n) : v.toString();
}

} // namespace

std::optional<BillKind> kindFor(CallerTag callerTag)
{
    // The OPD kind leaves gstOnly false, so its list gets no frpm condition and keeps the OPD
    // headings.
    static const QList<BillKind> kinds{
        {CallerTag::FRMSLLIST, QStringLiteral("LIST OF OPD PATIENT"), QStringLiteral("SALES"),
         QStringLiteral("FRMNKOTO")},
        {CallerTag::FRMPULIST, QStringLiteral("LIST OF PURCHASE VOUCHER"), QStringLiteral("PUR"),
         QStringLiteral("FRMPUR2"), true},
        {CallerTag::FRMPRLIST, QStringLiteral("LIST OF PURCHASE RETURN  VOUCHER"), QStringLiteral("PRR"),
         QStringLiteral("FRMPRR2"), true},
        {CallerTag::FRMSRLIST, QStringLiteral("LIST OF SALES RETURN VOUCHER"), QStringLiteral("SRR"),
         QStringLiteral("FRMSRR2"), true},
    };
    for (const BillKind& k : kinds)
        if (k.callerTag == callerTag)
            return k;
    return std::nullopt;
}

QStringList headings()
{
    return {QStringLiteral("DATE"),            QStringLiteral("OPD NO"), QStringLiteral("PATIENT NAME"),
            QStringLiteral("CHARGES DETAILS"), QStringLiteral("QTY"),    QStringLiteral("UNIT PRICE")};
}

QStringList headings(const std::optional<BillKind>& kind)
{
    // The flag that filters the rows also picks the headings; a new kind that sets it gets both.
    if (!kind || !kind->gstOnly)
        return headings();
    return {QStringLiteral("DATE"), QStringLiteral("BILL NO"), QStringLiteral("PARTY NAME"),
            QStringLiteral("ITEM"), QStringLiteral("QTY"),     QStringLiteral("RATE")};
}

Result<reporttable::Report> report(QSqlDatabase db, int16_t year, const std::optional<BillKind>& kind,
                                   const QString& fromText, const QString& toText)
{
    reporttable::Report r;
    r.title = kind ? kind->title : QString();
    r.period = QStringLiteral("FROM ") + periodDate(fromText) + QStringLiteral(" TO ") + periodDate(toText);
    r.table.headings = headings(kind);
    r.moneyColumns = {5};
    const QDate from = numtext::fromBoxText(fromText);
    const QDate to = numtext::fromBoxText(toText);
    // Title, period line and headings are already set, so a missing kind or a bad date gives a
    // headed, empty list that counts as success. A start after the end passes this test, but no
    // line matches it.
    if (!kind || !from.isValid() || !to.isValid())
        return r;

    db::Where where{{QStringLiteral("BILL_DT"), QStringLiteral(">="), from},
                    {QStringLiteral("BILL_DT"), QStringLiteral("<="), to}};
    if (kind->gstOnly)
        where.append({QStringLiteral("frpm"), QStringLiteral("IS NULL"), {}});
    // The loop below spots a new bill only by a change of number, so the lines of one bill must
    // come together: BILL_NO has to stay the first sort key.
    const auto rows = db::select(
        db, db::TableRef::year(year, kind->table),
        {{QStringLiteral("BILL_NO"), QStringLiteral("BILL_DT"), QStringLiteral("BL_REM"), QStringLiteral("WT_NAME"),
          QStringLiteral("ITEM"), QStringLiteral("QTY"), QStringLiteral("dist_unit"), QStringLiteral("RATE")},
         where,
         {QStringLiteral("BILL_NO"), QStringLiteral("SL")}});
    if (!rows)
        return rows.status();

    // Empty until the first line, so no separator precedes the first bill. Bill numbers 7, 7, 8
    // give a full row, a row with its first three cells blank, a separator and a full row.
    std::optional<qint64> previous;
    for (const QSqlRecord& line : *rows) {
        const qint64 billNo = line.value(0).toLongLong();
        QStringList cells(Columns, QString());
        if (!previous || *previous != billNo) {
            if (previous)
                r.table.rows << reporttable::Row{QStringList(Columns, QString()), reporttable::RowKind::Separator};
            cells[0] = numtext::dashText(line.value(1).toDate());
            // A remark stands before the number, so a remarked bill hands no number over.
            const QString remark = line.value(2).isNull() ? QStringLiteral(" ") : line.value(2).toString();
            // Without a remark, bill 12 becomes four blanks and "12", which still reads as a
            // number; with the remark "PAID" it becomes "PAID   12", which does not.
            cells[1] = remark + QStringLiteral("   ") + QString::number(billNo);
            cells[2] = line.value(3).toString();
            previous = billNo;
        }
        cells[3] = line.value(4).toString();
        cells[4] = hashesCell(line.value(5)) + QLatin1Char(' ') + line.value(6).toString();
        cells[5] = moneyCell(line.value(7));
        r.table.rows << reporttable::Row{cells};
    }
    return r;
}

qint64 rowBillNumber(const reporttable::Table& table, int row)
{
    // The range tests come first, so rows[row] is reached only with a valid index.
    if (row < 0 || row >= table.rows.size() || table.rows[row].kind == reporttable::RowKind::Separator)
        return 0;
    const std::optional<double> n = numtext::number(table.text(row, NumberColumn));
    // Only whole numbers above 0 pass: "12" gives 12, while "12.5" and "0" give 0. The negated
    // comparison also turns away a NaN.
    if (!n || !(*n > 0) || *n != std::floor(*n))
        return 0;
    return qint64(*n);
}

} // namespace billlist

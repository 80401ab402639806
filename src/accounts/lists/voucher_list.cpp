/*
 * Reads the vouchers of one kind from their year table and turns them into a printable report. A
 * caller gets a KindInfo from kindFor, passes its kind and the dates to lines, and gives the
 * result to report; rowVoucherNumber reads a voucher number back out of the finished table. The
 * report groups neighbouring lines only, so it depends on the number order that lines asks the
 * database for.
 */
#include "accounts/lists/voucher_list.h"

#include "common/grid/cellread.h"
#include "core/numtext.h"
#include "db/sql.h"

namespace voucherlist {

namespace {

// This index has to match the place of "VCH/BILL NO" in headings() and of the number in the rows
// report() builds.
constexpr int NumberColumn = 1;

QString amountCell(double amount) { return numtext::moneyText(amount); }

} // namespace

std::optional<KindInfo> kindFor(CallerTag callerTag)
{
    // The table is built once, on the first call, and callers receive a copy of the matching
    // entry.
    static const QList<KindInfo> kinds{
        {Kind::Payment, CallerTag::FRMPAYLIST, QStringLiteral("LIST OF PAYMENT VOUCHER"),
         QStringLiteral("PAYMENT"), QStringLiteral("FRMPAY")},
        {Kind::Receive, CallerTag::FRMRECLIST, QStringLiteral("LIST OF RECEIVE VOUCHER"),
         QStringLiteral("RECEIVE"), QStringLiteral("FRMREC")},
        {Kind::Journal, CallerTag::FRMJVMLIST, QStringLiteral("LIST OF JOURNAL VOUCHER"),
         QStringLiteral("JOURNAL"), QStringLiteral("FRMJVNAD")},
        {Kind::Contra, CallerTag::FRMCNLIST, QStringLiteral("LIST OF CONTRA VOUCHER"),
         QStringLiteral("CONTRA"), QStringLiteral("FRMCNAD")},
    };
    for (const KindInfo& k : kinds)
        if (k.callerTag == callerTag)
            return k;
    return std::nullopt;
}

Result<QList<Line>> lines(QSqlDatabase db, int16_t year, Kind kind, const QDate& from, const QDate& to)
{
    // These names repeat the table texts in kindFor, so a renamed table has to be changed in both
    // places.
    const QString base = kind == Kind::Payment   ? QStringLiteral("PAYMENT")
                         : kind == Kind::Receive ? QStringLiteral("RECEIVE")
                         : kind == Kind::Journal ? QStringLiteral("JOURNAL")
                                                 : QStringLiteral("CONTRA");
    db::Where where{{QStringLiteral("BILL_DT"), QStringLiteral(">="), from},
                    {QStringLiteral("BILL_DT"), QStringLiteral("<="), to}};
    // Number order comes first for every kind, since it keeps a voucher's lines together.
    QStringList order{QStringLiteral("BILL_NO")};
    if (kind == Kind::Receive) {
        // Receipts against bills share the table; they carry no account.
        // Receipt lines keep the order they were stored in.
        where << db::Cond{QStringLiteral("ac_NAME"), QStringLiteral("IS NOT NULL"), {}};
    } else {
        // Ascending credit puts lines with a credit of 0, the debit lines, ahead of the credit
        // lines.
        order << QStringLiteral("CREDIT");
    }
    const auto rows = db::select(db, db::TableRef::year(year, base),
                                 {{QStringLiteral("BILL_NO"), QStringLiteral("BILL_DT"), QStringLiteral("ac_NAME"),
                                   QStringLiteral("DEBIT"), QStringLiteral("CREDIT"), QStringLiteral("M_VOUCHER"),
                                   QStringLiteral("sh_nar")},
                                  where,
                                  order});
    if (!rows)
        return rows.status();
    QList<Line> out;
    out.reserve(rows->size());
    // Values are fetched by position, so the indexes follow the column list of the select above. A
    // NULL M_VOUCHER becomes a null string, which report() tests for.
    for (const QSqlRecord& r : *rows)
        out << Line{r.value(0).toLongLong(), r.value(1).toDate(),         r.value(2).toString(),
                    r.value(3).toDouble(),   r.value(4).toDouble(),       r.value(5).isNull() ? QString() : r.value(5).toString(),
                    r.value(6).toString()};
    return out;
}

QStringList headings()
{
    return {QStringLiteral("DATE"),         QStringLiteral("VCH/BILL NO"), QStringLiteral("ACCOUNT"),
            QStringLiteral("DEBIT (Rs.)"),  QStringLiteral("CREDIT (Rs.)"), QStringLiteral("VOUCHER NO"),
            QStringLiteral("SHORT NARRATION")};
}

reporttable::Report report(const KindInfo& kind, const QList<Line>& lines, const QString& fromText,
                           const QString& toText, double* debitTotal, double* creditTotal)
{
    reporttable::Report r;
    r.title = kind.title;
    r.period = QStringLiteral("FROM ") + fromText + QStringLiteral(" TO ") + toText;
    r.table.headings = headings();
    double dr = 0, cr = 0;
    // An optional is used instead of a starting 0, so a first voucher numbered 0 would still be
    // seen as new.
    std::optional<qint64> previous;
    for (const Line& l : lines) {
        QString date, number;
        // For lines numbered 5, 5, 6 the rows are: 5 with its date, a row with both cells empty, a
        // separator, then 6 with its date. The separator is written only ahead of a later voucher,
        // so the list neither starts nor ends with one.
        if (!previous || *previous != l.billNo) {
            if (previous)
                r.table.rows << reporttable::Row{QStringList(7, QString()), reporttable::RowKind::Separator};
            date = l.date.toString(QStringLiteral("dd-MM-yyyy"));
            number = QString::number(l.billNo);
            previous = l.billNo;
        }
        // Only a null reference is replaced by a space; an empty but stored one stays empty.
        r.table.rows << reporttable::Row{{date, number, l.account, amountCell(l.debit), amountCell(l.credit),
                                          l.reference.isNull() ? QStringLiteral(" ") : l.reference, l.narration}};
        dr += l.debit;
        cr += l.credit;
    }
    r.debitTotal = reporttable::totalText(dr);
    r.creditTotal = reporttable::totalText(cr);
    // The raw sums are handed out only to callers that pass a pointer; the report itself carries
    // them as text.
    if (debitTotal)
        *debitTotal = dr;
    if (creditTotal)
        *creditTotal = cr;
    return r;
}

Result<qint64> rowVoucherNumber(const reporttable::Table& table, int row)
{
    // A row outside the table or a separator is a normal answer of 0, not a failure, so the caller
    // can ignore it silently. The range test comes first because the kind test indexes the rows.
    if (row < 0 || row >= table.rows.size() || table.rows[row].kind == reporttable::RowKind::Separator)
        return 0;
    // The list writes the number itself: a text that reads none is the program's own
    // fault, refused in words.
    const Result<double> n = cellreader::writtenFigure(table.text(row, NumberColumn), QStringLiteral("VOUCHER NO."));
    if (!n)
        return n.status();
    // The figure arrives as a double and is cut to a whole number, so "17" gives 17; zero and
    // negative figures give 0.
    return *n > 0 ? qint64(*n) : 0;
}

} // namespace voucherlist

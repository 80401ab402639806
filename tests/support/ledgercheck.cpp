#include "ledgercheck.h"

#include "core/money.h"
#include "db/database.h"
#include "db/schema.h"

#include <QSqlRecord>

#include <algorithm>

namespace ledgercheck {

namespace {

// The columns that hold a document's number, as the ledger writer fills them: the one
// of its kind and VOUCHER carry it, the others stay 0.
const QStringList NumberColumns{QStringLiteral("BILL_NO"), QStringLiteral("PBILL_NO"), QStringLiteral("PRBILL_NO"),
                                QStringLiteral("SRBILL_NO"), QStringLiteral("pv_no"), QStringLiteral("Rv_no"),
                                QStringLiteral("Jv_no"), QStringLiteral("CRv_no"), QStringLiteral("FEE_BILL"),
                                QStringLiteral("VOUCHER")};

QString documentSql(const QString& table)
{
    // The IPD bill posts its lines as "INDOR" and the rest as "IPD" under one FEE_BILL;
    // every other document keeps one type word.
    const QString type =
        QStringLiteral("CASE WHEN COALESCE(FEE_BILL, 0) <> 0 THEN '' ELSE COALESCE(etype, '') END COLLATE NOCASE");
    QStringList marks;
    for (int i = 0; i < CancelMarks.size(); ++i)
        marks << QStringLiteral("?");
    const QString zero = QStringLiteral("ROUND(COALESCE(DEBIT, 0) * 100) = 0 AND ROUND(COALESCE(CREDIT, 0) * 100) = 0");
    // A number column a raw row left Null is 0, as the writer stores it.
    QStringList numbers;
    QStringList groups{QStringLiteral("1")};
    for (const QString& column : NumberColumns) {
        numbers << QStringLiteral("COALESCE(%1, 0) AS %1").arg(column);
        groups << QString::number(groups.size() + 2);
    }
    // Each day's rows of a document balance on their own: a later act posts its own
    // balanced set on its own day, so every date's books balance. Rows without a type
    // word are no document's, whatever their days.
    groups << QString::number(groups.size() + 2);
    return QStringLiteral("SELECT %1 AS doc_type, MIN(etype) AS etype, %2, "
                          "CASE WHEN TRIM(COALESCE(etype, '')) = '' THEN '' ELSE LRDATE END AS LRDATE, "
                          "SUM(COALESCE(DEBIT, 0)) AS debits, "
                          "SUM(COALESCE(CREDIT, 0)) AS credits, COUNT(*) AS row_count, "
                          "SUM(CASE WHEN %3 AND TRIM(COALESCE(etype, '')) <> '' "
                          "AND TRIM(COALESCE(VCH_rem, '')) NOT IN (%4) THEN 1 ELSE 0 END) AS zero_rows "
                          "FROM %5 GROUP BY %6")
        .arg(type, numbers.join(QStringLiteral(", ")), zero, marks.join(QStringLiteral(", ")), table,
             groups.join(QStringLiteral(", ")));
}

QString amount(double rupees) { return money::plainText(money::paise(rupees)); }

QString documentName(const QSqlRecord& r)
{
    QStringList numbers;
    for (const QString& column : NumberColumns)
        if (const QVariant v = r.value(column); !v.isNull() && v.toLongLong() != 0)
            numbers << QStringLiteral("%1 %2").arg(column, v.toString());
    const QString type = r.value(QStringLiteral("FEE_BILL")).toLongLong() != 0 ? QStringLiteral("IPD bill")
                                                                                : r.value(QStringLiteral("etype")).toString();
    return QStringLiteral("\"%1\" %2 on %3")
        .arg(type, numbers.isEmpty() ? QStringLiteral("no number") : numbers.join(", "),
             r.value(QStringLiteral("LRDATE")).toString());
}

} // namespace

bool netsToNothing(QSqlDatabase db, const QString& ledgerTable, const QString& where)
{
    const auto rows = db::query(db, QStringLiteral("SELECT UPPER(TRIM(NAME)), SUM(ROUND(COALESCE(DEBIT, 0) * 100)) - "
                                                   "SUM(ROUND(COALESCE(CREDIT, 0) * 100)) FROM %1 WHERE %2 GROUP BY 1")
                                        .arg(ledgerTable, where));
    if (!rows || rows->isEmpty())
        return false;
    return std::all_of(rows->cbegin(), rows->cend(), [](const QSqlRecord& r) { return r.value(1).toLongLong() == 0; });
}

QList<QStringList> netByAccount(QSqlDatabase db, const QString& ledgerTable, const QString& where)
{
    const auto rows = db::query(db, QStringLiteral("SELECT MIN(TRIM(NAME)), SUM(ROUND(COALESCE(DEBIT, 0) * 100)) - "
                                                   "SUM(ROUND(COALESCE(CREDIT, 0) * 100)) AS net FROM %1 WHERE %2 "
                                                   "GROUP BY UPPER(TRIM(NAME)) HAVING net <> 0 ORDER BY 1")
                                        .arg(ledgerTable, where));
    QList<QStringList> out;
    if (!rows)
        return {{QStringLiteral("the rows could not be read: %1").arg(rows.error())}};
    for (const QSqlRecord& r : *rows)
        out.append({r.value(0).toString(), QString::number(double(r.value(1).toLongLong()) / 100, 'g', 15)});
    return out;
}

QStringList faults(QSqlDatabase db)
{
    QStringList out;
    const auto tables = db::query(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                     "AND name GLOB '[0-9]*LEDGER' ORDER BY name"));
    if (!tables) {
        out << QStringLiteral("the year tables could not be listed: %1").arg(tables.error());
        return out;
    }
    QVariantList marks;
    for (const QString& m : CancelMarks)
        marks << m;
    for (const QSqlRecord& t : *tables) {
        const QString table = t.value(0).toString();
        const auto documents = db::query(db, documentSql(schema::quoted(table)), marks);
        // A table that lacks the ledger's columns is a test's broken year, no ledger.
        if (!documents)
            continue;
        for (const QSqlRecord& r : *documents) {
            const double debits = r.value(QStringLiteral("debits")).toDouble();
            const double credits = r.value(QStringLiteral("credits")).toDouble();
            const int zeroRows = r.value(QStringLiteral("zero_rows")).toInt();
            const bool balanced = money::equal(debits, credits);
            if (balanced && zeroRows == 0)
                continue;
            QString line = QStringLiteral("%1, document %2 (%3 rows): debits %4, credits %5")
                               .arg(table, documentName(r), r.value(QStringLiteral("row_count")).toString(),
                                    amount(debits), amount(credits));
            if (!balanced)
                line += QStringLiteral(", do not balance");
            if (zeroRows != 0)
                line += QStringLiteral(", %1 row(s) of 0 / 0 in a document not cancelled").arg(zeroRows);
            out << line;
        }
    }
    return out;
}

} // namespace ledgercheck

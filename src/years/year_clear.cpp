// Clearing a year's data by groups of tables.
#include "years/year_store.h"

#include "db/database.h"
#include "db/tx.h"
#include "db/schema.h"

namespace years {

QStringList clearedTables(const ClearGroups& groups)
{
    QStringList out;
    if (groups.account)
        out << QStringLiteral("ACCOUNT");
    if (groups.product)
        out << QStringList{QStringLiteral("SCHEEM"), QStringLiteral("FCAT"), QStringLiteral("FEEN"),
                           QStringLiteral("SUBM"), QStringLiteral("FEED")};
    if (groups.transactions)
        out << QStringList{QStringLiteral("AGEN"),   QStringLiteral("AGENO"),   QStringLiteral("FEESALE"),
                           QStringLiteral("NFEE"),   QStringLiteral("SALES"),   QStringLiteral("DSALE"),
                           QStringLiteral("SUND"),   QStringLiteral("PUR"),     QStringLiteral("DPUR"),
                           QStringLiteral("PSUND"),  QStringLiteral("PRR"),     QStringLiteral("DPRR"),
                           QStringLiteral("PRSUND"), QStringLiteral("SRR"),     QStringLiteral("DSRR"),
                           QStringLiteral("SRSUND"), QStringLiteral("PAYMENT"), QStringLiteral("RECEIVE"),
                           QStringLiteral("DREC"),   QStringLiteral("JOURNAL"), QStringLiteral("CONTRA"),
                           QStringLiteral("LEDGER"), QStringLiteral("PERH_DT")};
    return out;
}

namespace {

// Empties one year table; adds the rows removed.
QString emptyTable(QSqlDatabase db, int code, const QString& base, int& rows)
{
    const schema::Table* table = schema::yearTable(base);
    if (!table)
        return QStringLiteral("%1 is not a year table").arg(base);
    const QString name = schema::yearName(code, table->name);
    const auto removed = db::exec(db, QStringLiteral("DELETE FROM %1").arg(schema::quoted(name)));
    if (!removed.ok())
        return QStringLiteral("%1: %2").arg(name, removed.error());
    rows += *removed;
    return {};
}

} // namespace

ClearResult clearYear(QSqlDatabase db, int code, const ClearGroups& groups)
{
    ClearResult result;
    const QStringList tables = clearedTables(groups);
    if (tables.isEmpty())
        return result;
    db::Tx tx(db);
    if (!tx.ok()) {
        result.error = QStringLiteral("the database could not be opened");
        return result;
    }
    for (const QString& base : tables) {
        result.error = emptyTable(db, code, base, result.rows);
        if (!result.error.isEmpty())
            return result; // rolled back
    }
    if (groups.transactions) {
        // Only the numbers that are not 0 yet count as changed.
        const auto reset =
            db::exec(db, QStringLiteral("UPDATE BILLG SET BILL_NO = 0 WHERE BILL_NO IS NULL OR BILL_NO <> 0"));
        if (!reset.ok()) {
            result.error = QStringLiteral("BILLG: ") + reset.error();
            return result;
        }
        result.rows += *reset;
    }
    if (!tx.commit().ok()) {
        result.error = QStringLiteral("the clearing could not be stored");
        result.rows = 0;
    }
    return result;
}

} // namespace years

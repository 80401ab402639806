/*
 * Builds the SQL that keeps monthly debit and credit totals beside the rows of a year's ledger.
 * Three small expressions define a row's key and amounts, and both the triggers and refill() are
 * put together from them, so totals kept row by row agree with totals worked out afresh. The
 * triggers carry {table} and {year} marks that schema::create() fills in. refill() works in the
 * caller's transaction, does not commit, and returns at the first step that fails.
 */
#include "db/ledger_months.h"

#include "db/database.h"
#include "db/schema.h"

namespace ledgermonths {

// Rounded before the cast, which only cuts off: 0.29 * 100 comes out just under 29 in floating
// point and would be cast to 28. Whole paise also add up exactly, so taking a row away undoes
// adding it.
QString paiseSql(const QString& column)
{
    return QStringLiteral("CAST(round(coalesce(%1, 0) * 100) AS INTEGER)").arg(column);
}

QString monthSql(const QString& column) { return QStringLiteral("coalesce(substr(%1, 1, 7), '~')").arg(column); }

// In SQL a Null equals nothing, not even another Null, so without this neither ON CONFLICT nor the
// WHERE of the subtraction would find the total of an entry without a name or group.
QString keySql(const QString& column) { return QStringLiteral("coalesce(%1, '')").arg(column); }

namespace {

// Adds (sign "+") or takes away (sign "-") the row `row` ("NEW" or "OLD") of LEDGER.
QString addRow(const QString& row, bool add)
{
    const auto col = [&](const char* name) { return row + QLatin1Char('.') + QLatin1String(name); };
    if (add)
        return QStringLiteral("INSERT INTO \"{year}%1\" (NAME, MGROUP, YM, DEBIT_P, CREDIT_P) VALUES (%2, %3, %4, %5, %6) "
                              "ON CONFLICT (NAME, MGROUP, YM) DO UPDATE SET DEBIT_P = DEBIT_P + excluded.DEBIT_P, "
                              "CREDIT_P = CREDIT_P + excluded.CREDIT_P;")
            .arg(Base, keySql(col("NAME")), keySql(col("m_group")), monthSql(col("LRDATE")),
                 paiseSql(col("DEBIT")), paiseSql(col("CREDIT")));
    return QStringLiteral("UPDATE \"{year}%1\" SET DEBIT_P = DEBIT_P - %5, CREDIT_P = CREDIT_P - %6 "
                          "WHERE NAME = %2 AND MGROUP = %3 AND YM = %4;")
        .arg(Base, keySql(col("NAME")), keySql(col("m_group")), monthSql(col("LRDATE")), paiseSql(col("DEBIT")),
             paiseSql(col("CREDIT")));
}

} // namespace

QStringList ledgerTriggers()
{
    const QString neu = QStringLiteral("NEW");
    const QString old = QStringLiteral("OLD");
    // An update takes the old row away and adds the new one: a debit of 100.00 moved from
    // 2025-04-30 to 2025-05-01 lowers "2025-04" by 10000 paise and raises "2025-05" by 10000. A
    // further LEDGER column read by the totals must join the UPDATE OF list, or changes to it go
    // unnoticed.
    return {
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"{table}_months_ins\" AFTER INSERT ON \"{table}\" BEGIN %1 END")
            .arg(addRow(neu, true)),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"{table}_months_del\" AFTER DELETE ON \"{table}\" BEGIN %1 END")
            .arg(addRow(old, false)),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"{table}_months_upd\" AFTER UPDATE OF NAME, LRDATE, DEBIT, "
                       "CREDIT, m_group ON \"{table}\" BEGIN %1 %2 END")
            .arg(addRow(old, false), addRow(neu, true)),
    };
}

Status refill(db::Tx& tx, int yearCode)
{
    if (!tx.ok())
        return tx.status();
    QSqlDatabase db = tx.db();
    const QString ledger = schema::yearName(yearCode, QStringLiteral("LEDGER"));
    const auto has = db::tableExists(db, ledger);
    if (!has.ok())
        return has.status();
    if (!*has)
        return Status::success();
    // A year made under an older layout may lack columns the totals read; the sync that
    // follows would add them, so they are added here first.
    const auto have = db::columnsOf(db, ledger);
    if (!have.ok())
        return have.status();
    // An added column holds Null in the existing rows, which the expressions turn into 0, '' or
    // '~'.
    for (const char* c : {"NAME", "LRDATE", "DEBIT", "CREDIT", "m_group"}) {
        if (have->contains(QLatin1String(c), Qt::CaseInsensitive))
            continue;
        const schema::Table* l = schema::yearTable(QStringLiteral("LEDGER"));
        const auto added = db::exec(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                            .arg(schema::quoted(ledger), schema::columnSql(l->columns.at(l->indexOf(QLatin1String(c))))));
        if (!added.ok())
            return added.status();
    }
    const schema::Table* layout = schema::yearTable(Base);
    const QString months = schema::yearName(yearCode, Base);
    QString error;
    if (!layout || !schema::create(db, *layout, months, &error))
        return Status::failure(QStringLiteral("table %1: %2").arg(months, error));
    // Emptied first, because the insert below adds to a row that exists and would count the year
    // twice. Its WHERE true is for SQLite's parser, which could otherwise take ON CONFLICT for the
    // ON of a join.
    auto r = db::exec(db, QStringLiteral("DELETE FROM %1").arg(schema::quoted(months)));
    if (!r.ok())
        return r.status();
    // Grouped as the table's key compares: names and groups without regard to case.
    r = db::exec(db, QStringLiteral("INSERT INTO %1 (NAME, MGROUP, YM, DEBIT_P, CREDIT_P) "
                                    "SELECT %2 COLLATE NOCASE AS n, %3 COLLATE NOCASE AS g, %4 AS ym, SUM(%5), SUM(%6) "
                                    "FROM %7 WHERE true GROUP BY n, g, ym "
                                    "ON CONFLICT (NAME, MGROUP, YM) DO UPDATE SET DEBIT_P = DEBIT_P + excluded.DEBIT_P, "
                                    "CREDIT_P = CREDIT_P + excluded.CREDIT_P")
                         .arg(schema::quoted(months), keySql(QStringLiteral("NAME")), keySql(QStringLiteral("m_group")),
                              monthSql(QStringLiteral("LRDATE")), paiseSql(QStringLiteral("DEBIT")),
                              paiseSql(QStringLiteral("CREDIT")), schema::quoted(ledger)));
    return r.ok() ? Status::success() : r.status();
}

} // namespace ledgermonths

// Clearing a year's data by groups of tables.
#include "years/year_store.h"

#include "db/sql.h"
#include "users/rights.h"

namespace years {

// Gives base names without the year code; callers add it. No group ticked gives an empty list,
// which both the form and clearYear test for.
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
                           QStringLiteral("LEDGER"), QStringLiteral("PERH_DT"),
                           // A summary's medicines go with its texts.
                           QStringLiteral("PERH_MD"),
                           // The documents' stories go with the documents.
                           QStringLiteral("DOC_STORY")};
    // Each story kind adds two tables, its lines and its totals, so a kind added to
    // schema::storyKinds() is cleared without a change here.
    if (groups.transactions)
        for (const schema::StoryKind& k : schema::storyKinds())
            out << schema::storyTableName(k.lines, k.fixed) << schema::storyTableName(k.totals, k.fixed);
    return out;
}

QString noSuchYear(int code)
{
    return QStringLiteral("DATA NOT CLEARED: THERE IS NO FINANCIAL YEAR %1").arg(code);
}

// Nothing is written until the right, the year and the table list have been checked, in that
// order. A success carries the number of rows changed.
Status clearYear(db::Tx& tx, int code, const ClearGroups& groups, const QString& userName)
{
    if (const Status may = rights::check(userName, rights::Step::ClearData); !may)
        return may;
    const auto year = readYear(tx.db(), code);
    if (!year.ok())
        return year.status();
    // The read itself worked here, so a missing year is returned as a refusal and not as a read
    // error.
    if (!year->has_value())
        return Status::refusal(noSuchYear(code));
    const QStringList tables = clearedTables(groups);
    // Returning here never skips the BILLG reset below, since the transactions group always adds
    // tables.
    if (tables.isEmpty())
        return Status::success();
    // A level of its own: a table that fails takes back the tables emptied before it.
    // The work words its own failures; only opening and committing the level are led.
    const db::StepLeads leads{QStringLiteral("the database could not be opened: "), QString(),
                              QStringLiteral("the clearing could not be stored: ")};
    return db::oneStep(tx, leads, [&](db::Tx& inner) -> Status {
        int rows = 0;
        for (const QString& base : tables) {
            const db::TableRef table = db::TableRef::year(code, base);
            // The empty condition takes every row; the table itself stays.
            const Status removed = db::remove(inner, table, {});
            // The first failure ends the work, and the prefix tells which table it came from.
            if (!removed.ok())
                return removed.prefixed(table.name() + QStringLiteral(": "));
            rows += removed.rows();
        }
        if (groups.transactions) {
            // Only the numbers that are not 0 yet count as changed.
            const db::TableRef billg = db::TableRef::fixed(QStringLiteral("BILLG"));
            const QString column = QStringLiteral("BILL_NO");
            // In SQL a NULL is neither equal nor unequal to 0, so "<>" alone would pass over it
            // and NULL needs a condition of its own. The first update turns NULLs into 0, so the
            // second does not count them again: NULL, 0 and 7 make two changed rows.
            const db::Where notZero[] = {{{column, QStringLiteral("IS NULL"), {}}}, {{column, QStringLiteral("<>"), 0}}};
            for (const db::Where& where : notZero) {
                const Status reset = db::update(inner, billg, {{column, 0}}, where);
                if (!reset.ok())
                    return reset.prefixed(QStringLiteral("BILLG: "));
                rows += reset.rows();
            }
        }
        return Status::success(rows);
    });
}

} // namespace years

#include "trading/registers/register_story.h"

#include "db/schema.h"

namespace trading {

Result<QString> toldTable(int yearCode, const StoryRead& read, const QDate& from, const QDate& to)
{
    // A row the kind does not count (a cancel's mark on it) counts nothing, whether it
    // stands as it is now or in a snapshot: a cancel that keeps its figures in place
    // takes the document off on the act's day all the same.
    QStringList columns = read.columns;
    const QString mark = QStringLiteral("BREMARK");
    if (!read.kind.counts.isEmpty() && !columns.contains(mark, Qt::CaseInsensitive))
        columns << mark;
    QStringList plain;
    for (const QString& c : columns)
        plain << schema::quoted(c);
    const QString asToday = QStringLiteral("(SELECT %1, rowid AS RID, 0 AS ACT, NULL AS ACTW FROM %2)")
                                .arg(plain.join(QStringLiteral(", ")),
                                     schema::quoted(schema::yearName(yearCode, read.table)));
    const auto told = story::readSql(
        yearCode, read.kind,
        {read.table, columns, read.dateColumn, read.amounts, read.partyColumn, asToday, read.heads}, from, to);
    if (!told || read.kind.counts.isEmpty())
        return told;
    return QStringLiteral("(SELECT * FROM %1 WHERE %2)").arg(*told, read.kind.counts);
}

} // namespace trading

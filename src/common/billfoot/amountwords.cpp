/*
 * Reads the number words from the database into a lookup that both amount functions pass to their
 * overloads, so each call reads the table again.
 */
#include "common/billfoot/amountwords.h"

#include "db/sql.h"

#include <QHash>

namespace words {

NumberWords numberWords(QSqlDatabase db)
{
    QHash<int, QString> table;
    const auto rows = db::select(db, db::TableRef::fixed(QStringLiteral("num")),
                                 {{QStringLiteral("num1"), QStringLiteral("num2")}, {}, {QStringLiteral("num1")}});
    if (rows) {
        // The first row of a number is the one that counts.
        for (const QSqlRecord& r : *rows) {
            const int n = r.value(0).toInt();
            if (!table.contains(n))
                table.insert(n, r.value(1).toString());
        }
    }
    // The lookup holds its own copy of the table, so it outlives this call; an unlisted number
    // gives a null QString.
    return [table](int n) { return table.value(n); };
}

QString NTOWORD(QSqlDatabase db, qint64 amount) { return NTOWORD(amount, numberWords(db)); }

QString withPaise(QSqlDatabase db, qint64 paise) { return withPaise(paise, numberWords(db)); }

} // namespace words

#pragma once

#include "core/result.h"
#include "db/tx.h"
#include "testenv.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <utility>

// Years made on the test database the way a database holds them: the schema's tables
// under the code and the FFYR row.
namespace yeartest {

// The seed user whose type may create and clear years.
inline const QString Supervisor = QStringLiteral("SUPERVISOR");

// Year `code` running from 1 April of `firstYear`, labelled by its dates.
void makeYear(TestEnv& env, int code, int firstYear, const QString& company = QStringLiteral("CITY HOSPITAL"));
// The label such a year gets: "01/04/2024 - 31/03/2025".
QString labelOf(int firstYear);
// Names of the tables whose name begins with the code's digits and a letter.
QStringList tablesOfYear(TestEnv& env, int code);
// A row of a table's first columns, by the schema's layout of a year table.
void addRow(TestEnv& env, int code, const QString& base, const QVariantList& values);
// Rows of these numbers in BILLG.
void fillBillg(TestEnv& env, const QList<int>& numbers);

// Runs a writer of the years in a unit of work of its own that commits when the
// writer succeeded, as the screens run them.
template <class Work>
auto committed(TestEnv& env, Work work) -> decltype(work(std::declval<db::Tx&>()))
{
    db::Tx tx(env.db());
    if (!tx.ok())
        return tx.status();
    auto done = work(tx);
    if (done.ok())
        if (const Status kept = tx.commit(); !kept.ok())
            return kept;
    return done;
}

} // namespace yeartest

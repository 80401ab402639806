#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TestEnv;

// Years made on the test database the way a database holds them: the schema's tables
// under the code and the FFYR row.
namespace yeartest {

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

} // namespace yeartest

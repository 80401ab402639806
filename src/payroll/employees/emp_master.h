#pragma once

#include "common/grid/cellread.h"

#include "core/result.h"
#include "db/tx.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <optional>

// The employee master screen's rows of EMPMAST: the next free code, one employee by
// code, and the add, change and removal of an employee, each in the unit of work it is
// handed. Codes are 32-bit whole numbers from 1 up.
namespace payroll {

// The pay figures of an employee: each pay column with its box's figure as the box's
// reader took it, in the statement's order.
using PayFigures = QList<QPair<QString, cellreader::Taken<money::Paise>>>;
// Texts read as the pay boxes read them, each named by its column in a refusal.
PayFigures typedPayFigures(const QList<QPair<QString, QString>>& texts);

// The pay columns held in whole rupees (`BASIC`, `DA_amt`, `DAAR` and `TOTAL`): a figure
// with paise is refused there, never rounded to the rupee.
bool heldInRupees(const QString& column);
// The words that refuse `rupees` (typed as `shown`) in `column` where the column is held
// in whole rupees and the figure has paise; empty where it is taken. Every store of the
// master's pay figures judges by it.
QString paiseRefusal(const QString& column, double rupees, const QString& shown);

// What the screen holds for one employee. `numbers` pairs each pay column with its box's
// figure (the columns heldInRupees in whole rupees, the others to the paisa).
struct EmployeeEntry
{
    QString codeText;
    QString name;
    QString type; // "Teaching" or "None Teaching"
    PayFigures numbers;
    QString pfAccount;   // ACCOUNT_NUMBER
    QString bankAccount; // INSURANCE_NUMBER
    QString scheme;      // TECHQUALI
    QString designation; // design
    QString esiNumber = QStringLiteral(" "); // ESI_NO, the ESI insurance number
    // `esr`: whether the employee is insured under ESI; FORM 6 and the bonus list only
    // the members.
    bool esiMember = true;
};

// The highest code plus 1; 1 for an empty master.
Result<qint64> nextEmployeeCode(QSqlDatabase db);
// The employee of a code; none when the master has no such row.
Result<std::optional<QSqlRecord>> employeeRow(QSqlDatabase db, qint64 code);
// The code a box holds: a whole number from 1 to 2,147,483,647, else nothing.
std::optional<qint64> employeeCode(const QString& text);

// Adds the employee: the staging row EMPMSAT takes the typed columns, then is copied
// whole into EMPMAST, so every other column starts with the staging row's value. A box
// that holds no number, a TOTAL that is not BASIC + DA_amt as stored, or a code the
// master holds already, fails with the reason.
Status addEmployee(db::Tx& tx, const EmployeeEntry& e);
// Rewrites the employee's typed columns; a code the master does not hold fails
// ("EMPLOYEE CODE 9 IS NOT IN THE MASTER") and changes nothing.
Status updateEmployee(db::Tx& tx, const EmployeeEntry& e);
// Removes the employee (his monthly pay rows stay); an unknown code fails the same way.
Status deleteEmployee(db::Tx& tx, qint64 code);

// The basic box's derived figures: half of the basic, both whole (a half to the even
// neighbour: "1001" gives "500"), proposed only for a basic above 0; and the total, the
// whole basic plus the whole half ("1501"), for any two figures (an empty box is 0).
// Nothing when a text is no figure.
std::optional<QString> halfBasicText(const QString& basicText);
std::optional<QString> totalBasicText(const QString& basicText, const QString& halfText);

} // namespace payroll

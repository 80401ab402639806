#pragma once

#include "common/document/billnumber.h"
#include "common/document/deletewords.h"
#include "common/document/docguard.h"
#include "core/result.h"
#include "db/sql.h"
#include "db/tx.h"
#include "hospital/lab/lab_bill.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <optional>

// The lab bill's store: one row per test in the fixed SALES, the bill's header repeated
// in each, and its totals in the fixed DSALE. Lab bills are numbered across the years.
namespace hospital {

inline const QString LabIncomplete = QStringLiteral("CHECK BILL NO, DATE, NAME,TOTAL AMOUNT");
inline const QString LabRefTaken = QStringLiteral("REF NO ALREADY EXSIST PLEASE ENTER ANOTHER REF NO");
inline const QString LabRefEmpty = QStringLiteral("REF NO SHOULD NOT EMPTY");
inline const QString LabNoTest = QStringLiteral("THE BILL HAS NO TEST WITH AN AMOUNT: NOTHING WAS SAVED");
inline const QString LabNetBelowZero = QStringLiteral("NET AMOUNT CANNOT BE LESS THAN ZERO");
// The start of the refusal a typed number of a stored bill gets until the user agrees.
inline const QString LabBillStored = QStringLiteral("BILL NO. %1 IS ALREADY SAVED. REPLACE IT");
// The code (Status::reason) of that refusal: the screen asks whether to replace the bill.
enum LabRefusal { RefusedStoredNumber = 1 };

// The SMS text without a deleted test's short description: the first test's is the
// text's own, a later one's follows ", ". The text is unchanged when it does not hold
// the description.
QString withoutTest(const QString& message, const QString& shortDescription, bool firstLine);

// The numbers a new bill is proposed: one more than the highest stored bill number and
// reference number, over every date (1 for none). A reference number counts by the
// number its text begins with.
struct LabNumbers
{
    qint64 billNo = 1;
    double ref = 1;
};
Result<LabNumbers> labNumbers(QSqlDatabase db);

// Whether a stored bill other than `billNo` carries the reference number on that date;
// the text is compared exactly as typed.
Result<bool> labRefTaken(QSqlDatabase db, const QString& ref, const QDate& date, qint64 billNo);

// Every test name of the lab test master (BNMK), as stored, in name order.
Result<QStringList> labTestNames(QSqlDatabase db);
// The master row of a test by its exact name (TEST_NAME) or its barcode (TEST_CODE).
enum class LabKey { Name, Barcode };
Result<std::optional<QSqlRecord>> findLabTest(QSqlDatabase db, LabKey key, const QString& value);

// A test the other charge master saved through the lab grid's F3, added to the lab test
// master at the price saved there, for every patient type, done inside, its short
// description its name; false (nothing written) when the lab test master holds a test of
// that name already.
Result<bool> addLabTest(db::Tx& tx, const QString& name, money::Paise price);
// What the hand-back says of a test the lab test master holds already at another price
// than the one the other charge master saved.
QString labTestPriceStands(const QString& name, money::Paise labPrice, money::Paise saved);

// What the bill says when the test the other charge master saved comes onto no line: the
// lab test master holds no test of that name (the charge master saved none), or the bill
// has no empty line from the cursor down to its end.
QString labTestNotAdded(const QString& name);
QString labTestNoLine(const QString& name);

// Whether a bill of that number is stored.
Result<bool> labBillStored(QSqlDatabase db, qint64 billNo);

enum class LabNumber {
    // The number the screen proposed: when a stored bill has it meanwhile, the bill
    // takes the next free number.
    Proposed,
    // A number the supervisor typed: a stored bill of that number is refused with
    // LabBillStored unless the user agreed to replace it.
    Typed,
    TypedReplace,
};

struct SavedLabBill
{
    qint64 billNo = 0;
    QString time;
    int lines = 0;
};

// The columns of one stored test line: the bill's header and figures, the line's own
// cells, under `billNo`, saved at `time`, serial `sl`. What the store writes and what
// the print's rows hold.
db::Values labLineRow(const LabBill& bill, qint64 billNo, const QString& time, int sl, const LabLine& line);

// The columns of the bill's totals row: its header, its figures() and the group of
// `last`, the grid's last line read (its END line, or the last of a full grid).
db::Values labTotalsRow(const LabBill& bill, qint64 billNo, const QString& time, const LabLine& last);

// The supervisor password as the settings keep it (RPT's DPASS: its hash), empty when
// none is set or it cannot be read.
QString labSupervisorPassword(QSqlDatabase db);
// What F10 says where no supervisor password is set: who sets it, and where.
inline const QString LabNoSupervisorPassword = QStringLiteral(
    "NO SUPERVISOR PASSWORD IS SET ON THIS INSTALLATION, SO NO SAVED BILL CAN BE REOPENED YET: MANAGER (A USER OF "
    "TYPE ADM) SETS ONE BY F10 IN THE TO BOX OF Report > DEPARTMENT SUMERY; THEN F10 IN NAME AND THAT PASSWORD "
    "OPEN THE BILL NO.");
// The lock of the bill number box, said beside it.
inline const QString LabNumberLock =
    QStringLiteral("F10 IN NAME + SUPERVISOR PASSWORD: BILL NO. OPENS; A SAVED BILL'S NO. AND ENTER REOPEN IT");

// The lab bill as the document guard knows it: its line rows and its totals row.
docguard::Kind labGuardKind();
// The stored mark of the bill of that number (docguard::storedMark); empty when none.
Result<QByteArray> labStoredMark(QSqlDatabase db, qint64 billNo);

// The stored bill of that number as the screen shows it again, or none when no bill is
// stored under it: the header and footer as the rows hold them, its tests as lines in
// their serial order (each cell as the grid writes it, read by LabLine::read), and, when
// the totals row names a group no test line gives, the end line ("END") that gave it.
// Saved again unchanged (saveLabBill over `LoadedFrom` its number and mark), it writes
// the rows it was read from.
Result<std::optional<LabBill>> loadLabBill(QSqlDatabase db, qint64 billNo);

// The stored bill of that number as its delete question names it: its number, patient,
// net and what was paid on it; the number alone when none is stored.
Result<deletewords::Named> labBillNamed(QSqlDatabase db, qint64 billNo);
// What DELETE asks (default No) and says once the bill is gone.
inline const QString LabDeleteQuestion = QStringLiteral("DELETE LAB BILL NO. %1 ?");
inline const QString LabDeleted = QStringLiteral("LAB BILL NO. %1 DELETED");
// Deletes the stored bill of that number, as one step of the caller's unit of work: its
// test lines and its totals row, and its number is retired, never proposed again. Refused
// when the user of that name may not delete a lab bill (the rights table), and when no
// bill is stored under the number. The lab bill posts nothing: no other table changes.
Status deleteLabBill(db::Tx& tx, const QString& userName, qint64 billNo);

// The refusal of a discount above the total of the bill's tests, naming both; empty when
// the discount is within it. The discount box, the save and the store refuse by it.
QString labDiscountRefusal(const LabFigures& figures);

// Stores the bill as one step of the caller's unit of work: all its rows or none.
// Refused when the bill number, the name or the total is missing, when the reference
// number is empty or used on that date by another bill, when the age is no whole number
// (labAgeRefusal), when no line has a test with an amount, when the discount leaves a
// net below 0 or a discount above the total (labDiscountRefusal). The stored lines are
// labTests (lab_bill.h), their serial numbers without gaps; the figures are the bill's
// figures(). The time of saving is the bill's, else the store's own.
// A bill reopened (`loaded` names the stored bill and its mark) is stored again under its
// own number, whatever `number` says: refused when it is no longer stored or was changed
// at another desk since it was loaded; saved unchanged, it keeps its stored time.
Result<SavedLabBill> saveLabBill(db::Tx& tx, const LabBill& bill, LabNumber number,
                                 billnumber::LoadedFrom loaded = billnumber::LoadedFrom::newDocument());

} // namespace hospital

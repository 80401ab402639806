/*
 * Keeps each lab bill as one SALES row per test, with the header repeated on each, and one DSALE
 * row of totals, both keyed by BILL_NO. A save checks the bill value, settles its number, then
 * removes the rows under that number and inserts new ones; a load rebuilds the bill from both
 * tables and lets its figures be worked out afresh. A delete removes the rows and retires the
 * number and the reference, which labNumbers then skips when it proposes the next ones. The test
 * master BNMK is searched and extended here too. Failures and refusals travel back as Result or
 * Status values, so each step must be tested before the next one runs.
 */
#include "hospital/lab/lab_store.h"

#include "common/document/docguard.h"
#include "core/money.h"

#include "common/document/billnumber.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "hospital/bill_store.h"
#include "users/rights.h"

#include <cmath>

namespace hospital {

namespace {

using db::Blank;

db::TableRef sales() { return db::TableRef::fixed(QStringLiteral("SALES")); }
db::TableRef dsale() { return db::TableRef::fixed(QStringLiteral("DSALE")); }

QString text(const QString& t) { return t.isEmpty() ? Blank : t; }

// The reference numbers a delete retires, by the number the reference begins with.
billnumber::Series refSeries() { return {sales(), QStringLiteral("DREF")}; }

// Checks that need only the bill value run first, then those that read the database, so a refusal
// comes before any row is removed. A failure after the first remove returns with the rows partly
// replaced and nothing here undoes it, which is why saveLabBill calls this inside db::oneStep.
Result<SavedLabBill> saveLab(db::Tx& tx, const LabBill& bill, LabNumber number, billnumber::LoadedFrom loaded)
{
    const LabFigures f = bill.figures();
    // A bill number of 0 or less passes only for a loaded bill, because its number is then taken
    // from `loaded` and not from the box.
    if ((bill.billNo <= 0 && !loaded.any()) || bill.name.trimmed().isEmpty() || !f.total.isPositive()
        || !bill.date.isValid())
        return Result<SavedLabBill>::refusal(LabIncomplete);
    if (bill.ref.isEmpty())
        return Result<SavedLabBill>::refusal(LabRefEmpty);
    if (const QString age = labAgeRefusal(bill.age); !age.isEmpty())
        return Result<SavedLabBill>::refusal(age);
    // Every figure as its cell or box reads it, before any test is counted: nothing below
    // 0 (the amount cell is the clerk's, over the quantity at the rate the grid proposes).
    for (int i = 0; i < bill.lines.size(); ++i)
        if (const QString refused = docguard::lineRefusal(QStringLiteral("LINE %1").arg(i + 1), bill.lines[i].qty,
                                                          bill.lines[i].rate, bill.lines[i].amount,
                                                          docguard::LineAmount::AsTyped, QStringLiteral("QTY"));
            !refused.isEmpty())
            return Result<SavedLabBill>::refusal(refused);
    // Signs are checked before the discount is compared with the total: a discount of -50 on a
    // total of 500 would pass labDiscountRefusal and raise the net to 550.
    for (const auto& [box, figure] : {std::pair{QStringLiteral("DISCOUNT"), bill.discount},
                                      std::pair{QStringLiteral("COLLECTION CHARGE"), bill.charge},
                                      std::pair{QStringLiteral("AMOUNT PAID"), bill.paid}})
        if (figure.isNegative())
            return Result<SavedLabBill>::refusal(money::belowZeroRefusal(box, numtext::moneyText(figure)));
    if (const QString noQty = labQuantityRefusal(bill.lines); !noQty.isEmpty())
        return Result<SavedLabBill>::refusal(noQty);
    const QList<LabLine> tests = labTests(bill.lines);
    if (tests.isEmpty())
        return Result<SavedLabBill>::refusal(LabNoTest);
    if (const QString above = labDiscountRefusal(f); !above.isEmpty())
        return Result<SavedLabBill>::refusal(above);
    if (f.net.isNegative())
        return Result<SavedLabBill>::refusal(LabNetBelowZero);
    // Every figure within the one limit. (Lab bills are numbered across the years: no
    // year to check the date against.)
    QList<money::Paise> figures{f.total, f.discount, f.net, f.paid, f.due, f.charge, f.outside};
    // The limits cover every line of the grid, including those below the end mark and those that
    // name no test, although only the tests are stored.
    QList<double> quantities;
    for (const LabLine& l : bill.lines) {
        figures << l.rate << l.amount;
        quantities << l.qty;
    }
    if (Status s = docguard::checkFigures(QStringLiteral("LAB BILL"), figures); !s)
        return s;
    if (Status s = docguard::checkQuantities(QStringLiteral("LAB BILL"), quantities); !s)
        return s;

    SavedLabBill saved;
    const billnumber::Series series{sales()};
    const qint64 typed = bill.billNo;
    // Holds the replaced bill's rows as they stood. They must be read before the remove below, and
    // stay unset for a bill that was not loaded, which skips the time step at the end.
    std::optional<docguard::TimedRows> stood;
    if (loaded.any()) {
        // A loaded bill is checked against what is stored now before its rows are replaced. It
        // keeps the number it was loaded under, whatever the number box says.
        if (Status s = docguard::checkReplaced(tx, labGuardKind(), loaded); !s)
            return s;
        saved.billNo = loaded.number();
        const auto before = docguard::timedRows(tx.db(), labGuardKind(), saved.billNo);
        if (!before)
            return before.status();
        stood = *before;
    } else if (number == LabNumber::Proposed) {
        // The number returned here is the one stored, so callers must take it from saved.billNo
        // and not from the bill they passed in.
        const auto no = billnumber::numberAtSave(tx, series, typed, billnumber::LoadedFrom::newDocument());
        if (!no)
            return no.status();
        saved.billNo = *no;
    } else {
        saved.billNo = typed;
        // Only a number marked Typed is refused when it is already stored. A LabNumber other than
        // Proposed and Typed takes the number as it stands, and the remove below then replaces
        // whatever is stored under it.
        if (number == LabNumber::Typed) {
            const auto stored = labBillStored(tx.db(), typed);
            if (!stored)
                return stored.status();
            // This refusal carries its own code, so a caller can tell a used number from the other
            // refusals without comparing texts.
            if (*stored)
                return Result<SavedLabBill>::refusal(LabBillStored.arg(typed), RefusedStoredNumber);
        }
    }
    // Checked again here: another workstation may have used the number since the box
    // was left.
    const auto taken = labRefTaken(tx.db(), bill.ref, bill.date, saved.billNo);
    // The search leaves out the bill's own number, so the number has to be settled first.
    // Otherwise a loaded bill saved again would clash with its own reference.
    if (!taken)
        return taken.status();
    if (*taken)
        return Result<SavedLabBill>::refusal(LabRefTaken);

    // The time is fixed once, so that the line rows, the totals row and the returned value all
    // carry the same text.
    saved.time = bill.time.isEmpty() ? saveTimeText() : bill.time;
    const db::Where mine{db::eq(QStringLiteral("BILL_NO"), saved.billNo)};
    // Removing everything first lets a bill come back shorter: if five stored tests become three,
    // no old row with SL 4 or 5 stays behind.
    for (const db::TableRef& t : {sales(), dsale()})
        if (Status s = db::remove(tx, t, mine); !s)
            return s;

    int sl = 0;
    for (const LabLine& l : tests)
        if (Status s = db::insert(tx, sales(), labLineRow(bill, saved.billNo, saved.time, ++sl, l)); !s)
            return s;
    saved.lines = sl;
    // The grid's last line read: the END line, or the last of the 104 (empty unless the
    // grid is full).
    LabLine last;
    for (const LabLine& l : bill.lines)
        if (endsLabLines(l)) {
            // Only the first end mark counts, so lines below it never reach the totals row.
            last = l;
            break;
        }
    if (!endsLabLines(last) && bill.lines.size() >= 104)
        last = bill.lines.last();
    // Only the group and the group code of `last` are used. An end line with group code 7 puts 7
    // in DSALE, and loadLabBill turns that back into an end line; with no such line the row gets a
    // blank group and code 0.
    const db::Values totals = labTotalsRow(bill, saved.billNo, saved.time, last);
    if (Status s = db::insert(tx, dsale(), totals); !s)
        return s;
    // This comes after both inserts because the new rows must be in place to be compared with the
    // ones that stood before.
    if (stood)
        if (Status s = docguard::keepTimeWhenUnchanged(tx, labGuardKind(), saved.billNo, *stood); !s)
            return s;
    return saved;
}

// A stored text as the grid shows it again: the blank the store writes for an empty
// text is the program's, not the bill's.
QString shown(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
// A NULL converts to 0 here and in moneyCell, so a missing figure reaches LabLine::read as a
// number and not as an empty cell.
QString figure(const QVariant& v) { return numtext::plainNumber(v.toDouble()); }
QString moneyCell(const QVariant& v) { return numtext::moneyText(money::Paise::fromRupees(v.toDouble())); }

} // namespace

// The number and the time are passed apart from the bill because a save may settle another number
// and fill in an empty time. The order of the columns matters beyond the insert: labBillRequest
// takes the print's field order from it.
db::Values labLineRow(const LabBill& bill, qint64 billNo, const QString& time, int sl, const LabLine& l)
{
    // The figures belong to the whole bill, so PAID, BILL_TOTAL, DUE and the discount repeat on
    // each line row. Adding them up over the rows of a bill would count them once per test.
    const LabFigures f = bill.figures();
    // DISCP and DISC_AMT both hold the discount in rupees, not a percentage, and loadLabBill reads
    // DISC_AMT. An empty DRCP is stored as "0" where the other empty texts become Blank, and a
    // missing medDate falls back to the bill's date, so a reloaded bill shows the bill date there.
    return {{QStringLiteral("BILL_NO"), billNo},
            {QStringLiteral("BILL_DT"), bill.date},
            {QStringLiteral("PAT_NAME"), bill.name},
            {QStringLiteral("SL"), sl},
            {QStringLiteral("ITEM"), text(l.testName)},
            {QStringLiteral("QTY"), l.qty},
            {QStringLiteral("RATE"), l.rate.rupees()},
            {QStringLiteral("AMOUNT"), l.amount.rupees()},
            {QStringLiteral("DR_NAME"), boxOrBlank(bill.doctor)},
            {QStringLiteral("TS_CODE"), text(l.tsCode)},
            {QStringLiteral("GS_CODE"), text(l.gsCode)},
            {QStringLiteral("TS_TYPE"), text(l.tsType)},
            {QStringLiteral("SPARE1"), Blank},
            {QStringLiteral("T_CODE"), text(l.tCode)},
            {QStringLiteral("D_USER"), bill.user},
            {QStringLiteral("SPARE2"), Blank},
            {QStringLiteral("USER_TYPE"), bill.userType},
            {QStringLiteral("TIME"), time},
            {QStringLiteral("PAID"), f.paid.rupees()},
            {QStringLiteral("DISCP"), f.discount.rupees()},
            {QStringLiteral("DISC_AMT"), f.discount.rupees()},
            {QStringLiteral("PAT_TYPE"), boxOrBlank(bill.patientType)},
            {QStringLiteral("DRCP"), l.drcp.isEmpty() ? QStringLiteral("0") : l.drcp},
            {QStringLiteral("DREF"), boxOrBlank(bill.ref)},
            {QStringLiteral("SALUTATION"), boxOrBlank(bill.salutation)},
            {QStringLiteral("AGE"), boxOrBlank(bill.age)},
            {QStringLiteral("AGE_SEX"), boxOrBlank(bill.ageSex)},
            {QStringLiteral("BILL_TOTAL"), f.total.rupees()},
            {QStringLiteral("DUE"), f.due.rupees()},
            {QStringLiteral("DLINE"), l.dline},
            {QStringLiteral("TEST_HEADING"), text(l.heading)},
            {QStringLiteral("TEST_GROUP"), text(l.group)},
            {QStringLiteral("T_G_CODE"), l.groupCode},
            {QStringLiteral("TXTINVD"), bill.descriptions},
            {QStringLiteral("DSHORT_DES"), text(l.shortDescription)},
            {QStringLiteral("UHID"), boxOrBlank(bill.uhid)},
            {QStringLiteral("D_MOB"), boxOrBlank(bill.mobile)},
            {QStringLiteral("COL_CHARGE"), f.charge.rupees()},
            {QStringLiteral("REFERRER"), boxOrBlank(bill.referrer)},
            {QStringLiteral("TXTMDT"), bill.medDate.isValid() ? bill.medDate : bill.date},
            {QStringLiteral("TEST_PLACE"), text(l.place)}};
}

// The net, the refund and the outside total are stored only in this row. It has no column for the
// collection charge, which loadLabBill therefore takes from the first line row.
db::Values labTotalsRow(const LabBill& bill, qint64 billNo, const QString& time, const LabLine& last)
{
    const LabFigures f = bill.figures();
    const QDate medDate = bill.medDate.isValid() ? bill.medDate : bill.date;
    // DUE is written as text with up to 15 significant digits, so 1250.5 becomes "1250.5", while
    // the other amounts go in as numbers.
    return {{QStringLiteral("BILL_NO"), billNo},
            {QStringLiteral("BILL_DT"), bill.date},
            {QStringLiteral("TIME"), time},
            {QStringLiteral("PAT_NAME"), bill.name},
            {QStringLiteral("TOTAL"), f.total.rupees()},
            {QStringLiteral("DISCP"), f.discount.rupees()},
            {QStringLiteral("NET_AMOUNT"), f.net.rupees()},
            {QStringLiteral("PAID"), f.paid.rupees()},
            {QStringLiteral("DUE"), QString::number(f.due.rupees(), 'g', 15)},
            {QStringLiteral("REFUND"), f.refund.rupees()},
            {QStringLiteral("DREF"), boxOrBlank(bill.ref)},
            {QStringLiteral("TEST_GROUP"), text(last.group)},
            {QStringLiteral("T_G_CODE"), last.groupCode},
            {QStringLiteral("REFERRER"), boxOrBlank(bill.referrer)},
            {QStringLiteral("TXTMDT"), medDate},
            {QStringLiteral("OUTSIDE_TOTAL"), f.outside.rupees()}};
}

// Takes one test's description out of a message listing them with ", " between. From "TESTS: CBC,
// LFT", dropping LFT as a later line cuts ", LFT" and leaves "TESTS: CBC"; dropping CBC as the
// first line cuts "CBC" and then the ", " left behind, giving "TESTS: LFT".
QString withoutTest(const QString& message, const QString& shortDescription, bool firstLine)
{
    // A description of one space would otherwise match between two words of the message and take
    // that space out.
    if (shortDescription.trimmed().isEmpty())
        return message;
    QString out = message;
    const QString later = QStringLiteral(", ") + shortDescription;
    // The last match is cut, so when a description is listed twice the later one goes. If no
    // separator stands before it, the code falls through and removes the first plain match
    // instead.
    if (const qsizetype at = out.lastIndexOf(later); !firstLine && at >= 0)
        return out.remove(at, later.size());
    if (const qsizetype at = out.indexOf(shortDescription); at >= 0) {
        out.remove(at, shortDescription.size());
        // The next test's ", " now follows the greeting directly: it goes too.
        if (out.mid(at, 2) == QLatin1String(", "))
            out.remove(at, 2);
    }
    return out;
}

Result<LabNumbers> labNumbers(QSqlDatabase db)
{
    // Each highest number by an index of its own (two in one query would read every line).
    const db::TableRef t = sales();
    const auto bill = db::query(db, QStringLiteral("SELECT MAX(BILL_NO) FROM ") + t.sqlName());
    if (!bill)
        return bill.status();
    // The expression is the index's own (schema_fixed.cpp): any other form reads every line.
    const auto ref = db::query(db, QStringLiteral("SELECT MAX(0 + CAST(DREF AS REAL)) FROM ") + t.sqlName());
    if (!ref)
        return ref.status();
    LabNumbers n;
    // On an empty table MAX still gives one row, holding NULL; it reads as 0, so the first number
    // proposed is 1. The same holds for the reference below.
    if (!bill->isEmpty())
        n.billNo = qint64(numtext::roundHalfEven(bill->first().value(0).toDouble())) + 1;
    if (!ref->isEmpty())
        n.ref = ref->first().value(0).toDouble() + 1;
    // A deleted bill's number and reference are never proposed again (the last bills
    // deleted retire the numbers after the highest stored).
    const auto pastRetired = [db](const billnumber::Series& series, qint64 from) -> Result<qint64> {
        // The loop ends at the first number that is not retired, with one lookup per step: if 50
        // is the highest stored and 51 and 52 are retired, it gives 53.
        for (;; ++from) {
            const auto retired = billnumber::isRetired(db, series, from);
            if (!retired)
                return retired.status();
            if (!*retired)
                return from;
        }
    };
    const auto billNo = pastRetired(billnumber::Series{t}, n.billNo);
    if (!billNo)
        return billNo.status();
    n.billNo = *billNo;
    // Only whole references below 2e9 are looked up, matching what deleteLabBill retires. A
    // highest reference of 1203.5 proposes 1204.5 and skips this step.
    if (n.ref == std::floor(n.ref) && n.ref < 2e9) {
        const auto freeRef = pastRetired(refSeries(), qint64(n.ref));
        if (!freeRef)
            return freeRef.status();
        n.ref = double(*freeRef);
    }
    return n;
}

// A reference clashes only with another bill of the same date; the same text on a different day is
// accepted. Pass the number the bill will be stored under, so that its own rows do not count.
Result<bool> labRefTaken(QSqlDatabase db, const QString& ref, const QDate& date, qint64 billNo)
{
    // Text compared exactly, letter case included.
    const auto rows = db::select(db, sales(),
                                 {{QStringLiteral("DREF")},
                                  {db::eq(QStringLiteral("DREF"), ref), db::eq(QStringLiteral("BILL_DT"), date),
                                   {QStringLiteral("BILL_NO"), QStringLiteral("<>"), billNo}}});
    if (!rows)
        return rows.status();
    for (const QSqlRecord& r : *rows)
        if (r.value(0).toString() == ref)
            return true;
    return false;
}

Result<QStringList> labTestNames(QSqlDatabase db)
{
    return db::selectTexts(db, db::TableRef::fixed(QStringLiteral("BNMK")), QStringLiteral("TEST_NAME"));
}

// There are three outcomes to keep apart: a failed query is an error, a search without a match is
// a success holding an empty optional, and a match holds the whole BNMK row.
Result<std::optional<QSqlRecord>> findLabTest(QSqlDatabase db, LabKey key, const QString& value)
{
    const QString column = key == LabKey::Name ? QStringLiteral("TEST_NAME") : QStringLiteral("TEST_CODE");
    const auto rows = db::select(db, db::TableRef::fixed(QStringLiteral("BNMK")), {{}, {db::eq(column, value)}});
    if (!rows)
        return rows.status();
    // Names compare exactly, letter case included.
    for (const QSqlRecord& r : *rows)
        if (r.value(column).toString() == value)
            return std::optional<QSqlRecord>(r);
    return std::optional<QSqlRecord>();
}

// Gives false when a test of exactly this name exists, leaving its stored price untouched, and
// true only after a new row went in. Callers must therefore not take false for a failure.
Result<bool> addLabTest(db::Tx& tx, const QString& name, money::Paise price)
{
    const auto held = findLabTest(tx.db(), LabKey::Name, name);
    if (!held)
        return held.status();
    if (held->has_value())
        return false;
    const db::TableRef tests = db::TableRef::fixed(QStringLiteral("BNMK"));
    const auto last = db::query(tx.db(), QStringLiteral("SELECT MAX(T_CODE) FROM ") + tests.sqlName());
    if (!last)
        return last.status();
    // The new code is one above the highest in use; an empty table gives NULL, read as 0, and so
    // code 1.
    const qint64 code = last->isEmpty() ? 1 : last->first().value(0).toLongLong() + 1;
    const double rupees = price.rupees();
    // The one price fills all three price columns, and the name also serves as the short
    // description, so the new test has a text for the bill's list of descriptions.
    const db::Values row{{QStringLiteral("TEST_NAME"), name},
                         {QStringLiteral("TEST_CODE"), Blank},
                         {QStringLiteral("price"), rupees},
                         {QStringLiteral("price_CGS"), rupees},
                         {QStringLiteral("PRICE_LAB"), rupees},
                         {QStringLiteral("DSHORT_DES"), name},
                         {QStringLiteral("TS_CODE"), QStringLiteral("0")},
                         {QStringLiteral("GS_CODE"), QStringLiteral("0")},
                         {QStringLiteral("TS_TYPE"), QStringLiteral("TEST")},
                         {QStringLiteral("T_CODE"), code},
                         {QStringLiteral("dline"), 1},
                         {QStringLiteral("TEST_HEADING"), Blank},
                         {QStringLiteral("TEST_GROUP"), Blank},
                         {QStringLiteral("TEST_GROUP_CODE"), QStringLiteral("0")},
                         {QStringLiteral("TEST_PLACE"), QStringLiteral("INSIDE")}};
    if (Status s = db::insert(tx, tests, row); !s)
        return s;
    return true;
}

QString labTestPriceStands(const QString& name, money::Paise labPrice, money::Paise saved)
{
    // All three texts go in through one arg call. Chained calls would search the filled text again
    // and could replace a marker inside a test name, such as one containing "%2".
    return QStringLiteral("%1 IS A LAB TEST ALREADY: THE BILL TAKES ITS LAB PRICE %2, NOT THE %3 SAVED IN THE OTHER "
                          "CHARGE MASTER")
        .arg(name, numtext::moneyText(labPrice), numtext::moneyText(saved));
}

QString labTestNotAdded(const QString& name)
{
    return QStringLiteral("%1 IS NOT A LAB TEST: THE OTHER CHARGE MASTER SAVED NO CHARGE OF THAT NAME, SO NOTHING "
                          "WAS PUT ON THE BILL")
        .arg(name);
}

QString labTestNoLine(const QString& name)
{
    return QStringLiteral("%1 IS A LAB TEST NOW, BUT THE BILL HAS NO EMPTY LINE FROM THE CURSOR DOWN TO ITS END: "
                          "NOTHING WAS PUT ON THE BILL. TYPE %1 ON AN EMPTY LINE")
        .arg(name);
}

// A row in either table is enough to count as stored, so a number with only a totals row still
// blocks a typed number and can still be deleted. loadLabBill is stricter and needs rows in both.
Result<bool> labBillStored(QSqlDatabase db, qint64 billNo)
{
    for (const db::TableRef& t : {sales(), dsale()}) {
        const auto row = db::selectFirst(db, t, {{QStringLiteral("BILL_NO")}, {db::eq(QStringLiteral("BILL_NO"), billNo)}});
        if (!row)
            return row.status();
        if (row->has_value())
            return true;
    }
    return false;
}

// The work inside must use `inner`, the transaction of this step, and not `tx`. NotSavedPrefix is
// put before failures only, so a refusal reaches the user in its own words.
Result<SavedLabBill> saveLabBill(db::Tx& tx, const LabBill& bill, LabNumber number, billnumber::LoadedFrom loaded)
{
    return db::oneStep(tx, db::StepLeads::failuresOnly(NotSavedPrefix),
                       [&](db::Tx& inner) { return saveLab(inner, bill, number, loaded); });
}

QString labSupervisorPassword(QSqlDatabase db)
{
    const auto rpt = db::selectFirst(db, db::TableRef::fixed(QStringLiteral("RPT")), {{QStringLiteral("DPASS")}});
    return rpt && rpt->has_value() ? (*rpt)->value(0).toString() : QString();
}

// The check before replacing, the kept time and the stored mark all use this one list of tables. A
// further table for the bill would have to be added here and to the removes in saveLab and
// deleteLabBill.
docguard::Kind labGuardKind() { return {QStringLiteral("LAB BILL"), {{sales()}, {dsale()}}}; }

Result<QByteArray> labStoredMark(QSqlDatabase db, qint64 billNo) { return docguard::storedMark(db, labGuardKind(), billNo); }

// The net is worked out from the loaded lines and footer amounts, not read from NET_AMOUNT, so the
// words for a delete follow the same arithmetic as the screen and the print.
Result<deletewords::Named> labBillNamed(QSqlDatabase db, qint64 billNo)
{
    return deletewords::stored(loadLabBill(db, billNo), QStringLiteral("LAB BILL"), billNo, [&](const LabBill& b) {
        const LabFigures f = b.figures();
        deletewords::Named named = deletewords::document(QStringLiteral("LAB BILL"), billNo, b.name, f.net);
        named.paid = f.paid;
        return named;
    });
}

Status deleteLabBill(db::Tx& tx, const QString& userName, qint64 billNo)
{
    // The right is checked before the database is touched, so a user without it does not learn
    // whether the bill exists.
    if (Status may = rights::check(userName, rights::Step::DeleteLabBill); !may)
        return may;
    return db::oneStep(tx, db::StepLeads::failuresOnly(QStringLiteral("THE LAB BILL WAS NOT DELETED: ")),
                       [&](db::Tx& inner) -> Status {
                           const auto stored = labBillStored(inner.db(), billNo);
                           if (!stored)
                               return stored.status();
                           if (!*stored)
                               return Status::refusal(QStringLiteral("NO LAB BILL IS STORED UNDER NO. %1").arg(billNo));
                           // Its reference is the patient's lab id: it is not given out again.
                           const auto ref = db::scalar(
                               inner.db(),
                               QStringLiteral("SELECT MAX(CAST(DREF AS REAL)) FROM %1 WHERE BILL_NO = ?").arg(sales().sqlName()),
                               {billNo});
                           // The reference is read while the rows still exist; after the remove
                           // below there would be nothing left to retire it from.
                           if (!ref)
                               return ref.status();
                           const db::Where mine{db::eq(QStringLiteral("BILL_NO"), billNo)};
                           for (const db::TableRef& t : {sales(), dsale()})
                               if (Status s = db::remove(inner, t, mine); !s)
                                   return s;
                           // Only a whole reference from 1 up to below 2e9 is retired: 1204 is,
                           // while 1204.5 or a text that reads as 0 is passed over and the delete
                           // goes on.
                           if (const double r = ref->toDouble(); r >= 1 && r == std::floor(r) && r < 2e9)
                               if (Status s = billnumber::retire(inner, refSeries(), qint64(r)); !s)
                                   return s;
                           // Retiring the bill number is the last part of the step, and its status
                           // becomes the result of the whole delete.
                           return billnumber::retire(inner, billnumber::Series{sales()}, billNo);
                       });
}

QString labDiscountRefusal(const LabFigures& f)
{
    // A discount equal to the total is allowed: 500 off 500 leaves only the collection charge as
    // the net.
    if (f.discount <= f.total)
        return {};
    return QStringLiteral("THE DISCOUNT %1 IS MORE THAN THE TOTAL %2 OF THE TESTS: TYPE A DISCOUNT UP TO %2")
        .arg(numtext::moneyText(f.discount), numtext::moneyText(f.total));
}

// A number without a complete bill gives a success holding an empty optional; errors are kept for
// failed queries and for lines that cannot be read.
Result<std::optional<LabBill>> loadLabBill(QSqlDatabase db, qint64 billNo)
{
    const db::Where mine{db::eq(QStringLiteral("BILL_NO"), billNo)};
    const auto totals = db::selectFirst(db, dsale(), {{}, mine});
    if (!totals)
        return totals.status();
    // Rows come back in SL order, which restores the order of the tests in the grid and makes the
    // first row a steady source for the header.
    const auto lines = db::query(db, QStringLiteral("SELECT * FROM %1 WHERE BILL_NO = ? ORDER BY SL").arg(sales().sqlName()),
                                 {billNo});
    if (!lines)
        return lines.status();
    if (!totals->has_value() || lines->isEmpty())
        return std::optional<LabBill>();
    const QSqlRecord& t = **totals;
    const QSqlRecord& h = lines->first();
    LabBill b;
    b.billNo = billNo;
    b.date = t.value(QStringLiteral("BILL_DT")).toDate();
    b.medDate = t.value(QStringLiteral("TXTMDT")).toDate();
    b.time = shown(t.value(QStringLiteral("TIME")));
    // The header as every line row repeats it.
    for (const auto& [field, column] :
         {std::pair{&LabBill::ref, "DREF"}, {&LabBill::mobile, "D_MOB"}, {&LabBill::patientType, "PAT_TYPE"},
          {&LabBill::salutation, "SALUTATION"}, {&LabBill::name, "PAT_NAME"}, {&LabBill::age, "AGE"},
          {&LabBill::ageSex, "AGE_SEX"}, {&LabBill::uhid, "UHID"}, {&LabBill::doctor, "DR_NAME"},
          {&LabBill::referrer, "REFERRER"}, {&LabBill::descriptions, "TXTINVD"}, {&LabBill::user, "D_USER"},
          {&LabBill::userType, "USER_TYPE"}})
        b.*field = shown(h.value(QLatin1String(column)));
    // The discount and the charge come from the first line row and the payment from the totals
    // row. The total, net, due and refund are not read, since figures() works them out from these
    // and the lines.
    b.discount = money::Paise::fromRupees(h.value(QStringLiteral("DISC_AMT")).toDouble());
    b.charge = money::Paise::fromRupees(h.value(QStringLiteral("COL_CHARGE")).toDouble());
    b.paid = money::Paise::fromRupees(t.value(QStringLiteral("PAID")).toDouble());
    for (const QSqlRecord& r : *lines) {
        // Each cell as the grid writes it: texts as stored, figures as their plain
        // numbers, the rate and the amount as money.
        QStringList cells(LabColumns);
        // The LabCol values serve as positions in `cells`, and the three loops together fill all
        // LabColumns of them. A column added to the enum needs an entry here, or it loads as an
        // empty cell.
        for (const auto& [column, name] :
             {std::pair{TEST_NAME, "ITEM"}, {TS_CODE, "TS_CODE"}, {GS_CODE, "GS_CODE"}, {TS_TYPE, "TS_TYPE"},
              {T_CODE, "T_CODE"}, {DRCP, "DRCP"}, {TEST_HEADING, "TEST_HEADING"}, {TEST_GROUP, "TEST_GROUP"},
              {SHORT_DES, "DSHORT_DES"}, {TEST_PLACE, "TEST_PLACE"}})
            cells[column] = shown(r.value(QLatin1String(name)));
        for (const auto& [column, name] : {std::pair{QTY, "QTY"}, {DLINE, "DLINE"}, {T_G_CODE, "T_G_CODE"}})
            cells[column] = figure(r.value(QLatin1String(name)));
        for (const auto& [column, name] : {std::pair{RATE, "RATE"}, {AMOUNT, "AMOUNT"}})
            cells[column] = moneyCell(r.value(QLatin1String(name)));
        const Result<LabLine> read = LabLine::read(cells);
        // Stored rows must pass the same reader as typed ones, so one row with a quantity of -5
        // fails the whole load. The line named is the row's place in SL order.
        if (!read)
            return Status::failure(QStringLiteral("LAB BILL NO. %1, LINE %2: ").arg(billNo).arg(b.lines.size() + 1)
                                   + read.error());
        b.lines << *read;
    }
    // The totals row's group is the end line's: a bill that had one gets it back, so that
    // its totals row is written again as it stands.
    LabLine end;
    end.testName = QStringLiteral("END");
    end.group = shown(t.value(QStringLiteral("TEST_GROUP")));
    end.groupCode = t.value(QStringLiteral("T_G_CODE")).toLongLong();
    const LabLine last = b.lines.size() >= 104 ? b.lines.last() : LabLine();
    // Below 104 lines `last` is an empty line, so an end line is added only when the stored group
    // has more than white space or its code is not 0. An end line without either is not brought
    // back, as the totals row would be the same without it. At 104 lines the last test itself
    // supplies the group and no line is added.
    if (b.lines.size() < 104 && (end.group.trimmed() != last.group.trimmed() || end.groupCode != last.groupCode))
        b.lines << end;
    return std::optional<LabBill>(b);
}

} // namespace hospital

/*
 * Stores one OPD bill in the year's SALES and DSALE tables and posts it to the ledger, adding an
 * account for the patient when dues are left either way. saveOpdBill opens a transaction and hands
 * it to save, which checks the bill, turns its typed lines into numbers, settles the bill number,
 * removes what stands under that number and writes everything anew. The payment account's group is
 * checked only after rows have been written, so nothing may be committed before save succeeds.
 * Table rows and ledger postings are made from the same list of lines, which keeps their amounts
 * in step.
 */
#include "hospital/opd_save.h"

#include "accounts/income_account.h"
#include "accounts/posting.h"
#include "common/billnumber.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"

#include <QLocale>
#include <QTime>

namespace hospital {

namespace {

const QString Blank = QStringLiteral(" ");
const QString TypeWord = QStringLiteral("OPD");
const QString Debtors = QStringLiteral("Sundry Debtors");

// The number a cell's text begins with (digit grouping passed over), 0 when none.
double leading(const QString& text)
{
    const auto n = numtext::scanNumber(text, numtext::Reading::Grouped);
    return n ? n->value : 0;
}

// A patient box is never stored empty.
QString box(const QString& text) { return text.isEmpty() ? Blank : text; }

struct StoredLine
{
    // The line's place on the typed bill, counted from 1. Skipped lines leave gaps: with the
    // second of three lines empty, 1 and 3 are stored.
    int sl;
    QString item;
    double qty, rate, amount, tax;
};

QList<StoredLine> storedLines(const OpdBill& bill)
{
    QList<StoredLine> out;
    for (int i = 0; i < bill.lines.size(); ++i) {
        const OpdLine& l = bill.lines[i];
        // A negative figure counts as 0, so a line can never lower the gross.
        const double amount = qMax(leading(l.amount), 0.0);
        const double tax = qMax(leading(l.tax), 0.0);
        // A line with tax but no amount is kept. Its tax is stored with it but enters neither
        // gross nor net.
        if (amount <= 0 && tax <= 0)
            continue;
        out.append({i + 1, l.charge.isEmpty() ? Blank : l.charge, qMax(leading(l.qty), 0.0),
                    qMax(leading(l.rate), 0.0), amount, tax});
    }
    return out;
}

// An unreadable table comes back as a failure, a missing account as an empty string, so the caller
// can tell the two apart.
Result<QString> groupOf(QSqlDatabase db, int yearCode, const QString& account)
{
    const auto row = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")),
                                     {{QStringLiteral("AC_GROUP")}, {db::eq(QStringLiteral("NAME"), account)}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return QString();
    return (*row)->value(0).toString();
}

Status addPatientAccount(db::Tx& tx, int yearCode, const OpdBill& bill)
{
    const QString name = box(bill.name);
    const auto exists = accounts::accountExists(tx.db(), yearCode, name);
    if (!exists)
        return exists.status();
    // An account already there is left as it stands; the address on the bill does not overwrite
    // it.
    if (*exists)
        return Status::success();
    QVariantList row{name, Blank, Debtors, 0, QStringLiteral("D"), box(bill.address1), box(bill.address2),
                     box(bill.address3)};
    // The row needs 19 values: eight are given above and eleven blanks follow.
    while (row.size() < 19)
        row.append(Blank);
    return db::insertRow(tx, db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")), row);
}

Result<SavedBill> save(db::Tx& tx, int yearCode, const OpdBill& bill, bool loadedFromStorage)
{
    if (!bill.date.isValid())
        return Result<SavedBill>::failure(DateNotCorrect);
    const QList<StoredLine> lines = storedLines(bill);
    double gross = 0;
    for (const StoredLine& l : lines)
        gross += l.amount;
    // The footer's net amount, made from the stored lines: after the discount rounded
    // to whole rupees, then the extra amount added and the whole rounded again.
    const double afterDiscount = numtext::roundHalfEven(gross - bill.discount);
    // With gross 1000, discount 99.70 and extra 0.45, the discount step gives 900, and 900 + 0.45
    // + 0.1 = 900.55 gives 901.
    const double net = numtext::roundHalfEven(bill.extra + afterDiscount + 0.1);
    // Both the net handed in with the bill and the one worked out here must be above zero.
    if (bill.net <= 0 || net <= 0)
        return Result<SavedBill>::failure(AmountNotAboveZero);
    // Needed besides the amount check: with no lines, an extra of 100 alone still makes a net of
    // 100.
    if (lines.isEmpty())
        return Result<SavedBill>::failure(NoChargeLine);
    // Rounded before the account is asked for, so a payment of 0.30 becomes 0 and needs none.
    const double paid = bill.paid > 0 ? numtext::roundHalfEven(bill.paid) : 0;
    if (paid > 0 && bill.payMode.trimmed().isEmpty())
        return Result<SavedBill>::failure(NoPaymentAccount);
    // Negative when more is paid than the net: net 900 and paid 1000 give -100.
    const double dues = net - paid;

    SavedBill saved;
    const auto no = billnumber::numberAtSave(tx, billnumber::yearSeries(yearCode, QStringLiteral("SALES")),
                                             numtext::val(bill.billNo), loadedFromStorage);
    if (!no)
        return no.status();
    // From here on the settled number counts, not the one in the bill; every row below carries it.
    saved.billNo = *no;
    saved.time = QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat);
    saved.lines = lines.size();
    saved.net = net;
    saved.dues = dues;

    const db::TableRef sales = db::TableRef::year(yearCode, QStringLiteral("SALES"));
    const db::TableRef dsale = db::TableRef::year(yearCode, QStringLiteral("DSALE"));
    const db::Where mine{db::eq(QStringLiteral("BILL_NO"), saved.billNo)};
    // The old rows go first, so saving a bill again replaces its lines, including those since
    // taken off.
    for (const db::TableRef& t : {sales, dsale})
        if (Status s = db::remove(tx, t, mine); !s)
            return s;
    // Only this bill's own ledger rows go: another document of the same number keeps its.
    if (Status s = accounts::unpost(tx, yearCode, saved.billNo, TypeWord); !s)
        return s;

    const QString name = box(bill.name);
    const QString one = QStringLiteral("1");
    for (const StoredLine& l : lines) {
        // Values go in by position, without column names. The time stands before the "1" here but
        // after it in the totals row, so the two lists cannot share a beginning.
        const QVariantList row{saved.billNo, bill.date, saved.time, one, name, l.sl, QStringLiteral(""), l.item,
                               l.qty, l.rate, l.amount, l.tax, box(bill.address1), box(bill.address2),
                               box(bill.doctor), Blank, box(bill.address3), box(bill.mobile)};
        if (Status s = db::insertRow(tx, sales, row); !s)
            return s;
    }
    const QVariantList totals{saved.billNo, bill.date, one, saved.time, name, gross, bill.discountPercent,
                              bill.discount, bill.extra, net, box(bill.bloodPressure), bill.payMode, paid,
                              dues, Blank, box(bill.doctor), box(bill.mobile), box(bill.address1),
                              box(bill.ageSex), box(bill.weight)};
    if (Status s = db::insertRow(tx, dsale, totals); !s)
        return s;

    // Every posting carries the same number and type word that unpost was given above, which is
    // how a later save finds these rows again.
    auto posting = [&](const QString& account, const QString& group, double debit, double credit,
                       const QString& narration) {
        accounts::Posting p;
        p.date = bill.date;
        p.account = account;
        p.group = group;
        p.debit = debit;
        p.credit = credit;
        p.docNo = saved.billNo;
        p.typeWord = TypeWord;
        p.party = name;
        p.narration = narration;
        return p;
    };
    // The rows balance: discount, payment and dues on the debit side equal lines, extra and
    // rounding on the credit side. A negative discount, extra, rounding or dues changes sides
    // instead of being posted as a negative amount.
    QList<accounts::Posting> rows;
    for (const StoredLine& l : lines)
        rows.append(posting(l.item, accounts::IncomeGroup, 0, l.amount, Blank));
    if (!money::isZero(bill.discount))
        rows.append(bill.discount > 0 ? posting(accounts::DiscountAllowed, accounts::DiscountAllowedGroup,
                                                bill.discount, 0, Blank)
                                      : posting(accounts::DiscountAllowed, accounts::DiscountAllowedGroup, 0,
                                                -bill.discount, Blank));
    if (!money::isZero(bill.extra))
        rows.append(bill.extra > 0
                        ? posting(accounts::ExtraCharges, accounts::ExtraChargesGroup, 0, bill.extra, Blank)
                        : posting(accounts::ExtraCharges, accounts::ExtraChargesGroup, -bill.extra, 0, Blank));
    // The net amount is whole rupees; what its rounding added or took off goes to ROUND OFF.
    const double rounding = net - (gross - bill.discount + bill.extra);
    // In the example of 901 above, the exact sum is 900.75, so 0.25 is credited here.
    if (!money::isZero(rounding))
        rows.append(rounding > 0 ? posting(accounts::RoundOff, accounts::RoundOffGroup, 0, rounding, Blank)
                                 : posting(accounts::RoundOff, accounts::RoundOffGroup, -rounding, 0, Blank));
    const QString bp = box(bill.bloodPressure);
    if (!bill.payMode.trimmed().isEmpty()) {
        const auto group = groupOf(tx.db(), yearCode, bill.payMode);
        if (!group)
            return group.status();
        // An account without a group is refused only when money was taken. With nothing paid, a
        // row of zero is still posted, under a blank group.
        if (paid > 0 && group->isEmpty())
            return Result<SavedBill>::failure(NoPaymentAccount);
        rows.append(posting(bill.payMode, group->isEmpty() ? Blank : *group, paid, 0, bp));
    }
    // The patient owes the dues; money taken beyond the net amount is owed back to the
    // patient, so it is credited to the patient's account.
    if (dues > 0)
        rows.append(posting(name, Debtors, dues, 0, bp));
    else if (dues < 0)
        rows.append(posting(name, Debtors, 0, -dues, bp));
    if (Status s = accounts::post(tx, yearCode, rows); !s)
        return s;
    // A bill paid exactly posts nothing to the patient, so no account is made for it.
    if (dues != 0)
        if (Status s = addPatientAccount(tx, yearCode, bill); !s)
            return s;
    return saved;
}

} // namespace

Result<SavedBill> saveOpdBill(db::Tx& tx, int yearCode, const OpdBill& bill, bool loadedFromStorage)
{
    db::Tx inner(tx.db());
    auto saved = save(inner, yearCode, bill, loadedFromStorage);
    if (!saved) {
        // A refusal shows as it stands; a failing statement says that the bill was not saved.
        const QString& e = saved.error();
        // Refusals are told apart by their text alone. A new refusal in save must be listed here
        // too, or it will be shown as a failed save.
        if (e == DateNotCorrect || e == AmountNotAboveZero || e == NoChargeLine || e == NoPaymentAccount)
            return saved;
        return Result<SavedBill>::failure(QStringLiteral("THE BILL WAS NOT SAVED: ") + e);
    }
    if (Status s = inner.commit(); !s)
        return Result<SavedBill>::failure(QStringLiteral("THE BILL WAS NOT SAVED: ") + s.error());
    return saved;
}

} // namespace hospital

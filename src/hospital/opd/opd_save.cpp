#include "hospital/opd/opd_save.h"

#include "hospital/bill_store.h"
#include "hospital/opd/opd_cancel.h"

#include "accounts/posting/income_account.h"
#include "accounts/posting/document_story.h"
#include "accounts/posting/posting.h"
#include "common/billfoot/billfoot.h"
#include "common/document/billnumber.h"
#include "common/document/docguard.h"
#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"


namespace hospital {

namespace {

using db::Blank;
const QString TypeWord = QStringLiteral("OPD");
const QString Debtors = QStringLiteral("Sundry Debtors");

QString box(const QString& text) { return boxOrBlank(text); }
// The charge a line stores and posts to: its name, a blank when it has none.
QString itemOf(const OpdLine& line) { return line.charge.isEmpty() ? Blank : line.charge; }

// A stored line: the grid row it stands on and its line.
struct StoredLine
{
    int sl;
    const OpdLine* line;
    QString item() const { return itemOf(*line); }
};

QList<StoredLine> storedLines(const OpdBill& bill)
{
    QList<StoredLine> out;
    for (int i = 0; i < bill.lines.size(); ++i)
        if (isStoredLine(bill.lines[i]))
            out.append({i + 1, &bill.lines[i]});
    return out;
}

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

// What receipts paid on the stored bill a save replaces, which its stored payment holds
// beside what the bill took itself. None for a new bill.
Result<ReceiptsOnBill> receiptsOnReplacedBill(QSqlDatabase db, int yearCode, billnumber::LoadedFrom loaded)
{
    if (!loaded.any())
        return ReceiptsOnBill();
    return receiptsOnOpdBill(db, yearCode, loaded.number());
}

Result<SavedBill> save(db::Tx& tx, int yearCode, const OpdBill& bill, billnumber::LoadedFrom loadedFromStorage)
{
    if (!bill.date.isValid())
        return Result<SavedBill>::refusal(DateNotCorrect, docguard::RefusedDocumentDate);
    const QList<StoredLine> lines = storedLines(bill);
    // Every figure within the one limit before any is added up: what the bill holds,
    // then what its figures come to.
    QList<money::Paise> typed{bill.extra, bill.paid, OpdBill::linesTotal(bill.lines)};
    QList<double> quantities;
    for (const StoredLine& l : lines) {
        typed << l.line->rate << l.line->amount;
        quantities << l.line->quantity;
    }
    const docguard::Kind kind = opdBillKind(yearCode);
    if (Status s = docguard::checkSave(tx, yearCode, kind, loadedFromStorage, bill.date, typed); !s)
        return s;
    if (Status s = docguard::checkQuantities(kind.what, quantities); !s)
        return s;
    // Each line as its grid reads it: no figure below 0, the amount its quantity at its
    // rate; the discount a percent from 0 to 100, by the bound its box reads with; no
    // payment or extra amount below 0, as their boxes refuse them.
    for (const StoredLine& l : lines)
        if (const QString refused = docguard::lineRefusal(QStringLiteral("LINE %1").arg(l.sl), l.line->quantity,
                                                          l.line->rate, l.line->amount);
            !refused.isEmpty())
            return Result<SavedBill>::refusal(refused);
    if (const QString outside = cellreader::percentRefusal(bill.discountPercent, billfoot::DiscountPercentBox,
                                                           cellreader::Share::Discount);
        !outside.isEmpty())
        return Result<SavedBill>::refusal(outside);
    for (const auto& [box, figure] : {std::pair{QStringLiteral("PAYMENT"), bill.paid},
                                      std::pair{QStringLiteral("EXTRA AMOUNT"), bill.extra}})
        if (figure.isNegative())
            return Result<SavedBill>::refusal(money::belowZeroRefusal(box, numtext::moneyText(figure)));
    // The bill's figures, made from the stored lines (a line passed over has no amount):
    // what is stored is what is posted.
    const billfoot::Figures figures = bill.figures();
    if (Status s = docguard::checkFigures(kind.what, QList<money::Paise>{figures.discount, figures.net}); !s)
        return s;
    const money::Paise gross = figures.total;
    const money::Paise discount = figures.discount;
    const money::Paise extra = figures.extra;
    const money::Paise net = figures.net;
    if (!net.isPositive())
        return Result<SavedBill>::refusal(AmountNotAboveZero);
    if (gross.isZero())
        return Result<SavedBill>::refusal(NoChargeLine);
    // The payment: whole rupees as typed, or a reloaded bill's stored payment, paise and
    // all. A reloaded bill's payment holds what receipts paid on it, which they posted
    // themselves: the bill takes itself only what its payment goes beyond them.
    const money::Paise paid = figures.paid;
    const auto byReceipts = receiptsOnReplacedBill(tx.db(), yearCode, loadedFromStorage);
    if (!byReceipts)
        return byReceipts.status();
    // Receipts are known by the bill's number and its patient's name: a bill receipts paid on
    // keeps its patient, or a later save could not tell their money from the bill's own.
    if (byReceipts->paid.isPositive()
        && bill.name.trimmed().compare(byReceipts->payer, Qt::CaseInsensitive) != 0)
        return Result<SavedBill>::refusal(receiptsKeepPatient(byReceipts->payer));
    if (paid > net)
        return Result<SavedBill>::refusal(paymentAboveNet(paid, net));
    if (paid < byReceipts->paid)
        return Result<SavedBill>::refusal(paymentBelowReceipts(paid, byReceipts->paid));
    const money::Paise taken = paid - byReceipts->paid;
    if (taken.isPositive() && bill.payMode.trimmed().isEmpty())
        return Result<SavedBill>::refusal(NoPaymentAccount);
    const money::Paise dues = figures.dues;
    const money::Paise owed = net - taken;

    SavedBill saved;
    const auto no = billnumber::numberAtSave(tx, billnumber::yearSeries(yearCode, QStringLiteral("SALES")),
                                             bill.billNo, loadedFromStorage);
    if (!no)
        return no.status();
    saved.billNo = *no;
    saved.time = saveTimeText();
    saved.lines = lines.size();
    saved.net = net;
    saved.dues = dues;

    const db::TableRef sales = db::TableRef::year(yearCode, QStringLiteral("SALES"));
    const db::TableRef dsale = db::TableRef::year(yearCode, QStringLiteral("DSALE"));
    const db::Where mine{db::eq(QStringLiteral("BILL_NO"), saved.billNo)};
    const auto before = story::open(tx.db(), yearCode, story::opdKind(), saved.billNo);
    if (!before)
        return before.status();
    for (const db::TableRef& t : {sales, dsale})
        if (Status s = db::remove(tx, t, mine); !s)
            return s;

    const QString name = box(bill.name);
    const QString one = QStringLiteral("1");
    for (const StoredLine& l : lines)
        if (Status s = db::insert(tx, sales, opdLineRow(bill, saved.billNo, saved.time, l.sl, *l.line)); !s)
            return s;
    const db::Values totals{{QStringLiteral("BILL_NO"), saved.billNo},
                            {QStringLiteral("BILL_DT"), bill.date},
                            {QStringLiteral("TBL_NO"), one},
                            {QStringLiteral("TIME"), saved.time},
                            {QStringLiteral("WT_NAME"), name},
                            {QStringLiteral("gross"), gross.rupees()},
                            {QStringLiteral("discp"), bill.discountPercent},
                            {QStringLiteral("discount"), discount.rupees()},
                            {QStringLiteral("sv_amt"), extra.rupees()},
                            {QStringLiteral("net_amount"), net.rupees()},
                            {QStringLiteral("noteS"), box(bill.bloodPressure)},
                            {QStringLiteral("PAY_MODE"), bill.payMode},
                            {QStringLiteral("payment"), paid.rupees()},
                            {QStringLiteral("dues"), dues.rupees()},
                            {QStringLiteral("DBLANK"), Blank},
                            {QStringLiteral("DR_NAME"), box(bill.doctor)},
                            {QStringLiteral("D_MOB"), box(bill.mobile)},
                            {QStringLiteral("DADD1"), box(bill.address1)},
                            {QStringLiteral("D_AGE_SEX"), box(bill.ageSex)},
                            {QStringLiteral("D_WEIGHT"), box(bill.weight)},
                            // Who made the bill and its payment account, by which the
                            // sale register filters.
                            {QStringLiteral("D_USER"), bill.user},
                            {QStringLiteral("D_PAY_TY"), bill.payMode}};
    if (Status s = db::insert(tx, dsale, totals); !s)
        return s;

    // A row of the bill: its amount debited, or credited when below 0.
    auto posting = [&](const QString& account, const QString& group, money::Paise debitLessCredit,
                       const QString& narration) {
        accounts::Posting p;
        p.date = bill.date;
        p.account = account;
        p.group = group;
        p.setDebitLessCredit(debitLessCredit);
        p.docNo = saved.billNo;
        p.typeWord = TypeWord;
        p.party = name;
        p.narration = narration;
        return p;
    };
    QList<accounts::Posting> rows;
    QStringList incomes;
    // A line kept without an amount (a free item) earns nothing to post.
    for (const StoredLine& l : lines)
        if (!l.line->amount.isZero()) {
            rows.append(posting(l.item(), accounts::IncomeGroup, -l.line->amount, Blank));
            incomes.append(l.item());
        }
    if (Status s = ensureLineAccounts(tx, yearCode, incomes); !s)
        return s;
    // The net amount is whole rupees; what its rounding added or took off goes to ROUND OFF.
    rows.append(accounts::adjustmentPostings(posting({}, {}, {}, Blank), discount, extra, figures.rounding));
    // The money rows name the bill they come from; the patient is the row's party. (The
    // B.P. box the bill keeps in noteS is no narration.)
    const QString narration = QStringLiteral("OPD BILL NO. %1").arg(saved.billNo);
    if (!bill.payMode.trimmed().isEmpty()) {
        const auto group = groupOf(tx.db(), yearCode, bill.payMode);
        if (!group)
            return group.status();
        if (taken.isPositive() && group->isEmpty())
            return Result<SavedBill>::refusal(NoPaymentAccount);
        rows.append(posting(bill.payMode, group->isEmpty() ? Blank : *group, taken, narration));
    }
    // The patient owes what the bill did not take itself (the receipts credit the patient
    // with theirs).
    if (!owed.isZero()) {
        rows.append(posting(name, Debtors, owed, narration));
        if (Status s = ensurePatientAccount(tx, yearCode, bill.name, bill.address1, bill.address2,
                                            bill.address3, bill.mobile);
            !s)
            return s;
    }
    // Only this bill's own ledger rows are its: another document of the same number keeps
    // its. A change on a later day than the bill's rows posts its difference on its day.
    if (Status s = accounts::repost(tx, yearCode, {QStringLiteral("BILL_NO"), saved.billNo, TypeWord}, rows); !s)
        return s;
    if (Status s = story::close(tx, yearCode, story::opdKind(), saved.billNo, *before, story::Act::Saved); !s)
        return s;
    return saved;
}

} // namespace

QString paymentAboveNet(money::Paise paid, money::Paise net)
{
    return QStringLiteral("THE PAYMENT OF %1 IS MORE THAN THE NET AMOUNT OF %2: NOTHING WAS SAVED")
        .arg(numtext::moneyText(paid), numtext::moneyText(net));
}

QString paymentBelowReceipts(money::Paise paid, money::Paise receipts)
{
    return QStringLiteral("THE PAYMENT OF %1 IS LESS THAN THE %2 RECEIPTS HAVE PAID ON THIS BILL: NOTHING WAS SAVED")
        .arg(numtext::moneyText(paid), numtext::moneyText(receipts));
}

docguard::Kind opdBillKind(int yearCode)
{
    return {QStringLiteral("OPD BILL"),
            {{db::TableRef::year(yearCode, QStringLiteral("SALES"))}, {db::TableRef::year(yearCode, QStringLiteral("DSALE"))}},
            QStringLiteral("BREMARK")};
}

db::Values opdLineRow(const OpdBill& bill, qint64 billNo, const QString& time, int sl, const OpdLine& line)
{
    return {{QStringLiteral("BILL_NO"), billNo},
            {QStringLiteral("BILL_DT"), bill.date},
            {QStringLiteral("TIME"), time},
            {QStringLiteral("TBL_NO"), QStringLiteral("1")},
            {QStringLiteral("WT_NAME"), box(bill.name)},
            {QStringLiteral("SL"), sl},
            {QStringLiteral("ICODE"), QStringLiteral("")},
            {QStringLiteral("ITEM"), itemOf(line)},
            {QStringLiteral("QTY"), line.quantity},
            {QStringLiteral("RATE"), line.rate.rupees()},
            {QStringLiteral("AMOUNT"), line.amount.rupees()},
            {QStringLiteral("TAX"), line.taxRate},
            {QStringLiteral("DFNAME"), box(bill.address1)},
            {QStringLiteral("DAD1"), box(bill.address2)},
            {QStringLiteral("DCLASS"), box(bill.doctor)},
            {QStringLiteral("DBLANK"), Blank},
            {QStringLiteral("DAD3"), box(bill.address3)},
            {QStringLiteral("D_MOB"), box(bill.mobile)},
            // Who made the bill, by which the registers filter.
            {QStringLiteral("D_USER"), bill.user}};
}

bool isStoredLine(const OpdLine& line)
{
    return line.amount.isPositive() || line.taxRate > 0 || !line.charge.trimmed().isEmpty();
}

Result<SavedBill> saveOpdBill(db::Tx& tx, int yearCode, const OpdBill& bill, billnumber::LoadedFrom loadedFromStorage)
{
    return db::oneStep(tx, db::StepLeads::failuresOnly(NotSavedPrefix), [&](db::Tx& inner) { return save(inner, yearCode, bill, loadedFromStorage); });
}

} // namespace hospital

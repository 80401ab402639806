/*
 * Turns an IPD bill into stored rows: it checks the input, fixes the number, works out the figures
 * and replaces the bill's rows in NFEE, FEESALE and LEDGER, inside the caller's unit of work. A
 * save runs through the checks, takes the stay's receipts as the payment, packs number, time,
 * lines and figures into an IpdBillRows and hands that to the writer. The writer can also be
 * called with rows prepared elsewhere, so it repeats the checks on the figures. Its order matters:
 * refusals come before the delete, the story is opened before the old rows go, and accounts are
 * ensured before the postings.
 */
#include "hospital/ipd/ipd_save.h"

#include "accounts/posting/document_story.h"
#include "accounts/posting/income_account.h"
#include "accounts/posting/posting.h"
#include "common/form/checks/yearcheck.h"
#include "common/document/docguard.h"
#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "hospital/bill_store.h"
#include "hospital/ipd/ipd_lines.h"
#include "hospital/ipd/ipd_lookup.h"

#include <algorithm>
#include <cmath>

namespace hospital {

namespace {

// The bill's figures as its boxes read them, before any line is counted: no quantity,
// rate or amount below 0 (never stored as a line of 1 or of 0.00), no line past what a
// bill holds; the discount a percent from 0 to 100, by the bound its box reads with.
// The amount box is the clerk's own, over the quantity at the rate the screen proposes,
// so it is judged by its sign.
Status figuresRefused(const IpdBill& b)
{
    // The number in the refusal is the line's place in the bill as passed in, counted from 1,
    // before countedLines picks the lines to store. The first refused line ends the check, so a
    // bill wrong in a line and in its discount reports the line.
    for (int i = 0; i < b.lines.size(); ++i)
        if (const QString refused = docguard::lineRefusal(QStringLiteral("LINE %1").arg(i + 1), b.lines[i].qty,
                                                          b.lines[i].rate, b.lines[i].amount,
                                                          docguard::LineAmount::AsTyped, QStringLiteral("QTY/UNIT"));
            !refused.isEmpty())
            return Status::refusal(refused);
    if (const QString outside = cellreader::percentRefusal(b.discountPercent, IpdDiscountBox, cellreader::Share::Discount);
        !outside.isEmpty())
        return Status::refusal(outside, RefusedDiscount);
    return Status::success();
}


using db::Blank;

// A null QVariant is stored as SQL NULL, so a missing date stays distinguishable from a real one
// in the NFEE row.
QVariant dateOrNull(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// The bill number box: a whole number above 0, else nothing.
std::optional<qint64> wholeBillNo(const QString& text)
{
    const auto n = numtext::number(text);
    // 0.5 fails the lower bound, 12.5 the floor test, and a NaN fails the floor test too because
    // it is unequal to itself. The upper bound of 1e15 lies below 2^53, where a double still holds
    // whole numbers exactly, so the cast to qint64 loses nothing.
    if (!n || *n < 1 || *n != std::floor(*n) || *n > 1e15)
        return std::nullopt;
    return qint64(*n);
}

Result<SavedIpdBill> save(db::Tx& tx, int yearCode, const IpdBill& b, billnumber::LoadedFrom loadedFromStorage)
{
    // ipdLineRow writes both dates without dateOrNull, so they have to be valid before any row is
    // built.
    if (!b.date.isValid() || !b.admissionDate.isValid())
        return Result<SavedIpdBill>::refusal(BillOrAdmissionDateNotCorrect, RefusedBillDate);
    if (const QString why = datecheck::chequeDateRefusal(b.chequeDate); !why.isEmpty())
        return Result<SavedIpdBill>::refusal(why);
    const auto proposed = wholeBillNo(b.billNo);
    if (!proposed)
        return Result<SavedIpdBill>::refusal(BillNoNotANumber);
    if (Status s = figuresRefused(b); !s)
        return s;
    // This one list feeds the figures, the NFEE rows and the postings, so the stored totals agree
    // with the stored lines. The raw lines were judged above, which means a negative line is
    // refused rather than left out here.
    const QList<CountedLine> lines = countedLines(b.lines);
    if (lines.isEmpty())
        return Result<SavedIpdBill>::refusal(NoBillLine);
    // A bill of lines that all come to nothing (one line of 0.001) bills nothing.
    if (std::none_of(lines.begin(), lines.end(), [](const CountedLine& l) { return l.amount.isPositive(); }))
        return Result<SavedIpdBill>::refusal(NoBillAmount);

    // The cancel mark is looked up under the number the bill was loaded from, not the one in its
    // number box. A lookup that fails ends the save with its own status instead of counting as not
    // cancelled.
    if (loadedFromStorage.any()) {
        const auto cancelled = ipdBillCancelled(tx.db(), yearCode, loadedFromStorage.number());
        if (!cancelled)
            return cancelled.status();
        if (*cancelled)
            return Result<SavedIpdBill>::refusal(ipdCancelledRefusal(loadedFromStorage.number()));
    }
    if (Status s = docguard::checkReplaced(tx, ipdBillKind(yearCode), loadedFromStorage); !s)
        return s;
    // The number taken can differ from the proposed one when a new bill's proposal has been used
    // meanwhile. From here on *no is the bill's number, and it is returned so that the caller
    // learns what was stored.
    const auto no = billnumber::numberAtSave(tx, ipdBillSeries(yearCode), *proposed, loadedFromStorage);
    if (!no)
        return no.status();
    // Read again at the save, so a receipt entered after the screen was filled still counts
    // towards the payment.
    const auto receipts = admissionReceipts(tx.db(), yearCode, b.ipdNo);
    if (!receipts)
        return receipts.status();

    // paidOnBill keeps its zero, so BILL_PAID is stored as 0 and ipdPostings adds no payment row;
    // lineNumber stays InOrder, so the lines are numbered 1, 2, 3.
    IpdBillRows rows;
    rows.billNo = *no;
    rows.time = saveTimeText();
    rows.lines = lines;
    // The payment is the stay's receipts, which are posted already: nothing is paid on
    // the bill itself.
    rows.figures = linesFigures(lines, b.discountPercent, b.fine, receipts->total);
    if (Status s = writeIpdBill(tx, yearCode, b, rows); !s)
        return s;
    return SavedIpdBill{rows.billNo, rows.time, int(lines.size()), rows.figures};
}

} // namespace

docguard::Kind ipdBillKind(int yearCode)
{
    return {QStringLiteral("IPD BILL"),
            {{db::TableRef::year(yearCode, QStringLiteral("NFEE"))}, {db::TableRef::year(yearCode, QStringLiteral("FEESALE"))}},
            QStringLiteral("BREMARK")};
}

QString ipdCancelledRefusal(qint64 billNo) { return billload::cancelledRefusal(QStringLiteral("IPD BILL"), billNo); }

billnumber::Series ipdBillSeries(int yearCode) { return billnumber::yearSeries(yearCode, QStringLiteral("NFEE")); }

qint64 proposedIpdBillNo(QSqlDatabase db, int yearCode)
{
    return proposedNumber(db, ipdBillSeries(yearCode));
}

Result<AdmissionReceipts> admissionReceipts(QSqlDatabase db, int yearCode, const QString& ipdNo)
{
    // The match is on the stay's IPD number alone, so a stay without receipts gives an empty list
    // and a zero total, not a failure.
    const auto rows = db::select(db, db::TableRef::year(yearCode, QStringLiteral("DREC")),
                                 {{QStringLiteral("BILL_NO"), QStringLiteral("BILL_DT"), QStringLiteral("TIME"),
                                   QStringLiteral("payment"), QStringLiteral("PAY_MODE")},
                                  {db::eq(QStringLiteral("ADNO"), ipdNo)},
                                  {QStringLiteral("BILL_NO"), QStringLiteral("BILL_DT")}});
    if (!rows)
        return rows.status();
    AdmissionReceipts out;
    // The value indexes follow the order of the columns selected above; a column inserted between
    // them shifts the rest.
    for (const QSqlRecord& r : *rows) {
        IpdReceipt receipt;
        receipt.number = r.value(0).toLongLong();
        receipt.date = numtext::fromAnyText(r.value(1).toString());
        receipt.time = r.value(2).toString();
        // Each payment becomes paise before it is added up, so the total does not gather fractions
        // of a paisa. A NULL payment reads as 0.
        receipt.amount = money::Paise::fromRupees(r.value(3).toDouble());
        receipt.payMode = r.value(4).toString();
        out.receipts.append(receipt);
    }
    out.total = receiptsTotal(out.receipts);
    return out;
}

money::Paise receiptsTotal(const QList<IpdReceipt>& receipts)
{
    money::Paise total;
    for (const IpdReceipt& r : receipts)
        total += r.amount;
    return total;
}

// Two lines of 1,000.00 and 500.00 with a discount of 100.00 and no fine or rounding net 1,400.00:
// the incomes are credited 1,500.00 and the patient is debited 1,400.00. With 400.00 paid on the
// bill, the payment account is debited 400.00 and the patient 1,000.00.
QList<accounts::Posting> ipdPostings(const IpdBill& b, const IpdBillRows& r)
{
    const IpdFigures& f = r.figures;
    // A template for the fields the rows share. Each row is a copy, so a later change to it leaves
    // rows already appended as they were.
    accounts::Posting like;
    like.date = b.date;
    like.docNo = r.billNo;
    like.numberColumn.clear();
    // writeIpdBill reposts by this number; a row without it would not be found at the next save of
    // the bill.
    like.feeBill = r.billNo;
    like.party = boxOrBlank(b.name);

    QList<accounts::Posting> rows;
    for (const CountedLine& l : r.lines) {
        accounts::Posting p = like;
        p.account = boxOrBlank(l.description);
        p.group = accounts::IncomeGroup;
        p.credit = l.amount;
        p.typeWord = QStringLiteral("INDOR");
        rows.append(p);
    }
    // Changed after the income rows are made, so those keep INDOR while the adjustments, the
    // payment and the patient's row carry IPD.
    like.typeWord = QStringLiteral("IPD");
    rows.append(accounts::adjustmentPostings(like, f.discount, f.fine, f.rounding));
    if (!r.paidOnBill.isZero()) {
        accounts::Posting paid = like;
        paid.account = r.payAccount;
        paid.group = boxOrBlank(r.payGroup);
        paid.narration = boxOrBlank(b.chequeNo);
        paid.debit = r.paidOnBill;
        rows.append(paid);
    }
    // The patient owes what the bill's own payment leaves of the net; money taken
    // beyond it is owed back.
    const money::Paise owed = f.net - r.paidOnBill;
    // Appended even when nothing is owed. With a net of 1,000.00 and 1,200.00 paid on the bill,
    // owed is -200.00 and its sign decides the side. The party is replaced here, since the
    // patient's name is already the account.
    accounts::Posting patient = like;
    patient.account = boxOrBlank(b.name);
    patient.group = QStringLiteral("Sundry Debtors");
    patient.narration = boxOrBlank(b.chequeNo);
    patient.party = QStringLiteral("IPD BILL ");
    patient.setDebitLessCredit(owed);
    rows.append(patient);
    return rows;
}

// Opens no step of its own: a failure after the delete leaves the bill half written until the
// caller's unit of work is undone, as saveIpdBill arranges through db::oneStep.
Status writeIpdBill(db::Tx& tx, int yearCode, const IpdBill& b, const IpdBillRows& r)
{
    const IpdFigures& f = r.figures;
    // Dated in the working year, every figure within the one limit, before anything goes.
    QList<money::Paise> amounts{f.total, f.discount, f.fine, f.net, f.payment, f.dues, r.paidOnBill};
    QList<double> quantities;
    for (const CountedLine& l : r.lines) {
        amounts << l.rate << l.amount;
        quantities << l.qty;
    }
    // A refused date gets the code that sends the screen to the bill date; a failure that is not a
    // refusal passes through unchanged.
    if (Status s = docguard::checkDate(tx, yearCode, QStringLiteral("IPD BILL"), b.date); !s)
        return s.isRefusal() ? Status::refusal(s.error(), RefusedBillDate) : s;
    if (Status s = docguard::checkFigures(QStringLiteral("IPD BILL"), amounts); !s)
        return s;
    if (Status s = docguard::checkQuantities(QStringLiteral("IPD BILL"), quantities); !s)
        return s;
    // Judges the bill as entered, whereas the checks above judge the rows to be stored. save has
    // run it already, but a caller coming straight here has not.
    if (Status s = figuresRefused(b); !s)
        return s;
    if (r.paidOnBill.isNegative())
        return Status::refusal(money::belowZeroRefusal(QStringLiteral("PAYMENT"), numtext::moneyText(r.paidOnBill)));
    if (Status s = docguard::checkNet(f.net); !s)
        return s;
    const db::TableRef nfee = db::TableRef::year(yearCode, QStringLiteral("NFEE"));
    const db::TableRef feesale = db::TableRef::year(yearCode, QStringLiteral("FEESALE"));
    const db::Where mine{db::eq(QStringLiteral("BILL_NO"), r.billNo)};
    // Has to be read while the earlier rows still stand; story::close takes it at the end, once
    // the new rows and postings are in.
    const auto before = story::open(tx.db(), yearCode, story::ipdKind(), r.billNo);
    if (!before)
        return before.status();
    for (const db::TableRef& t : {nfee, feesale})
        if (Status s = db::remove(tx, t, mine); !s)
            return s;

    for (int i = 0; i < r.lines.size(); ++i) {
        // For lines standing on grid rows 1, 2 and 5, GridRow stores 1, 2 and 5 and InOrder stores
        // 1, 2 and 3.
        const int slno = r.lineNumber == IpdBillRows::LineNumber::GridRow ? r.lines[i].row : i + 1;
        if (Status s = db::insert(tx, nfee, ipdLineRow(r.billNo, b, r.lines[i], slno)); !s)
            return s;
    }
    // payment and BILL_PAID answer different questions. For a net of 5,000.00 with receipts of
    // 3,000.00 and nothing taken on the bill, payment is 3,000.00 and BILL_PAID is 0, while the
    // patient's account is still debited the full 5,000.00.
    const db::Values totals{{QStringLiteral("BILL_NO"), r.billNo},
                            {QStringLiteral("BILL_DT"), b.date},
                            {QStringLiteral("TBL_NO"), QStringLiteral("1")},
                            {QStringLiteral("TIME"), r.time},
                            {QStringLiteral("PAT_NAME"), boxOrBlank(b.name)},
                            {QStringLiteral("gross"), f.total.rupees()},
                            {QStringLiteral("discp"), f.discountPercent},
                            {QStringLiteral("discount"), f.discount.rupees()},
                            {QStringLiteral("sv_amt"), f.fine.rupees()},
                            {QStringLiteral("net_amount"), f.net.rupees()},
                            {QStringLiteral("noteS"), boxOrBlank(b.chequeNo)},
                            {QStringLiteral("PAY_MODE"), b.payMode},
                            {QStringLiteral("payment"), f.payment.rupees()},
                            {QStringLiteral("dues"), f.dues.rupees()},
                            {QStringLiteral("BREMARK"), Blank},
                            {QStringLiteral("DBANK"), boxOrBlank(b.bank)},
                            {QStringLiteral("DBKDT"), boxOrBlank(b.chequeDate)},
                            {QStringLiteral("ADNO"), b.ipdNo},
                            {QStringLiteral("BILL_PAID"), r.paidOnBill.rupees()}};
    if (Status s = db::insert(tx, feesale, totals); !s)
        return s;
    // The names go through boxOrBlank just as in ipdPostings, so the accounts ensured here are the
    // ones the postings name.
    QStringList incomes;
    for (const CountedLine& l : r.lines)
        incomes.append(boxOrBlank(l.description));
    if (Status s = ensureLineAccounts(tx, yearCode, incomes); !s)
        return s;
    if (Status s = ensurePatientAccount(tx, yearCode, b.name, b.address1, b.address2, QString(), b.mobile); !s)
        return s;
    // Every row of the bill carries its number in FEE_BILL, whatever its type word; a
    // change on a later day than the bill's rows posts its difference on its day.
    if (Status s = accounts::repost(tx, yearCode, {QStringLiteral("FEE_BILL"), r.billNo}, ipdPostings(b, r)); !s)
        return s;
    return story::close(tx, yearCode, story::ipdKind(), r.billNo, *before, story::Act::Saved);
}

// The bill's header is repeated on each line's row, so a changed header field reaches storage only
// by rewriting all the lines, as writeIpdBill does.
db::Values ipdLineRow(qint64 billNo, const IpdBill& b, const CountedLine& l, int slno)
{
    return {{QStringLiteral("BILL_NO"), billNo},
            {QStringLiteral("BLDate"), b.date},
            {QStringLiteral("ADNO"), b.ipdNo},
            {QStringLiteral("ROLL"), b.bed},
            {QStringLiteral("CLASS"), b.ward},
            {QStringLiteral("SECTION"), b.block},
            {QStringLiteral("NAME"), boxOrBlank(b.name)},
            {QStringLiteral("FNAME"), boxOrBlank(b.fatherName)},
            {QStringLiteral("ADD1"), boxOrBlank(b.address1)},
            {QStringLiteral("ADD2"), boxOrBlank(b.address2)},
            {QStringLiteral("FEENAME"), l.description},
            {QStringLiteral("FEEF"), dateOrNull(l.date)},
            {QStringLiteral("FEETO"), l.time},
            {QStringLiteral("FEEMOD"), boxOrBlank(l.feeMode)},
            {QStringLiteral("FEEPM"), l.rate.rupees()},
            {QStringLiteral("MONTHNO"), l.qty},
            {QStringLiteral("AMOUNT"), l.amount.rupees()},
            {QStringLiteral("CATEGR"), b.feeCategory},
            {QStringLiteral("BREMARK"), Blank},
            {QStringLiteral("DSPARE1"), Blank},
            {QStringLiteral("DSPARE2"), Blank},
            {QStringLiteral("DMARK"), QStringLiteral("C")},
            {QStringLiteral("adate"), b.admissionDate},
            {QStringLiteral("dad_ty"), boxOrBlank(b.admissionType)},
            {QStringLiteral("D_TM"), boxOrBlank(b.admissionTime)},
            {QStringLiteral("SLNO"), slno},
            // A bill made while the patient is still in the ward (a bill so far) stores no
            // discharge: the IPD edit then bounds no later charge by it.
            {QStringLiteral("D_DT"), dateOrNull(b.dischargeDate)},
            {QStringLiteral("D_DTM"), boxOrBlank(dischargeTimeOf(b))},
            {QStringLiteral("d_AGE_sex"), b.ageSex},
            {QStringLiteral("D_MOBILE"), boxOrBlank(b.mobile)},
            {QStringLiteral("D_DR"), boxOrBlank(b.doctor)},
            {QStringLiteral("DP_CODE"), l.deptCode},
            {QStringLiteral("DP_NAME"), l.deptName}};
}

Result<SavedIpdBill> saveIpdBill(db::Tx& tx, int yearCode, const IpdBill& bill, billnumber::LoadedFrom loadedFromStorage)
{
    // The work runs on inner, the step's own transaction, so a refusal or failure at any point
    // takes back the delete and the inserts together.
    return db::oneStep(tx, db::StepLeads::failuresOnly(NotSavedPrefix), [&](db::Tx& inner) { return save(inner, yearCode, bill, loadedFromStorage); });
}

} // namespace hospital

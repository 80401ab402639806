/*
 * Stores, loads, deletes and cancels receipt vouchers in the year's RECEIVE table and keeps their
 * ledger postings in step. Receipts against bills share that table and its numbers and are told
 * apart by an empty account name, so save, load, delete and cancel each ask numberHoldsReceipts
 * before they touch a number. A save checks the voucher, settles its number, replaces the rows and
 * reposts the ledger. Delete and cancel share one path that checks the user's right and then
 * reverses the postings. Each of these writes runs as a single step on the caller's transaction.
 */
#include "accounts/vouchers/receipt_voucher.h"

#include "accounts/master/account_store.h"
#include "accounts/posting/income_account.h"
#include "accounts/posting/posting.h"
#include "common/document/billload.h"
#include "common/document/billnumber.h"
#include "common/document/docguard.h"
#include "common/form/checks/yearcheck.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "users/rights.h"

#include <QSqlRecord>
#include <algorithm>
#include <functional>

namespace accounts {

namespace {

const QString Table = QStringLiteral("RECEIVE");
const QString BillNo = QStringLiteral("BILL_NO");
const QString AcName = QStringLiteral("ac_NAME");
using db::Blank;

db::TableRef receive(int yearCode) { return db::TableRef::year(yearCode, Table); }
// The key of the voucher's ledger rows. Save, delete and cancel all take it from here, and it must
// match the number column and type word put on each Posting in saveReceipt, or a reversal would
// look for other rows than the save wrote.
PostedDocument posted(qint64 number) { return {QStringLiteral("Rv_no"), number, ReceiptVoucherTypeWord}; }
QString orBlank(const QString& text) { return text.trimmed().isEmpty() ? Blank : text; }

// A line's narration as stored: its own, else the one carried down from the lines above
// (which starts empty with each voucher), else a blank.
void carryNarration(QString& held, const QString& own)
{
    // Narrations of "ADVANCE", empty and "CASH" are stored as ADVANCE, ADVANCE and CASH. Only a
    // truly empty text is filled from above; one made of spaces counts as the line's own.
    if (!own.isEmpty())
        held = own;
    else if (held.isEmpty())
        held = Blank;
}

// The voucher's own rows: those that name an account (a receipt against bills leaves it
// empty).
db::Where voucherRows(qint64 number) { return {db::eq(BillNo, number), {AcName, QStringLiteral("IS NOT NULL"), {}}}; }

// An unknown account and an account without a group both give a blank group, so neither stops the
// posting. Only a failed read comes back as an error.
Result<QString> groupOf(QSqlDatabase db, int yearCode, const QString& account)
{
    const auto a = findAccount(db, yearCode, account);
    if (!a)
        return a.status();
    return a->has_value() ? orBlank((*a)->AC_GROUP) : Blank;
}

// Gives the first reason the voucher cannot be stored, or an empty text when it can. It expects
// the lines already reduced by namedLines, as saveReceipt passes them, and reads nothing from the
// database.
QString receiptRefusal(const ReceiptVoucher& r, const QList<VoucherLine>& lines)
{
    if (r.voucher.number < 1)
        return VoucherNumberNotCorrect;
    if (const QString why = datecheck::chequeDateRefusal(r.bankDate); !why.isEmpty())
        return why;
    if (!r.voucher.date.isValid())
        return VoucherDateNotCorrect;
    if (lines.isEmpty())
        return NoVoucherLine;
    if (const QString below = sideBelowZero(lines); !below.isEmpty())
        return below;
    VoucherTotals t;
    for (const VoucherLine& l : lines) {
        t.debit += l.debit;
        t.credit += l.credit;
    }
    if (t.debit != t.credit)
        return VoucherUnbalanced;
    // saveReceipt posts every credit against the first debit account. With debits of 300 to one
    // account and 200 to another, the whole 500 would land on the first, so a second debit is
    // refused here.
    if (receiptDebitAccount(lines).isEmpty() || otherDebitLines(lines) > 0)
        return ReceiptVoucherOneDebit;
    if (t.debit.isZero())
        return VoucherWithoutAmount;
    return lineWithoutAmount(lines);
}

// The patient the screen took from the admission is posted to as the hospital's receipts
// post to him: his account is made on first use, with the admission's address and mobile.
// A voucher that names him on no line, or no admission, makes nothing.
Status admittedPatientAccount(db::Tx& tx, int yearCode, const QString& admission, const QList<VoucherLine>& lines)
{
    // An empty admission number, an unknown one and a patient on no line are all successes that do
    // nothing; only a failed read or a failed account stops the save.
    if (admission.trimmed().isEmpty())
        return Status::success();
    const auto row = db::selectFirst(tx.db(), db::TableRef::year(yearCode, QStringLiteral("AGEN")),
                                     {{QStringLiteral("NAME"), QStringLiteral("ADD1"), QStringLiteral("ADD2"),
                                       QStringLiteral("DMBN")},
                                      {db::eq(QStringLiteral("ADNO"), admission.trimmed())}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return Status::success();
    const QString name = (*row)->value(0).toString();
    // The account on the line can differ from the patient's name by the time of the save, so the
    // name is looked for again, ignoring case and outer spaces.
    const bool named = std::any_of(lines.begin(), lines.end(), [&name](const VoucherLine& l) {
        return l.account.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0;
    });
    if (!named || name.trimmed().isEmpty())
        return Status::success();
    return ensurePatientAccount(tx, yearCode, name,
                                {(*row)->value(1).toString().trimmed(), (*row)->value(2).toString().trimmed()},
                                (*row)->value(3).toString());
}

// Runs inside the step that saveReceiptVoucher opens. The checks come before the old rows are
// removed, and the rows are written anew instead of updated, so a voucher that has lost a line
// leaves no stale row behind.
Result<SavedReceiptVoucher> saveReceipt(db::Tx& tx, const VoucherYear& year, const ReceiptVoucher& r, billnumber::LoadedFrom loaded)
{
    const QList<VoucherLine> lines = namedLines(r.voucher.lines);
    // A refusal of the voucher's date names its box.
    if (const QString why = receiptRefusal(r, lines); !why.isEmpty())
        return Result<SavedReceiptVoucher>::refusal(why,
                                                    why == VoucherDateNotCorrect ? docguard::RefusedDocumentDate : 0);
    // From here on the number is the one settled here, not the one read from the screen. Rows,
    // postings and the returned result must all use it.
    const auto no = billnumber::numberAtSave(tx, billnumber::yearSeries(year.code, Table),
                                             r.voucher.number, loaded);
    if (!no)
        return no.status();
    // The removal further down goes by number alone. Without this check it would also delete
    // receipts against bills stored under the same number.
    const auto receipts = numberHoldsReceipts(tx.db(), year.code, *no);
    if (!receipts)
        return receipts.status();
    if (*receipts)
        return Result<SavedReceiptVoucher>::refusal(receiptsOwnNumber(*no));
    // A cancelled voucher keeps its cancelled rows: it is not saved again.
    if (loaded.any()) {
        // One row is enough to tell, because a cancel marks all of the voucher's rows together.
        const auto row = db::selectFirst(tx.db(), receive(year.code), {{QStringLiteral("BREMARK")}, voucherRows(*no)});
        if (!row)
            return row.status();
        if (row->has_value() && (*row)->value(0).toString().trimmed() == VoucherCancelMark)
            return Result<SavedReceiptVoucher>::refusal(billload::cancelledRefusal(receiptVoucher().title, *no));
    }
    // Two figures for each line, debit before credit: a debit line of 500 and a credit line of 500
    // give 500, 0, 0, 500.
    QList<money::Paise> figures;
    for (const VoucherLine& l : lines)
        figures << l.debit << l.credit;
    if (Status s = docguard::checkSave(tx, year.code, receiptVoucherGuardKind(year.code), loaded, r.voucher.date, figures);
        !s)
        return s;

    // Must come before the groups are read. An account made here is then found by groupOf, while
    // in the other order the patient's posting would carry a blank group on first use.
    if (Status s = admittedPatientAccount(tx, year.code, r.admission, lines); !s)
        return s;

    SavedReceiptVoucher saved;
    saved.number = *no;
    // For a number not used before this removes nothing, which is no failure.
    if (Status s = db::remove(tx, receive(year.code), {db::eq(BillNo, saved.number)}); !s)
        return s;

    // Never empty here, since receiptRefusal has turned away a voucher without a positive debit.
    const QString debitName = receiptDebitAccount(lines);
    const auto debitGroup = groupOf(tx.db(), year.code, debitName);
    if (!debitGroup)
        return debitGroup.status();
    const ReceiptFigures printed = receiptFigures(r);
    saved.partyName = printed.partyName;
    saved.debitName = printed.debitName;
    saved.narration = printed.narration;
    QString held;
    QList<Posting> postings;
    for (const VoucherLine& l : lines) {
        carryNarration(held, l.narration);
        const money::Paise debit = l.debit;
        const money::Paise credit = l.credit;
        saved.debit += debit;
        saved.credit += credit;
        if (Status s = db::insert(tx, receive(year.code), receiptVoucherLineRow(r, saved.number, l, held)); !s)
            return s;
        ++saved.lines;
        // The debit line is stored but posts nothing itself, as its side arises from the credits.
        // CASH debit 500 with A credit 300 and B credit 200 gives four postings: CASH debit 300
        // and A credit 300, then CASH debit 200 and B credit 200. Posting the debit line as well
        // would count the 500 twice.
        if (!credit.isPositive())
            continue;
        const auto group = groupOf(tx.db(), year.code, l.account);
        if (!group)
            return group.status();
        Posting p;
        p.date = r.voucher.date;
        p.docNo = saved.number;
        p.numberColumn = QStringLiteral("Rv_no");
        p.typeWord = ReceiptVoucherTypeWord;
        p.narration = held;
        Posting a = p; // the money comes into the debit account
        a.account = debitName;
        a.group = *debitGroup;
        // The line's two sides change places for the debit account, so each pair balances on its
        // own.
        a.debit = credit;
        a.credit = debit;
        a.party = l.account;
        Posting b = p; // from the line's account
        b.account = l.account;
        b.group = *group;
        b.debit = debit;
        b.credit = credit;
        b.party = debitName;
        postings << a << b;
    }
    // A change on a later day than the voucher's rows posts its difference on its day.
    const Status s = repost(tx, year.code, posted(saved.number), postings);
    if (!s)
        return s;
    saved.postings = s.rows();
    return saved;
}

QString receiptNotDone(const char* what) { return QStringLiteral("THE RECEIVE VOUCHER WAS NOT %1: ").arg(QLatin1String(what)); }

// Acts on the stored voucher of that number for a user the step's right allows.
Status onReceiptStored(db::Tx& tx, int yearCode, qint64 number, QSqlDatabase users, const QString& userName,
                const char* what, const std::function<Status(db::Tx&)>& act)
{
    // The word shown in the message also picks the right: "DELETED" asks for the right to delete,
    // and every other word for the right to cancel. A new caller with another word would be
    // checked as a cancel.
    const rights::Step step = QByteArray(what) == "DELETED" ? rights::Step::DeleteVoucher : rights::Step::CancelVoucher;
    if (const Status may = rights::check(users, userName, step); !may)
        return may;
    const auto receipts = numberHoldsReceipts(tx.db(), yearCode, number);
    if (!receipts)
        return receipts.status().prefixed(receiptNotDone(what));
    if (*receipts)
        return Status::failure(receiptsOwnNumber(number));
    // The act must report how many rows it changed. A success with 0 rows means no voucher has
    // that number, and it is turned into a failure here.
    return db::oneStep(tx, receiptNotDone(what), [&](db::Tx& inner) {
        const Status s = act(inner);
        if (s && s.rows() == 0)
            return inner.inOwnWords(Status::failure(noVoucherMessage(receiptVoucher(), number)));
        return s;
    });
}

} // namespace

const VoucherKind& receiptVoucher()
{
    // Built on the first call and shared by all callers, so the returned reference stays good
    // while the program runs.
    static const VoucherKind kind{
        .form = QStringLiteral("FRMREC"),
        .caption = QStringLiteral("RECEIVE ENTRY SYSTEM"),
        .table = Table,
        .numberColumn = QStringLiteral("Rv_no"),
        .typeWord = ReceiptVoucherTypeWord,
        .title = QStringLiteral("RECEIVE VOUCHER"),
        .numberWords = QString(),
        .printQuestion = QStringLiteral("PRINT RECEIPT"),
        .callerWord = CallerTag::None,
        .referenceHeading = QString(),
        .cancelForAdministrators = true,
        .deleteQuestion = QStringLiteral("DELETE MONEY RECEIPT NO. %1"),
        .deletedMessage = QStringLiteral("MONEY RECEIPT IS DELETED SUCCESSFULY"),
        .cancelQuestion = QStringLiteral("CANCEL MONEY RECEIPT NO. %1"),
        .cancelledMessage = QStringLiteral("RECEIVE VOUCHER IS CANCEL SUCCESSFULY"),
    };
    return kind;
}

// What the receipt prints, taken in line order so that the last line of a side gives its name.
// With CASH on the debit side and A 300 and B 200 on the credit side, the party is B, the debit
// name CASH and the credit 500. The narration is the last one in force.
ReceiptFigures receiptFigures(const ReceiptVoucher& voucher)
{
    ReceiptFigures f;
    for (const VoucherLine& l : namedLines(voucher.voucher.lines)) {
        // The side letter decides here, not the amount; anything but C or c, even an empty side,
        // counts as debit.
        const bool creditSide = l.side.compare(QStringLiteral("C"), Qt::CaseInsensitive) == 0;
        (creditSide ? f.partyName : f.debitName) = l.account;
        carryNarration(f.narration, l.narration);
        f.credit += l.credit;
    }
    return f;
}

// The bank date is taken over as typed and is first checked at the save. The admission number is
// not among the arguments, so a caller who wants the patient's account made must set it on the
// result.
Result<ReceiptVoucher> readReceiptVoucher(const VoucherSheet& sheet, const QString& bank, const QString& bankDate,
                                          const QString& add1, const QString& add2)
{
    auto v = readVoucher(receiptVoucher(), sheet);
    if (!v)
        return v.status();
    return ReceiptVoucher{*v, bank, bankDate, add1, add2};
}

// Goes by the amount, not the side letter: the first line with a debit above 0 wins. An empty
// result means there is no such line, which receiptRefusal relies on.
QString receiptDebitAccount(const QList<VoucherLine>& lines)
{
    for (const VoucherLine& l : lines)
        if (l.debit.isPositive())
            return l.account;
    return {};
}

QString receiptsOwnNumber(qint64 number)
{
    return QStringLiteral("NO. %1 IS A RECEIPT AGAINST BILLS: OPEN IT IN THE RECEIPT SCREEN").arg(number);
}

// A single row without an account name makes the whole number a receipt against bills. A number
// with no rows at all gives false, so a new voucher may take it.
Result<bool> numberHoldsReceipts(QSqlDatabase db, int yearCode, qint64 number)
{
    const auto row = db::selectFirst(db, receive(yearCode),
                                     {{BillNo}, {db::eq(BillNo, number), {AcName, QStringLiteral("IS NULL"), {}}}});
    if (!row)
        return row.status();
    return row->has_value();
}

// The condition on the account name must stay the same as in voucherRows, so that the guard looks
// at the rows this code loads and changes.
docguard::Kind receiptVoucherGuardKind(int yearCode)
{
    return {receiptVoucher().title, {{receive(yearCode), BillNo, {{AcName, QStringLiteral("IS NOT NULL"), {}}}}},
            QStringLiteral("BREMARK")};
}

// Date, bank and address are repeated on every row, which lets the load take them from whichever
// row comes first. The narration is passed in, already carried down, and is not read from the
// line. The cancel mark is always written blank, since a cancelled voucher is refused before this
// point.
db::Values receiptVoucherLineRow(const ReceiptVoucher& r, qint64 number, const VoucherLine& l, const QString& narration)
{
    return {{BillNo, number},
            {QStringLiteral("BILL_DT"), r.voucher.date},
            {AcName, l.account},
            {QStringLiteral("DEBIT"), l.debit.rupees()},
            {QStringLiteral("CREDIT"), l.credit.rupees()},
            {QStringLiteral("rem"), orBlank(l.side)},
            {QStringLiteral("sh_nar"), narration},
            {QStringLiteral("BREMARK"), Blank},
            {QStringLiteral("DBANK"), orBlank(r.bank)},
            {QStringLiteral("DBKDT"), orBlank(datecheck::chequeDateText(r.bankDate))},
            {QStringLiteral("DFNAME"), r.address1},
            {QStringLiteral("DAD1"), r.address2},
            {QStringLiteral("M_VOUCHER"), QString::number(number)}};
}

// The rows are removed before they are written again, so a failure in between must not stand
// alone: the removal, the new rows, a new patient account and the postings belong to one step.
Result<SavedReceiptVoucher> saveReceiptVoucher(db::Tx& tx, const VoucherYear& year, const ReceiptVoucher& voucher,
                                               billnumber::LoadedFrom loadedFromStorage)
{
    return db::oneStep(tx, db::StepLeads::failuresOnly(receiptNotDone("SAVED")),
                       [&](db::Tx& inner) { return saveReceipt(inner, year, voucher, loadedFromStorage); });
}

// No value means there is no voucher to show, either because the number has no rows or because it
// belongs to receipts against bills. An error status means only that a read failed.
Result<std::optional<LoadedReceiptVoucher>> loadReceiptVoucher(QSqlDatabase db, int yearCode, qint64 number)
{
    const auto receipts = numberHoldsReceipts(db, yearCode, number);
    if (!receipts)
        return receipts.status();
    if (*receipts)
        return std::optional<LoadedReceiptVoucher>();
    // The values are read by position below, from 0 for BREMARK to 10 for sh_nar, and the sort
    // uses 8 for CREDIT. A column added or moved here shifts them all.
    auto rows = db::select(db, receive(yearCode),
                           {{QStringLiteral("BREMARK"), QStringLiteral("BILL_DT"), QStringLiteral("DBANK"),
                             QStringLiteral("DBKDT"), QStringLiteral("DFNAME"), QStringLiteral("DAD1"), AcName,
                             QStringLiteral("DEBIT"), QStringLiteral("CREDIT"), QStringLiteral("rem"),
                             QStringLiteral("sh_nar")},
                            voucherRows(number)});
    if (!rows)
        return rows.status();
    if (rows->isEmpty())
        return std::optional<LoadedReceiptVoucher>();
    // The debit lines (credit 0) first, then the credits from the lowest; equal credits
    // as stored.
    std::stable_sort(rows->begin(), rows->end(), [](const QSqlRecord& a, const QSqlRecord& b) {
        // A stored as 300, B as 200 and CASH as a debit of 500 come back as CASH, B, A. On a
        // cancelled voucher every credit is 0, so the stored order stays.
        return a.value(8).toDouble() < b.value(8).toDouble();
    });
    LoadedReceiptVoucher loaded;
    const QSqlRecord& first = rows->first();
    loaded.cancelled = first.value(0).toString() == VoucherCancelMark;
    ReceiptVoucher& r = loaded.voucher;
    r.voucher.number = number;
    r.voucher.date = first.value(1).toDate();
    // A null bank or bank date is read as a blank, the same value the save writes for an empty
    // box.
    r.bank = first.isNull(2) ? Blank : first.value(2).toString();
    r.bankDate = first.isNull(3) ? Blank : first.value(3).toString();
    r.address1 = first.value(4).toString();
    r.address2 = first.value(5).toString();
    for (const QSqlRecord& row : *rows) {
        VoucherLine l;
        l.side = row.value(9).toString();
        l.account = row.value(6).toString();
        l.debit = money::Paise::fromRupees(row.value(7).toDouble());
        l.credit = money::Paise::fromRupees(row.value(8).toDouble());
        l.narration = row.value(10).toString();
        r.voucher.lines.append(l);
    }
    return std::optional<LoadedReceiptVoucher>(loaded);
}

Status deleteReceiptVoucher(db::Tx& tx, int yearCode, qint64 number, QSqlDatabase users, const QString& userName)
{
    return onReceiptStored(tx, yearCode, number, users, userName, "DELETED", [&](db::Tx& t) -> Status {
        const Status lines = db::remove(t, receive(yearCode), voucherRows(number));
        // With no rows to remove, the ledger and the number are left alone, and the success with 0
        // rows lets onReceiptStored report that there is no such voucher.
        if (!lines || lines.rows() == 0)
            return lines;
        const Status ledger =
            reversePosted(t, yearCode, posted(number), reversalFor(LaterAct::Delete, receiptVoucher().title, number));
        if (!ledger)
            return ledger;
        // The number stays the deleted voucher's: its rows keep naming it.
        if (Status s = billnumber::retire(t, billnumber::yearSeries(yearCode, Table), number); !s)
            return s;
        // The sum is above 0 whenever a voucher row was removed, even if the ledger had nothing to
        // reverse, so the delete is not mistaken for a missing voucher.
        return Status::success(lines.rows() + ledger.rows());
    });
}

Status cancelReceiptVoucher(db::Tx& tx, int yearCode, qint64 number, QSqlDatabase users, const QString& userName)
{
    return onReceiptStored(tx, yearCode, number, users, userName, "CANCELLED", [&](db::Tx& t) -> Status {
        // The rows stay with their accounts and narrations, but their amounts become 0. The mark
        // is what the load reports as cancelled and what makes a later save refuse the voucher.
        const Status lines = db::update(t, receive(yearCode),
                                        {{QStringLiteral("DEBIT"), 0}, {QStringLiteral("CREDIT"), 0},
                                         {QStringLiteral("BREMARK"), VoucherCancelMark}},
                                        voucherRows(number));
        if (!lines || lines.rows() == 0)
            return lines;
        const Status ledger =
            reversePosted(t, yearCode, posted(number), reversalFor(LaterAct::Cancel, receiptVoucher().title, number));
        // The number is not retired as in a delete, because the cancelled rows still stand under
        // it.
        return ledger ? Status::success(lines.rows() + ledger.rows()) : ledger;
    });
}

// Gives the admission number and name as stored, not as typed. An unknown number is an empty
// result, not an error. Nothing is created here; the patient's account waits until the voucher is
// saved.
Result<std::optional<AdmittedPatient>> findAdmittedPatient(QSqlDatabase db, int yearCode, const QString& adno)
{
    const auto row = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("AGEN")),
                                     {{QStringLiteral("ADNO"), QStringLiteral("NAME")},
                                      {db::eq(QStringLiteral("ADNO"), adno)}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return std::optional<AdmittedPatient>();
    return std::optional<AdmittedPatient>(AdmittedPatient{(*row)->value(0).toString(), (*row)->value(1).toString()});
}

} // namespace accounts

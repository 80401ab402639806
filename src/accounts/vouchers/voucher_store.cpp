#include "accounts/vouchers/voucher_store.h"

#include "accounts/master/account_store.h"
#include "accounts/posting/posting.h"
#include "common/document/billload.h"
#include "common/document/billnumber.h"
#include "common/document/docguard.h"
#include "common/form/checks/yearcheck.h"
#include "core/money.h"
#include "core/paise.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "users/usm_store.h"
#include "users/rights.h"

#include <QDate>

#include <QHash>
#include <functional>

namespace accounts {

namespace {

const QString BillNoColumn = QStringLiteral("BILL_NO");
const QString BlankText = QStringLiteral(" ");
// The credit row's other side keeps this many characters of the accounts so far.
constexpr int NamesWidth = 50;

db::TableRef linesTable(const VoucherKind& kind, int yearCode) { return db::TableRef::year(yearCode, kind.table); }
db::TableRef dpur(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("DPUR")); }

QString blankIfEmpty(const QString& text) { return text.isEmpty() ? BlankText : text; }

} // namespace

db::Values voucherLineRow(qint64 number, const QDate& date, const VoucherLine& l, const QString& narration,
                          const QVariant& reference, qint64 dsl)
{
    return {{BillNoColumn, number},
            {QStringLiteral("BILL_DT"), date},
            {QStringLiteral("ac_NAME"), l.account},
            {QStringLiteral("DEBIT"), l.debit.rupees()},
            {QStringLiteral("CREDIT"), l.credit.rupees()},
            {QStringLiteral("rem"), blankIfEmpty(l.side)},
            {QStringLiteral("sh_nar"), blankIfEmpty(narration)},
            {QStringLiteral("BL_REM"), BlankText},
            {QStringLiteral("M_VOUCHER"), reference},
            {QStringLiteral("dsl"), dsl}};
}

namespace {

// A clearing date as the tables hold a date; no date is the single blank.
QString clearingValue(const QDate& d) { return d.isValid() ? d.toString(Qt::ISODate) : BlankText; }

// The particulars of a payment's credit row: the accounts of the lines so far, each
// after a blank, but its own. The cash book and the bank book show them beside the
// row, where the book's own account says nothing ("TELEPHONE", not "TELEPHONE SBI
// CURRENT").
QString otherAccounts(const QStringList& names, const QString& own)
{
    QString others;
    for (const QString& name : names)
        if (name.compare(own, Qt::CaseInsensitive) != 0)
            others += BlankText + name;
    return others;
}

QString overpaidBill(qint64 billNo, const QString& party, money::Paise amount, money::Paise dues)
{
    return QStringLiteral("PURCHASE BILL NO. %1 OF %2 OWES %3: A PAYMENT OF %4 ON IT WAS NOT SAVED. "
                          "PAY AN ADVANCE ON A LINE WITHOUT A BILL NUMBER")
        .arg(QString::number(billNo), party, numtext::moneyText(dues), numtext::moneyText(amount));
}

// Adds `amount` to the payment of the party's purchase bill of that number, and to the
// part of it that vouchers paid (VCH_PAID), and works its dues out again from the bill's
// whole-rupee net. The bill's own postings stay as they are: it posts only what it took
// itself. A bill of another party, or no bill, changes nothing.
Status payBill(db::Tx& tx, int yearCode, qint64 billNo, const QString& party, money::Paise amount)
{
    if (billNo <= 0 || amount.isZero())
        return Status::success();
    const db::Where bill{db::eq(BillNoColumn, billNo), db::eq(QStringLiteral("WT_NAME"), party)};
    const auto row = db::selectFirst(
        tx.db(), dpur(yearCode),
        {{QStringLiteral("PAYMENT"), QStringLiteral("NET_AMOUNT"), QStringLiteral("VCH_PAID")}, bill});
    if (!row)
        return row.status();
    // A payment names a bill of its party: a number none of the party's purchase bills
    // has is refused. An account that holds no purchase bill (an expense) keeps the
    // number as its reference; taking back what a stored line paid on a bill that is
    // gone since changes nothing.
    if (!row->has_value()) {
        if (!amount.isPositive())
            return Status::success();
        const auto any = db::selectFirst(tx.db(), dpur(yearCode),
                                         {{BillNoColumn}, {db::eq(QStringLiteral("WT_NAME"), party)}});
        if (!any)
            return any.status();
        return any->has_value() ? Status::refusal(noSuchBill(billNo, party)) : Status::success();
    }
    // The stored columns are rupees; the sums are in paise.
    using money::Paise;
    const Paise paid = Paise::fromRupees((*row)->value(0).toDouble());
    const Paise payment = paid + amount;
    const Paise net = money::billNet(Paise::fromRupees((*row)->value(1).toDouble()), Paise(), Paise()).net;
    // A line names the bill it pays: more than the bill still owes is refused, so no
    // bill is left with dues below 0. An advance is paid on a line without a bill number.
    if (amount.isPositive() && payment > net)
        return Status::refusal(overpaidBill(billNo, party, amount, net - paid));
    const Paise byVouchers = Paise::fromRupees((*row)->value(2).toDouble()) + amount;
    return db::update(tx, dpur(yearCode),
                      {{QStringLiteral("PAYMENT"), payment.rupees()},
                       {QStringLiteral("DUES"), (net - payment).rupees()},
                       {QStringLiteral("VCH_PAID"), byVouchers.rupees()}},
                      bill);
}

// Takes what the stored lines of the voucher paid off the bills they named, so a
// re-save, delete or cancel counts each payment once. Returns the lines found.
Result<int> takeBackPayments(db::Tx& tx, const VoucherKind& kind, int yearCode, qint64 number)
{
    const auto lines = db::select(tx.db(), linesTable(kind, yearCode),
                                  {{QStringLiteral("ac_NAME"), QStringLiteral("DEBIT"), QStringLiteral("M_VOUCHER")},
                                   {db::eq(BillNoColumn, number)}});
    if (!lines)
        return lines.status();
    if (kind.paysPurchaseBills)
        for (const QSqlRecord& l : *lines)
            if (Status s = payBill(tx, yearCode, l.value(2).toLongLong(), l.value(0).toString(),
                                   -money::Paise::fromRupees(l.value(1).toDouble()));
                !s)
                return s;
    return int(lines->size());
}

// The groups of the voucher's accounts, as the year's ACCOUNT holds them; one blank for
// an account it does not hold.
Result<QHash<QString, QString>> accountGroups(QSqlDatabase db, int yearCode, const QList<VoucherLine>& lines)
{
    QHash<QString, QString> groups;
    for (const VoucherLine& l : lines) {
        if (groups.contains(l.account))
            continue;
        const auto account = findAccount(db, yearCode, l.account);
        if (!account)
            return account.status();
        groups.insert(l.account, account->has_value() ? blankIfEmpty((*account)->AC_GROUP) : BlankText);
    }
    return groups;
}

// The account of the first line with an amount in that column; a blank when none has.
QString firstAccount(const QList<VoucherLine>& lines, money::Paise VoucherLine::*amount)
{
    for (const VoucherLine& l : lines)
        if ((l.*amount).isPositive())
            return l.account;
    return BlankText;
}

// The voucher's lines cut into its parts: each part ends at the line where the debits
// and credits so far agree, so every part balances on its own; lines after the last
// such line (a voucher that does not balance, refused before) make a part of their own.
QList<QList<VoucherLine>> voucherParts(const QList<VoucherLine>& lines)
{
    QList<QList<VoucherLine>> parts{QList<VoucherLine>()};
    money::Paise debit, credit;
    for (const VoucherLine& l : lines) {
        parts.last().append(l);
        debit += l.debit;
        credit += l.credit;
        if (debit.isPositive() && debit == credit)
            parts.append(QList<VoucherLine>());
    }
    if (parts.last().isEmpty() && parts.size() > 1)
        parts.removeLast();
    return parts;
}

// Whether the stored voucher of that number carries the cancel mark.
Result<bool> storedCancelled(QSqlDatabase db, const VoucherKind& kind, int yearCode, qint64 number)
{
    const auto row = db::selectFirst(db, linesTable(kind, yearCode),
                                     {{QStringLiteral("BL_REM")}, {db::eq(BillNoColumn, number)}});
    if (!row)
        return row.status();
    return row->has_value() && (*row)->value(0).toString().trimmed() == VoucherCancelMark;
}

// The voucher's date: a date (a half-typed one is none) and, where the kind checks it,
// inside the working year.
QString dateRefusal(const Voucher& v, const VoucherYear& year, bool checksYear)
{
    if (!v.date.isValid())
        return VoucherDateNotCorrect;
    if (checksYear && (v.date < year.start || v.date > year.end))
        return datecheck::yearMessage(year.start, year.end);
    return {};
}

QString refusal(const Voucher& v, const QList<VoucherLine>& lines, bool oneCredit)
{
    if (v.number < 1)
        return VoucherNumberNotCorrect;
    if (lines.isEmpty())
        return NoVoucherLine;
    if (const QString below = sideBelowZero(lines); !below.isEmpty())
        return below;
    const VoucherTotals t = voucherTotals(v);
    if (t.debit != t.credit)
        return VoucherUnbalanced;
    if (oneCredit) {
        const QStringList credits = creditAccounts(lines);
        if (credits.size() > 1)
            return OneCreditAccount;
        if (credits.isEmpty())
            return NoCreditAccount;
    }
    if (t.debit.isZero())
        return VoucherWithoutAmount;
    QString only;
    bool oneAccount = true;
    for (const VoucherLine& l : lines) {
        const QString name = l.account.trimmed();
        if (only.isEmpty())
            only = name;
        else if (name.compare(only, Qt::CaseInsensitive) != 0)
            oneAccount = false;
    }
    if (oneAccount && !only.isEmpty())
        return VoucherOfOneAccount;
    return {};
}

// A clearing date before the voucher's own, refused with the line's cell.
Status clearingRefusal(const Voucher& v, const QList<VoucherLine>& lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).clearing.isValid() && lines.at(i).clearing < v.date)
            return Status::refusal(clearingBeforeVoucher(QStringLiteral("CLEARING DT."), lines.at(i).clearing, v.date),
                                   refusedCellReason({int(i), VoucherCell::Clearing}));
    return Status::success();
}

// What a re-saved older voucher keeps of a line stored under its number: the newer
// forms' clearing date, found again by the line's account, side and reference, so it
// stays with its line whatever moved on the screen (a line deleted above it).
struct KeptLine
{
    QString account, side, reference;
    QVariant clearing;
    bool taken = false;
};

Result<QList<KeptLine>> keptLines(QSqlDatabase db, const VoucherKind& kind, int yearCode, qint64 number)
{
    const db::TableRef t = linesTable(kind, yearCode);
    const bool hasClearing = bool(t.column(QStringLiteral("DCL_DT")));
    QStringList columns{QStringLiteral("ac_NAME"), QStringLiteral("rem"), QStringLiteral("M_VOUCHER")};
    if (hasClearing)
        columns << QStringLiteral("DCL_DT");
    const auto rows = db::select(db, t, {columns, {db::eq(BillNoColumn, number)}, {QStringLiteral("dsl")}});
    if (!rows)
        return rows.status();
    QList<KeptLine> kept;
    for (const QSqlRecord& r : *rows)
        kept.append({r.value(0).toString(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed(),
                     hasClearing ? r.value(3) : QVariant()});
    return kept;
}

// The clearing date the stored line of the same account, side and reference had; Null
// for a line the store does not hold. Each stored line is found once.
QVariant keptClearing(QList<KeptLine>& kept, const VoucherLine& l)
{
    for (KeptLine& k : kept) {
        if (k.taken || k.account != l.account || k.side.compare(l.side.trimmed(), Qt::CaseInsensitive) != 0
            || k.reference != l.reference.trimmed())
            continue;
        k.taken = true;
        return k.clearing;
    }
    return {};
}

// A row's own reference and clearing date, where it has them; a row of a line without
// them is written as before.
db::Values rowMarks(const QString& reference, const QVariant& clearing)
{
    db::Values more;
    if (!reference.trimmed().isEmpty())
        more.append({QStringLiteral("LREF"), reference});
    if (!clearing.isNull())
        more.append({QStringLiteral("LCL_DT"), clearing});
    return more;
}

// Each line's kept clearing date, in line order, and the reference and clearing date
// of the voucher's first credit line, which the credit account's rows carry.
struct LineMarks
{
    QList<QVariant> clearings;
    QString creditReference;
    QVariant creditClearing;
};

LineMarks lineMarks(QList<KeptLine> kept, const QList<VoucherLine>& lines)
{
    LineMarks m;
    bool creditSeen = false;
    for (const VoucherLine& l : lines) {
        m.clearings.append(keptClearing(kept, l));
        if (!creditSeen && l.credit.isPositive()) {
            creditSeen = true;
            m.creditReference = l.reference;
            m.creditClearing = m.clearings.last();
        }
    }
    return m;
}

// The older vouchers: one credit account, whose name is the other side of every debit
// line; each debit line posts its own row and the credit account's row, the amounts
// swapped, so the ledger balances line by line. The narration carries down from the
// line above, and each save starts without one. A line keeps the reference the grid
// holds for it (the newer forms' cheque number, moved with its line) and its stored
// clearing date; the debit line's row carries its own, the credit account's row those
// of the voucher's first credit line.
Status saveOneCredit(db::Tx& tx, const VoucherKind& kind, int yearCode, const Voucher& v, qint64 number,
                     const QList<VoucherLine>& lines, const QHash<QString, QString>& groups,
                     const QList<KeptLine>& kept, QList<Posting>& postings)
{
    const QString creditAccount = creditAccounts(lines).value(0);
    const QString creditGroup = groups.value(creditAccount, BlankText);
    const db::TableRef table = linesTable(kind, yearCode);
    const bool hasClearing = bool(table.column(QStringLiteral("DCL_DT")));
    const LineMarks marks = lineMarks(kept, lines);
    QString narration;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const VoucherLine& l = lines.at(i);
        const money::Paise debit = l.debit;
        const money::Paise credit = l.credit;
        if (!l.narration.isEmpty())
            narration = l.narration;
        const QVariant reference = l.reference.trimmed().isEmpty() ? QVariant() : QVariant(l.reference);
        // The line's place, so the voucher comes back as it was typed.
        db::Values row = voucherLineRow(number, v.date, l, narration, reference, qint64(i + 1));
        if (hasClearing)
            row.append({QStringLiteral("DCL_DT"), marks.clearings.at(i)});
        if (Status s = db::insert(tx, table, row); !s)
            return s;
        if (!debit.isPositive())
            continue;
        Posting own;
        own.date = v.date;
        own.docNo = number;
        own.numberColumn = kind.numberColumn;
        own.typeWord = kind.typeWord;
        own.narration = blankIfEmpty(narration);
        Posting counter = own;
        own.account = l.account;
        own.group = groups.value(l.account, BlankText);
        own.debit = debit;
        own.credit = credit;
        own.party = creditAccount;
        own.more = rowMarks(l.reference, marks.clearings.at(i));
        counter.account = creditAccount;
        counter.group = creditGroup;
        counter.debit = credit;
        counter.credit = debit;
        counter.party = l.account;
        counter.more = rowMarks(marks.creditReference, marks.creditClearing);
        postings << own << counter;
    }
    return Status::success();
}

Result<SavedVoucher> save(db::Tx& tx, const VoucherKind& kind, const VoucherYear& year, const Voucher& v,
                          billnumber::LoadedFrom loadedFromStorage)
{
    const QList<VoucherLine>& lines = v.lines;
    const bool oneCredit = kind.lines == VoucherKind::Lines::OneCredit;
    if (v.number >= 1)
        if (const QString why = dateRefusal(v, year, kind.checksYear); !why.isEmpty())
            return Result<SavedVoucher>::refusal(why, docguard::RefusedDocumentDate);
    if (const QString why = refusal(v, lines, oneCredit); !why.isEmpty())
        return Result<SavedVoucher>::refusal(why);
    RefusedCell idle;
    if (const QString why = lineWithoutAmount(lines, &idle); !why.isEmpty())
        return Result<SavedVoucher>::refusal(why, refusedCellReason(idle));
    if (Status s = clearingRefusal(v, lines); !s)
        return s;
    const auto groups = accountGroups(tx.db(), year.code, lines);
    if (!groups)
        return groups.status();

    SavedVoucher saved;
    const auto no = billnumber::numberAtSave(tx, billnumber::yearSeries(year.code, kind.table),
                                             v.number, loadedFromStorage);
    if (!no)
        return no.status();
    saved.number = *no;
    // A cancelled voucher keeps its cancelled rows: it is not saved again.
    if (loadedFromStorage.any()) {
        const auto cancelled = storedCancelled(tx.db(), kind, year.code, saved.number);
        if (!cancelled)
            return cancelled.status();
        if (*cancelled)
            return Result<SavedVoucher>::refusal(billload::cancelledRefusal(kind.title, saved.number));
    }
    QList<money::Paise> figures;
    for (const VoucherLine& l : lines)
        figures << l.debit << l.credit;
    if (Status s = docguard::checkSave(tx, year.code, voucherGuardKind(kind, year.code), loadedFromStorage, v.date, figures);
        !s)
        return s;

    const PostedDocument document{kind.numberColumn, saved.number};
    QList<KeptLine> kept;
    if (oneCredit && loadedFromStorage.any()) {
        auto k = keptLines(tx.db(), kind, year.code, saved.number);
        if (!k)
            return k.status();
        kept = *k;
    }
    if (auto taken = takeBackPayments(tx, kind, year.code, saved.number); !taken)
        return taken.status();
    if (Status s = db::remove(tx, linesTable(kind, year.code), {db::eq(BillNoColumn, saved.number)}); !s)
        return s;

    QList<Posting> postings;
    if (oneCredit) {
        if (Status s = saveOneCredit(tx, kind, year.code, v, saved.number, lines, *groups, kept, postings); !s)
            return s;
        const Status posted = repost(tx, year.code, document, postings);
        if (!posted)
            return posted;
        saved.lines = int(lines.size());
        saved.postings = posted.rows();
        return saved;
    }

    const bool carried = kind.lines == VoucherKind::Lines::CarriedDown;
    // The other side of every debit row is its part's first credit account, of a
    // carried-down voucher's credit rows its part's first debit account: a voucher of two
    // parts (cash, then bank) names for each row the account its own money went through.
    const QList<QList<VoucherLine>> parts = voucherParts(lines);
    QString firstCredit, firstDebit;

    QString description; // the references and narrations of the part's lines so far
    QStringList names;   // the accounts of the part's lines so far
    // The reference and narration carried down: each voucher starts without one.
    QString carriedReference, carriedNarration;
    int dsl = 0;
    int part = -1;
    qsizetype partEnd = 0;
    for (const VoucherLine& l : lines) {
        if (dsl == partEnd) {
            ++part;
            partEnd += parts.at(part).size();
            firstCredit = firstAccount(parts.at(part), &VoucherLine::credit);
            firstDebit = firstAccount(parts.at(part), &VoucherLine::debit);
            description.clear();
            names.clear();
        }
        ++dsl;
        const money::Paise debit = l.debit;
        const money::Paise credit = l.credit;
        QString reference = l.reference;
        QString narration = l.narration;
        QVariant storedReference;
        if (carried) {
            if (!l.reference.isEmpty())
                carriedReference = l.reference;
            if (!l.narration.isEmpty())
                carriedNarration = l.narration;
            reference = carriedReference;
            narration = carriedNarration;
            storedReference = blankIfEmpty(reference);
        } else {
            // The reference is the bill number; it is written as the cell shows it after
            // Enter and after a reload.
            const qint64 number = l.bill;
            reference = billReferenceText(number);
            if (!reference.isEmpty())
                description += QStringLiteral(" V. NO ") + QString::number(number);
            if (!l.narration.isEmpty())
                description += BlankText + l.narration;
            names << l.account;
            storedReference = number;
        }

        db::Values row = voucherLineRow(saved.number, v.date, l, narration, storedReference, dsl);
        if (kind.storesClearingDate)
            row.append({QStringLiteral("DCL_DT"), clearingValue(l.clearing)});
        if (Status s = db::insert(tx, linesTable(kind, year.code), row); !s)
            return s;
        if (kind.paysPurchaseBills)
            if (Status s = payBill(tx, year.code, storedReference.toLongLong(), l.account, debit); !s)
                return s.isRefusal() ? Status::refusal(s.error(), refusedCellReason({dsl - 1, VoucherCell::Reference}))
                                     : s;

        Posting p;
        p.date = v.date;
        p.account = l.account;
        p.group = groups->value(l.account, BlankText);
        p.docNo = saved.number;
        p.numberColumn = kind.numberColumn;
        p.typeWord = kind.typeWord;
        p.narration = reference.trimmed() + BlankText + blankIfEmpty(narration);
        p.more = {{QStringLiteral("LREF"), blankIfEmpty(reference)},
                  {QStringLiteral("LCL_DT"), kind.storesClearingDate ? clearingValue(l.clearing) : BlankText}};
        if (debit.isPositive()) {
            Posting d = p;
            d.debit = debit;
            d.party = firstCredit;
            postings.append(d);
        }
        if (credit.isPositive()) {
            Posting c = p;
            c.credit = credit;
            if (carried) {
                c.party = firstDebit;
            } else {
                c.party = otherAccounts(names, l.account).left(NamesWidth);
                c.narration = blankIfEmpty(description);
            }
            postings.append(c);
        }
    }
    // A change on a later day than the voucher's rows posts its difference on its day.
    const Status posted = repost(tx, year.code, document, postings);
    if (!posted)
        return posted;
    saved.lines = int(lines.size());
    saved.postings = posted.rows();
    return saved;
}

QString notDone(const VoucherKind& kind, const char* what)
{
    return QStringLiteral("THE %1 WAS NOT %2: ").arg(kind.title, QLatin1String(what));
}

} // namespace

Result<SavedVoucher> saveVoucher(db::Tx& tx, const VoucherKind& kind, const VoucherYear& year, const Voucher& voucher,
                                 billnumber::LoadedFrom loadedFromStorage)
{
    return db::oneStep(tx, db::StepLeads::failuresOnly(notDone(kind, "SAVED")),
                       [&](db::Tx& inner) { return save(inner, kind, year, voucher, loadedFromStorage); });
}

docguard::Kind voucherGuardKind(const VoucherKind& kind, int yearCode)
{
    return {kind.title, {{linesTable(kind, yearCode)}}, QStringLiteral("BL_REM")};
}

QString noSuchBill(qint64 billNo, const QString& party)
{
    return QStringLiteral("%1 HAS NO PURCHASE BILL NO. %2: THE PAYMENT WAS NOT SAVED. TYPE THE NUMBER OF ONE OF "
                          "ITS BILLS, OR PAY AN ADVANCE ON A LINE WITHOUT A BILL NUMBER")
        .arg(party.trimmed())
        .arg(billNo);
}

Result<bool> mayDeleteVoucher(QSqlDatabase users, const QString& userName)
{
    return rights::may(users, userName, rights::Step::DeleteVoucher);
}

QString noVoucherText(const VoucherKind& kind)
{
    return QStringLiteral("NO %1 NO. %2 IS STORED: NOTHING WAS CHANGED").arg(kind.title, QStringLiteral("%1"));
}

QString noVoucherMessage(const VoucherKind& kind, qint64 number) { return noVoucherText(kind).arg(number); }

namespace {

// Acts on the stored voucher of that number in one step of the caller's unit of work:
// what its lines paid on purchase bills comes off first, then `lines` and `postings`
// change its rows. Nothing changes when no voucher of the number is stored.
Status onStored(db::Tx& tx, const VoucherKind& kind, int yearCode, qint64 number, const char* what,
                const std::function<Status(db::Tx&)>& lines, const std::function<Status(db::Tx&)>& postings)
{
    return db::oneStep(tx, notDone(kind, what), [&](db::Tx& inner) -> Status {
        const auto taken = takeBackPayments(inner, kind, yearCode, number);
        if (!taken)
            return taken.status();
        if (*taken == 0)
            return inner.inOwnWords(Status::failure(noVoucherMessage(kind, number)));
        const Status l = lines(inner);
        if (!l)
            return l;
        const Status p = postings(inner);
        if (!p)
            return p;
        return Status::success(l.rows() + p.rows());
    });
}

Status cancelStored(db::Tx& tx, const VoucherKind& kind, int yearCode, qint64 number)
{
    return onStored(
        tx, kind, yearCode, number, "CANCELLED",
        [&](db::Tx& t) {
            return db::update(t, linesTable(kind, yearCode),
                              {{QStringLiteral("DEBIT"), 0}, {QStringLiteral("CREDIT"), 0},
                               {QStringLiteral("BL_REM"), VoucherCancelMark}},
                              {db::eq(BillNoColumn, number)});
        },
        [&](db::Tx& t) {
            return reversePosted(t, yearCode, PostedDocument{kind.numberColumn, number},
                                 reversalFor(LaterAct::Cancel, kind.title, number));
        });
}

} // namespace

Status deleteVoucher(db::Tx& tx, const VoucherKind& kind, int yearCode, qint64 number, QSqlDatabase users,
                     const QString& userName)
{
    if (const Status may = rights::check(users, userName, rights::Step::DeleteVoucher); !may)
        return may;
    return onStored(
        tx, kind, yearCode, number, "DELETED",
        [&](db::Tx& t) { return db::remove(t, linesTable(kind, yearCode), {db::eq(BillNoColumn, number)}); },
        [&](db::Tx& t) -> Status {
            const Status reversed = reversePosted(t, yearCode, PostedDocument{kind.numberColumn, number},
                                                  reversalFor(LaterAct::Delete, kind.title, number));
            if (!reversed)
                return reversed;
            // The number stays the deleted voucher's: its rows keep naming it.
            const Status retired = billnumber::retire(t, billnumber::yearSeries(yearCode, kind.table), number);
            return retired ? reversed : retired;
        });
}

Result<bool> mayCancelVoucher(const VoucherKind& kind, QSqlDatabase users, const QString& userName)
{
    if (!kind.cancelForAdministrators)
        return true;
    return rights::may(users, userName, rights::Step::CancelVoucher);
}

Status cancelVoucher(db::Tx& tx, const VoucherKind& kind, int yearCode, qint64 number, QSqlDatabase users,
                     const QString& userName)
{
    if (kind.cancelForAdministrators)
        if (const Status may = rights::check(users, userName, rights::Step::CancelVoucher); !may)
            return may;
    return cancelStored(tx, kind, yearCode, number);
}

Result<QList<UnpaidBill>> unpaidBills(QSqlDatabase db, int yearCode, const QString& party)
{
    const auto rows = db::select(db, dpur(yearCode),
                                 {{QStringLiteral("bill_dt"), BillNoColumn, QStringLiteral("NET_AMOUNT"), QStringLiteral("DUES")},
                                  {db::eq(QStringLiteral("WT_NAME"), party), {QStringLiteral("DUES"), ">", 0}}});
    if (!rows)
        return rows.status();
    QList<UnpaidBill> bills;
    for (const QSqlRecord& r : *rows)
        bills.append({r.value(0).toDate(), r.value(1).toLongLong(), money::Paise::fromRupees(r.value(2).toDouble()),
                      money::Paise::fromRupees(r.value(3).toDouble())});
    return bills;
}

} // namespace accounts

#include "accounts/posting/posting.h"

#include "common/document/docguard.h"

#include "accounts/posting/income_account.h"
#include "core/money.h"
#include "db/rows.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>
#include <algorithm>

namespace accounts {

namespace {

db::TableRef ledgerTable(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("LEDGER")); }

// The group a standing account comes into ACCOUNT with, or empty for any other name.
QString standingGroup(const QString& account)
{
    const QString name = account.trimmed();
    for (const auto& [standing, group] : {std::pair{&DiscountAllowed, &DiscountAllowedGroup},
                                          {&ExtraCharges, &ExtraChargesGroup},
                                          {&RoundOff, &RoundOffGroup},
                                          {&Consultancy, &ConsultancyGroup}})
        if (name.compare(*standing, Qt::CaseInsensitive) == 0)
            return *group;
    return {};
}

db::Values ledgerValues(const Posting& p)
{
    db::Values v{{QStringLiteral("LRDATE"), p.date},
                 {QStringLiteral("NAME"), p.account},
                 {QStringLiteral("DESCRIPTION"), p.narration},
                 {QStringLiteral("DEBIT"), p.debit.rupees()},
                 {QStringLiteral("CREDIT"), p.credit.rupees()},
                 {QStringLiteral("m_group"), p.group},
                 {QStringLiteral("etype"), p.typeWord},
                 {QStringLiteral("VOUCHER"), p.docNo},
                 {QStringLiteral("ac_name1"), p.party},
                 {QStringLiteral("VCH_rem"), p.remark},
                 {QStringLiteral("FEE_BILL"), p.feeBill}};
    // The number columns of other documents stay 0 and the spare texts one blank unless
    // the document fills them.
    const auto given = [&](const QString& column) {
        for (const auto& [name, value] : p.more)
            if (name.compare(column, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    if (!p.numberColumn.isEmpty())
        v.append({p.numberColumn, p.docNo});
    for (const char* column : {"BILL_NO", "PBILL_NO", "PRBILL_NO", "SRBILL_NO", "pv_no", "Rv_no", "Jv_no", "CRv_no", "SPARE_NO",
                               "SPARE_AMT"})
        if (!given(QLatin1String(column)) && p.numberColumn.compare(QLatin1String(column), Qt::CaseInsensitive) != 0)
            v.append({QLatin1String(column), 0});
    for (const char* column : {"LREF", "SPARE1", "SPARE2", "SPARE3", "LCL_DT"})
        if (!given(QLatin1String(column)))
            v.append({QLatin1String(column), QStringLiteral(" ")});
    v.append(p.more);
    return v;
}

} // namespace

bool isStandingAccount(const QString& account) { return !standingGroup(account).isEmpty(); }

bool balances(const QList<Posting>& rows)
{
    money::Paise debits;
    money::Paise credits;
    for (const Posting& p : rows) {
        debits += p.debit;
        credits += p.credit;
    }
    return debits == credits;
}

QString notAnAccount(const QString& name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("AN AMOUNT WITHOUT A NAME IS NO ACCOUNT'S: NOTHING WAS SAVED");
    return QStringLiteral("\"%1\" IS NO ACCOUNT OF THE YEAR: NOTHING WAS SAVED (ACCOUNTS ARE ADDED IN MASTER > ACCOUNT > ADD)")
        .arg(name.trimmed());
}

namespace {

// What post refuses before anything is tried: rows that do not balance, a figure beyond
// the one limit.
Status checkRows(const QList<Posting>& rows)
{
    if (!balances(rows))
        return Status::refusal(Unbalanced);
    // The last guard of every document's figures: no row beyond the one limit.
    for (const Posting& p : rows)
        if (!p.debit.fits() || !p.credit.fits())
            return Status::refusal(docguard::limitRefusal(
                QStringLiteral("%1 NO. %2").arg(p.typeWord.trimmed()).arg(p.docNo),
                (p.debit.fits() ? p.credit : p.debit)));
    return Status::success();
}

QString accountKey(const QString& name) { return name.trimmed().toUpper(); }

// Every name posted is an account: a standing one comes into the year on first use,
// any other must be there.
Status checkAccount(db::Tx& tx, int yearCode, const QString& account)
{
    const QString group = standingGroup(account);
    if (!group.isEmpty())
        return ensureAccount(tx, yearCode, account.trimmed(), group);
    // The name as posted, or without its outer blanks.
    for (const QString& name : {account, account.trimmed()}) {
        const Result<bool> known = accountExists(tx.db(), yearCode, name);
        if (!known)
            return known.status();
        if (*known)
            return Status::success();
    }
    return Status::refusal(notAnAccount(account));
}

// Every name a document posts now is an account: checked as the rows are written, or
// known already: the rows a later act posts (a reversal, a difference) name only
// accounts the document posted before, and repost checks the names before it looks at
// the stored rows.
enum class Names { Checked, Known };

Status write(db::Tx& tx, int yearCode, const QList<Posting>& rows, Names names)
{
    if (Status s = checkRows(rows); !s)
        return s;

    return db::oneStep(tx, [&](db::Tx& step) -> Status {
        const db::TableRef ledger = ledgerTable(yearCode);
        QSet<QString> known;
        int written = 0;
        for (const Posting& p : rows) {
            // A row of 0 / 0 carries nothing (a payment row of a bill paid nothing, the
            // patient's row of a bill paid in full); only a cancel leaves such rows.
            if (p.debit.isZero() && p.credit.isZero())
                continue;
            if (names == Names::Checked && !known.contains(accountKey(p.account))) {
                if (Status s = checkAccount(step, yearCode, p.account); !s)
                    return s;
                known.insert(accountKey(p.account));
            }
            const Status inserted = db::insert(step, ledger, ledgerValues(p));
            if (!inserted)
                return inserted;
            ++written;
        }
        return Status::success(written);
    });
}

} // namespace

Status post(db::Tx& tx, int yearCode, const QList<Posting>& rows) { return write(tx, yearCode, rows, Names::Checked); }

Status unpost(db::Tx& tx, int yearCode, qint64 docNo, const QString& typeWord)
{
    return unpost(tx, yearCode, PostedDocument{QStringLiteral("BILL_NO"), docNo, typeWord});
}

namespace {

db::Where rowsOf(const PostedDocument& d)
{
    db::Where where{db::eq(d.numberColumn, d.docNo)};
    if (!d.typeWord.isEmpty())
        where.append(db::eq(QStringLiteral("etype"), d.typeWord));
    return where;
}

} // namespace

Status unpost(db::Tx& tx, int yearCode, const PostedDocument& document)
{
    return db::remove(tx, ledgerTable(yearCode), rowsOf(document));
}

Reversal reversalFor(LaterAct act, const QString& what, qint64 number)
{
    const QString done = act == LaterAct::Cancel ? QStringLiteral("CANCELLED") : QStringLiteral("DELETED");
    return {QStringLiteral("%1 %2 NO. %3").arg(done, what.trimmed()).arg(number), done};
}

Result<QDate> actDay(QSqlDatabase db, int yearCode, const QDate& notBefore)
{
    return docguard::actDay(db, yearCode, notBefore);
}

namespace {

// The columns a later act's row copies from the document's row, besides those Posting
// names: every number column and the spare and reference texts.
const char* const CopiedColumns[] = {"BILL_NO", "PBILL_NO", "PRBILL_NO", "SRBILL_NO", "pv_no",  "Rv_no",  "Jv_no",
                                     "CRv_no",  "SPARE_NO", "SPARE_AMT", "LREF",      "SPARE1", "SPARE2", "SPARE3",
                                     "LCL_DT"};

// The document's stored rows, each as a posting of its day that a later act's row can
// copy: its number columns and spare texts as they stand.
Result<QList<Posting>> storedRows(QSqlDatabase db, int yearCode, const PostedDocument& document)
{
    QStringList columns{QStringLiteral("LRDATE"),  QStringLiteral("NAME"),        QStringLiteral("m_group"),
                        QStringLiteral("DEBIT"),   QStringLiteral("CREDIT"),      QStringLiteral("etype"),
                        QStringLiteral("VOUCHER"), QStringLiteral("ac_name1"),    QStringLiteral("FEE_BILL"),
                        QStringLiteral("DESCRIPTION"), QStringLiteral("VCH_rem")};
    const int copiedFrom = int(columns.size());
    for (const char* c : CopiedColumns)
        columns << QLatin1String(c);
    const auto rows = db::select(db, ledgerTable(yearCode), {columns, rowsOf(document)});
    if (!rows)
        return rows.status();
    QList<Posting> out;
    for (const QSqlRecord& r : *rows) {
        Posting p;
        p.date = r.value(0).toDate();
        p.account = r.value(1).toString();
        p.group = r.value(2).toString();
        p.debit = money::Paise::fromRupees(r.value(3).toDouble());
        p.credit = money::Paise::fromRupees(r.value(4).toDouble());
        p.typeWord = r.value(5).toString();
        p.docNo = r.value(6).toLongLong();
        p.party = r.value(7).toString();
        p.feeBill = r.value(8).toLongLong();
        p.narration = r.value(9).toString();
        p.remark = r.value(10).toString();
        p.numberColumn.clear();
        int i = copiedFrom;
        for (const char* c : CopiedColumns)
            p.more.append({QLatin1String(c), r.value(i++)});
        out.append(p);
    }
    return out;
}

QDate latestDay(const QList<Posting>& rows)
{
    QDate latest;
    for (const Posting& p : rows)
        if (p.date.isValid() && (!latest.isValid() || p.date > latest))
            latest = p.date;
    return latest;
}

// What rows come to on each account (debits less credits, by name, letter case and outer
// blanks aside), with the first row of each account and the accounts in the order met.
struct AccountSums
{
    QStringList order;
    QHash<QString, money::Paise> sum;
    QHash<QString, Posting> first;

    // `byDay` keeps each day's sums apart.
    explicit AccountSums(const QList<Posting>& rows, bool byDay = false)
    {
        for (const Posting& p : rows) {
            const QString key = byDay ? p.date.toString(Qt::ISODate) + QLatin1Char(' ') + accountKey(p.account)
                                      : accountKey(p.account);
            if (!first.contains(key)) {
                order.append(key);
                first.insert(key, p);
            }
            sum[key] += p.debit - p.credit;
        }
    }
    bool sameAs(const AccountSums& other) const
    {
        const auto within = [](const AccountSums& a, const AccountSums& b) {
            for (auto it = a.sum.cbegin(); it != a.sum.cend(); ++it)
                if (it.value() != b.sum.value(it.key()))
                    return false;
            return true;
        };
        return within(*this, other) && within(other, *this);
    }
    bool nothing() const
    {
        return std::all_of(sum.cbegin(), sum.cend(), [](money::Paise p) { return p.isZero(); });
    }
};

} // namespace

Status reversePosted(db::Tx& tx, int yearCode, const PostedDocument& document, const Reversal& how)
{
    const auto rows = storedRows(tx.db(), yearCode, document);
    if (!rows)
        return rows.status();
    // A document reversed before (or zeroed by an older cancel) nets to nothing on every
    // account: there is nothing left to take out.
    if (AccountSums(*rows).nothing())
        return Status::success(0);
    const auto on = actDay(tx.db(), yearCode, latestDay(*rows));
    if (!on)
        return on.status();
    QList<Posting> reversal;
    for (Posting p : *rows) {
        p.date = *on;
        std::swap(p.debit, p.credit);
        p.narration = how.narration;
        p.remark = how.remark;
        reversal.append(p);
    }
    return write(tx, yearCode, reversal, Names::Known);
}

namespace {

// Every name the document posts now is an account.
Status checkNames(db::Tx& tx, int yearCode, const QList<Posting>& rows)
{
    QSet<QString> known;
    for (const Posting& p : rows) {
        if ((p.debit.isZero() && p.credit.isZero()) || known.contains(accountKey(p.account)))
            continue;
        if (Status s = checkAccount(tx, yearCode, p.account); !s)
            return s;
        known.insert(accountKey(p.account));
    }
    return Status::success();
}

// The rows of the day `on` that take the document from what its earlier days' rows come to
// to what `rows` come to: one per account that changed, like the document's own row of
// it now. An account it no longer posts to keeps its row's account, group, party and
// narration under the document's number columns as they stand now.
QList<Posting> differenceRows(const QList<Posting>& earlier, const QList<Posting>& rows, const QDate& on)
{
    const AccountSums now(rows);
    const AccountSums before(earlier);
    QStringList accounts = now.order;
    for (const QString& key : before.order)
        if (!now.first.contains(key))
            accounts.append(key);
    QList<Posting> difference;
    for (const QString& key : accounts) {
        const money::Paise change = now.sum.value(key) - before.sum.value(key);
        if (change.isZero())
            continue;
        Posting p = now.first.value(key);
        if (!now.first.contains(key)) {
            const Posting& was = before.first.value(key);
            p = rows.isEmpty() ? was : rows.first();
            p.account = was.account;
            p.group = was.group;
            p.party = was.party;
            p.narration = was.narration;
        }
        p.date = on;
        p.setDebitLessCredit(change);
        p.remark = ChangedRemark;
        difference.append(p);
    }
    return difference;
}

// One value as a text that is the same for the same stored value: a number by its
// figure, whatever type it comes back as.
QString valueKey(const QVariant& v, bool number)
{
    if (v.isNull())
        return QStringLiteral("\x01");
    return number ? QString::number(v.toDouble(), 'g', 17) : v.toString();
}

// Whether the document's stored rows are the rows `rows` would write, every column as its
// column stores it, in any order: an unchanged re-save, which leaves them as they stand.
Result<bool> sameAsStored(QSqlDatabase db, int yearCode, const PostedDocument& document, const QList<Posting>& rows)
{
    const db::TableRef ledger = ledgerTable(yearCode);
    QList<db::Values> wanted;
    QStringList columns;
    for (const Posting& p : rows) {
        if (p.debit.isZero() && p.credit.isZero())
            continue;
        wanted.append(ledgerValues(p));
        for (const auto& [column, value] : wanted.last())
            if (!columns.contains(column, Qt::CaseInsensitive))
                columns.append(column);
    }
    QList<bool> numeric;
    for (const QString& c : columns) {
        const int at = ledger.layout()->indexOf(c);
        if (at < 0)
            return Status::failure(QStringLiteral("THE TABLE %1 HAS NO COLUMN %2").arg(ledger.name(), c));
        const schema::Type type = ledger.layout()->columns[at].type;
        numeric.append(type != schema::Type::Text && type != schema::Type::Memo && type != schema::Type::Date);
    }
    const auto stored = db::select(db, ledger, {columns, rowsOf(document)});
    if (!stored)
        return stored.status();
    if (stored->size() != wanted.size())
        return false;
    QStringList held;
    for (const QSqlRecord& r : *stored) {
        QStringList key;
        for (int i = 0; i < columns.size(); ++i)
            key << valueKey(r.value(i), numeric[i]);
        held << key.join(QChar(0x1f));
    }
    QStringList given;
    for (const db::Values& row : wanted) {
        QStringList key;
        for (int i = 0; i < columns.size(); ++i) {
            QVariant v;
            bool named = false;
            for (const auto& [name, value] : row)
                if (name.compare(columns[i], Qt::CaseInsensitive) == 0) {
                    v = value;
                    named = true;
                }
            if (!named)
                return false; // a column this row leaves to its default: written again
            const auto converted = rows::convert(v, ledger.layout()->columns[ledger.layout()->indexOf(columns[i])]);
            if (!converted)
                return converted.status();
            key << valueKey(*converted, numeric[i]);
        }
        given << key.join(QChar(0x1f));
    }
    held.sort();
    given.sort();
    return held == given;
}

// The document's rows replaced where they stand; their names were checked.
Status replaceRows(db::Tx& tx, int yearCode, const PostedDocument& document, const QList<Posting>& rows)
{
    if (Status s = unpost(tx, yearCode, document); !s)
        return s;
    return write(tx, yearCode, rows, Names::Known);
}

} // namespace

Status repost(db::Tx& tx, int yearCode, const PostedDocument& document, const QList<Posting>& rows)
{
    if (Status s = checkRows(rows); !s)
        return s;
    return db::oneStep(tx, [&](db::Tx& step) -> Status {
        if (Status s = checkNames(step, yearCode, rows); !s)
            return s;
        const auto stored = storedRows(step.db(), yearCode, document);
        if (!stored)
            return stored.status();
        if (stored->isEmpty())
            return write(step, yearCode, rows, Names::Known);
        // Saved again unchanged: the rows stay as they stand, their rowids too.
        const auto same = sameAsStored(step.db(), yearCode, document, rows);
        if (!same)
            return same.status();
        if (*same)
            return Status::success(0);
        // Any other change is an act of today's, refused for a year already over, whose
        // days are all closed.
        const auto on = actDay(step.db(), yearCode, latestDay(*stored));
        if (!on)
            return on.status();
        // A change that moves no figure of any day (a narration, a clearing date) rewrites
        // the rows where they stand.
        if (AccountSums(*stored, true).sameAs(AccountSums(rows, true)))
            return replaceRows(step, yearCode, document, rows);
        QList<Posting> earlier;
        for (const Posting& p : *stored)
            if (p.date < *on)
                earlier.append(p);
        // The day of the change is still open: what the document posted on it is replaced.
        if (earlier.isEmpty())
            return replaceRows(step, yearCode, document, rows);
        if (AccountSums(*stored).sameAs(AccountSums(rows)))
            return Status::success(0);
        // The earlier days keep their rows; the day of the change carries the difference,
        // in place of what a change made earlier that day posted.
        db::Where ofTheDay = rowsOf(document);
        ofTheDay.append({QStringLiteral("LRDATE"), QStringLiteral(">="), *on});
        if (Status s = db::remove(step, ledgerTable(yearCode), ofTheDay); !s)
            return s;
        return write(step, yearCode, differenceRows(earlier, rows, *on), Names::Known);
    });
}

QList<Posting> adjustmentPostings(const Posting& like, money::Paise discount, money::Paise extra, money::Paise rounding)
{
    QList<Posting> rows;
    // `debit` is the amount on the debit side; below 0 it goes to the credit side.
    const auto add = [&](const QString& account, const QString& group, money::Paise debit) {
        if (debit.isZero())
            return;
        Posting p = like;
        p.account = account;
        p.group = group;
        p.narration = QStringLiteral(" ");
        p.setDebitLessCredit(debit);
        rows.append(p);
    };
    add(DiscountAllowed, DiscountAllowedGroup, discount);
    add(ExtraCharges, ExtraChargesGroup, -extra);
    add(RoundOff, RoundOffGroup, -rounding);
    return rows;
}

} // namespace accounts

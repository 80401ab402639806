#include "accounts/posting/posting.h"

#include "common/document/docguard.h"

#include "accounts/posting/income_account.h"
#include "core/money.h"

#include <QHash>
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
                                          {&RoundOff, &RoundOffGroup}})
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

Status post(db::Tx& tx, int yearCode, const QList<Posting>& rows)
{
    if (!balances(rows))
        return Status::refusal(Unbalanced);
    // The last guard of every document's figures: no row beyond the one limit.
    for (const Posting& p : rows)
        if (!p.debit.fits() || !p.credit.fits())
            return Status::refusal(docguard::limitRefusal(
                QStringLiteral("%1 NO. %2").arg(p.typeWord.trimmed()).arg(p.docNo),
                (p.debit.fits() ? p.credit : p.debit).rupees()));

    return db::oneStep(tx, [&](db::Tx& step) -> Status {
        const db::TableRef ledger = ledgerTable(yearCode);
        int written = 0;
        for (const Posting& p : rows) {
            // A row of 0 / 0 carries nothing (a payment row of a bill paid nothing, the
            // patient's row of a bill paid in full); only a cancel leaves such rows.
            if (p.debit.isZero() && p.credit.isZero())
                continue;
            const QString group = standingGroup(p.account);
            if (!group.isEmpty()) {
                const Status added = ensureAccount(step, yearCode, p.account.trimmed(), group);
                if (!added)
                    return added;
            }
            const Status inserted = db::insert(step, ledger, ledgerValues(p));
            if (!inserted)
                return inserted;
            ++written;
        }
        return Status::success(written);
    });
}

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

Status unpostFeeBill(db::Tx& tx, int yearCode, qint64 billNo)
{
    return db::remove(tx, ledgerTable(yearCode), {db::eq(QStringLiteral("FEE_BILL"), billNo)});
}

Reversal reversalFor(LaterAct act, const QString& what, qint64 number)
{
    const QString done = act == LaterAct::Cancel ? QStringLiteral("CANCELLED") : QStringLiteral("DELETED");
    return {QStringLiteral("%1 %2 NO. %3").arg(done, what.trimmed()).arg(number), done};
}

Result<QDate> actDay(QSqlDatabase db, int yearCode, const QDate& notBefore)
{
    QDate on = QDate::currentDate();
    const auto year = docguard::yearPeriod(db, yearCode);
    if (!year)
        return year.status();
    if (year->known())
        on = std::clamp(on, year->start, year->end);
    if (notBefore.isValid() && on < notBefore)
        on = notBefore;
    return on;
}

namespace {

// The columns a reversing row copies from the row it reverses, besides those Posting
// names: every number column and the spare and reference texts.
const char* const CopiedColumns[] = {"BILL_NO", "PBILL_NO", "PRBILL_NO", "SRBILL_NO", "pv_no",  "Rv_no",  "Jv_no",
                                     "CRv_no",  "SPARE_NO", "SPARE_AMT", "LREF",      "SPARE1", "SPARE2", "SPARE3",
                                     "LCL_DT"};

} // namespace

Status reversePosted(db::Tx& tx, int yearCode, const PostedDocument& document, const Reversal& how)
{
    QStringList columns{QStringLiteral("LRDATE"), QStringLiteral("NAME"),    QStringLiteral("m_group"),
                        QStringLiteral("DEBIT"),  QStringLiteral("CREDIT"),  QStringLiteral("etype"),
                        QStringLiteral("VOUCHER"), QStringLiteral("ac_name1"), QStringLiteral("FEE_BILL")};
    for (const char* c : CopiedColumns)
        columns << QLatin1String(c);
    const auto rows = db::select(tx.db(), ledgerTable(yearCode), {columns, rowsOf(document)});
    if (!rows)
        return rows.status();
    // A document reversed before (or zeroed by an older cancel) nets to nothing on every
    // account: there is nothing left to take out.
    QHash<QString, money::Paise> net;
    QDate latest;
    for (const QSqlRecord& r : *rows) {
        net[r.value(1).toString().trimmed().toUpper()] +=
            money::Paise::fromRupees(r.value(3).toDouble()) - money::Paise::fromRupees(r.value(4).toDouble());
        const QDate day = r.value(0).toDate();
        if (day.isValid() && (!latest.isValid() || day > latest))
            latest = day;
    }
    if (std::all_of(net.cbegin(), net.cend(), [](money::Paise p) { return p.isZero(); }))
        return Status::success(0);
    const auto on = actDay(tx.db(), yearCode, latest);
    if (!on)
        return on.status();
    QList<Posting> reversal;
    for (const QSqlRecord& r : *rows) {
        Posting p;
        p.date = *on;
        p.account = r.value(1).toString();
        p.group = r.value(2).toString();
        p.debit = money::Paise::fromRupees(r.value(4).toDouble());
        p.credit = money::Paise::fromRupees(r.value(3).toDouble());
        p.typeWord = r.value(5).toString();
        p.docNo = r.value(6).toLongLong();
        p.party = r.value(7).toString();
        p.feeBill = r.value(8).toLongLong();
        p.numberColumn.clear();
        p.narration = how.narration;
        p.remark = how.remark;
        int i = 9;
        for (const char* c : CopiedColumns)
            p.more.append({QLatin1String(c), r.value(i++)});
        reversal.append(p);
    }
    return post(tx, yearCode, reversal);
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

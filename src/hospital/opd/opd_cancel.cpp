#include "hospital/opd/opd_cancel.h"

#include "db/database.h"

#include <QTime>

#include "accounts/posting/posting.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "users/rights.h"

namespace hospital {

namespace {

const QString TypeWord = QStringLiteral("OPD");
const QString NotCancelled = QStringLiteral("THE BILL WAS NOT CANCELLED: ");

} // namespace

QString cancelQuestion(qint64 billNo) { return QStringLiteral("%1 NO. %2").arg(CancelQuestion).arg(billNo); }

bool isCancelMark(const QString& remark)
{
    const QString mark = remark.trimmed();
    return mark == CancelledMark || mark == QLatin1String("CANCEL");
}

Result<std::optional<PaidOnBill>> paidOnOpdBill(QSqlDatabase db, int yearCode, qint64 billNo)
{
    using Out = std::optional<PaidOnBill>;
    const auto bill = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("DSALE")),
                                      {{QStringLiteral("WT_NAME"), QStringLiteral("PAY_MODE"), QStringLiteral("BILL_DT"),
                                        QStringLiteral("BREMARK")},
                                       {db::eq(QStringLiteral("BILL_NO"), billNo)}});
    if (!bill)
        return bill.status();
    if (!bill->has_value() || isCancelMark((*bill)->value(3).toString()))
        return Out();
    PaidOnBill paid;
    paid.patient = (*bill)->value(0).toString().trimmed();
    paid.account = (*bill)->value(1).toString().trimmed();
    paid.date = numtext::fromAnyText((*bill)->value(2).toString());
    return paidFromLedger(db, yearCode, paid, QStringLiteral("BILL_NO"), billNo, TypeWord);
}

Result<std::optional<PaidOnBill>> paidFromLedger(QSqlDatabase db, int yearCode, PaidOnBill paid,
                                                 const QString& numberColumn, qint64 billNo, const QString& typeWord)
{
    using Out = std::optional<PaidOnBill>;
    if (paid.account.isEmpty())
        return Out();
    const auto rows = db::select(db, db::TableRef::year(yearCode, QStringLiteral("LEDGER")),
                                 {{QStringLiteral("DEBIT"), QStringLiteral("CREDIT"), QStringLiteral("m_group")},
                                  {db::eq(numberColumn, billNo), db::eq(QStringLiteral("etype"), typeWord),
                                   db::eq(QStringLiteral("NAME"), paid.account)}});
    if (!rows)
        return rows.status();
    for (const QSqlRecord& r : *rows) {
        paid.amount += money::Paise::fromRupees(r.value(0).toDouble()) - money::Paise::fromRupees(r.value(1).toDouble());
        paid.group = r.value(2).toString();
    }
    if (!paid.amount.isPositive())
        return Out();
    return Out(paid);
}

QString paidNote(const PaidOnBill& paid)
{
    const QString amount = numtext::gridCellText(paid.amount.rupees(), true);
    return QStringLiteral("\n%1 PAID %2 BY %3 ON THIS BILL: ITS RETURN TO THE PATIENT IS RECORDED (%3 IS CREDITED %2 TODAY)")
        .arg(paid.patient.isEmpty() ? QStringLiteral("THE PATIENT") : paid.patient, amount, paid.account);
}

QString paidNote(QSqlDatabase db, int yearCode, qint64 billNo)
{
    const auto paid = paidOnOpdBill(db, yearCode, billNo);
    return paid && paid->has_value() ? paidNote(**paid) : QString();
}

Status reverseBill(db::Tx& tx, int yearCode, const accounts::PostedDocument& bill, const QString& what,
                   accounts::LaterAct act)
{
    return accounts::reversePosted(tx, yearCode, bill, accounts::reversalFor(act, what, bill.docNo));
}

Status keepChangedLines(db::Tx& tx, int yearCode, qint64 billNo, accounts::LaterAct act)
{
    const db::TableRef sales = db::TableRef::year(yearCode, QStringLiteral("SALES"));
    const auto billDay = db::scalar(tx.db(), QStringLiteral("SELECT MAX(BILL_DT) FROM %1 WHERE BILL_NO = ?").arg(sales.sqlName()),
                                    {billNo});
    if (!billDay)
        return billDay.status();
    const auto on = accounts::actDay(tx.db(), yearCode, numtext::fromAnyText(billDay->toString()));
    if (!on)
        return on.status();
    const bool deleted = act == accounts::LaterAct::Delete;
    const auto kept = db::exec(
        tx.db(),
        QStringLiteral("INSERT INTO %1(BILL_NO, BILL_DT, TIME, CAN_TM, CAN_DES, D_WAITER, WT_NAME, ITEM, QTY, RATE, "
                       "AMOUNT, CAN_DT, CAN_ACT, DCLASS) SELECT BILL_NO, BILL_DT, TIME, ?, ?, '', WT_NAME, ITEM, QTY, "
                       "RATE, AMOUNT, ?, ?, DCLASS FROM %2 WHERE BILL_NO = ? AND TRIM(IFNULL(BREMARK, '')) NOT IN (?, ?) "
                       "ORDER BY rowid")
            .arg(db::TableRef::year(yearCode, QStringLiteral("SALES_CAN")).sqlName(), sales.sqlName()),
        {QTime::currentTime().toString(QStringLiteral("hh:mm:ss")), deleted ? DeletedOpdBill : QStringLiteral(""),
         numtext::isoText(*on), deleted ? QStringLiteral("DELETED") : CancelledMark, billNo, CancelledMark,
         QStringLiteral("CANCEL")});
    return kept ? Status::success() : kept.status();
}

Result<bool> mayCancelOpdBill(QSqlDatabase users, const QString& userName)
{
    return rights::may(users, userName, rights::Step::CancelOpdBill);
}

Status cancelOpdBill(db::Tx& tx, int yearCode, qint64 billNo, QSqlDatabase users, const QString& userName)
{
    if (const Status may = rights::check(users, userName, rights::Step::CancelOpdBill); !may)
        return may;

    return db::oneStep(tx, NotCancelled, [&](db::Tx& inner) -> Status {
        const QString no = QStringLiteral("BILL_NO");
        const db::Where mine{db::eq(no, billNo)};
        const QString empty = QStringLiteral("");
        if (Status s = keepChangedLines(inner, yearCode, billNo, accounts::LaterAct::Cancel); !s)
            return s;
        const Status lines = db::update(inner, db::TableRef::year(yearCode, QStringLiteral("SALES")),
                                        {{QStringLiteral("WT_NAME"), empty},
                                         {QStringLiteral("QTY"), 0},
                                         {QStringLiteral("RATE"), 0},
                                         {QStringLiteral("AMOUNT"), 0},
                                         {QStringLiteral("BREMARK"), CancelledMark}},
                                        mine);
        if (!lines)
            return lines;
        const Status totals = db::update(inner, db::TableRef::year(yearCode, QStringLiteral("DSALE")),
                                         {{QStringLiteral("WT_NAME"), empty},
                                          {QStringLiteral("gross"), 0},
                                          {QStringLiteral("discp"), 0},
                                          {QStringLiteral("discount"), 0},
                                          {QStringLiteral("sv_amt"), 0},
                                          {QStringLiteral("net_amount"), 0},
                                          {QStringLiteral("payment"), 0},
                                          {QStringLiteral("dues"), 0},
                                          {QStringLiteral("BREMARK"), CancelledMark}},
                                         mine);
        if (!totals)
            return totals;
        if (lines.rows() == 0 && totals.rows() == 0)
            return inner.inOwnWords(Status::failure(CancelNoBill));
        // Only the bill's own postings: another document of the same number keeps its rows.
        const Status postings =
            reverseBill(inner, yearCode, {QStringLiteral("BILL_NO"), billNo, TypeWord}, QStringLiteral("OPD BILL"),
                        accounts::LaterAct::Cancel);
        if (!postings)
            return postings;
        return Status::success(lines.rows() + totals.rows() + postings.rows());
    });
}

} // namespace hospital

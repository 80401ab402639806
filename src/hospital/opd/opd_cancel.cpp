#include "hospital/opd/opd_cancel.h"

#include "accounts/posting/document_story.h"
#include "common/document/billnumber.h"
#include "common/document/docguard.h"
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
    // The return is posted on the act's day; a year already over refuses the act itself.
    const auto on = accounts::actDay(db, yearCode, paid.date);
    paid.returnedOn = on ? *on : QDate::currentDate();
    return Out(paid);
}

namespace {

QString payerWords(const QString& patient, PatientNamed named)
{
    return patient.isEmpty() || named == PatientNamed::Already ? QStringLiteral("THE PATIENT") : patient;
}

} // namespace

QString paidNote(const PaidOnBill& paid, PatientNamed named)
{
    const QString amount = numtext::moneyText(paid.amount);
    const QDate on = paid.returnedOn.isValid() ? paid.returnedOn : QDate::currentDate();
    return QStringLiteral("\n%1 PAID %2 BY %3 ON THIS BILL: ITS RETURN TO THE PATIENT IS RECORDED (%3 IS CREDITED %2 %4)")
        .arg(payerWords(paid.patient, named), amount, paid.account, docguard::postsOn(on));
}

Result<ReceiptsOnBill> receiptsOnOpdBill(QSqlDatabase db, int yearCode, qint64 billNo)
{
    const auto stored = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("DSALE")),
                                        {{QStringLiteral("WT_NAME")}, {db::eq(QStringLiteral("BILL_NO"), billNo)}});
    if (!stored)
        return stored.status();
    if (!stored->has_value())
        return ReceiptsOnBill();
    const QString payer = (*stored)->value(0).toString().trimmed();
    const auto lines = db::select(db, db::TableRef::year(yearCode, QStringLiteral("RECEIVE")),
                                  {{QStringLiteral("AMOUNT"), QStringLiteral("WT_NAME"), QStringLiteral("ac_NAME")},
                                   {db::eq(QStringLiteral("D_SALE_BILL"), billNo)}});
    if (!lines)
        return lines.status();
    money::Paise paid;
    for (const QSqlRecord& r : *lines)
        if (r.value(2).isNull() && r.value(1).toString().trimmed().compare(payer, Qt::CaseInsensitive) == 0)
            paid += money::Paise::fromRupees(r.value(0).toDouble());
    return ReceiptsOnBill{paid, payer};
}

QString paidNote(QSqlDatabase db, int yearCode, qint64 billNo, PatientNamed named)
{
    // A cancelled bill is out of the books already: its question names no money.
    const auto cancelled = opdBillCancelled(db, yearCode, billNo);
    if (!cancelled || *cancelled)
        return QString();
    const auto paid = paidOnOpdBill(db, yearCode, billNo);
    QString note = paid && paid->has_value() ? paidNote(**paid, named) : QString();
    const auto receipts = receiptsOnOpdBill(db, yearCode, billNo);
    if (receipts && receipts->paid.isPositive())
        note += QStringLiteral("\n%1 ALSO PAID %2 ON RECEIPTS AGAINST THIS BILL: THE RECEIPTS STAY, AND THEIR %2 IS "
                               "OWED BACK TO THE PATIENT ON THE PATIENT'S ACCOUNT")
                    .arg(payerWords(receipts->payer, named), numtext::moneyText(receipts->paid));
    return note;
}

Result<std::optional<DeletedBill>> deletedOpdBill(QSqlDatabase db, int yearCode, qint64 billNo)
{
    using Out = std::optional<DeletedBill>;
    const auto retired =
        billnumber::isRetired(db, billnumber::yearSeries(yearCode, QStringLiteral("SALES")), billNo);
    if (!retired)
        return retired.status();
    if (!*retired)
        return Out();
    for (const char* base : {"DSALE", "SALES"}) {
        const auto row = db::selectFirst(db, db::TableRef::year(yearCode, QLatin1String(base)),
                                         {{QStringLiteral("BILL_NO")}, {db::eq(QStringLiteral("BILL_NO"), billNo)}});
        if (!row)
            return row.status();
        if (row->has_value())
            return Out();
    }
    const QString narration =
        accounts::reversalFor(accounts::LaterAct::Delete, QStringLiteral("OPD BILL"), billNo).narration;
    const auto reversal = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("LEDGER")),
                                          {{QStringLiteral("LRDATE")},
                                           {db::eq(QStringLiteral("BILL_NO"), billNo), db::eq(QStringLiteral("etype"), TypeWord),
                                            db::eq(QStringLiteral("DESCRIPTION"), narration)}});
    if (!reversal)
        return reversal.status();
    DeletedBill deleted;
    if (reversal->has_value())
        deleted.on = numtext::fromAnyText((**reversal).value(0).toString());
    return Out(deleted);
}

QString deletedOpdBillText(qint64 billNo, const DeletedBill& deleted)
{
    const QString bill = QStringLiteral("OPD BILL NO. %1 WAS DELETED").arg(billNo);
    return deleted.on.isValid() ? bill + QStringLiteral(" ON ") + deleted.on.toString(QStringLiteral("dd/MM/yyyy")) : bill;
}

Result<bool> notFoundOrDeleted(QSqlDatabase db, int yearCode, qint64 billNo)
{
    const auto deleted = deletedOpdBill(db, yearCode, billNo);
    if (!deleted)
        return deleted.status();
    if (!deleted->has_value())
        return false;
    return Status::refusal(deletedOpdBillText(billNo, **deleted));
}

Result<bool> opdBillCancelled(QSqlDatabase db, int yearCode, qint64 billNo)
{
    for (const char* base : {"DSALE", "SALES"}) {
        const auto row = db::selectFirst(db, db::TableRef::year(yearCode, QLatin1String(base)),
                                         {{QStringLiteral("BREMARK")}, {db::eq(QStringLiteral("BILL_NO"), billNo)}});
        if (!row)
            return row.status();
        if (row->has_value())
            return isCancelMark((**row).value(0).toString());
    }
    return false;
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
        tx,
        QStringLiteral("INSERT INTO %1(BILL_NO, BILL_DT, TIME, CAN_TM, CAN_DES, D_WAITER, WT_NAME, ITEM, QTY, RATE, "
                       "AMOUNT, CAN_DT, CAN_ACT, DCLASS) SELECT BILL_NO, BILL_DT, TIME, ?, ?, '', WT_NAME, ITEM, QTY, "
                       "RATE, AMOUNT, ?, ?, DCLASS FROM %2 WHERE BILL_NO = ? AND TRIM(IFNULL(BREMARK, '')) NOT IN (?, ?) "
                       "ORDER BY rowid")
            .arg(db::TableRef::year(yearCode, QStringLiteral("SALES_CAN")).sqlName(), sales.sqlName()),
        {QTime::currentTime().toString(QStringLiteral("hh:mm:ss")), deleted ? DeletedOpdBill : CancelledOpdBill,
         numtext::isoText(*on), deleted ? QStringLiteral("DELETED") : CancelledMark, billNo, CancelledMark,
         QStringLiteral("CANCEL")});
    return kept ? Status::success() : kept.status();
}

Result<std::optional<QDate>> opdBillCancelledOn(QSqlDatabase db, int yearCode, qint64 billNo)
{
    using Out = std::optional<QDate>;
    const auto day = db::scalar(db,
                                QStringLiteral("SELECT MAX(CAN_DT) FROM %1 WHERE BILL_NO = ? AND CAN_ACT = ? AND CAN_DES = ?")
                                    .arg(db::TableRef::year(yearCode, QStringLiteral("SALES_CAN")).sqlName()),
                                {billNo, CancelledMark, CancelledOpdBill});
    if (!day)
        return day.status();
    const QDate on = day->isNull() ? QDate() : numtext::fromAnyText(day->toString());
    return on.isValid() ? Out(on) : Out();
}

QString cancelledCaption(const std::optional<QDate>& on)
{
    return on ? QStringLiteral("CANCELLED ON ") + on->toString(QStringLiteral("dd/MM/yyyy")) : CancelledMark;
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
        const auto before = story::open(inner.db(), yearCode, story::opdKind(), billNo);
        if (!before)
            return before.status();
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
        if (Status s = story::close(inner, yearCode, story::opdKind(), billNo, *before, story::Act::Cancelled); !s)
            return s;
        return Status::success(lines.rows() + totals.rows() + postings.rows());
    });
}

} // namespace hospital

/*
 * Reads the year's tables for one payer and turns the rows into values and grid cells. The three
 * queries stand alone and share no state; each hands a failed read up as its status, so a caller
 * can tell it from an empty answer. Money is held as paise once read and becomes text only in
 * amountText and receiptsListCells. The list takes two steps: payerReceipts fetches the rows, then
 * receiptsListCells lays them out without touching the database.
 */
#include "hospital/receipts/receipt_payer.h"

#include "accounts/ledgers/account_statement.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"

namespace hospital {

Result<std::optional<PayerAdmission>> admissionOf(QSqlDatabase db, int yearCode, const QString& payerCode)
{
    if (payerCode.trimmed().isEmpty())
        return std::optional<PayerAdmission>();
    const auto row = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("AGEN")),
                                     {{QStringLiteral("NAME"), QStringLiteral("ADD1")},
                                      {db::eq(QStringLiteral("ADNO"), payerCode)}});
    if (!row)
        return row.status();
    // The read worked but matched no row: that is an empty optional, not an error.
    if (!row->has_value())
        return std::optional<PayerAdmission>();
    return std::optional<PayerAdmission>(PayerAdmission{(*row)->value(0).toString(), (*row)->value(1).toString()});
}

QString PayerBalance::amountText() const { return numtext::moneyText(amount); }

Result<PayerBalance> payerBalance(QSqlDatabase db, int yearCode, const QString& payerName)
{
    PayerBalance b;
    if (payerName.trimmed().isEmpty())
        return b;
    const db::TableRef ledger = db::TableRef::year(yearCode, QStringLiteral("LEDGER"));
    // Column names cannot be bound as parameters, so they are resolved here and written into the
    // SQL text; the payer's name is bound.
    const auto debit = ledger.column(QStringLiteral("DEBIT"));
    const auto credit = ledger.column(QStringLiteral("CREDIT"));
    const auto name = ledger.column(QStringLiteral("NAME"));
    if (!debit || !credit || !name)
        return Status::failure(QStringLiteral("the ledger has no amount columns"));
    // Each row counts to the paisa, so the sum carries no binary remainder.
    const auto sums = db::query(db,
                                QStringLiteral("SELECT TOTAL(ROUND(%1 * 100)), TOTAL(ROUND(%2 * 100)) FROM %3 "
                                               "WHERE %4 = ?")
                                    .arg(*debit, *credit, ledger.sqlName(), *name),
                                {payerName});
    if (!sums)
        return sums.status();
    const Result<accounts::AccountOpening> opening = accounts::accountOpening(db, yearCode, payerName);
    if (!opening)
        return opening.status();
    qint64 d = money::paise(opening->dr), c = money::paise(opening->cr);
    // TOTAL gives 0.0 rather than NULL when no row matches, so a payer without postings keeps just
    // the opening.
    if (!sums->isEmpty()) {
        d += qint64(sums->first().value(0).toDouble());
        c += qint64(sums->first().value(1).toDouble());
    }
    // The amount is never negative; the side tells the direction. An opening of 500.00 on the
    // debit side and 1,500.00 credited give d = 50000 and c = 150000, so 100000 paise and "Cr.".
    b.amount = money::Paise(d >= c ? d - c : c - d);
    b.side = d >= c ? QStringLiteral("Dr.") : QStringLiteral("Cr.");
    return b;
}

Result<QList<PayerReceipt>> payerReceipts(QSqlDatabase db, int yearCode, const QString& payerCode)
{
    const auto rows = db::select(db, db::TableRef::year(yearCode, QStringLiteral("DREC")),
                                 {{QStringLiteral("BILL_DT"), QStringLiteral("BILL_NO"), QStringLiteral("payment"),
                                   QStringLiteral("PAY_MODE")},
                                  {db::eq(QStringLiteral("ADNO"), payerCode)},
                                  {QStringLiteral("BILL_NO")}});
    if (!rows)
        return rows.status();
    QList<PayerReceipt> out;
    for (const QSqlRecord& r : *rows)
        out.append({numtext::fromAnyText(r.value(0).toString()), r.value(1).toLongLong(),
                    money::Paise::fromRupees(r.value(2).toDouble()), r.value(3).toString()});
    return out;
}

QList<QStringList> receiptsListCells(const QList<PayerReceipt>& receipts)
{
    auto amount = [](money::Paise p) {
        return numtext::moneyText(p);
    };
    // The two extra rows are the empty one and the total: 13 receipts still fit 15 body rows, 14
    // need 16. Without them the total row's index could pass the end of the list.
    const qsizetype bodyRows = std::max<qsizetype>(15, receipts.size() + 2);
    QList<QStringList> cells{{"SL", "DATE", "RECEIPT NO", "AMOUNT", "PAYMENT MODE"}};
    for (qsizetype r = 1; r <= bodyRows; ++r)
        cells.append({QString::number(r), {}, {}, {}, {}});
    money::Paise total;
    for (qsizetype i = 0; i < receipts.size(); ++i) {
        const PayerReceipt& p = receipts[i];
        // A date that cannot be read shows today's, as the list always did.
        const QDate date = p.date.isValid() ? p.date : QDate::currentDate();
        cells[i + 1] = {QString::number(i + 1), numtext::dashText(date), QString::number(p.receiptNo),
                        amount(p.net), p.payMode};
        total += p.net;
    }
    // Index 0 is the heading, so receipt i sits at i + 1 and the total at size + 2, which is body
    // row 2 when there are no receipts. Its SL cell keeps the row number.
    QStringList& totalRow = cells[receipts.size() + 2];
    totalRow[2] = QStringLiteral("TOTAL");
    totalRow[3] = amount(total);
    return cells;
}

} // namespace hospital

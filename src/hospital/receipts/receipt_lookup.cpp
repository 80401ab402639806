/*
 * Reads the year's tables for receipt entry: the payment types and payers on offer, what a receipt
 * number is already used for, and the contents of a stored receipt. A failed query comes back as a
 * status, so a caller can tell it from an empty list or an absent record. loadReceipt does not
 * call receiptNumberState; telling vouchers and cancelled receipts apart is a separate call.
 */
#include "hospital/receipts/receipt_lookup.h"

#include "core/numtext.h"
#include "db/sql.h"
#include "hospital/billload_names.h"
#include "hospital/payment_accounts.h"

namespace hospital {

namespace {

db::TableRef yearTable(int yearCode, const char* base) { return db::TableRef::year(yearCode, QLatin1String(base)); }

// A NULL in the column becomes an empty entry; a failed query passes its status on.
Result<QStringList> firstColumn(const Result<QList<QSqlRecord>>& rows)
{
    if (!rows)
        return rows.status();
    QStringList out;
    for (const QSqlRecord& r : *rows)
        out << r.value(0).toString();
    return out;
}

// Text of blanks only becomes empty, which undoes the single blank storedText gives for an empty
// field. Any other text keeps its outer blanks, despite the name.
QString trimmedText(const QVariant& v) { return v.toString().trimmed().isEmpty() ? QString() : v.toString(); }

// Tells loadBill which column fills which member of Receipt or ReceiptLine, and which tables hold
// the lines and the totals. It is built on the first call and shared by later ones. D_SALE_BILL is
// not mapped here; loadReceipt copies it itself.
const BillLoad<Receipt, ReceiptLine>& receiptLoad()
{
    static const BillLoad<Receipt, ReceiptLine> load{
        .tables = {.lines = QStringLiteral("RECEIVE"), .totals = QStringLiteral("DREC")},
        .header = {.texts = {{QStringLiteral("WT_NAME"), &Receipt::name, trimmedText},
                             {QStringLiteral("DFNAME"), &Receipt::address1, trimmedText},
                             {QStringLiteral("DAD1"), &Receipt::address2, trimmedText},
                             {QStringLiteral("DAD3"), &Receipt::address3, trimmedText},
                             {QStringLiteral("ADNO"), &Receipt::payerCode, trimmedText}},
                   .dates = {{QStringLiteral("BILL_DT"), &Receipt::date}}},
        .lines = &Receipt::lines,
        .line = {.texts = {{QStringLiteral("ITEM"), &ReceiptLine::payType, trimmedText}},
                 .amounts = {{QStringLiteral("AMOUNT"), &ReceiptLine::amount}}},
        .totals = {.texts = {{QStringLiteral("noteS"), &Receipt::chequeNo, trimmedText},
                             {QStringLiteral("PAY_MODE"), &Receipt::payMode},
                             {QStringLiteral("DBANK"), &Receipt::bank, trimmedText},
                             {QStringLiteral("DBKDT"), &Receipt::chequeDate, trimmedText}},
                   .numbers = {{QStringLiteral("discp"), &Receipt::discountPercent}},
                   .amounts = {{QStringLiteral("sv_amt"), &Receipt::extra}, {QStringLiteral("payment"), &Receipt::payment}}},
    };
    return load;
}

} // namespace

Result<QStringList> paymentTypeNames(QSqlDatabase db, int yearCode)
{
    return firstColumn(
        db::select(db, yearTable(yearCode, "SAMPS"), {{QStringLiteral("UN_NAME")}, {}, {QStringLiteral("UN_NAME")}}));
}

// There are three outcomes: a failed query gives its status, an unknown name an empty optional,
// and a known one the name as the table holds it, not the text passed in.
Result<std::optional<QString>> findPaymentType(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto row = db::selectFirst(db, yearTable(yearCode, "SAMPS"),
                                     {{QStringLiteral("UN_NAME")}, {db::eq(QStringLiteral("UN_NAME"), name)}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return std::optional<QString>();
    return std::optional<QString>((*row)->value(0).toString());
}

// The setting is compared without regard to case: A puts no limit on the group in the query, N
// leaves out Sundry Creditors, and any other text gives an empty list without a query.
Result<QStringList> payerAccountNames(QSqlDatabase db, int yearCode, const QString& setting)
{
    const QString s = setting.toUpper();
    if (s != QLatin1String("A") && s != QLatin1String("N"))
        return QStringList();
    db::Where where;
    if (s == QLatin1String("N"))
        where.append({QStringLiteral("AC_GROUP"), QStringLiteral("<>"), QStringLiteral("Sundry Creditors")});
    const auto rows = db::select(db, yearTable(yearCode, "ACCOUNT"),
                                 {{QStringLiteral("NAME"), QStringLiteral("AC_GROUP")}, where, {QStringLiteral("NAME")}});
    if (!rows)
        return rows.status();
    // Cash and bank accounts take the money; they pay no receipt (the store refuses them).
    QStringList out;
    // The group test runs here and not in the query, which is why AC_GROUP is selected beside the
    // name.
    for (const QSqlRecord& r : *rows)
        if (!isPaymentGroup(r.value(1).toString()))
            out << r.value(0).toString();
    return out;
}

// RECEIVE is asked first, and DREC only when RECEIVE has no row for the number. Free therefore
// means that neither table holds it, or that the number is not above 0, in which case nothing is
// queried.
Result<ReceiptNumber> receiptNumberState(QSqlDatabase db, int yearCode, qint64 number)
{
    if (number <= 0)
        return ReceiptNumber::Free;
    const auto rows = db::select(db, yearTable(yearCode, "RECEIVE"),
                                 {{QStringLiteral("ac_NAME"), QStringLiteral("BREMARK")},
                                  {db::eq(QStringLiteral("BILL_NO"), number)},
                                  {QStringLiteral("D_SALE_BILL"), QStringLiteral("SL")}});
    if (!rows)
        return rows.status();
    if (rows->isEmpty()) {
        // A header stored without its lines is still the receipt's.
        const auto header = db::selectFirst(db, yearTable(yearCode, "DREC"),
                                            {{QStringLiteral("BILL_NO")}, {db::eq(QStringLiteral("BILL_NO"), number)}});
        if (!header)
            return header.status();
        return header->has_value() ? ReceiptNumber::Receipt : ReceiptNumber::Free;
    }
    // One row naming an account makes the whole number a voucher. This comes before the cancel
    // test, so a voucher marked CANCEL still reports Voucher.
    for (const QSqlRecord& r : *rows)
        if (!r.value(0).isNull())
            return ReceiptNumber::Voucher;
    // The first row in D_SALE_BILL and SL order speaks for the whole receipt.
    return rows->first().value(1).toString().trimmed() == QLatin1String("CANCEL") ? ReceiptNumber::Cancelled
                                                                                  : ReceiptNumber::Receipt;
}

QString voucherOwnNumber(qint64 number)
{
    return QStringLiteral("NO. %1 IS A RECEIPT VOUCHER: OPEN IT IN THE RECEIPT VOUCHER SCREEN").arg(number);
}

QString receiptNotFound(qint64 number) { return QStringLiteral("RECEIPT NO. %1 NOT FOUND").arg(number); }

QString receiptCancelled(qint64 number) { return QString::number(number) + QStringLiteral(" Bill Is Cancelled"); }

// Adds to what loadBill fills the receipt number and each line's bill number. Line i is paired
// with stored record i, stopping at the shorter list; a NULL D_SALE_BILL reads as 0, which a
// ReceiptLine takes as no bill.
Result<LoadedReceipt> loadReceipt(QSqlDatabase db, int yearCode, qint64 receiptNo)
{
    auto loaded = loadBill(db, yearCode, receiptLoad(), receiptNo);
    if (!loaded)
        return loaded.status();
    // Only the bill is moved out; loaded->rows stays in place because the steps below still read
    // it.
    LoadedReceipt out{std::move(loaded->bill), loaded->found()};
    out.receipt.receiptNo = receiptNo;
    // The bill each line paid, as its number.
    for (int i = 0; i < out.receipt.lines.size() && i < loaded->rows.lines.size(); ++i)
        out.receipt.lines[i].billNo = loaded->rows.lines[i].value(QStringLiteral("D_SALE_BILL")).toLongLong();
    // The header's date stands when the lines are gone.
    if (!out.receipt.date.isValid() && loaded->rows.totals)
        out.receipt.date = numtext::fromAnyText(loaded->rows.totals->value(QStringLiteral("BILL_DT")).toString());
    return out;
}

} // namespace hospital

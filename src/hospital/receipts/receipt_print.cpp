/*
 * Turns a receipt into rows for printing and names the report that reads them. The amount's words
 * come from receiptAmountWords and reach stageReceipt through its texts; stageReceipt wraps them
 * with receiptWordsLine, empties the table and inserts the rows, all in the caller's transaction.
 * receiptReport then points the report at that same table. No state is kept here between calls.
 */
#include "hospital/receipts/receipt_print.h"

#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"

namespace hospital {

namespace {

// A number as staged: plain decimals, only those the value has (1500, 1500.5, 0).
QString plain(double value) { return QString::number(value, 'g', 15); }

// A text staged as empty text, never as Null.
QString text(const QString& value) { return value.isNull() ? QStringLiteral("") : value; }

// Strips only the space character and only at the front: tabs and trailing blanks stay, and a text
// of nothing but blanks comes back empty.
QString withoutLeadingBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

} // namespace

QString receiptAmountWords(double amount, const words::NumberWords& wordOf)
{
    // Whole paise let integer division split the figure exactly: 200.05 is 20005, so 200 goes to
    // NTOWORD and 5 to wordOf.
    const qint64 paise = money::paise(amount);
    if (paise < 0)
        return QString();
    QString text = words::NTOWORD(paise / 100, wordOf).trimmed();
    if (paise % 100 != 0)
        text += QStringLiteral(" and ") + wordOf(int(paise % 100)).trimmed() + QStringLiteral(" Paise");
    return text;
}

QString receiptWordsLine(double total, const QString& amountWords)
{
    return QStringLiteral("Rs.") + numtext::hashesText(total) + QStringLiteral("/=( Rupees ")
           + amountWords.trimmed() + QStringLiteral(" only )");
}

Status stageReceipt(db::Tx& tx, const Receipt& r, const ReceiptStageTexts& texts)
{
    // Checked before the table is emptied, so a receipt without a date leaves the earlier rows in
    // place.
    if (!r.date.isValid())
        return Status::failure(QStringLiteral("The receipt date is not a date: the receipt was not printed."));
    const db::TableRef table = db::TableRef::print(QStringLiteral("temp_rece"));
    if (Status s = db::remove(tx, table, {}); !s)
        return s;

    const ReceiptTotals totals = receiptTotals(r);
    // The figure is the gross total but the words come from the caller, so texts.amountWords must
    // be made from the same gross or the line contradicts itself.
    const QString wordsLine = receiptWordsLine(totals.gross.rupees(), texts.amountWords);
    const QString signature = QStringLiteral("For ") + texts.firm.CompName.trimmed();
    const QString payer = withoutLeadingBlanks(texts.firm.InvSeries) + withoutLeadingBlanks(storedText(r.payerCode));
    const QString blank = QStringLiteral(" ");
    QString lastPayType;
    int rows = 0;
    for (const CountedReceiptLine& l : countedLines(r)) {
        // A line without a payment type is paid "as" the type of the line above it.
        if (l.payType != blank)
            lastPayType = l.payType;
        // ITEM keeps the blank while this text carries the type down: lines typed "ADVANCE" and "
        // " both end in "as ADVANCE". A blank first line has no type to carry, so nothing follows
        // "as ".
        const QString byLine = QStringLiteral("By ") + r.payMode + blank + r.chequeNo.trimmed()
                               + QStringLiteral(" as ") + lastPayType;
        // Values go in as text, numbers included. GROSS and PAYMENT are the receipt's totals
        // repeated on each row, so they must not be summed: lines of 500 and 1000 both carry a
        // GROSS of 1500.
        const db::Values row{
            {QStringLiteral("BILL_NO"), QString::number(r.receiptNo)},
            {QStringLiteral("BILL_DT"), numtext::dashText(r.date)},
            {QStringLiteral("TIME"), text(texts.time)},
            {QStringLiteral("TBL_NO"), QStringLiteral("1")},
            {QStringLiteral("WT_NAME"), storedText(r.name)},
            {QStringLiteral("SL"), QString::number(l.sl)},
            {QStringLiteral("ICODE"), text({})},
            {QStringLiteral("ITEM"), l.payType},
            {QStringLiteral("QTY"), QStringLiteral("0")},
            {QStringLiteral("RATE"), QStringLiteral("0")},
            {QStringLiteral("AMOUNT"), plain(l.amount.rupees())},
            {QStringLiteral("TAX"), QStringLiteral("0")},
            {QStringLiteral("DFNAME"), storedText(r.address1)},
            {QStringLiteral("DAD1"), storedText(r.address2)},
            {QStringLiteral("DCLASS"), storedText(r.tableName)},
            {QStringLiteral("BREMARK"), blank},
            {QStringLiteral("DAD3"), storedText(r.address3)},
            {QStringLiteral("D_SALE_BILL"), plain(double(l.billNo))},
            {QStringLiteral("ADNO"), payer},
            {QStringLiteral("COMP_N"), text(texts.firm.CompName)},
            {QStringLiteral("CADD2"), text(texts.firm.CompAdd2)},
            {QStringLiteral("CADD3"), text(texts.firm.CompAdd3)},
            {QStringLiteral("CADD4"), text(texts.firm.CompAdd4)},
            {QStringLiteral("PAY_MODE"), text(r.payMode)},
            {QStringLiteral("GROSS"), plain(totals.gross.rupees())},
            {QStringLiteral("PAYMENT"), plain(totals.payment.rupees())},
            {QStringLiteral("AMT_WORDS"), wordsLine},
            {QStringLiteral("FOR_COMP"), signature},
            {QStringLiteral("BY_LINE"), byLine}};
        if (Status s = db::insert(tx, table, row); !s)
            return s;
        ++rows;
    }
    // A receipt with no counted lines also succeeds, with a count of 0 and an empty table.
    return Status::success(rows);
}

StagedReport receiptReport(int reportType)
{
    // The table named here must stay the one stageReceipt fills, or the report reads other rows.
    return {reportType >= 1 ? QStringLiteral("RPTRECEIPT") : QStringLiteral("RPTRECEIPT6"),
            QStringLiteral("temp_rece"), ReceiptBottomMargin};
}

} // namespace hospital

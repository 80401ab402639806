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
    if (!r.date.isValid())
        return Status::failure(QStringLiteral("The receipt date is not a date: the receipt was not printed."));
    const db::TableRef table = db::TableRef::print(QStringLiteral("temp_rece"));
    if (Status s = db::remove(tx, table, {}); !s)
        return s;

    const ReceiptTotals totals = receiptTotals(r);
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
        const QString byLine = QStringLiteral("By ") + r.payMode + blank + r.chequeNo.trimmed()
                               + QStringLiteral(" as ") + lastPayType;
        const QVariantList row{QString::number(r.receiptNo), numtext::dashText(r.date), text(texts.time), QStringLiteral("1"),
                               storedText(r.name), QString::number(l.sl), text({}), l.payType,
                               QStringLiteral("0"), QStringLiteral("0"), plain(l.amount.rupees()), QStringLiteral("0"),
                               storedText(r.address1), storedText(r.address2), storedText(r.tableName), blank,
                               storedText(r.address3), plain(double(l.billNo)), payer, text(texts.firm.CompName),
                               text(texts.firm.CompAdd2), text(texts.firm.CompAdd3), text(texts.firm.CompAdd4),
                               text(r.payMode),
                               plain(totals.gross.rupees()), plain(totals.payment.rupees()), wordsLine, signature,
                               byLine};
        if (Status s = db::insertRow(tx, table, row); !s)
            return s;
        ++rows;
    }
    return Status::success(rows);
}

StagedReport receiptReport(int reportType)
{
    return {reportType >= 1 ? QStringLiteral("RPTRECEIPT") : QStringLiteral("RPTRECEIPT6"),
            QStringLiteral("temp_rece"), ReceiptBottomMargin};
}

} // namespace hospital

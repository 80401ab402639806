#include "accounts/vouchers/voucher_load.h"

#include "accounts/vouchers/voucher_store.h"
#include "common/document/billload.h"
#include "core/money.h"
#include "core/numtext.h"

#include <QDate>

namespace accounts {

namespace {

// An amount or a payment's reference of 0 is an empty cell, as it was typed: a re-save
// then writes the rows the first save wrote.
QString plainAmount(const QVariant& v)
{
    const double n = v.isNull() ? 0.0 : v.toDouble();
    return money::isZero(n) ? QString() : numtext::plainNumber(n);
}

// The single blank the store writes for an empty narration is an empty cell again.
QString narrationText(const QVariant& v)
{
    const QString t = billload::storedText(v);
    return t == QStringLiteral(" ") ? QString() : t;
}

// A clearing date shows as the grid's date cell does; a line without one (or with a text
// that names no date, as an account's group) shows nothing.
QString clearingText(const QVariant& v)
{
    const QString t = billload::storedText(v).trimmed();
    QDate d = QDate::fromString(t, Qt::ISODate);
    // Earlier versions stored the date as the cell showed it, or its digits alone.
    for (const char* shown : {"dd/MM/yyyy", "ddMMyyyy"})
        if (!d.isValid())
            d = QDate::fromString(t, QLatin1String(shown));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

billload::BillLoad<Voucher, VoucherLine> voucherLoad(const VoucherKind& kind)
{
    billload::BillLoad<Voucher, VoucherLine> how;
    how.tables.lines = kind.table;
    how.tables.lineOrder = {QStringLiteral("dsl")};
    how.header.dates = {{QStringLiteral("BILL_DT"), &Voucher::date}};
    how.lines = &Voucher::lines;
    how.line.texts = {{QStringLiteral("rem"), &VoucherLine::side},
                      {QStringLiteral("ac_NAME"), &VoucherLine::account},
                      {QStringLiteral("DEBIT"), &VoucherLine::debit, plainAmount},
                      {QStringLiteral("CREDIT"), &VoucherLine::credit, plainAmount},
                      {QStringLiteral("sh_nar"), &VoucherLine::narration, narrationText}};
    // A payment's reference is stored as a number; the others' as typed.
    if (kind.lines == VoucherKind::Lines::Payment)
        how.line.texts.insert(4, {QStringLiteral("M_VOUCHER"), &VoucherLine::reference, plainAmount});
    else
        how.line.texts.insert(4, {QStringLiteral("M_VOUCHER"), &VoucherLine::reference});
    if (kind.storesClearingDate)
        how.line.texts.append(billload::ColumnMap<VoucherLine>::Text{QStringLiteral("DCL_DT"), &VoucherLine::clearing, clearingText});
    return how;
}

} // namespace

Result<std::optional<LoadedVoucher>> loadVoucher(QSqlDatabase db, const VoucherKind& kind, int yearCode,
                                                 qint64 number)
{
    auto loaded = billload::loadBill(db, yearCode, voucherLoad(kind), number);
    if (!loaded)
        return loaded.status();
    if (!loaded->hasLines())
        return std::optional<LoadedVoucher>();
    LoadedVoucher out;
    out.voucher = std::move(loaded->bill);
    out.voucher.number = QString::number(number);
    out.cancelled = billload::storedText(loaded->rows.lines.first().value(QStringLiteral("BL_REM"))).trimmed()
                    == VoucherCancelMark;
    return std::optional<LoadedVoucher>(std::move(out));
}

QString cancelledVoucherMessage(const VoucherKind& kind, const QString& numberText)
{
    return numberText + QLatin1Char(' ') + kind.title + QStringLiteral(" Is Cancelled");
}

} // namespace accounts

/*
 * Reads a stored voucher back into a Voucher and words it for a deletion prompt. voucherLoad maps
 * table columns to fields for the shared bill loader, and loadVoucher then fills from the raw rows
 * what that mapping does not cover: the bill paid, the clearing date and the cancel mark.
 * storedVoucherNamed runs that load and hands the result to voucherNamed, which can also be given
 * a voucher already in memory.
 */
#include "accounts/vouchers/voucher_load.h"

#include "accounts/vouchers/voucher_store.h"
#include "common/document/billload.h"
#include "core/numtext.h"

#include <QDate>
#include <QSqlRecord>
#include <cmath>

namespace accounts {

namespace {

// The single blank the store writes for an empty narration is an empty cell again.
QString narrationText(const QVariant& v)
{
    // Only a text of exactly one blank is turned back; longer blank texts stay as stored.
    const QString t = billload::storedText(v);
    return t == QStringLiteral(" ") ? QString() : t;
}

// A stored clearing date; none for a line without one (or with a text that names no
// date, as an account's group).
QDate clearingDate(const QVariant& v)
{
    // ISO is tried first and the other two forms only while no valid date was found. If none fits,
    // the invalid QDate returned means no clearing date.
    const QString t = billload::storedText(v).trimmed();
    QDate d = QDate::fromString(t, Qt::ISODate);
    // Earlier versions stored the date as the cell showed it, or its digits alone.
    for (const char* shown : {"dd/MM/yyyy", "ddMMyyyy"})
        if (!d.isValid())
            d = QDate::fromString(t, QLatin1String(shown));
    return d;
}

// The mapping is built anew for each call because the table and the reference column depend on the
// kind.
billload::BillLoad<Voucher, VoucherLine> voucherLoad(const VoucherKind& kind)
{
    billload::BillLoad<Voucher, VoucherLine> how;
    how.tables.lines = kind.table;
    how.tables.lineOrder = {QStringLiteral("dsl")};
    how.header.dates = {{QStringLiteral("BILL_DT"), &Voucher::date}};
    how.lines = &Voucher::lines;
    how.line.texts = {{QStringLiteral("rem"), &VoucherLine::side},
                      {QStringLiteral("ac_NAME"), &VoucherLine::account},
                      {QStringLiteral("sh_nar"), &VoucherLine::narration, narrationText}};
    how.line.amounts = {{QStringLiteral("DEBIT"), &VoucherLine::debit}, {QStringLiteral("CREDIT"), &VoucherLine::credit}};
    // A payment's reference is stored as the number of the bill it pays; the others' as typed.
    if (kind.lines != VoucherKind::Lines::Payment)
        how.line.texts.append({QStringLiteral("M_VOUCHER"), &VoucherLine::reference});
    return how;
}

} // namespace

// A failed read gives a status; a number without lines gives an empty optional, which is a
// success.
Result<std::optional<LoadedVoucher>> loadVoucher(QSqlDatabase db, const VoucherKind& kind, int yearCode,
                                                 qint64 number)
{
    auto loaded = billload::loadBill(db, yearCode, voucherLoad(kind), number);
    if (!loaded)
        return loaded.status();
    if (!loaded->hasLines())
        return std::optional<LoadedVoucher>();
    LoadedVoucher out;
    // Only the bill is moved out; the raw rows stay in loaded and are still needed below.
    out.voucher = std::move(loaded->bill);
    out.voucher.number = number;
    for (qsizetype i = 0; i < out.voucher.lines.size(); ++i) {
        // Line i and raw row i must be the same record, so lines may not be dropped or reordered
        // before this loop ends.
        const QSqlRecord& row = loaded->rows.lines.at(i);
        VoucherLine& l = out.voucher.lines[i];
        if (kind.lines == VoucherKind::Lines::Payment) {
            const QVariant bill = row.value(QStringLiteral("M_VOUCHER"));
            // A missing bill number becomes 0. The value is read as a double, so it is rounded to
            // the nearest whole number rather than cut.
            l.bill = bill.isNull() ? 0 : qint64(std::llround(bill.toDouble()));
        }
        if (kind.storesClearingDate)
            l.clearing = clearingDate(row.value(QStringLiteral("DCL_DT")));
    }
    // The first line alone decides for the whole voucher; first() is allowed here because a
    // voucher without lines has already returned.
    out.cancelled = billload::storedText(loaded->rows.lines.first().value(QStringLiteral("BL_REM"))).trimmed()
                    == VoucherCancelMark;
    return std::optional<LoadedVoucher>(std::move(out));
}

QString cancelledVoucherMessage(const VoucherKind& kind, const QString& numberText)
{
    return numberText + QLatin1Char(' ') + kind.title + QStringLiteral(" Is Cancelled");
}

// A cancelled voucher is named without amount or lines.
deletewords::Named voucherNamed(const VoucherKind& kind, const Voucher& voucher, bool cancelled)
{
    constexpr int shownLines = 6;
    deletewords::Named named;
    named.document = QStringLiteral("%1 NO. %2").arg(kind.title).arg(voucher.number);
    if (cancelled) {
        named.document += QStringLiteral(", CANCELLED");
        return named;
    }
    named.hasAmount = true;
    int shown = 0;
    for (const VoucherLine& l : voucher.lines) {
        // Added before the skips below, so the amount is the sum of all debits, including lines
        // that are not listed.
        named.amount += l.debit;
        if (l.account.trimmed().isEmpty())
            continue;
        // Counting goes on past the limit to give the remainder: 8 named lines list 6 and add "AND
        // 2 LINES MORE".
        if (++shown > shownLines)
            continue;
        // A line with both amounts shows its debit, and one with neither shows as DR with a zero
        // amount.
        const bool debit = l.debit.isPositive() || !l.credit.isPositive();
        named.note += QStringLiteral("\n%1 %2 %3")
                          .arg(l.account.trimmed(), debit ? QStringLiteral("DR") : QStringLiteral("CR"),
                               numtext::moneyText(debit ? l.debit : l.credit));
    }
    if (shown > shownLines)
        named.note += QStringLiteral("\nAND %1 LINES MORE").arg(shown - shownLines);
    return named;
}

// If nothing is stored under the number, a blank voucher is named instead: the number with a zero
// amount and no lines.
Result<deletewords::Named> storedVoucherNamed(QSqlDatabase db, const VoucherKind& kind, int yearCode, qint64 number)
{
    const auto loaded = loadVoucher(db, kind, yearCode, number);
    if (!loaded)
        return loaded.status();
    Voucher voucher;
    if (loaded->has_value())
        voucher = (*loaded)->voucher;
    voucher.number = number;
    return voucherNamed(kind, voucher, loaded->has_value() && (*loaded)->cancelled);
}

} // namespace accounts

/*
 * Compares a document's stored rows with what a screen loaded, and checks dates, amounts and
 * lines, so that a store can refuse before it writes. A Kind's parts drive the reading: readRows
 * turns each stored row into a text, and digest hashes the sorted texts into the mark that
 * storedMark hands out and checkReplaced later compares. The year and date checks go through
 * yearPeriod. timedRows has to run before the save and keepTimeWhenUnchanged after it, because the
 * second compares the new rows with those the first read.
 */
#include "common/document/docguard.h"

#include "common/document/billload.h"
#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"

#include <QCryptographicHash>
#include <QSqlField>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <optional>

namespace docguard {

namespace {

// A stored value as one text that tells its kind and every digit apart.
QByteArray valueText(const QVariant& v)
{
    // A null gets a byte of its own, so a column that goes from null to an empty text still
    // changes the mark.
    if (v.isNull())
        return QByteArrayLiteral("\x01");
    // 17 significant digits tell any two doubles apart; with fewer, a small change of a figure
    // could leave the mark as it was.
    if (v.typeId() == QMetaType::Double)
        return QByteArray::number(v.toDouble(), 'g', 17);
    return v.toString().toUtf8();
}

// What one read gives checkReplaced: the texts to hash and whether a row is marked cancelled, so
// that both are judged on the same rows.
struct StoredRows
{
    QList<QByteArray> rows; // one digest text per row, table first
    bool cancelled = false;
};

// The stored rows of the document whose number column holds `number` (a whole number,
// or a text for the kinds numbered by text).
Result<StoredRows> readRows(QSqlDatabase db, const Kind& kind, const QVariant& number)
{
    StoredRows out;
    for (const Part& part : kind.parts) {
        // The part's own filter is kept and the number added to it, so rows of another series with
        // the same number in the same table stay out.
        db::Where mine = part.where;
        mine.append(db::eq(part.numberColumn, number));
        const auto rows = db::select(db, part.table, {{}, mine});
        if (!rows)
            return rows.status();
        for (const QSqlRecord& r : *rows) {
            QByteArray text = part.table.name().toUtf8();
            for (int i = 0; i < r.count(); ++i) {
                // The column's name goes in with its value, between marker bytes, so a value that
                // moves from one column to another changes the text.
                text += '\x02';
                text += r.fieldName(i).toUpper().toUtf8();
                text += '=';
                text += valueText(r.value(i));
            }
            out.rows.append(text);
            // A part without the cancel column is passed over. Blanks around the text and its case
            // do not matter, so " Cancelled" counts, and one such row marks the whole document.
            if (!kind.cancelColumn.isEmpty() && r.indexOf(kind.cancelColumn) >= 0
                && r.value(kind.cancelColumn).toString().trimmed().startsWith(QLatin1String("CANCEL"), Qt::CaseInsensitive))
                out.cancelled = true;
        }
    }
    return out;
}

QByteArray digest(QList<QByteArray> rows)
{
    // No rows give an empty mark, not the hash of no data, so "nothing stored" can be told from
    // any real digest.
    if (rows.isEmpty())
        return {};
    // The order the rows come back in is no part of the document.
    std::sort(rows.begin(), rows.end());
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QByteArray& r : rows) {
        hash.addData(r);
        // The closing byte makes the row boundaries count: without it the rows "ab", "c" and "a",
        // "bc" would hash alike.
        hash.addData(QByteArrayView("\x03", 1));
    }
    return hash.result().toHex();
}

// The whole name has to match, in any case: "Time" counts, "INTIME" does not.
bool isTimeColumn(const QString& name) { return name.compare(QLatin1String("TIME"), Qt::CaseInsensitive) == 0; }

// Goes by the table's declared layout, not by the database; a table without a layout counts as
// keeping no time.
bool keepsTime(const Part& part)
{
    const schema::Table* layout = part.table.layout();
    return layout && std::any_of(layout->columns.begin(), layout->columns.end(),
                                 [](const schema::Column& c) { return isTimeColumn(c.name); });
}

// A part without TIME gives an empty list without a query, so callers still get one entry for each
// part and can match them by position.
Result<QList<QSqlRecord>> partRows(QSqlDatabase db, const Part& part, qint64 number)
{
    if (!keepsTime(part))
        return QList<QSqlRecord>();
    db::Where mine = part.where;
    mine.append(db::eq(part.numberColumn, number));
    return db::select(db, part.table, {{}, mine});
}

// The rows as texts of every column but TIME, in sorted order: what an unchanged save
// writes back.
QList<QByteArray> withoutTime(const QList<QSqlRecord>& rows)
{
    QList<QByteArray> out;
    for (const QSqlRecord& r : rows) {
        QByteArray text;
        for (int i = 0; i < r.count(); ++i) {
            if (isTimeColumn(r.fieldName(i)))
                continue;
            text += '\x02';
            text += r.fieldName(i).toUpper().toUtf8();
            text += '=';
            text += valueText(r.value(i));
        }
        out.append(text);
    }
    // Sorting lets two reads be compared with a plain !=, whatever order they came in; duplicates
    // stay, so a line stored twice differs from the same line stored once.
    std::sort(out.begin(), out.end());
    return out;
}

// The one TIME the rows were stored with (none kept counts as one); nothing when they
// hold more than one.
std::optional<QVariant> oneTime(const QList<QSqlRecord>& rows)
{
    // Stays empty until a TIME is seen, so an empty list gives nothing. A row stored without a
    // time gives a null QVariant instead, which is a value that can be written back.
    std::optional<QVariant> time;
    for (const QSqlRecord& r : rows)
        for (int i = 0; i < r.count(); ++i) {
            if (!isTimeColumn(r.fieldName(i)))
                continue;
            const QVariant v = r.value(i);
            // Null against a value is a difference by itself, so it is tested apart and the values
            // are compared only when both are there.
            if (time && (time->isNull() != v.isNull() || (!v.isNull() && *time != v)))
                return std::nullopt;
            time = v;
        }
    return time;
}

} // namespace

Result<TimedRows> timedRows(QSqlDatabase db, const Kind& kind, qint64 number)
{
    TimedRows out;
    for (const Part& part : kind.parts) {
        const auto rows = partRows(db, part, number);
        if (!rows)
            return rows.status();
        // Appended in the order of kind.parts, since keepTimeWhenUnchanged pairs the two lists by
        // index.
        out.parts.append(*rows);
    }
    return out;
}

Status keepTimeWhenUnchanged(db::Tx& tx, const Kind& kind, qint64 number, const TimedRows& before)
{
    // A snapshot with another number of parts, such as a default TimedRows, cannot be paired with
    // this kind; the save stands with its new times.
    if (before.parts.size() != kind.parts.size())
        return Status::success();
    QList<QList<QSqlRecord>> now;
    for (qsizetype i = 0; i < kind.parts.size(); ++i) {
        const auto rows = partRows(tx.db(), kind.parts[i], number);
        if (!rows)
            return rows.status();
        // One changed part is enough to keep the new time in every part. That is why all parts are
        // compared in this loop before the next one updates any of them.
        if (withoutTime(*rows) != withoutTime(before.parts[i]))
            return Status::success();
        now.append(*rows);
    }
    for (qsizetype i = 0; i < kind.parts.size(); ++i) {
        const std::optional<QVariant> stored = oneTime(before.parts[i]);
        const std::optional<QVariant> written = oneTime(now[i]);
        // Nothing is restored when the old rows held several times or none were read, or when the
        // new rows already hold the old time. Stored 10:15 and written 16:40 goes on to the
        // update; written 10:15 is skipped. New rows with mixed times also go on, and get the one
        // old time.
        if (!stored || (written && written->isNull() == stored->isNull() && *written == *stored))
            continue;
        const Part& part = kind.parts[i];
        // The layout and its TIME column are there whenever this is reached: `stored` holds a
        // value only if partRows read rows with a TIME field, and it reads rows only for a part
        // whose layout lists one. This relies on `before` coming from timedRows with the same
        // kind.
        const schema::Table* layout = part.table.layout();
        const auto column = std::find_if(layout->columns.begin(), layout->columns.end(),
                                         [](const schema::Column& c) { return isTimeColumn(c.name); });
        db::Where mine = part.where;
        mine.append(db::eq(part.numberColumn, number));
        // One update sets every row of the part, which is why a part that held several times is
        // skipped above.
        if (Status s = db::update(tx, part.table, {{column->name, *stored}}, mine); !s)
            return s;
    }
    return Status::success();
}

// A cancelled document still gets a mark; it is checkReplaced that refuses it at the save.
Result<QByteArray> storedMark(QSqlDatabase db, const Kind& kind, qint64 number)
{
    const auto rows = readRows(db, kind, number);
    if (!rows)
        return rows.status();
    return digest(rows->rows);
}

Result<QByteArray> storedMark(QSqlDatabase db, const Kind& kind, const QString& number)
{
    const auto rows = readRows(db, kind, number);
    if (!rows)
        return rows.status();
    return digest(rows->rows);
}

QString goneRefusal(const QString& what, qint64 number) { return goneRefusal(what, QString::number(number)); }

QString goneRefusal(const QString& what, const QString& number)
{
    return QStringLiteral("%1 NO. %2 IS NO LONGER STORED (IT WAS DELETED SINCE IT WAS LOADED): NOTHING WAS SAVED")
        .arg(what)
        .arg(number);
}

QString changedRefusal(const QString& what, qint64 number) { return changedRefusal(what, QString::number(number)); }

QString changedRefusal(const QString& what, const QString& number)
{
    return QStringLiteral("%1 NO. %2 WAS CHANGED AT ANOTHER DESK OR SCREEN SINCE IT WAS LOADED: NOTHING WAS SAVED. "
                          "LOAD IT AGAIN AND MAKE THE CHANGE ON IT")
        .arg(what)
        .arg(number);
}

QString dateRefusal(const QString& what, const QDate& date, const QDate& start, const QDate& end)
{
    // The year's days are not used for an invalid date, so checkDate may come here with the days
    // of a year that is not known.
    if (!date.isValid())
        return QStringLiteral("THE %1 HAS NO VALID DATE: NOTHING WAS SAVED").arg(what);
    return QStringLiteral("THE %1 IS DATED %2, OUTSIDE THE WORKING YEAR %3 TO %4: NOTHING WAS SAVED")
        .arg(what, numtext::boxText(date), numtext::boxText(start), numtext::boxText(end));
}

namespace {
QString tooLargeForOneBill(const QString& where, const QString& total)
{
    return QStringLiteral("%1: THE BILL WOULD COME TO %2, TOO LARGE FOR ONE BILL").arg(where, total);
}
} // namespace

// In paise the figure is quoted to the paisa, whatever its size.
QString totalRefusal(const QString& where, money::Paise total)
{
    return total.fits() ? QString() : tooLargeForOneBill(where, numtext::moneyText(total));
}

QString totalRefusal(const QString& where, double total)
{
    return money::fits(total) ? QString() : tooLargeForOneBill(where, numtext::moneyText(total));
}

// The figure as its paise hold it: no double rounds what was given.
QString limitRefusal(const QString& what, money::Paise amount)
{
    return QStringLiteral("THE %1 HOLDS %2, BEYOND THE LARGEST AMOUNT A DOCUMENT HOLDS (%3): NOTHING WAS SAVED")
        .arg(what, numtext::moneyText(amount), numtext::moneyText(money::MaxAmount));
}

QString limitRefusal(const QString& what, double figure)
{
    // NaN and infinity have no figure to quote, so words take its place.
    const QString shown = std::isfinite(figure) ? numtext::moneyText(figure) : QStringLiteral("A FIGURE THAT IS NO NUMBER");
    return QStringLiteral("THE %1 HOLDS %2, BEYOND THE LARGEST AMOUNT A DOCUMENT HOLDS (%3): NOTHING WAS SAVED")
        .arg(what, shown, numtext::moneyText(money::MaxAmount));
}

Status checkReplaced(db::Tx& tx, const Kind& kind, billnumber::LoadedFrom loaded)
{
    if (!loaded.any())
        return Status::success();
    // Read through the transaction's own connection, so the rows judged are those the store's
    // following writes will meet.
    const auto rows = readRows(tx.db(), kind, loaded.number());
    if (!rows)
        return rows.status();
    if (rows->rows.isEmpty())
        return Status::refusal(goneRefusal(kind.what, loaded.number()));
    // Tested before the mark: a cancel written to the rows also changes their digest, and the
    // clerk would otherwise be told of a change at another desk.
    if (rows->cancelled)
        return Status::refusal(billload::cancelledRefusal(kind.what, loaded.number()));
    if (!loaded.mark().isEmpty() && digest(rows->rows) != loaded.mark())
        return Status::refusal(changedRefusal(kind.what, loaded.number()));
    return Status::success();
}

// Unlike the LoadedFrom form, this has no pass for a new document: a number with no stored rows is
// refused as gone, so call it only for a document that was loaded.
Status checkReplaced(db::Tx& tx, const Kind& kind, const QString& number, const QByteArray& mark)
{
    const auto rows = readRows(tx.db(), kind, number);
    if (!rows)
        return rows.status();
    if (rows->rows.isEmpty())
        return Status::refusal(goneRefusal(kind.what, number));
    if (rows->cancelled)
        return Status::refusal(QStringLiteral("%1 NO. %2 IS CANCELLED: IT CANNOT BE SAVED AGAIN").arg(kind.what, number));
    if (!mark.isEmpty() && digest(rows->rows) != mark)
        return Status::refusal(changedRefusal(kind.what, number));
    return Status::success();
}

Result<YearPeriod> yearPeriod(QSqlDatabase db, int yearCode)
{
    const auto row = db::selectFirst(db, db::TableRef::fixed(QStringLiteral("FFYR")),
                                     {{QStringLiteral("FDATE1"), QStringLiteral("FDATE2")},
                                      {db::eq(QStringLiteral("YCODE"), yearCode)}});
    if (!row) {
        // Only a database without the years' table (one made for a single store) has no
        // record of the year; every save reads the record, so the table's presence is
        // asked only when the read failed, never on the save's path.
        const auto has = db::tableExists(db, QStringLiteral("FFYR"));
        // If this second query fails too, or the table is there, the first read's error is the one
        // returned.
        if (has && !*has)
            return YearPeriod{};
        return row.status();
    }
    if (!row->has_value())
        return YearPeriod{};
    // The index follows the order of the selected columns, FDATE1 then FDATE2. A null gives an
    // invalid date, and with either one invalid known() is false and the year holds every date.
    const auto date = [&](int i) {
        const QVariant v = (*row)->value(i);
        return v.isNull() ? QDate() : numtext::fromAnyText(v.toString());
    };
    return YearPeriod{date(0), date(1)};
}

Status checkDate(db::Tx& tx, int yearCode, const QString& what, const QDate& date)
{
    const auto year = yearPeriod(tx.db(), yearCode);
    if (!year)
        return year.status();
    // Tested apart from the year, because holds() says yes to everything, even an invalid date,
    // while the year is not known.
    if (!date.isValid())
        return Status::refusal(dateRefusal(what, date, year->start, year->end), RefusedDocumentDate);
    if (!year->holds(date))
        return Status::refusal(dateRefusal(what, date, year->start, year->end), RefusedDocumentDate);
    return Status::success();
}

namespace {

// "2026-27": the year's first calendar year and the last two digits of its second.
QString yearName(const QDate& start, const QDate& end)
{
    // The second year is padded to two digits: a year from 1999 to 2000 reads "1999-00", not
    // "1999-0".
    return QStringLiteral("%1-%2").arg(start.year()).arg(end.year() % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

// Needs both days valid, as the names are worked out from them; the callers here test known()
// first. The year to post in is this one with a year added to both ends.
QString yearEndedRefusal(const YearPeriod& year)
{
    return QStringLiteral("%1 ENDED ON %2: ITS BILLS, RECEIPTS AND VOUCHERS CAN NO LONGER BE CHANGED, CANCELLED OR "
                          "DELETED. POST THE CHANGE IN %3")
        .arg(yearName(year.start, year.end), numtext::boxText(year.end),
             yearName(year.start.addYears(1), year.end.addYears(1)));
}

Status checkYearOpen(QSqlDatabase db, int yearCode)
{
    const auto year = yearPeriod(db, yearCode);
    if (!year)
        return year.status();
    // The last day itself is still open: a year ending 31/03/2027 passes on that day and is
    // refused from 01/04/2027.
    if (year->known() && QDate::currentDate() > year->end)
        return Status::refusal(yearEndedRefusal(*year), RefusedClosedYear);
    return Status::success();
}

Result<QDate> actDay(QSqlDatabase db, int yearCode, const QDate& notBefore)
{
    const auto year = yearPeriod(db, yearCode);
    if (!year)
        return year.status();
    QDate on = QDate::currentDate();
    if (year->known()) {
        if (on > year->end)
            return Status::refusal(yearEndedRefusal(*year), RefusedClosedYear);
        on = std::max(on, year->start);
    }
    // Comes after the move to the year's first day, so the later of the two wins. With today
    // 20/03/2027, a year from 01/04/2027 and notBefore 05/04/2027, the day goes to 01/04 and then
    // to 05/04.
    if (notBefore.isValid() && on < notBefore)
        on = notBefore;
    return on;
}

QString postsOn(const QDate& day)
{
    return day == QDate::currentDate() ? QStringLiteral("TODAY") : QStringLiteral("ON ") + numtext::boxText(day);
}

Result<QString> boxDateOutsideYear(QSqlDatabase db, int yearCode, const QDate& date)
{
    const auto year = yearPeriod(db, yearCode);
    if (!year)
        return year.status();
    if (!date.isValid() || year->holds(date))
        return QString();
    return QStringLiteral("DATE %1 IS OUTSIDE THE WORKING YEAR %2 TO %3")
        .arg(numtext::boxText(date), numtext::boxText(year->start), numtext::boxText(year->end));
}

Status checkQuantities(const QString& what, const QList<double>& quantities)
{
    for (double q : quantities)
        if (!money::fits(q))
            return Status::refusal(limitRefusal(what, q));
    return Status::success();
}

QString lineRefusal(const QString& where, double qty, money::Paise rate, money::Paise amount, LineAmount how,
                    const QString& qtyName)
{
    const QString line = where + QStringLiteral(": ");
    // Has to come first: NaN answers false to qty < 0 and would pass that test.
    if (std::isnan(qty) || !money::fits(qty))
        return line + cellreader::notAQuantity(qtyName, std::isnan(qty) ? QStringLiteral("NaN") : numtext::plainNumber(qty));
    if (qty < 0)
        return line + money::belowZeroRefusal(qtyName, numtext::plainNumber(qty));
    if (money::pastTwoDecimals(qty))
        return line + money::pastTwoDecimalsRefusal(qtyName, numtext::everyDigit(qty));
    if (rate.isNegative())
        return line + money::belowZeroRefusal(QStringLiteral("RATE"), numtext::moneyText(rate));
    if (amount.isNegative())
        return line + money::belowZeroRefusal(QStringLiteral("AMOUNT"), numtext::moneyText(amount));
    // Past the largest amount the limit checks refuse the line in their own words; only a
    // product no paise count can hold is refused here, and, where the amount is the
    // clerk's, one past what a line holds, as the quantity's box refuses it.
    const double worth = qty * rate.rupees();
    constexpr double PaiseHold = 9e15;
    // Stands before fromRupees, so that only a product within the bound is turned into paise. For
    // a typed amount the tighter limit applies only while rate and amount fit themselves;
    // otherwise the line is left to checkFigures and its wording.
    if (!(std::abs(worth) < PaiseHold) || (how == LineAmount::AsTyped && !money::fits(worth) && rate.fits() && amount.fits()))
        return line + QStringLiteral("%1 x %2 IS TOO LARGE FOR ONE BILL").arg(numtext::plainNumber(qty), numtext::moneyText(rate));
    if (how == LineAmount::AsTyped)
        return QString();
    // Compared as paise, not as doubles: 3 x 0.10 comes out as 0.30000000000000004 in a double,
    // yet equals an amount of 0.30 here.
    const money::Paise due = money::Paise::fromRupees(worth);
    if (due == amount)
        return QString();
    return line + QStringLiteral("THE AMOUNT %1 IS NOT %2 x %3 = %4")
                      .arg(numtext::moneyText(amount), numtext::plainNumber(qty), numtext::moneyText(rate),
                           numtext::moneyText(due));
}

// Only the size is judged, so a negative amount within the limit passes; signs are left to
// lineRefusal and checkNet. An empty list passes, and the first figure beyond the limit is the one
// named.
Status checkFigures(const QString& what, const QList<money::Paise>& amounts)
{
    for (money::Paise a : amounts)
        if (!a.fits())
            return Status::refusal(limitRefusal(what, a));
    return Status::success();
}

Status checkNet(money::Paise net)
{
    // Exactly zero passes: lines of 500.00 with a discount of 500.00 hold, while a discount of
    // 500.01 gives -0.01 and is refused.
    if (net.isNegative())
        return Status::refusal(NetBelowZero, RefusedNetBelowZero);
    return Status::success();
}

// The first refusal ends the checks, so a document that is gone or changed is reported before a
// wrong date or figure. checkNet, checkQuantities and lineRefusal are not run from here; a store
// that needs them calls them itself.
Status checkSave(db::Tx& tx, int yearCode, const Kind& kind, billnumber::LoadedFrom loaded, const QDate& date,
                 const QList<money::Paise>& amounts)
{
    if (Status s = checkReplaced(tx, kind, loaded); !s)
        return s;
    if (Status s = checkDate(tx, yearCode, kind.what, date); !s)
        return s;
    return checkFigures(kind.what, amounts);
}

} // namespace docguard

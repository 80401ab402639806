/*
 * Reads and writes the schedules in REMIN and works out the texts and times the schedule screens
 * show. A number travels from proposeNumber to the form and back into save, which settles it
 * inside the caller's transaction. lookUpMobile finds a patient by mobile and listed returns rows
 * ready for the grid. Database failures come back as a status for the caller to report; nothing
 * here shows a message.
 */
#include "schedule/schedule_store.h"

#include "common/document/billnumber.h"
#include "db/database.h"
#include "db/sql.h"

#include <QSqlRecord>
#include <QTime>

namespace schedule {

namespace {

db::TableRef remin() { return db::TableRef::fixed(QStringLiteral("REMIN")); }

// A null value, or a column the record does not have, reads as an empty string.
QString text(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QLatin1String(column));
    return v.isNull() ? QString() : v.toString();
}

} // namespace

// The proposal does not hold the number for the form; another save may take it first, which is why
// save() asks again for a proposed one.
Result<qint64> proposeNumber(QSqlDatabase db)
{
    db::Tx tx(db);
    if (!tx.ok())
        return tx.status();
    return billnumber::BILLGEON(tx, billnumber::fixedSeries(QStringLiteral("REMIN"), QStringLiteral("REMI_NO")));
}

// Always inserts and never updates, so a number that was not proposed gains a further row beside
// its earlier ones. Returns the number stored, which can differ from s.number when proposed is
// true.
Result<qint64> save(db::Tx& tx, const Schedule& s, bool proposed)
{
    qint64 number = s.number;
    if (proposed) {
        const auto free = billnumber::numberAtSave(
            tx, billnumber::fixedSeries(QStringLiteral("REMIN"), QStringLiteral("REMI_NO")), s.number, billnumber::LoadedFrom::newDocument());
        if (!free)
            return free.status();
        number = *free;
    }
    const Status written = db::insert(tx, remin(),
                                      {{QStringLiteral("REMI_NO"), number},
                                       {QStringLiteral("RDATE"), s.date},
                                       {QStringLiteral("DES"), s.purpose},
                                       {QStringLiteral("CP"), s.patient},
                                       {QStringLiteral("DTIME"), s.time},
                                       {QStringLiteral("ITIME"), s.informTime},
                                       {QStringLiteral("D_MOB"), s.mobile},
                                       {QStringLiteral("D_REP"), s.rep}});
    if (!written)
        return written;
    return number;
}

Result<Found> lookUpMobile(QSqlDatabase db, int yearCode, const QString& mobile)
{
    Found found;
    // Answered without a query, since a blank mobile would match rows stored with a blank one.
    if (mobile.trimmed().isEmpty())
        return found;
    // The latest schedule date comes first. The result has two levels: a failed read ends the
    // look-up with its status, while a read without a row goes on to the bills.
    const auto schedule = db::selectFirst(db, remin(),
                                          {{}, {db::eq(QStringLiteral("D_MOB"), mobile)}, {QStringLiteral("RDATE DESC")}});
    if (!schedule)
        return schedule.status();
    if (*schedule) {
        const QSqlRecord& r = **schedule;
        found.source = Found::EarlierSchedule;
        found.number = r.value(QStringLiteral("REMI_NO")).toLongLong();
        found.patient = text(r, "CP");
        found.rep = text(r, "D_REP");
        found.purpose = text(r, "DES");
        return found;
    }
    // Searches the bills of the given year only. Of two bills on the same day, numbered 41 and 57,
    // the higher number, 57, is taken.
    const auto bill = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("DSALE")),
                                      {{QStringLiteral("BILL_NO"), QStringLiteral("WT_NAME"), QStringLiteral("DR_NAME")},
                                       {db::eq(QStringLiteral("D_MOB"), mobile)},
                                       {QStringLiteral("BILL_DT DESC"), QStringLiteral("BILL_NO DESC")}});
    if (!bill)
        return bill.status();
    if (*bill) {
        const QSqlRecord& r = **bill;
        found.source = Found::OpdBill;
        found.number = r.value(QStringLiteral("BILL_NO")).toLongLong();
        found.patient = text(r, "WT_NAME");
        found.rep = text(r, "DR_NAME");
    }
    return found;
}

// Picks the wording by the purpose, trimmed but compared with its case: "BIRTH DAY " gets the
// birthday wish, "Birth Day" the general sentence. The two wishes leave the doctor's name out.
QString message(const QString& patient, const QString& rep, const QString& purpose, const QString& company)
{
    const QString hi = QStringLiteral("Hi ") + patient.trimmed() + QLatin1Char(' ');
    const QString kind = purpose.trimmed();
    if (kind == QLatin1String("BIRTH DAY"))
        return hi + QStringLiteral("Wish you very Happy BIRTH DAY from ") + company;
    if (kind == QLatin1String("MARRIAGE DAY"))
        return hi + QStringLiteral("Wish you very Happy MARRIAGE ANNIVERSARY from ") + company;
    return hi + QStringLiteral("Our representative ") + rep + QStringLiteral(" will contact you sonn for ") + purpose
           + QStringLiteral(" from ") + company;
}

bool isTime(const QString& text)
{
    // Upper case lets "9:30 pm" match the AM/PM formats. "21:30" passes as a 24-hour time; "25:00"
    // and an empty text match none of them.
    const QString t = text.trimmed().toUpper();
    static const char* const formats[] = {"H:mm", "H:mm:ss", "h:mm AP", "h:mm:ss AP", "h:mmAP", "h:mm:ssAP"};
    for (const char* f : formats)
        if (QTime::fromString(t, QLatin1String(f)).isValid())
            return true;
    return false;
}

// The AP part makes hh a 12-hour value: 14:05:09 becomes "02:05:09 PM". The form puts this text
// into the box that SAVE checks, so isTime has to accept this format.
QString timeText(const QTime& time) { return time.toString(QStringLiteral("hh:mm:ss AP")); }

Result<QList<QStringList>> listed(QSqlDatabase db, const QDate& from, const QDate& to)
{
    const auto rows = db::select(db, remin(),
                                 {{},
                                  {{QStringLiteral("RDATE"), QStringLiteral(">="), from},
                                   {QStringLiteral("RDATE"), QStringLiteral("<="), to}},
                                  {QStringLiteral("RDATE")}});
    if (!rows)
        return rows.status();
    QList<QStringList> out;
    for (const QSqlRecord& r : *rows) {
        // A date that does not parse as ISO is listed as it is stored, so the row still appears.
        const QDate date = QDate::fromString(text(r, "RDATE"), Qt::ISODate);
        // The order is that of the reminder grid's columns, which are read by position.
        out << QStringList{text(r, "REMI_NO"),
                           date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : text(r, "RDATE"),
                           text(r, "DTIME"),
                           text(r, "CP"),
                           text(r, "D_REP"),
                           text(r, "DES"),
                           text(r, "D_MOB")};
    }
    return out;
}

} // namespace schedule

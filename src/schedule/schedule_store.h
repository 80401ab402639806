#pragma once

#include "core/result.h"
#include "db/tx.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Schedules: appointments and follow-ups of patients, one REMIN row each. All the
// schedules of one patient share a number; a reschedule adds a row under it and never
// changes the earlier one.
namespace schedule {

struct Schedule
{
    qint64 number = 0;
    QDate date;
    QString purpose;
    QString patient;
    QString time;
    QString informTime;
    // A single blank when none was given.
    QString mobile = QStringLiteral(" ");
    QString rep = QStringLiteral(" ");
};

// The number a new patient's schedule is proposed: the highest REMI_NO plus 1 (1 for
// none).
Result<qint64> proposeNumber(QSqlDatabase db);

// Stores one schedule. `proposed`: the number is the screen's proposal for a new
// patient, so when another schedule has taken it meanwhile the next free number is
// used; otherwise (a number found by mobile or handed over) the row joins that
// number's schedules. Returns the number stored.
Result<qint64> save(db::Tx& tx, const Schedule& s, bool proposed);

// What the mobile look-up found: the patient's latest schedule, or else the latest of
// the year's OPD bills with that mobile.
struct Found
{
    enum Source { Nothing, EarlierSchedule, OpdBill };
    Source source = Nothing;
    qint64 number = 0;
    QString patient;
    QString rep;
    // From an earlier schedule only.
    QString purpose;
};
// The mobile is compared exactly as typed; an empty (or blank) mobile finds nothing.
Result<Found> lookUpMobile(QSqlDatabase db, int yearCode, const QString& mobile);

// The message of a schedule: a birthday or anniversary greeting when the purpose,
// without outer blanks, is exactly "BIRTH DAY" or "MARRIAGE DAY"; otherwise the notice
// that the representative will call, naming the doctor and the purpose as typed. Every
// text ends with the firm's name.
QString message(const QString& patient, const QString& rep, const QString& purpose, const QString& company);

// Whether a time box holds a time: "14:05", "2:05 PM", "02:05:09 pm" and the like.
bool isTime(const QString& text);

// The current time as the time boxes show it ("02:05:09 PM").
QString timeText(const QTime& time);

// The schedules dated from `from` to `to`, as the reminder list shows them: number,
// date ("dd-mm-yyyy"), time, patient, doctor, purpose, mobile.
Result<QList<QStringList>> listed(QSqlDatabase db, const QDate& from, const QDate& to);

} // namespace schedule

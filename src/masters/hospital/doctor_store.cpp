#include "masters/hospital/doctor_store.h"

#include "common/grid/cellread.h"
#include "core/numtext.h"
#include "db/sql.h"

#include <QLocale>
#include <QSqlRecord>
#include <optional>

namespace masters {

namespace {

db::TableRef doctors() { return db::TableRef::fixed(QStringLiteral("DNMK")); }

const QString VisitCharge = QStringLiteral("VISIT CHARGE");

// An empty cell counts as one blank, and a blank SN or name is no doctor.
bool blank(const QString& text) { return text.isEmpty() || text == QLatin1String(" "); }

// The visit charge is money, read as the charge column reads it: every digit and the
// paise kept, so a charge of 123456.78 is billed, stored and shown again as 123456.78;
// an empty text is 0. Refused: a text that is not wholly an amount ("12x", "1e3"), one
// below 0 and one past the paisa.
cellreader::Reading charge(const QString& text) { return cellreader::read(text, QStringLiteral("CHARGE")); }

// The time of day in the system's long time format, without a time zone name.
QString longTime(QTime at)
{
    const QLocale locale = QLocale::system();
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return locale.toString(at, format.trimmed());
}

} // namespace

Result<QList<Doctor>> loadDoctors(QSqlDatabase db)
{
    const auto rows = db::select(db, doctors(), {{"SN", "DR_NAME", "CPER"}, {}, {"DR_NAME"}});
    if (!rows)
        return rows.status();
    QList<Doctor> out;
    for (const QSqlRecord& r : *rows) {
        const QVariant cper = r.value(QStringLiteral("CPER"));
        out << Doctor{r.value(QStringLiteral("SN")).toString(), r.value(QStringLiteral("DR_NAME")).toString(),
                      cper.isNull() ? QString() : numtext::everyDigit(cper.toDouble())};
    }
    return out;
}

bool savesDoctor(const Doctor& d) { return !blank(d.sn) && !blank(d.name); }

int firstBadCharge(const QList<Doctor>& doctors)
{
    for (int i = 0; i < doctors.size(); ++i)
        if (savesDoctor(doctors[i]) && !charge(doctors[i].charge).ok())
            return i;
    return -1;
}

Status saveDoctors(db::Tx& tx, const QList<Doctor>& list, QTime at)
{
    if (const int bad = firstBadCharge(list); bad >= 0)
        return Status::refusal(QStringLiteral("THE CHARGE OF LINE %1: %2").arg(bad + 1).arg(charge(list[bad].charge).refusal));
    if (!tx.ok())
        return tx.status();
    if (Status s = db::remove(tx, doctors(), {}); !s)
        return s;
    const QString time = longTime(at);
    int written = 0;
    for (const Doctor& d : list) {
        if (!savesDoctor(d))
            continue;
        const Status s = db::insert(tx, doctors(),
                                    {{QStringLiteral("DR_NAME"), d.name},
                                     {QStringLiteral("SN"), d.sn},
                                     {QStringLiteral("DR_TEXT1"), QString()},
                                     {QStringLiteral("DR_TEXT2"), QString()},
                                     {QStringLiteral("DR_TEXT3"), QString()},
                                     {QStringLiteral("SAVE_TM"), time},
                                     {QStringLiteral("CPER"), *charge(d.charge).figure()},
                                     {QStringLiteral("DP_CODE"), 1},
                                     {QStringLiteral("DP_NAME"), VisitCharge}});
        if (!s)
            return s;
        ++written;
    }
    return Status::success(written);
}

} // namespace masters

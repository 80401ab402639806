/*
 * Rebuilds the bonus table from the employee master and the pay rows, and words the list of
 * employees it leaves out. writeBonus empties BONUS, then takes the employees one by one: it puts
 * code and name into the staging table, copies that into BONUS, and updates the copy with the
 * figures monthFigures gathers for the months bonusMonths names. bonusLeftOut writes nothing and
 * tests the same two master columns, so both selections must change together.
 */
#include "payroll/returns/bonus.h"

#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "payroll/percent.h"

#include <QStringList>

namespace payroll {

namespace {

db::TableRef bonusTable() { return db::TableRef::fixed(QStringLiteral("BONUS")); }

// The employee's twelve month figures and their total, in paise.
Result<db::Values> monthFigures(QSqlDatabase db, const QVariant& code, const BonusYear& y)
{
    db::Values v;
    // Summed as whole paise, so twelve additions of binary fractions cannot drift; it turns back
    // into rupees only once, at the end.
    qint64 total = 0;
    for (const BonusMonth& m : bonusMonths(y)) {
        // A month without a pay row still adds its column with 0, so no figure from the staging
        // row stays in it.
        const auto row = db::selectFirst(db, db::TableRef::fixed(QStringLiteral("pay")),
                                         {{}, {db::eq("syear", QString::number(m.year)), db::eq("emp_code", code),
                                               db::eq("smonth", QLatin1String(m.month))}});
        if (!row)
            return row.status();
        // Every month reads the basic as paid, never the net: a loan instalment or an
        // advance deducted in a month does not lower the bonus.
        const double figure = *row ? (*row)->value(QStringLiteral("current_basic")).toDouble() : 0.0;
        total += money::paise(figure);
        v << qMakePair(QLatin1String(m.column), QVariant(figure));
    }
    // The total has to stay the last entry: writeBonus takes it from there as the base of the
    // bonus.
    v << qMakePair(QStringLiteral("total_net"), QVariant(double(total) / 100.0));
    return v;
}

} // namespace

std::array<BonusMonth, 12> bonusMonths(const BonusYear& y)
{
    const qint64 next = y.year + 1;
    // Only March depends on the kind of year. For 2023 it is March 2024 when the year runs from
    // April, else March 2023; January and February are of 2024 either way.
    return {{{"March", "mar_net", y.aprilToMarch ? next : y.year},
             {"April", "ap_net", y.year},
             {"May", "my_net", y.year},
             {"June", "jun_net", y.year},
             {"July", "jul_net", y.year},
             {"August", "aug_net", y.year},
             {"September", "sep_net", y.year},
             {"October", "oct_net", y.year},
             {"November", "nov_net", y.year},
             {"December", "dec_net", y.year},
             {"January", "jan_net", next},
             {"February", "feb_net", next}}};
}

std::optional<double> bonusRate(const QString& rateText) { return numtext::number(rateText); }

Status writeBonus(db::Tx& tx, const BonusYear& y, std::optional<double> rate)
{
    if (!tx.ok())
        return tx.status();
    // Emptied first, so employees who no longer qualify do not linger from an earlier run. A
    // failure further down returns at once, with the rows written so far still in the unit of
    // work.
    if (const Status s = db::remove(tx, bonusTable(), {}); !s)
        return s;
    const auto people = db::select(tx.db(), db::TableRef::fixed(QStringLiteral("EMPMAST")),
                                   {{"emp_code", "emp_name"}, {{"pfr", ">", 0}, {"esr", ">", 0}}, {"emp_code"}});
    if (!people)
        return people.status();
    const db::TableRef staging = db::TableRef::fixed(QStringLiteral("TEMP_BONUS"));
    for (const QSqlRecord& p : *people) {
        // The staging row is overwritten before each copy, as the update further down finds the
        // new BONUS row by this employee's code.
        if (const Status s = db::update(tx, staging, {{"emp_code", p.value(0)}, {"emp_name", p.value(1)}}, {}); !s)
            return s;
        if (const Status s = db::copyRows(tx, staging, bonusTable()); !s)
            return s;
        Result<db::Values> v = monthFigures(tx.db(), p.value(0), y);
        if (!v)
            return v.status();
        if (rate) {
            // At 8.33 a total of 90000 is 9000000 paise times 83300, over 100000000, which makes
            // 7497. A bonus past the 32-bit range ends the whole run instead of being cut short.
            const std::optional<qint32> bonus = whole32(double(percentWhole(*rate, v->last().second.toDouble())));
            if (!bonus)
                return Status::failure(QStringLiteral("the bonus of employee %1 is too large").arg(p.value(0).toString()));
            *v << qMakePair(QStringLiteral("bonus_amt"), QVariant(*bonus));
        }
        if (const Status s = db::update(tx, bonusTable(), *v, {db::eq("emp_code", p.value(0))}); !s)
            return s;
    }
    return Status::success();
}

Result<QString> bonusLeftOut(QSqlDatabase db)
{
    const auto people = db::select(db, db::TableRef::fixed(QStringLiteral("EMPMAST")),
                                   {{"emp_code", "emp_name", "pfr", "esr"}, {}, {"emp_code"}});
    if (!people)
        return people.status();
    QStringList out;
    for (const QSqlRecord& p : *people) {
        // The statement's own selection: `pfr` and `esr` both above 0.
        const bool pf = p.value(2).toDouble() > 0, esi = p.value(3).toDouble() > 0;
        // A null in either column reads as 0 and so counts as not being a member.
        if (pf && esi)
            continue;
        const QString why = !pf && !esi ? QStringLiteral("not a PF or ESI member")
                            : !pf       ? QStringLiteral("not a PF member")
                                        : QStringLiteral("not an ESI member");
        out << QStringLiteral("%1 %2 (%3)").arg(numtext::plainNumber(p.value(0).toDouble()),
                                                p.value(1).toString().trimmed(), why);
    }
    if (out.isEmpty())
        return QString();
    return QStringLiteral("Left out, not a member of both PF and ESI: ") + out.join(QStringLiteral("; "));
}

} // namespace payroll

#include "payroll/returns/esi_return.h"

#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "payroll/months.h"
#include "payroll/percent.h"
#include "payroll/salary/contributions.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace payroll {

namespace {

db::TableRef esiTable() { return db::TableRef::fixed(QStringLiteral("esi")); }

struct Insured
{
    QVariant code;
    QString name;
    QString insurance;
};

Result<QList<Insured>> insured(QSqlDatabase db)
{
    auto rows = db::select(db, db::TableRef::fixed(QStringLiteral("EMPMAST")),
                           {{"emp_code", "emp_name", "ESI_NO"}, {{"esr", ">", 0}}, {"emp_code"}});
    if (!rows)
        return rows.status();
    QList<Insured> out;
    for (const QSqlRecord& r : *rows) {
        const QString number = r.value(2).toString();
        // A worker without an insurance number prints none (no "0" that reads as one).
        out << Insured{r.value(0), r.value(1).toString(), number.trimmed().isEmpty() ? QStringLiteral("") : number};
    }
    // The return lists the workers by the number their insurance number begins with: a
    // stored number may carry separators after its digits, so the leading number is
    // the right key here; no figure of the return is read this way.
    std::stable_sort(out.begin(), out.end(), [](const Insured& a, const Insured& b) {
        return numtext::val(a.insurance) < numtext::val(b.insurance);
    });
    return out;
}

// One month of one employee: his first pay row of that month, or zeros.
Status writeMonth(db::Tx& tx, const QVariant& code, int k, const EsiMonth& m, double& wages)
{
    const auto row = db::selectFirst(
        tx.db(), db::TableRef::fixed(QStringLiteral("pay")),
        {{}, {db::eq("syear", m.year), db::eq("emp_code", code), db::eq("smonth", m.month)}});
    if (!row)
        return row.status();
    EsiMonthShares s;
    if (*row) {
        s = esiMonthShares(**row);
        wages = money::round(wages + s.wages.rupees());
    }
    const QString n = QString::number(k);
    return db::update(tx, esiTable(),
                      {{"work_days" + n, s.days},
                       {"total" + n, s.wages.rupees()},
                       {"monthye" + n, s.employee.rupees()},
                       {"monthyr" + n, s.employer.rupees()}},
                      {db::eq("emp_code", code)});
}

Status writeTotals(db::Tx& tx)
{
    const auto sums = db::exec(
        tx, QStringLiteral("UPDATE esi SET work_total = work_days1+work_days2+work_days3+work_days4+work_days5+"
                                "work_days6, total_total = total1+total2+total3+total4+total5+total6, "
                                "employer_total = monthyr1+monthyr2+monthyr3+monthyr4+monthyr5+monthyr6, "
                                "employee_total = monthye1+monthye2+monthye3+monthye4+monthye5+monthye6"));
    if (!sums)
        return sums.status();
    const auto avg = db::exec(
        tx, QStringLiteral("UPDATE esi SET avg_work = ROUND(total_total * 1.0 / work_total, 2) WHERE work_total > 0"));
    return avg ? Status::success() : avg.status();
}

} // namespace

EsiMonthShares esiMonthShares(const QSqlRecord& row)
{
    auto d = [&row](const char* c) { return row.value(QLatin1String(c)).toDouble(); };
    EsiMonthShares s;
    // Days paid are the days worked and on leave, never more than the month has: a
    // month saved before the salary entry refused such rows may still hold more.
    s.days = d("work_day") + d("EL") + d("CL") + d("SPCL") + d("MED");
    if (const double month = d("days"); month > 0)
        s.days = std::min(s.days, month);
    s.wages = money::Paise::fromRupees(d("grand_total"));
    s.employee = money::Paise::fromRupees(d("esi_employee_share"));
    // The employer's share the month's save stored; a row saved without one takes the
    // same share of its wages.
    const QVariant stored = row.value(QStringLiteral("ESI_EMPLOYER_SHARE"));
    s.employer = stored.isNull() ? esiShare(d("esi_employer"), s.wages) : money::Paise::fromRupees(stored.toDouble());
    return s;
}

money::Paise EsiChallan::total() const { return employee + employer; }

Result<EsiChallan> esiChallan(QSqlDatabase db, const QString& year, const QString& month)
{
    const Result<QList<Insured>> people = insured(db);
    if (!people)
        return people.status();
    QSet<qint64> codes;
    for (const Insured& p : *people)
        codes.insert(qint64(std::llround(p.code.toDouble())));
    const auto rows = db::select(db, db::TableRef::fixed(QStringLiteral("pay")),
                                 {{}, {db::eq("syear", year), db::eq("smonth", month)}, {"emp_code"}});
    if (!rows)
        return rows.status();
    // Each insured employee's first row of the month, as the return takes it.
    EsiChallan c;
    for (const QSqlRecord& r : *rows) {
        const qint64 code = qint64(std::llround(r.value(QStringLiteral("emp_code")).toDouble()));
        if (!codes.remove(code))
            continue;
        const EsiMonthShares s = esiMonthShares(r);
        if (!s.wages.isPositive())
            continue;
        ++c.persons;
        c.wages += s.wages;
        c.employee += s.employee;
        c.employer += s.employer;
    }
    return c;
}

std::array<EsiMonth, 6> esiMonths(const EsiHalf& h)
{
    if (h.aprilToSeptember)
        return {{{"April", h.year}, {"May", h.year}, {"June", h.year}, {"July", h.year}, {"August", h.year},
                 {"September", h.year}}};
    const QString next = QString::number(yearNumber(h.year) + 1);
    return {{{"October", h.year}, {"November", h.year}, {"December", h.year}, {"January", next},
             {"February", next}, {"March", next}}};
}

Result<double> writeEsiReturn(db::Tx& tx, const EsiHalf& h)
{
    if (!tx.ok())
        return tx.status();
    if (const Status s = db::remove(tx, esiTable(), {}); !s)
        return s;
    const Result<QList<Insured>> people = insured(tx.db());
    if (!people)
        return people.status();
    const db::TableRef staging = db::TableRef::fixed(QStringLiteral("temp_esi"));
    int tin = 1;
    for (const Insured& p : *people) {
        const Status s = db::update(
            tx, staging, {{"emp_code", p.code}, {"emp_name", p.name}, {"insurance_number", p.insurance}, {"tin", tin++}},
            {});
        if (!s)
            return s;
        if (const Status c = db::copyRows(tx, staging, esiTable()); !c)
            return c;
    }
    double wages = 0;
    const auto months = esiMonths(h);
    for (const Insured& p : *people)
        for (int k = 0; k < 6; ++k)
            if (const Status s = writeMonth(tx, p.code, k + 1, months[size_t(k)], wages); !s)
                return s;
    if (const Status s = writeTotals(tx); !s)
        return s;
    return wages;
}

Result<QList<QSqlRecord>> esiRows(QSqlDatabase db) { return db::select(db, esiTable(), {{}, {}, {"emp_code"}}); }

RecordSet esiFrontSet()
{
    RecordSet s;
    for (const char* n : {"COMP_CODE", "FACT_NAME", "EMPLOYER_NAME", "EMPLOYER_DESIG", "RD_ADD", "PERF", "PERTO"})
        s.addField(QLatin1String(n), QMetaType(QMetaType::QString));
    for (const char* n : {"TCONTRI", "employee_share", "employer_share", "Amount1", "Amount2", "Amount3", "Amount4",
                          "Amount5", "Amount6"})
        s.addField(QLatin1String(n), QMetaType(QMetaType::Double));
    for (int k = 1; k <= 6; ++k)
        s.addField(QStringLiteral("date%1").arg(k), QMetaType(QMetaType::QString));
    s.addField(QStringLiteral("DTCONTRI"), QMetaType(QMetaType::Double));
    return s;
}

RecordSet esiFront(const QList<QSqlRecord>& esi, const PfCompany& company, const EsiFrontTexts& t)
{
    RecordSet s = esiFrontSet();
    if (esi.isEmpty())
        return s;
    // Each month's challan and the two shares come from the same month figures, to the
    // paisa, so the shares add up to the challans, and the total is the challans' sum:
    // no figure is rounded away from what the shares owe.
    std::array<qint64, 6> employeeMonth{}, employerMonth{};
    for (const QSqlRecord& r : esi) {
        for (int k = 0; k < 6; ++k) {
            const QVariant ye = r.value(QStringLiteral("monthye%1").arg(k + 1));
            const QVariant yr = r.value(QStringLiteral("monthyr%1").arg(k + 1));
            if (ye.isNull() || yr.isNull())
                continue;
            employeeMonth[size_t(k)] += money::paise(ye.toDouble());
            employerMonth[size_t(k)] += money::paise(yr.toDouble());
        }
    }
    qint64 employees = 0, employers = 0, challans = 0;
    std::array<qint64, 6> challan{};
    for (size_t k = 0; k < 6; ++k) {
        employees += employeeMonth[k];
        employers += employerMonth[k];
        challan[k] = employeeMonth[k] + employerMonth[k];
        challans += challan[k];
    }
    const QVariant total = double(challans) / 100.0;
    s.addRow({company.esi, company.name, t.employerName, t.designation, t.address, t.from, t.to, total,
              double(employees) / 100.0, double(employers) / 100.0});
    for (int k = 0; k < 6; ++k) {
        s.setValue(0, QStringLiteral("Amount%1").arg(k + 1), double(challan[size_t(k)]) / 100.0);
        s.setValue(0, QStringLiteral("date%1").arg(k + 1), t.dates[size_t(k)]);
    }
    s.setValue(0, QStringLiteral("DTCONTRI"), total);
    return s;
}

} // namespace payroll

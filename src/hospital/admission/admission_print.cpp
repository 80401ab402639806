#include "hospital/admission/admission_print.h"

#include "common/printout/namedreport.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/recordset.h"
#include "db/sql.h"

namespace hospital {

namespace {

using db::Blank;

QString withoutLeadingBlanks(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    return s.mid(i);
}

// The bed number (no charge) as its stored single shows it: 007 prints as 7.
QString stagedBed(const QString& typed)
{
    const auto n = numtext::number(typed);
    return n ? numtext::singleText(float(*n)) : typed;
}

db::TableRef agenStage() { return db::TableRef::print(QStringLiteral("temp_agen")); }
db::TableRef agenoStage() { return db::TableRef::print(QStringLiteral("temp_ageno")); }

} // namespace

Status stageAdmission(db::Tx& tx, const Admission& a, const QString& invSeries, const FirmTexts& firm)
{
    // Each print shows one admission: the rows of the last print go first.
    for (const db::TableRef& t : {agenStage(), agenoStage()})
        if (Status s = db::remove(tx, t, {}); !s)
            return s;
    const QString adno = invSeries.trimmed() + withoutLeadingBlanks(a.ADNO);
    const QDate date = a.ADATE.isValid() ? a.ADATE : QDate::currentDate();
    const QString ageSex = a.DBIRTH.trimmed() + QLatin1Char('/') + a.DSEX.trimmed();
    Status s = db::insertRow(
        tx, agenStage(),
        {adno,       numtext::dashText(date), stagedBed(a.ROLL), a.CLASS,    a.SECTION,     a.NAME,
         a.FNAME,    a.ADD1,                  a.ADD2,            a.DCAST_CATEG, ageSex,     a.MNAME,
         a.DTC,      a.DTCN,                  a.DIS_DATE,        a.TRUNCK,   a.TRUNCKDT,    a.CLASSP,
         a.HFD,      a.DFCATEG,               Blank,             Blank,      a.DAD_TY,      a.Dbrem,
         Blank,      QStringLiteral("0"),     a.DREASON,         a.DSEX,     a.DAL_ADNO,    a.DMBN,
         a.Dhouners, a.Dhounper,              a.Dpg,             a.Dpgper,   a.SUB_TAKEN,   a.D_TM,
         firm.CompName, firm.CompAdd2,        firm.CompAdd3,     firm.CompAdd4, a.DR_NAME,  a.DCP});
    if (!s)
        return s;
    return db::insertRow(tx, agenoStage(),
                         {adno, a.ADD3, a.ADD4, a.DTEL, a.DFAX, a.DEMAIL, a.DCP, a.DFOCU, a.DMOCU, a.DBRS, a.DREM,
                          a.DPTH});
}

QString admissionReportName(int reportType)
{
    return reportType >= 1 ? QStringLiteral("REPORTIPD") : QStringLiteral("REPORTIPD6");
}

Result<RecordSet> stagedAdmission(QSqlDatabase printDb)
{
    const db::TableRef agen = agenStage();
    const db::TableRef ageno = agenoStage();
    const auto key = agen.column(QStringLiteral("T_ADNO"));
    const auto otherKey = ageno.column(QStringLiteral("O_ADNO"));
    if (!key || !otherKey)
        return !key ? key.status() : otherKey.status();
    const auto rows = db::query(printDb, QStringLiteral("SELECT a.*, o.* FROM %1 a LEFT JOIN %2 o ON o.%4 = a.%3")
                                             .arg(agen.sqlName(), ageno.sqlName(), *key, *otherKey));
    if (!rows)
        return rows.status();
    return db::toRecordSet(*rows);
}

namespace {

Result<namedreport::Request> request(QSqlDatabase printDb, const RptSettings& settings)
{
    auto rows = stagedAdmission(printDb);
    if (!rows)
        return rows.status();
    return namedreport::Request{admissionReportName(settings.D_RPT_TY), std::move(rows).value(), {},
                                double(settings.DFTM), {}};
}

} // namespace

Result<report::PageModel> admissionPages(QSqlDatabase printDb, const RptSettings& settings)
{
    const auto r = request(printDb, settings);
    if (!r)
        return r.status();
    return namedreport::pages(*r, settings);
}

Status printAdmissionForm(QSqlDatabase printDb, const RptSettings& settings)
{
    const auto laidOut = admissionPages(printDb, settings);
    if (!laidOut)
        return laidOut.status();
    return namedreport::printPages(*laidOut, admissionReportName(settings.D_RPT_TY), settings);
}

} // namespace hospital

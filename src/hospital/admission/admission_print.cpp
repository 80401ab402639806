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
    Status s = db::insert(
        tx, agenStage(),
        {
            {QStringLiteral("T_ADNO"), adno},
            {QStringLiteral("T_ADATE"), numtext::dashText(date)},
            {QStringLiteral("T_BED"), stagedBed(a.ROLL)},
            {QStringLiteral("T_WARD"), a.CLASS},
            {QStringLiteral("T_MARITAL"), a.SECTION},
            {QStringLiteral("T_NAME"), a.NAME},
            {QStringLiteral("T_FNAME"), a.FNAME},
            {QStringLiteral("T_ADD1"), a.ADD1},
            {QStringLiteral("T_ADD2"), a.ADD2},
            {QStringLiteral("T_CASTE"), a.DCAST_CATEG},
            {QStringLiteral("T_AGE_SEX"), ageSex},
            {QStringLiteral("T_MNAME"), a.MNAME},
            {QStringLiteral("T_DISCH"), a.DTC},
            {QStringLiteral("T_DISCH_NO"), a.DTCN},
            {QStringLiteral("T_DISCH_DT"), a.DIS_DATE},
            {QStringLiteral("T_STRUCK"), a.TRUNCK},
            {QStringLiteral("T_STRUCK_DT"), a.TRUNCKDT},
            {QStringLiteral("T_WARD2"), a.CLASSP},
            {QStringLiteral("T_FREE"), a.HFD},
            {QStringLiteral("T_CHARGE_CAT"), a.DFCATEG},
            {QStringLiteral("T_BLANK1"), Blank},
            {QStringLiteral("T_BLANK2"), Blank},
            {QStringLiteral("T_ADM_TYPE"), a.DAD_TY},
            {QStringLiteral("T_BUS"), a.Dbrem},
            {QStringLiteral("T_BLANK3"), Blank},
            {QStringLiteral("T_ZERO"), QStringLiteral("0")},
            {QStringLiteral("T_REASON"), a.DREASON},
            {QStringLiteral("T_SEX"), a.DSEX},
            {QStringLiteral("T_OPD_NO"), a.DAL_ADNO},
            {QStringLiteral("T_MOBILE"), a.DMBN},
            {QStringLiteral("T_FINAL_DIAG"), a.Dhouners},
            {QStringLiteral("T_ADVANCE"), numtext::indianAmount(a.advance.rupees())},
            {QStringLiteral("T_SECOND_DIAG"), a.Dpg},
            {QStringLiteral("T_MARKS"), a.Dpgper},
            {QStringLiteral("T_OPERATION"), a.SUB_TAKEN},
            {QStringLiteral("T_TIME"), a.D_TM},
            {QStringLiteral("T_COMP"), firm.CompName},
            {QStringLiteral("T_COMP_ADD2"), firm.CompAdd2},
            {QStringLiteral("T_COMP_ADD3"), firm.CompAdd3},
            {QStringLiteral("T_COMP_ADD4"), firm.CompAdd4},
            {QStringLiteral("T_DR"), a.DR_NAME},
            {QStringLiteral("T_RELIGION"), a.DCP}});
    if (!s)
        return s;
    return db::insert(tx, agenoStage(),
                      {
                          {QStringLiteral("O_ADNO"), adno},
                          {QStringLiteral("O_ADD3"), a.ADD3},
                          {QStringLiteral("O_NATIONALITY"), a.ADD4},
                          {QStringLiteral("O_TEL"), a.DTEL},
                          {QStringLiteral("O_FAX"), a.DFAX},
                          {QStringLiteral("O_EMAIL"), a.DEMAIL},
                          {QStringLiteral("O_RELIGION"), a.DCP},
                          {QStringLiteral("O_OTHER"), a.DFOCU},
                          {QStringLiteral("O_DETAIL1"), a.DMOCU},
                          {QStringLiteral("O_DETAIL2"), a.DBRS},
                          {QStringLiteral("O_REMARKS"), a.DREM},
                          {QStringLiteral("O_PICTURE"), a.DPTH}});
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

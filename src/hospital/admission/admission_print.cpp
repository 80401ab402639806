/*
 * Prints one admission by way of two staging tables. stageAdmission replaces their contents with
 * the admission's values, already turned into the texts to be shown. stagedAdmission joins the two
 * rows again, request wraps them with the report's name, admissionPages lays them out and
 * printAdmissionForm prints the pages. The tables are the only link between the two halves, so
 * staging has to come before pages are asked for; otherwise the admission staged last is still
 * there and comes out again.
 */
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
    // Only the front is cut: " 15 " becomes "15 ", with the blank after the number kept.
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    return s.mid(i);
}

// The bed number (no charge) as its stored single shows it: 007 prints as 7.
QString stagedBed(const cellreader::Reading& bed)
{
    // An empty box prints empty, as does a text its reader refused.
    return bed.ok() && !bed.typed.trimmed().isEmpty() ? numtext::singleText(float(*bed.figure())) : bed.typed;
}

db::TableRef agenStage() { return db::TableRef::print(QStringLiteral("temp_agen")); }
db::TableRef agenoStage() { return db::TableRef::print(QStringLiteral("temp_ageno")); }

} // namespace

// Stops at the first statement that fails and hands its status back. By then tx may hold emptied
// tables or just the first of the two rows, so undoing that is left to the unit of work that owns
// tx.
Status stageAdmission(db::Tx& tx, const Admission& a, const QString& invSeries, const FirmTexts& firm)
{
    // Each print shows one admission: the rows of the last print go first.
    for (const db::TableRef& t : {agenStage(), agenoStage()})
        if (Status s = db::remove(tx, t, {}); !s)
            return s;
    // Both rows must carry this same text, since stagedAdmission joins them by it.
    const QString adno = invSeries.trimmed() + withoutLeadingBlanks(a.ipdNo);
    const QDate date = a.date.isValid() ? a.date : QDate::currentDate();
    // The slash stands even when a part is empty: "6 MONTHS" and "M" give "6 MONTHS/M", an age
    // without a sex gives "6 MONTHS/".
    const QString ageSex = a.age.trimmed() + QLatin1Char('/') + a.sex.trimmed();
    // T_BLANK1 to T_BLANK3 and T_ZERO get constants, as no member of the admission feeds them. The
    // sex is staged twice, joined to the age and alone. The firm's name and address lines are
    // copied into the row, so the report finds them beside the patient's values.
    Status s = db::insert(
        tx, agenStage(),
        {
            {QStringLiteral("T_ADNO"), adno},
            {QStringLiteral("T_ADATE"), numtext::dashText(date)},
            {QStringLiteral("T_BED"), stagedBed(a.bed)},
            {QStringLiteral("T_WARD"), a.ward},
            {QStringLiteral("T_MARITAL"), a.maritalStatus},
            {QStringLiteral("T_NAME"), a.name},
            {QStringLiteral("T_FNAME"), a.fatherName},
            {QStringLiteral("T_ADD1"), a.address1},
            {QStringLiteral("T_ADD2"), a.address2},
            {QStringLiteral("T_CASTE"), a.caste},
            {QStringLiteral("T_AGE_SEX"), ageSex},
            {QStringLiteral("T_MNAME"), a.motherName},
            {QStringLiteral("T_DISCH"), a.discharge},
            {QStringLiteral("T_DISCH_NO"), a.dischargeNo},
            {QStringLiteral("T_DISCH_DT"), a.dischargeDate},
            {QStringLiteral("T_STRUCK"), a.struck},
            {QStringLiteral("T_STRUCK_DT"), a.struckDate},
            {QStringLiteral("T_WARD2"), a.secondWard},
            {QStringLiteral("T_FREE"), a.freeOrHalf},
            {QStringLiteral("T_CHARGE_CAT"), a.chargeCategory},
            {QStringLiteral("T_BLANK1"), Blank},
            {QStringLiteral("T_BLANK2"), Blank},
            {QStringLiteral("T_ADM_TYPE"), a.admissionType},
            {QStringLiteral("T_BUS"), a.bus},
            {QStringLiteral("T_BLANK3"), Blank},
            {QStringLiteral("T_ZERO"), QStringLiteral("0")},
            {QStringLiteral("T_REASON"), a.reason},
            {QStringLiteral("T_SEX"), a.sex},
            {QStringLiteral("T_OPD_NO"), a.opdNo},
            {QStringLiteral("T_MOBILE"), a.mobile},
            {QStringLiteral("T_FINAL_DIAG"), a.finalDiagnosis},
            {QStringLiteral("T_ADVANCE"), numtext::indianAmount(a.advance.rupees())},
            {QStringLiteral("T_SECOND_DIAG"), a.secondDiagnosis},
            {QStringLiteral("T_MARKS"), a.marks},
            {QStringLiteral("T_OPERATION"), a.treatment},
            {QStringLiteral("T_TIME"), a.time},
            {QStringLiteral("T_COMP"), firm.CompName},
            {QStringLiteral("T_COMP_ADD2"), firm.CompAdd2},
            {QStringLiteral("T_COMP_ADD3"), firm.CompAdd3},
            {QStringLiteral("T_COMP_ADD4"), firm.CompAdd4},
            {QStringLiteral("T_DR"), a.doctor},
            {QStringLiteral("T_RELIGION"), a.religion}});
    if (!s)
        return s;
    // The column names are shifted against the members here: otherDetails1 goes to O_OTHER,
    // otherDetails2 to O_DETAIL1 and otherDetails3 to O_DETAIL2. Pairing them by their digits
    // would move the lines on the form. The religion is staged in this table as well as in
    // temp_agen.
    return db::insert(tx, agenoStage(),
                      {
                          {QStringLiteral("O_ADNO"), adno},
                          {QStringLiteral("O_ADD3"), a.address3},
                          {QStringLiteral("O_NATIONALITY"), a.nationality},
                          {QStringLiteral("O_TEL"), a.phone},
                          {QStringLiteral("O_FAX"), a.fax},
                          {QStringLiteral("O_EMAIL"), a.email},
                          {QStringLiteral("O_RELIGION"), a.religion},
                          {QStringLiteral("O_OTHER"), a.otherDetails1},
                          {QStringLiteral("O_DETAIL1"), a.otherDetails2},
                          {QStringLiteral("O_DETAIL2"), a.otherDetails3},
                          {QStringLiteral("O_REMARKS"), a.remarks},
                          {QStringLiteral("O_PICTURE"), a.picturePath}});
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
    // The LEFT JOIN keeps the temp_agen row when no temp_ageno row matches, with Null in the O_
    // columns. The places are filled in the order of the arg call, so %3 is the key of temp_agen
    // and %4 that of temp_ageno.
    const auto rows = db::query(printDb, QStringLiteral("SELECT a.*, o.* FROM %1 a LEFT JOIN %2 o ON o.%4 = a.%3")
                                             .arg(agen.sqlName(), ageno.sqlName(), *key, *otherKey));
    if (!rows)
        return rows.status();
    return db::toRecordSet(*rows);
}

namespace {

Result<namedreport::Request> request(QSqlDatabase printDb, const RptSettings& settings)
{
    // Not const, so that the record set can be moved into the request below instead of copied.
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
    // The pages are laid out in full first, so a failed query or layout returns before printing
    // starts. The report name below comes from the same setting that request used, which keeps the
    // name given to the print in step with the pages.
    const auto laidOut = admissionPages(printDb, settings);
    if (!laidOut)
        return laidOut.status();
    return namedreport::printPages(*laidOut, admissionReportName(settings.D_RPT_TY), settings);
}

} // namespace hospital

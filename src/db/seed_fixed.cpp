// The rows that come with a new database for the fixed tables beyond the shell's own:
// tax rates, the payroll's staging rows, rates and column switches, the report card's
// indicator row and grade bands, and the lab test masters.
#include "db/seed.h"

#include "db/database.h"
#include "db/sql.h"
#include "db/schema.h"

#include <QHash>

namespace seed {

namespace {

// A row given by column name; every column not named gets the blank its type starts
// with: one space for text (the system's empty text), no date, 0 for numbers.
bool insertNamed(db::Tx& tx, const char* table, const QHash<QString, QVariant>& named, QString* error)
{
    const schema::Table* t = schema::fixedTable(QLatin1String(table));
    if (!t) {
        if (error)
            *error = QStringLiteral("no table %1").arg(QLatin1String(table));
        return false;
    }
    db::Values values;
    for (const schema::Column& c : t->columns) {
        const auto it = named.constFind(c.name.toLower());
        if (it != named.constEnd())
            values.append({c.name, *it});
        else if (c.type == schema::Type::Text || c.type == schema::Type::Memo)
            values.append({c.name, QStringLiteral(" ")});
        else if (c.type == schema::Type::Date)
            values.append({c.name, QVariant()});
        else
            values.append({c.name, 0});
    }
    return putFixed(tx, table, values, error);
}

// Every new employee is copied from this row, so it holds the standing rates: a member
// of PF and ESI (pfr, esr above 0; otherwise no one would appear in the PF statement,
// the ESI return or the bonus), pension fund 8.33 %, administrative charges 0.5 %,
// extra administrative charges 0.01 %, ESI employer's rate 3.25 %.
bool payrollRows(db::Tx& tx, QString* error)
{
    const QHash<QString, QVariant> employee{{"pfr", 1},  {"esr", 1},   {"fpf", 8.33},
                                            {"adm", 0.5}, {"ir", 0.01}, {"esi_employer", 3.25}};
    if (!insertNamed(tx, "EMPMSAT", employee, error))
        return false;
    if (!insertNamed(tx, "temp_esi", {{"insurance_number", QStringLiteral("0")}}, error))
        return false;
    if (!insertNamed(tx, "TEMP_BONUS", {}, error))
        return false;
    // Employer's EPF share 3.67 % (12 % less the 8.33 % pension), insurance 0.5 %.
    if (!putFixed(tx, "company", {{QStringLiteral("epf"), 3.67}, {QStringLiteral("ins"), 0.5}}, error))
        return false;
    // Every salary grid column shown until the installation switches some off.
    db::Values switches;
    for (int k = 0; k < 38; ++k)
        switches.append({QStringLiteral("SW%1").arg(k), QStringLiteral("T")});
    return putFixed(tx, "soft", switches, error);
}

// The co-scholastic indicator names and descriptive texts the second part of the
// report card starts with (lines 1-15 and 16-30).
bool indicatorRow(db::Tx& tx, QString* error)
{
    static const char* const names[30] = {
        "Work Experince",          "Art Education",          "Physical and Health Education",
        "Thinking Skills",         "Social Skills",          "Emottional Skills",
        "Teachers",                "School Mates",           "School Programmes",
        "School Programmes",       "Value Systems",          "Literary  & Creative Skills",
        "Scientfic  & ICT Skills", "Sports Indigenous/ Spor", "Yoga",
        "Work Experince",          "Art Education",          "Physical and Health Education",
        "Physical and Health Education", "Physical and Health Education", "Emottional Skills",
        "Teachers",                "School Mates",           "School Programmes",
        "School Programmes",       "Value Systems",          "Literary  & Creative Skills",
        "Scientfic  & ICT Skills", "Sports Indigenous/ Spor", "Yoga",
    };
    static const char* const texts[3] = {
        "Displays ",
        "Plans works and healpfull",
        "Is creative and original and displays keen observation skills",
    };
    QHash<QString, QVariant> row;
    for (int n = 1; n <= 30; ++n)
        row.insert(QStringLiteral("w%1").arg(n), QLatin1String(names[n - 1]));
    for (int i = 1; i <= 15; ++i)
        for (int part = 1; part <= 2; ++part)
            row.insert(QStringLiteral("w%1_d%2").arg(i).arg(part), QLatin1String(texts[i % 3]));
    return insertNamed(tx, "RESULTM", row, error);
}

// The subjects that the seeded grade bands grade, in the report card's order.
const char* const cardSubjects[] = {"ENGLISH", "HINDI", "MATHEMATICS", "SCIENCE", "SOCIAL SCIENCE"};

const char* const GeneralBand = "*";

// One 100-mark scale (A1 to E) of grade bands for a subject and an exam.
bool putScale(db::Tx& tx, const char* subject, const char* exam, QString* error)
{
    static const struct
    {
        int from, to;
        const char* grade;
    } bands[] = {{91, 100, "A1"}, {81, 90, "A2"}, {71, 80, "B1"}, {61, 70, "B2"},
                 {51, 60, "C1"},  {41, 50, "C2"}, {33, 40, "D"},  {0, 32, "E"}};
    for (const auto& b : bands)
        if (!putFixed(tx, "FRMU",
                      {{QStringLiteral("SUBJECT"), QLatin1String(subject)},
                       {QStringLiteral("EXAM"), QLatin1String(exam)},
                       {QStringLiteral("DCN1"), b.from},
                       {QStringLiteral("DCN2"), b.to},
                       {QStringLiteral("dgrade"), QLatin1String(b.grade)}},
                      error))
            return false;
    return true;
}

// Grade bands on a 100-mark scale for the common subjects of both terms, and the same
// scale as the general one (subject and exam "*"), which grades every subject and exam a
// school types that has no bands of its own.
bool gradeBands(db::Tx& tx, QString* error)
{
    const auto put = [&](const char* subject, const char* exam) { return putScale(tx, subject, exam, error); };
    for (const char* subject : cardSubjects)
        for (const char* exam : {"HALF YEARLY", "ANNUAL"})
            if (!put(subject, exam))
                return false;
    return put(GeneralBand, GeneralBand);
}

// A handful of common tests so that a new lab can bill at once; each test's group is
// a TMGP row and a non-zero TS_CODE names its TNMK profile.
bool labMasters(db::Tx& tx, QString* error)
{
    for (const char* g : {"HAEMATOLOGY", "BIOCHEMISTRY", "SEROLOGY", "CLINICAL PATHOLOGY"})
        if (!putFixed(tx, "TMGP", {{QStringLiteral("TEST_GROUP"), QLatin1String(g)}}, error))
            return false;
    static const struct
    {
        const char* name;
        int code;
    } profiles[] = {{"LIVER FUNCTION TEST", 1}, {"KIDNEY FUNCTION TEST", 2}, {"LIPID PROFILE", 3}};
    for (const auto& p : profiles)
        if (!putFixed(tx, "TNMK",
                      {{QStringLiteral("TEST_NAME"), QLatin1String(p.name)}, {QStringLiteral("T_CODE"), p.code}},
                      error))
            return false;
    static const struct
    {
        const char *name, *barcode;
        double general, cgs, lab;
        const char *shortDes, *profile, *group;
        int groupCode;
        const char* place;
    } tests[] = {
        {"HAEMOGLOBIN", "1001", 100, 80, 70, "HB", "0", "HAEMATOLOGY", 1, "INSIDE"},
        {"COMPLETE BLOOD COUNT", "1002", 350, 300, 250, "CBC", "0", "HAEMATOLOGY", 1, "INSIDE"},
        {"ESR", "1003", 80, 70, 60, "ESR", "0", "HAEMATOLOGY", 1, "INSIDE"},
        {"BLOOD SUGAR FASTING", "2001", 60, 50, 40, "FBS", "0", "BIOCHEMISTRY", 2, "INSIDE"},
        {"BLOOD SUGAR PP", "2002", 60, 50, 40, "PPBS", "0", "BIOCHEMISTRY", 2, "INSIDE"},
        {"SGPT", "2003", 150, 130, 110, "SGPT", "1", "BIOCHEMISTRY", 2, "INSIDE"},
        {"SERUM BILIRUBIN", "2004", 150, 130, 110, "BILIRUBIN", "1", "BIOCHEMISTRY", 2, "INSIDE"},
        {"BLOOD UREA", "2005", 150, 130, 110, "UREA", "2", "BIOCHEMISTRY", 2, "INSIDE"},
        {"SERUM CREATININE", "2006", 150, 130, 110, "CREATININE", "2", "BIOCHEMISTRY", 2, "INSIDE"},
        {"TOTAL CHOLESTEROL", "2007", 150, 130, 110, "CHOLESTEROL", "3", "BIOCHEMISTRY", 2, "INSIDE"},
        {"WIDAL TEST", "3001", 150, 130, 110, "WIDAL", "0", "SEROLOGY", 3, "INSIDE"},
        {"URINE ROUTINE", "4001", 100, 80, 70, "URINE R/E", "0", "CLINICAL PATHOLOGY", 4, "INSIDE"},
        {"THYROID PROFILE", "2008", 600, 550, 500, "T3 T4 TSH", "0", "BIOCHEMISTRY", 2, "OUTSIDE"},
    };
    int serial = 0;
    for (const auto& t : tests) {
        const db::Values row{{QStringLiteral("TEST_NAME"), QLatin1String(t.name)},
                             {QStringLiteral("TEST_CODE"), QLatin1String(t.barcode)},
                             {QStringLiteral("price"), t.general},
                             {QStringLiteral("price_CGS"), t.cgs},
                             {QStringLiteral("PRICE_LAB"), t.lab},
                             {QStringLiteral("DSHORT_DES"), QLatin1String(t.shortDes)},
                             {QStringLiteral("TS_CODE"), QLatin1String(t.profile)},
                             {QStringLiteral("GS_CODE"), QString::number(t.groupCode)},
                             {QStringLiteral("TS_TYPE"), QStringLiteral("TEST")},
                             {QStringLiteral("T_CODE"), ++serial},
                             {QStringLiteral("dline"), 1},
                             {QStringLiteral("TEST_HEADING"), QLatin1String(t.group)},
                             {QStringLiteral("TEST_GROUP"), QLatin1String(t.group)},
                             {QStringLiteral("TEST_GROUP_CODE"), QString::number(t.groupCode)},
                             {QStringLiteral("TEST_PLACE"), QLatin1String(t.place)}};
        if (!putFixed(tx, "BNMK", row, error))
            return false;
    }
    return true;
}

} // namespace

bool generalGradeBands(db::Tx& tx, QString* error)
{
    return putScale(tx, GeneralBand, GeneralBand, error);
}

namespace {

bool putSubject(db::Tx& tx, int number, const QString& subject, QString* error)
{
    return putFixed(tx, "SUBM",
                    {{QStringLiteral("SU_NO"), number},
                     {QStringLiteral("SU_NAME"), subject},
                     {QStringLiteral("SU_TYPE"), QStringLiteral(" ")},
                     {QStringLiteral("SU_EF"), QStringLiteral(" ")},
                     {QStringLiteral("SU_AMT"), 0}},
                    error);
}

} // namespace

bool reportCardSubjects(db::Tx& tx, QString* error)
{
    int number = 1;
    for (const char* subject : cardSubjects)
        if (!putSubject(tx, number++, QLatin1String(subject), error))
            return false;
    return putSubject(tx, number, QStringLiteral("TOTAL"), error);
}

bool reportCardTotalRow(db::Tx& tx, QString* error)
{
    // The total row is the subject spelt exactly so; the column compares without case.
    const auto held =
        db::scalar(tx.db(), QStringLiteral("SELECT COUNT(*) FROM SUBM WHERE SU_NAME = 'TOTAL' COLLATE BINARY"));
    const auto last = db::scalar(tx.db(), QStringLiteral("SELECT COALESCE(MAX(SU_NO), 0) FROM SUBM"));
    for (const Status& read : {held.status(), last.status()})
        if (!read.ok()) {
            if (error)
                *error = read.error();
            return false;
        }
    return held->toInt() > 0 || putSubject(tx, last->toInt() + 1, QStringLiteral("TOTAL"), error);
}

bool fixedTableRows(db::Tx& tx, QString* error)
{
    // GST slab rates in percent.
    if (!putFixed(tx, "tax_mast",
                  {{QStringLiteral("dtx1_per"), 5},
                   {QStringLiteral("dtx2_per"), 12},
                   {QStringLiteral("dtx3_per"), 18},
                   {QStringLiteral("DTx4_PER"), 28}},
                  error))
        return false;
    return payrollRows(tx, error) && indicatorRow(tx, error) && gradeBands(tx, error) && reportCardSubjects(tx, error) &&
           labMasters(tx, error);
}

} // namespace seed

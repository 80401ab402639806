#pragma once

#include "core/result.h"
#include "db/sql.h"
#include "db/tx.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

struct AppState;

// The financial years: the FFYR record of each year and the tables named by its code.
// Every function works on the database or the unit of work it is handed, shows
// nothing, and says what went wrong in its result. Writers take the caller's unit of
// work and leave nothing of their own behind when they fail, but never commit it.
// Table names come only from a year code and the base names of the schema; every value
// is bound.
namespace years {

// The table of the financial years.
const db::TableRef& ffyr();

// The financial year that contains `day`: 1 April to 31 March.
struct Period
{
    QDate start, end;
};
Period financialYearOf(const QDate& day);

// The highest YCODE of FFYR; 0 when FFYR has no row.
Result<int> highestCode(QSqlDatabase db);
// The year the program opens in: the one whose days hold `today`, else the highest
// (a day past every year, or before them); 0 when FFYR has no row.
Result<int> workingCode(QSqlDatabase db, const QDate& today);

// ---- The record of a year --------------------------------------------------------

// One FFYR row as stored. A Null column is held as nothing (a date that is Null or not
// a date as an invalid date), so that each reader decides what Null means to it.
struct YearRecord
{
    using Text = std::optional<QString>;
    int YCODE = 0;
    std::optional<int> YEAR1, YEAR2;
    Text YEARS;
    QDate FDATE1, FDATE2;
    Text REMARKS;
    Text CADD2, CADD3, CADD4, CADD5, CADD6, CADD7, CADD8, CADD9, CADD10;
    Text COMP_N, COMP_LOGO, D_INV_SER;

    // The first of YEAR1, YEAR2, FDATE1, FDATE2 and COMP_N that the record lacks (a date
    // that is not a date counts as lacking); empty when it has them all.
    QString lacking() const;
};

// The record of `code`; nothing when there is no such row.
Result<std::optional<YearRecord>> readYear(QSqlDatabase db, int code);

// Makes the record the working year's: YearCode, Year1, Year2, YearStart, YearEnd,
// YearLabel, CompName, CompAdd2 to CompAdd10, LogoFile (and the prints' copy of it,
// Rpt.CP_LOGO_FL_NAME), InvSeries all take the record's values at once, BillClause1
// follows the company name and TaxIdLabel follows GstMode. A Null column gives an empty
// value (0 for a year, no date for a date), never the value in force before: the
// working year's values all come from one record.
void applyYear(AppState& a, const YearRecord& y);

// ---- Selecting a year ------------------------------------------------------------

struct YearEntry
{
    int code = 0;
    QString label; // REMARKS
};
// The years that have a label, in ascending code.
Result<QList<YearEntry>> listYears(QSqlDatabase db);

// Whether a record that lacks its years, dates or company name may become the working
// year. A year chosen by the user must be complete; start-up opens the newest year
// whatever its record lacks, and a year already in force is read again as it stands.
enum class Incomplete { Refused, Taken };

// Reads the record of `code` and applies it to the program-wide values (applyYear).
// Fails, and changes nothing, when the row is missing or cannot be read, or when it is
// incomplete and `incomplete` refuses that.
Status selectYear(QSqlDatabase db, int code, Incomplete incomplete = Incomplete::Refused);

// ---- Creating a year -------------------------------------------------------------

struct NewYear
{
    QString startText; // first day as typed, DD/MM/YYYY
    QString endText;   // last day as typed
    QString compName;  // the company name the new year's record starts with
    // The company's address lines (CADD2 to CADD10, in order) the record starts with; a
    // line missing or empty is stored as a single space.
    QStringList address;
};

// Makes year sourceCode + 1 inside tx and returns its code: every year table of the
// schema under the new code (kept tables with the rows of the source year's table, the
// others empty) and the new FFYR row; on a failure none of it is left in tx. A table of
// the new code that exists already with the schema's columns is left as it is; one with
// other columns is a conflict and nothing is made. Refused when the dates are not
// dates, the end is before the start, a year above sourceCode exists already (another
// workstation made it), or a year starting on the same day exists (the same year made
// again by a second OK), and unless the signed-in user of userName may create a year
// (rights). Program-wide values are not touched.
Result<int> createNextYear(db::Tx& tx, int sourceCode, const NewYear& year, const QString& userName);

// The first year of a new database: code 1, the financial year that contains `today`,
// its tables and its FFYR row.
Status createFirstYear(db::Tx& tx, const QDate& today, const QString& compName);

// ---- Company details -------------------------------------------------------------

// The company texts of one year's record, as the company details screen edits them.
struct CompanyDetails
{
    QString COMP_N, REMARKS;
    QString CADD2, CADD3, CADD4, CADD5, CADD6, CADD7, CADD8, CADD9, CADD10;
    QString COMP_LOGO, D_INV_SER;
};

// The record of `code` as the screen shows it: a Null name, label or address line
// reads as an empty text, a Null logo or invoice series as a single space. Nothing
// when there is no such row.
Result<std::optional<CompanyDetails>> loadCompany(QSqlDatabase db, int code);

// The refusals of a record without the company's name or the year's label, which every
// print of the year would show blank; the screen's Enter and SAVE say the same.
inline const QString CompanyNameBlank = QStringLiteral("COMPANY NAME IS BLANK");
inline const QString YearLabelBlank = QStringLiteral("FINANCIAL YEAR IS BLANK");
enum CompanyRefusal { RefusedNameBlank = 9101, RefusedYearLabelBlank };
// A name or year label is blank when it holds nothing but blanks: the store and the
// screen's boxes judge it alike.
inline bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

// Writes the texts into the record of `code` in one statement; the status counts the
// records written (0 when the year has no record). An empty name or year label is
// refused first (CompanyNameBlank, YearLabelBlank, with their reasons), a text of blanks
// alike (isBlank), and nothing is written. The program-wide values are the
// caller's to refresh once the work is committed (selectYear).
Status saveCompany(db::Tx& tx, int code, const CompanyDetails& details);

// ---- Clearing a year's data ------------------------------------------------------

struct ClearGroups
{
    bool account = false;      // "ACCOUNT"
    bool product = false;      // "PRODUCT"
    bool transactions = false; // "ALL TRANSACTION", which also resets BILLG
};

// The base names the ticked groups empty, in the order they are emptied.
QStringList clearedTables(const ClearGroups& groups);

// Empties the ticked groups' tables of year `code` inside tx; with "ALL TRANSACTION"
// every BILL_NO of BILLG becomes 0 as well. The status counts the rows removed and the
// BILLG rows reset. Refused, before anything is read, unless the signed-in user of
// userName may clear data (rights), and with noSuchYear when FFYR has no year of that
// code. A table that does not exist is an error ("<table>: <reason>") and nothing is
// cleared.
Status clearYear(db::Tx& tx, int code, const ClearGroups& groups, const QString& userName);
// The refusal of a year code that names no year.
QString noSuchYear(int code);

} // namespace years

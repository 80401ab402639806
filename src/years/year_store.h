#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The financial years: the FFYR record of each year and the tables named by its code.
// Every function works on the database it is handed, shows nothing, and says what went
// wrong in its result (an empty error when it succeeded). Table names come only from a
// year code and the base names of the schema; every value is bound.
namespace years {

// The financial year that contains `day`: 1 April to 31 March.
struct Period
{
    QDate start, end;
};
Period financialYearOf(const QDate& day);

// The highest YCODE of FFYR; 0 when FFYR has no row; nothing when it cannot be read.
std::optional<int> highestCode(QSqlDatabase db);

// ---- Creating a year -------------------------------------------------------------

struct NewYear
{
    QString startText; // first day as typed, DD/MM/YYYY
    QString endText;   // last day as typed
    QString compName;  // the company name the new year's record starts with
};

struct CreateResult
{
    int code = 0; // the new year's code when it was made
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Makes year sourceCode + 1 in one transaction: every year table of the schema under
// the new code (kept tables with the rows of the source year's table, the others
// empty) and the new FFYR row; either all of it lands or none. A table of the new code
// that exists already with the schema's columns is left as it is; one with other
// columns is a conflict and nothing is made. Refused when the dates are not dates, the
// end is before the start, or a year above sourceCode exists already (a second OK, or
// another workstation). Program-wide values are not touched.
CreateResult createNextYear(QSqlDatabase db, int sourceCode, const NewYear& year);

// The first year of a new database: code 1, the financial year that contains `today`,
// its tables and its FFYR row.
bool createFirstYear(QSqlDatabase db, const QDate& today, const QString& compName, QString* error = nullptr);

// ---- Selecting a year ------------------------------------------------------------

struct YearEntry
{
    int code = 0;
    QString label; // REMARKS
};
// The years that have a label, in ascending code.
QList<YearEntry> listYears(QSqlDatabase db, QString* error = nullptr);

// Makes the year of `code` the working year: YearCode, Year1, Year2, YearStart,
// YearEnd, YearLabel, CompName, CompAdd2 to CompAdd10, LogoFile, InvSeries and
// BillClause1 all take that year's values at once (an empty company text gives an
// empty value). Returns the error and changes nothing when the row is missing, cannot
// be read, or lacks its years, dates or company name.
QString selectYear(QSqlDatabase db, int code);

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
// when there is no such row (error stays empty) or it cannot be read (error set).
std::optional<CompanyDetails> loadCompany(QSqlDatabase db, int code, QString* error = nullptr);

struct SaveResult
{
    int rows = 0; // records written
    QString error;
};

// Writes the texts into the record of `code` in one statement, then reads the record
// back into the program-wide values (a Null column leaves its value as it was;
// TaxIdLabel follows GstMode; BillClause1 follows the company name). Nothing is read
// back when no row was written or the write failed.
SaveResult saveCompany(QSqlDatabase db, int code, const CompanyDetails& details);

// ---- Clearing a year's data ------------------------------------------------------

struct ClearGroups
{
    bool account = false;      // "ACCOUNT"
    bool product = false;      // "PRODUCT"
    bool transactions = false; // "ALL TRANSACTION", which also resets BILLG
};

// The base names the ticked groups empty, in the order they are emptied.
QStringList clearedTables(const ClearGroups& groups);

struct ClearResult
{
    int rows = 0; // rows removed, and BILLG rows reset
    QString error;
};

// Empties the ticked groups' tables of year `code` in one transaction; with "ALL
// TRANSACTION" every BILL_NO of BILLG becomes 0 as well. A table that does not exist
// is an error and nothing is cleared.
ClearResult clearYear(QSqlDatabase db, int code, const ClearGroups& groups);

} // namespace years

// The layouts of the print staging tables of PRINT.db.
#include "db/schema_types.h"
#include "db/schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace schema {

namespace {
using namespace types;

// The OPD bill and the prescription slip: one row per printed bill line, the bill's
// header and footer repeated on every row. Rows are written by column name; every value
// is kept as the text the screen showed (an amount keeps its digit grouping, the date
// is "dd-mm-yyyy"), so every column is text. The table holds the last print only.
Table tempSales()
{
    return Table{QStringLiteral("TEMP_SALES"), Year::Fixed,
                 {{"T_BILL_NO", T},  {"T_BILL_DT", T},   {"T_TIME", T},      {"T_TABLE", T},
                  {"T_NAME", T},     {"T_LINE", T},      {"T_CODE", T},      {"T_CHARGE", T},
                  {"T_QTY", T},      {"T_RATE", T},      {"T_AMOUNT", T},    {"T_TAX", T},
                  {"T_ADD1", T},     {"T_ADD2", T},      {"T_DR", T},        {"T_BLANK", T},
                  {"T_ADD3", T},     {"T_MOBILE", T},    {"T_COMP", T},      {"T_COMP_ADD2", T},
                  {"T_COMP_ADD3", T}, {"T_COMP_ADD4", T}, {"T_PAY_MODE", T}, {"T_NET", T},
                  {"T_PAYMENT", T},  {"T_WORDS", T},     {"T_FOR", T},       {"T_AGE_SEX", T},
                  {"T_WEIGHT", T},   {"T_BP", T},
                  // The footer's figures above the net, and the dues after the payment.
                  {"T_TOTAL", T},    {"T_DISC", T},      {"T_EXTRA", T},     {"T_ROUND", T},
                  {"T_DUES", T}}};
}

// The IPD bill: one row per bill line, then one per receipt of the stay, the header
// and the footer repeated on every row. Every value is staged as the text the print
// shows, so every column is text. The table holds the last print only.
Table tempNfee()
{
    QList<Column> c;
    for (const char* name :
         {"T_BILL_NO",   "T_BILL_DT",   "T_ADNO",      "T_BED",       "T_WARD",    "T_BLOCK",   "T_NAME",
          "T_FNAME",     "T_ADD1",      "T_ADD2",      "T_PARTICULARS", "T_LINE_DT", "T_LINE_TM", "T_FEEMOD",
          "T_RATE",      "T_QTY",       "T_AMOUNT",    "T_CATEG",     "T_BLANK1",  "T_BLANK2",  "T_BLANK3",
          "T_MARK",      "T_ADM_DT",    "T_ADM_TY",    "T_ADM_TM",    "T_COMP",    "T_COMP_ADD2", "T_COMP_ADD3",
          "T_COMP_ADD4", "T_ROW",       "T_PAY_MODE",  "T_NET",       "T_PAYMENT", "T_WORDS",   "T_FOR",
          "T_AGE_SEX",   "T_DR",        "T_MOBILE",    "T_DCH_DT",    "T_DCH_TM",  "T_DP_CODE", "T_DP_NAME",
          "T_TOTAL",     "T_DISCP",     "T_DISC",      "T_DUES",      "T_FINE",    "T_ROUND"})
        c.append({name, T});
    return Table{QStringLiteral("temp_nfee"), Year::Fixed, c};
}

// The receipt: one row per receipt line, the receipt's header and footer repeated on
// every row. Its first 19 columns are the receipt line's (RECEIVE), then the firm, the
// payment account, the total, the payment, the amount in words, the signature line and
// the line's "By ..." text. Every value is staged as the text the print shows.
Table tempRece()
{
    return Table{QStringLiteral("temp_rece"), Year::Fixed,
                 {{"BILL_NO", T},  {"BILL_DT", T},   {"TIME", T},      {"TBL_NO", T},    {"WT_NAME", T},
                  {"SL", T},       {"ICODE", T},     {"ITEM", T},      {"QTY", T},       {"RATE", T},
                  {"AMOUNT", T},   {"TAX", T},       {"DFNAME", T},    {"DAD1", T},      {"DCLASS", T},
                  {"BREMARK", T},  {"DAD3", T},      {"D_SALE_BILL", T}, {"ADNO", T},    {"COMP_N", T},
                  {"CADD2", T},    {"CADD3", T},     {"CADD4", T},     {"PAY_MODE", T},  {"GROSS", T},
                  {"PAYMENT", T},  {"AMT_WORDS", T}, {"FOR_COMP", T},  {"BY_LINE", T}}};
}

// The discharge summary: a title row and a text row per section that holds text, then
// the medicines heading and one row per medicine, in the order they print. The first
// 23 columns are the saved summary's (PERH_DT, with the row number and the row's text
// in 8 and 9), then the row kind (1 title or heading, 0 text), the firm, the path of
// the admission's QR picture, and a medicine row's medicine, dose and days, each printed
// in its own column (its row text then empty). Every value is staged as text.
Table tempHDt()
{
    return Table{QStringLiteral("TEMPH_DT"), Year::Fixed,
                 {{"REF_NO", T},    {"REC_DT", T},    {"P_NAME", T},    {"FNAME", T},     {"ADD1", T},
                  {"ADD2", T},      {"D_MOB", T},     {"t_code", T},    {"test_v", T},    {"WARD", T},
                  {"SECTION", T},   {"BED_NO", T},    {"age", T},       {"USER_NAME", T}, {"DBLANK", T},
                  {"USER_TYPE", T}, {"TIME_A", T},    {"dch_DT", T},    {"dch_time", T},  {"bill_no", T},
                  {"amount", T},    {"due", T},       {"D_DR", T},      {"ROW_KIND", T},  {"COMP_N", T},
                  {"CADD2", T},     {"CADD3", T},     {"CADD4", T},     {"QR_PIC", T},    {"MED_NAME", T},
                  {"MED_DOSE", T},  {"MED_DAYS", T}}};
}

// The admission form: the admission as the registration screen shows it, with the
// firm's heading lines. Every value is staged as the screen's text. Emptied before
// each print, as is temp_ageno, so the report reads the one admission printed.
Table tempAgen()
{
    return Table{QStringLiteral("temp_agen"), Year::Fixed,
                 {{"T_ADNO", T},      {"T_ADATE", T},     {"T_BED", T},        {"T_WARD", T},
                  {"T_MARITAL", T},   {"T_NAME", T},      {"T_FNAME", T},      {"T_ADD1", T},
                  {"T_ADD2", T},      {"T_CASTE", T},     {"T_AGE_SEX", T},    {"T_MNAME", T},
                  {"T_DISCH", T},     {"T_DISCH_NO", T},  {"T_DISCH_DT", T},   {"T_STRUCK", T},
                  {"T_STRUCK_DT", T}, {"T_WARD2", T},     {"T_FREE", T},       {"T_CHARGE_CAT", T},
                  {"T_BLANK1", T},    {"T_BLANK2", T},    {"T_ADM_TYPE", T},   {"T_BUS", T},
                  {"T_BLANK3", T},    {"T_ZERO", T},      {"T_REASON", T},     {"T_SEX", T},
                  {"T_OPD_NO", T},    {"T_MOBILE", T},    {"T_FINAL_DIAG", T}, {"T_ADVANCE", T},
                  {"T_SECOND_DIAG", T}, {"T_MARKS", T},   {"T_OPERATION", T},  {"T_TIME", T},
                  {"T_COMP", T},      {"T_COMP_ADD2", T}, {"T_COMP_ADD3", T},  {"T_COMP_ADD4", T},
                  {"T_DR", T},        {"T_RELIGION", T}}};
}

// The admission's second record as printed. The columns carry their own prefix so the
// report reads both rows joined, by the staged IPD number, as one record.
Table tempAgeno()
{
    return Table{QStringLiteral("temp_ageno"), Year::Fixed,
                 {{"O_ADNO", T},  {"O_ADD3", T},   {"O_NATIONALITY", T}, {"O_TEL", T},
                  {"O_FAX", T},   {"O_EMAIL", T},  {"O_RELIGION", T},    {"O_OTHER", T},
                  {"O_DETAIL1", T}, {"O_DETAIL2", T}, {"O_REMARKS", T},  {"O_PICTURE", T}}};
}
} // namespace

const QList<Table>& printTables()
{
    static const QList<Table> tables{tempSales(), tempNfee(), tempRece(), tempHDt(), tempAgen(), tempAgeno()};
    return tables;
}

const Table* printTable(const QString& name)
{
    for (const Table& t : printTables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

bool createPrint(QSqlDatabase& db, QString* error)
{
    for (const Table& t : printTables()) {
        if (!create(db, t, t.name, error))
            return false;
        // A PRINT.db made by an older build keeps its tables (they are made only when
        // missing), so a column added since is added here; the staging tables hold
        // the last print only, so nothing needs filling.
        QSqlQuery info(db);
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(t.name)))) {
            if (error)
                *error = info.lastError().text();
            return false;
        }
        QStringList have;
        while (info.next())
            have << info.value(1).toString();
        for (const Column& c : t.columns) {
            if (have.contains(c.name, Qt::CaseInsensitive))
                continue;
            QSqlQuery add(db);
            if (!add.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(t.name), columnSql(c)))) {
                if (error)
                    *error = add.lastError().text();
                return false;
            }
        }
    }
    return true;
}

} // namespace schema

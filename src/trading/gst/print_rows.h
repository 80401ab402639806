#pragma once

#include "core/result.h"

#include "trading/bill/trading_bill.h"

#include <QList>
#include <QString>
#include <vector>

// The invoice body of a trading bill as print rows (PrintLines), built from the
// working lines: a row per line, the further pieces of a long item name, the line's
// serial numbers, and at each page break the carried total, "Continued", blank rows and
// the brought-forward total. The invoice layouts bind their detail fields by name.
namespace trading {

struct PrintRow
{
    int SL = 0; // 0 on every row but an item row
    QString ICODE, ITEM, QTY, BFD_RATE, AFD_RATE, AMOUNT, IST_UNIT, UNIT_2ND, SDISP, DIS_AMT, TAXP, TAX_AMT,
        STOCK_IST, STOCK_2ND, CNVF, CNVF_TY, PR_EX_TX, PR_EX_TX_AMT, QTY_DETAILS, CGST_RATE, CGST_AMOUNT, SGST_RATE,
        SGST_AMOUNT, IGST_RATE, IGST_AMOUNT, HSN_CODE, P_SL_NO;

    bool operator==(const PrintRow&) const = default;
};

// The settings the body follows: a page break comes before a line once the page holds
// more than dbDl rows ("BODY LINES"); blank rows fill the broken page while it holds at
// most dtcu rows ("PAGE LENGTH"); an item name or serial text is cut into pieces of
// dlipid characters ("ITEM MAX LN IN BILL"; 0 or less prints it whole).
struct PrintSettings
{
    double dbDl = 0;
    int dtcu = 0;
    int dlipid = 0;
};

// Where the bills lay their print rows out differently.
struct PrintStyle
{
    // A blank row comes before the item row of a name cut into pieces.
    bool blankBeforeLongName = false;
    // The ruled rows of a page break rule the item code column too.
    bool dashedCode = true;
    // A line without an item name prints too (bills whose lines are the priced rows).
    bool unnamedLinesPrint = false;
};

struct PrintLines
{
    QList<PrintRow> rows;
    int PrintLineCount = 0; // the rows of the last page
};

// Every line with an item name is printed, in grid order; a line without one is passed
// over (the lines after it still print) unless the style prints unnamed lines. No value is cut to a field's width.
// A figure of a line the program wrote that reads none refuses the print, in words.
Result<PrintLines> PRINTDATA(const std::vector<WorkLine>& lines, const PrintSettings& settings,
                             const PrintStyle& style = {});

} // namespace trading

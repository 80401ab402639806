#pragma once

#include "accounts/books/trial_balance.h"
#include "core/result.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

// The final accounts: the closing stock over the item master, the two-sided profit and
// loss account classed by PL_DATA, and the balance sheet list of one group. Reads only,
// apart from the group stamp the profit and loss account runs first.
namespace accounts {

// CL_STK_CALL: the value of the stock on hand at the period's end. For every item of the
// year's SCHEEM with an OP_BAL, from the year's PUR, SALES, PRR and SRR lines of its name
// (ITEM, letter case ignored) dated before the start date and within the period (both
// days included; later lines are left out):
//   opening quantity = OP_BAL + purchases and sales returns before - sales and purchase
//   returns before; closing quantity = that + purchases and sales returns within - sales
//   and purchase returns within;
//   opening price = purchase amount before / (OP_BAL + purchases before);
//   closing price = the opening price when nothing was bought within the period for an
//   amount, else every purchase amount up to the end / (OP_BAL + every purchase up to
//   the end).
// A price whose amount is not above 0, or whose divisor is 0, is 0. An item adds its
// closing quantity times its closing price, rounded half up to the paisa, when both are
// above 0. The total is exact to the paisa, whatever the items' order.
Result<double> closingStockValue(QSqlDatabase db, int yearCode, const LedgerPeriod& period);

// One line of the profit and loss statement: the debit cell and the credit cell as the
// grid shows them (label, its run of blanks, a second run and the amount; or the dash
// line; or empty).
struct PlLine
{
    QString debit;
    QString credit;
    // Each side as a workbook takes it: the label alone and its amount in rupees (none
    // for a dash line or an empty side), so a spreadsheet can add the figures.
    struct Figure
    {
        QString name;
        std::optional<double> amount;
        bool operator==(const Figure&) const = default;
    };
    Figure debitFigure{}, creditFigure{};
    bool operator==(const PlLine&) const = default;
};

inline constexpr int PlLineCount = 13;

struct ProfitAndLoss
{
    // The six classes of PL_DATA (index 0 is class 1): for a debit class (1, 3, 5) its
    // group's debits less credits, for a credit class (2, 4, 6) its credits less debits,
    // over the LEDGER rows up to the period's end date; they may be negative.
    std::array<double, 6> classes{};
    double closingStock = 0;
    double openingStock = 0; // always 0
    // The sides take the expenses and incomes where they stand: an expense or income
    // class with a balance of the other side (below 0) is shown, and added, on the
    // other side of its pair (3 and 4, 5 and 6); purchase and sales keep their sign.
    double tradingDebit = 0;  // opening stock + classes 1 and 3
    double tradingCredit = 0; // closing stock + classes 2 and 4
    double grossProfit = 0;   // one of the two is 0
    double grossLoss = 0;
    double plDebit = 0;  // class 5 + the gross loss
    double plCredit = 0; // class 6 + the gross profit
    double netProfit = 0; // one of the two is 0
    double netLoss = 0;
    std::array<PlLine, PlLineCount> lines; // lines 1 to 13
};

// The statement of the period's end date: the closing stock, then the class sums of the
// groups PL_DATA names (rows by D_GP_SL; of two rows of one class the later decides; a
// class outside 1 to 6 changes nothing), the gross and the net result, worked out to
// the paisa, and the thirteen lines. Reads only: stamp first.
Result<ProfitAndLoss> profitAndLoss(QSqlDatabase db, int yearCode, const LedgerPeriod& period);
// The form's one-shot: stamps the ledger's groups, commits, then builds the statement.
Result<ProfitAndLoss> stampAndProfitAndLoss(QSqlDatabase db, int yearCode, const LedgerPeriod& period);

// An amount as the final accounts show it: Indian grouping with two decimals; a
// negative amount with its minus sign before that; an amount the grouping has no form
// for (ten crore and more) as its plain number.
QString finalAmountText(double amount);

// The balance sheet list of one group: the group's accounts (AC_GROUP, letter case
// ignored) in NAME order with their balances at the period's end date, each account
// listed, a zero balance too (on the debit side); the DEBIT and CREDIT totals.
Result<TrialBalance> balanceSheet(QSqlDatabase db, int yearCode, const QString& group, const LedgerPeriod& period);

} // namespace accounts

#pragma once

#include "core/paise.h"
#include "core/result.h"
#include "trading/bill/trading_bill.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <optional>

// What the trading bill screens read of the year's masters and bill lines. Every name,
// code and date reaches its statement as a bound value.
namespace trading {

// The pick lists a trading bill fills when it opens.
struct PickLists
{
    QStringList taxClasses; // CCAT, by name
    QStringList items;      // SCHEEM by name; with codes each name is followed by its code
    QStringList payAccounts; // two blanks, then the cash and bank accounts
    QStringList parties;    // accounts, by name (below)
    QStringList sundries;   // SUBM, by name
};
// Which accounts a bill's party list offers: the GST bills every account outside
// "Income(Revenue)", the VAT bills every account. Neither offers the accounts the item
// master made for its items: an item is no party.
enum class PartyAccounts { OutsideRevenue, Every };
Result<PickLists> pickLists(QSqlDatabase db, int yearCode, bool withCodes,
                            PartyAccounts partyAccounts = PartyAccounts::OutsideRevenue);

// The party whose account NAME is `name`: name, address and contact values.
Result<std::optional<Party>> findParty(QSqlDatabase db, int yearCode, const QString& name);
// A party made by the account master's hand-back: its name, three address lines and
// LST; no other party's values.
Party newAccountParty(const QString& name, const QStringList& address, const QString& lst);
// The admission whose ADNO is `code`: name and two address lines from AGEN, the third
// from AGENO; no contact values.
Result<std::optional<Party>> findAdmission(QSqlDatabase db, int yearCode, const QString& code);
// A tax class of CCAT by its name, as stored.
Result<std::optional<QString>> findTaxClass(QSqlDatabase db, int yearCode, const QString& name);
// A payment account: its name and group.
struct PayAccount
{
    QString NAME, AC_GROUP;
};
Result<std::optional<PayAccount>> findPayAccount(QSqlDatabase db, int yearCode, const QString& name);

// An item-master row, its numbers as the texts of the stored values; an empty column
// gives an empty text.
struct ItemMaster
{
    QString SG_CODE, SG_NAME, PRICE, TAX, OP_BAL, SDISP, DUN, DAUN, DCNVF, DCNV_TY, DALT_OP_BAL, DCGSTP, DSGSTP,
        DHSN;
};
// The item whose code, else whose name, is the chosen entry; by its name alone when
// `byNameOnly` (the first Enter on an empty item cell of a bill).
Result<std::optional<ItemMaster>> findItem(QSqlDatabase db, int yearCode, const QString& entry,
                                           bool byNameOnly = false);

// The pick of an item into row `row` (from 1): the row's cells (description, unit, the
// rate after the item's discount, the amount at quantity 0, the three tax rates) and a
// working line made afresh from the item alone (datasv), so nothing of an earlier item
// stays.
// A price or discount stored that reads no figure fills nothing and is refused in words.
[[nodiscard]] Status fillItem(ItemRow& target, int row, const ItemMaster& item);

// A bill-sundry master row.
struct SundryMaster
{
    QString SU_NAME, SU_TYPE, SU_EF;
    double SU_AMT = 0;
};
Result<std::optional<SundryMaster>> findSundry(QSqlDatabase db, int yearCode, const QString& name);

// A sundry picked into a row: its name; an "Absolute" one empties "@" and takes its
// amount, any other takes its percentage, "%" and that percentage of the item subtotal;
// its type and effect stay with the row (dataSNsv).
void fillSundry(SundryRow& target, const SundryMaster& sundry, money::Paise itemsTotal);

// The stock of a stock item (marked "Y") at the bill date: its opening balance (empty
// is 0) plus purchases and sales returns, less sales and purchase returns, of the year
// up to and including the bill date. None for an item that is not a stock item.
Result<std::optional<double>> STOCK_CAL(QSqlDatabase db, int yearCode, const QString& item, const QDate& yearStart,
                                        const QDate& billDate);
// The label's text: "STOCK", three blanks, the stock; empty for none.
QString stockText(const std::optional<double>& stock);

// The last purchases of an item from a party, highest bill number first, at most five.
// `table` is the line table the screen reads: "PUR" for the purchase bill, "SALES" for
// the sales return.
struct LastRate
{
    QString billNo, billDate, rate;
};
Result<QList<LastRate>> KOT_STAT(QSqlDatabase db, int yearCode, const QString& table, const QString& party,
                                 const QString& item);

} // namespace trading

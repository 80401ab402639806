#pragma once

#include "trading/bill/line_rule.h"

#include <QString>
#include <QVariant>

// What tells the trading bills apart where they are stored and posted: their year
// tables, the LEDGER column and type word their rows are found by, the account the
// bill's net goes to and the side it goes on, the party's group, and the texts that
// name the bill. One store, one loader and one screen serve every kind; a kind is a
// plain value, so a new bill is one more constant.
namespace trading {

enum class Side { Debit, Credit };

// How a bill's rows are read and stored in its kind's tables. The GST layout keeps
// every working-line figure, the units and the sundries, each line at its own rates;
// the VAT layout keeps the description, quantity, rate, amount and one VAT rate per
// line, the footer's discount, CST and freight, and no sundry.
enum class BillLayout { Gst, Vat };

// The mark a VAT bill's rows carry in the shared trading tables: their freight sign
// column, which every VAT save writes ("-" for an empty box) and the GST bills leave
// NULL. A row whose mark is not NULL belongs to a VAT screen, so each screen loads,
// replaces and posts only its own numbers.
inline const QString VatMark = QStringLiteral("frpm");
inline bool isVatLine(const QVariant& mark) { return !mark.isNull(); }

struct TradingKind
{
    BillLayout layout = BillLayout::Gst;
    QString linesTable;   // one row per item line
    QString sundryTable;  // one row per bill sundry
    QString totalsTable;  // one totals row per bill
    QString numberColumn; // the LEDGER column holding the bill's number
    QString typeWord;     // the LEDGER rows' etype
    // The trading account the net is posted to, its group (it is added on first use)
    // and its side; the payment and party rows take the other side.
    QString account;
    QString accountGroup;
    Side accountSide = Side::Debit;
    QString partyGroup; // a party added on first use
    // What the bill is called in the number box's messages ("PURCHASE BILL").
    QString what;
    QString notFound;   // a number without a stored bill
    QString notSaved;   // prefixed to a failed save's reason
    QString notDeleted; // prefixed to a failed delete's reason
    QString deleteQuestion;
    QString deletedMessage;
    // The lines and totals keep the party's own bill number in d_pty_bill.
    bool keepsPartyBill = false;
    // The lines' column 25 (a blank).
    QString spareColumn = QStringLiteral("DREM");
    // The item rows the bill stores, totals and prints.
    LineRule lineRule = LineRule::Described;
    // A stored line's SL is its grid row (gaps kept); else the lines count from 1.
    bool slIsGridRow = false;
    // Payment vouchers pay the bill: its totals keep in VCH_PAID what they paid, apart
    // from what the bill took itself.
    bool vouchersPay = false;
};

// The SL a line is stored and printed under: its grid row, or its place among the
// bill's lines (from 1), as its kind numbers them.
inline int lineSl(const TradingKind& kind, int gridRow, int place) { return kind.slIsGridRow ? gridRow : place; }

// The GST purchase bill: debits "Purchase Account" with the net.
inline const TradingKind GstPurchase{
    .linesTable = QStringLiteral("PUR"),
    .sundryTable = QStringLiteral("PSUND"),
    .totalsTable = QStringLiteral("DPUR"),
    .numberColumn = QStringLiteral("PBILL_NO"),
    .typeWord = QStringLiteral("PURCHASE"),
    .account = QStringLiteral("Purchase Account"),
    .accountGroup = QStringLiteral("Purchase"),
    .accountSide = Side::Debit,
    .partyGroup = QStringLiteral("Sundry Creditors"),
    .what = QStringLiteral("PURCHASE BILL"),
    .notFound = QStringLiteral("PURCHASE BILL_NO NOT FOUND  "),
    .notSaved = QStringLiteral("THE PURCHASE BILL WAS NOT SAVED: "),
    .notDeleted = QStringLiteral("THE PURCHASE BILL WAS NOT DELETED: "),
    .deleteQuestion = QStringLiteral("ARE YOU SURE TO DELETE PURCHASE INVOICE"),
    .deletedMessage = QStringLiteral("PURCHASE INVOICE HASBEEN DELETED SUCCESSFULLY"),
    .keepsPartyBill = true,
    .spareColumn = QStringLiteral("DREM"),
    .vouchersPay = true,
};
inline const QString PurchaseAccount = GstPurchase.account;
inline const QString CreditorsGroup = GstPurchase.partyGroup;

// The GST purchase return: credits "Purchase Return" with the net; the party is debited.
inline const TradingKind GstPurchaseReturn{
    .linesTable = QStringLiteral("PRR"),
    .sundryTable = QStringLiteral("PRSUND"),
    .totalsTable = QStringLiteral("DPRR"),
    .numberColumn = QStringLiteral("PRBILL_NO"),
    .typeWord = QStringLiteral("PUR. RET."),
    .account = QStringLiteral("Purchase Return"),
    .accountGroup = QStringLiteral("Purchase"),
    .accountSide = Side::Credit,
    .partyGroup = QStringLiteral("Sundry Creditors"),
    .what = QStringLiteral("PURCHASE RETURN"),
    .notFound = QStringLiteral("PURCHASE RETURN BILL_NO NOT FOUND  "),
    .notSaved = QStringLiteral("THE PURCHASE RETURN WAS NOT SAVED: "),
    .notDeleted = QStringLiteral("THE PURCHASE RETURN WAS NOT DELETED: "),
    .deleteQuestion = QStringLiteral("ARE YOU SURE TO DELETE PURCHASE RETURN INVOICE"),
    .deletedMessage = QStringLiteral("PURCHASE RETURN INVOICE HASBEEN DELETED SUCCESSFULLY"),
    .keepsPartyBill = false,
    .spareColumn = QStringLiteral("DREM"),
};

// The GST sales return: debits "Sales Return" (group "Sales") with the net; the payment
// and the party (a debtor) are credited. Every row priced or taxed is a line, stored under
// its grid row.
inline const TradingKind GstSalesReturn{
    .linesTable = QStringLiteral("SRR"),
    .sundryTable = QStringLiteral("SRSUND"),
    .totalsTable = QStringLiteral("DSRR"),
    .numberColumn = QStringLiteral("SRBILL_NO"),
    .typeWord = QStringLiteral("SALE RET"),
    .account = QStringLiteral("Sales Return"),
    .accountGroup = QStringLiteral("Sales"),
    .accountSide = Side::Debit,
    .partyGroup = QStringLiteral("Sundry Debtors"),
    .what = QStringLiteral("SALES RETURN"),
    .notFound = QStringLiteral("SALE RETURN BILL_NO NOT FOUND  "),
    .notSaved = QStringLiteral("THE SALES RETURN WAS NOT SAVED: "),
    .notDeleted = QStringLiteral("THE SALES RETURN WAS NOT DELETED: "),
    .deleteQuestion = QStringLiteral("ARE YOU SURE TO DELETE SALES RETURN INVOICE"),
    .deletedMessage = QStringLiteral("SALES RETURN INVOICE HASBEEN DELETED SUCCESSFULLY"),
    .keepsPartyBill = false,
    .spareColumn = QStringLiteral("D_SPARE"),
    .lineRule = LineRule::PricedOrTaxed,
    .slIsGridRow = true,
};

} // namespace trading

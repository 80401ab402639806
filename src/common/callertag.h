#pragma once

#include <QLatin1String>

// The words one screen hands a shared screen it opens (HandOver's caller and kind). The
// shared screen compares the whole word, case included, at the moment its step runs
// (load, activation, OK, Enter, save); a word it does not know takes the screen's
// fall-through and is never an error. Each opening hands its own word, an opening
// without one hands none.
//
//   forms().show(QStringLiteral("FRMDT"), HandOver{.caller = callertag::FRMSLR});
//   if (handOver().caller == callertag::FRMSLR) ...
namespace callertag {

// Report and list forms that the period dialogs open.
inline constexpr QLatin1String FRMSLR{"FRMSLR"};       // IPD register
inline constexpr QLatin1String FRMSLR4{"FRMSLR4"};     // OPD register
inline constexpr QLatin1String FRMSLR15{"FRMSLR15"};   // HSN-wise sale register
inline constexpr QLatin1String FRMTRIAL{"FRMTRIAL"};   // trial balance
inline constexpr QLatin1String FRMBK{"FRMBK"};         // bank reconciliation
inline constexpr QLatin1String FRMDB{"FRMDB"};         // day book
inline constexpr QLatin1String PL{"PL"};               // profit and loss account
inline constexpr QLatin1String BSHEET{"BSHEET"};       // group balance list
inline constexpr QLatin1String FRMSTOCK{"FRMSTOCK"};   // stock statement / stock chooser
inline constexpr QLatin1String FRMPAYLIST{"FRMPAYLIST"};
inline constexpr QLatin1String FRMRECLIST{"FRMRECLIST"};
inline constexpr QLatin1String FRMJVMLIST{"FRMJVMLIST"};
inline constexpr QLatin1String FRMCNLIST{"FRMCNLIST"};
inline constexpr QLatin1String FRMSLLIST{"FRMSLLIST"}; // OPD bills
inline constexpr QLatin1String FRMPULIST{"FRMPULIST"}; // purchase bills
inline constexpr QLatin1String FRMPRLIST{"FRMPRLIST"}; // purchase returns
inline constexpr QLatin1String FRMSRLIST{"FRMSRLIST"}; // sales returns
inline constexpr QLatin1String FRMOLED{"FRMOLED"};     // ledger of one account
inline constexpr QLatin1String FRMLEDGER{"FRMLEDGER"}; // ledger with bill items (no setter)
// The ledger dialog, as the opener of the ledger of one account.
inline constexpr QLatin1String FRMRPL{"FRMRPL"};

// The master whose FIND button opened the master search.
inline constexpr QLatin1String FRMSC{"FRMSC"};
inline constexpr QLatin1String FRMFNA{"FRMFNA"};
inline constexpr QLatin1String FRMCLA{"FRMCLA"};
inline constexpr QLatin1String FRMEXA{"FRMEXA"};
inline constexpr QLatin1String FRMFCAT{"FRMFCAT"};
inline constexpr QLatin1String FRMCAT{"FRMCAT"};
inline constexpr QLatin1String FRMSUBA{"FRMSUBA"};
inline constexpr QLatin1String FRMUNM{"FRMUNM"};

// The screen whose F3 opened the account, item or sundry master; a new record is
// handed back to it.
inline constexpr QLatin1String SALES{"SALES"};
inline constexpr QLatin1String SALES_PAY{"SALES PAY"}; // tested, never set
inline constexpr QLatin1String PURCHASE{"PURCHASE"};
inline constexpr QLatin1String PURCHASE_RETURN{"PURCHASE RETURN"};
inline constexpr QLatin1String SALES_RETURN{"SALES RETURN"};
// The VAT bills: a new account or item comes back to the VAT screen, not the GST one.
inline constexpr QLatin1String VAT_PURCHASE{"VAT PURCHASE"};
inline constexpr QLatin1String VAT_SALES_RETURN{"VAT SALES RETURN"};
inline constexpr QLatin1String VAT_PURCHASE_RETURN{"VAT PURCHASE RETURN"};
inline constexpr QLatin1String PAYMENT{"PAYMENT"};
inline constexpr QLatin1String JOURNAL{"JOURNAL"};
inline constexpr QLatin1String CONTRA{"CONTRA"};
inline constexpr QLatin1String RECEIVE{"RECEIVE"};
// Spelled with a double U on purpose: no screen tests these, so the account master
// takes its fall-through for them.
inline constexpr QLatin1String PUURCHASE_PAY{"PUURCHASE PAY"};
inline constexpr QLatin1String PUURCHASE_RETURN_PAY{"PUURCHASE RETURN PAY"};
inline constexpr QLatin1String SALES_RETURN_PAY{"SALES RETURN PAY"};

// The bill whose item grid the price/discount and unit pop-ups work on.
inline constexpr QLatin1String FRMNKOTO{"FRMNKOTO"};
inline constexpr QLatin1String FRMPUR2{"FRMPUR2"};
inline constexpr QLatin1String FRMSRR2{"FRMSRR2"};
inline constexpr QLatin1String FRMPRR2{"FRMPRR2"};

// Written and tested by no screen: they only replace the previous word.
inline constexpr QLatin1String SUNDRY{"SUNDRY"};
inline constexpr QLatin1String FRMHST{"FRMHST"};
inline constexpr QLatin1String PRODUCT{"PRODUCT"};
inline constexpr QLatin1String FRMREG{"FRMREG"};

} // namespace callertag

// The second word: the kind of master of the pick list, the kind of stock report, or
// the screen whose F3 asked.
namespace masterkind {

inline constexpr QLatin1String ACCOUNT{"ACCOUNT"};
inline constexpr QLatin1String PRODUCT{"PRODUCT"};
inline constexpr QLatin1String GROUP{"GROUP"};
inline constexpr QLatin1String BRAND{"BRAND"};
inline constexpr QLatin1String ALL_ITEM{"ALL ITEM"};
// Written by the F3 keys beside the caller word; tested by no screen.
inline constexpr QLatin1String SALES{"SALES"};
inline constexpr QLatin1String PURCHASE{"PURCHASE"};
inline constexpr QLatin1String PURCHASE_RETURN{"PURCHASE RETURN"};
inline constexpr QLatin1String SALES_RETURN{"SALES RETURN"};
inline constexpr QLatin1String PAYMENT{"PAYMENT"};
inline constexpr QLatin1String JOURNAL{"JOURNAL"};
inline constexpr QLatin1String CONTRA{"CONTRA"};
inline constexpr QLatin1String RECEIVE{"RECEIVE"};

} // namespace masterkind

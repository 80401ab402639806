#pragma once

#include <QLatin1String>
#include <QtGlobal>

// Who opens a shared screen (HandOver's caller): the screen it opens compares the word
// at the moment its step runs (load, activation, OK, Enter, save); a word it does not
// know takes the screen's fall-through and is never an error. Each opening hands its
// own word, an opening without one hands None.
//
//   forms().show(QStringLiteral("FRMDT"), HandOver{.caller = CallerTag::FRMSLR});
//   if (handOver().caller == CallerTag::FRMSLR) ...
//
// Each value stands for the word of the same name ("SALES RETURN" for SALES_RETURN);
// callertag::word gives it where the word itself is wanted, a form's name. The forms
// run time declares the type (platform/forms/handover.h) and carries it unread.
enum class CallerTag : quint8 {
    None,

    // Report and list forms that the period dialogs open.
    FRMSLR,     // IPD register
    FRMSLR4,    // OPD register
    FRMSLR15,   // HSN-wise sale register
    FRMTRIAL,   // trial balance
    FRMBK,      // bank reconciliation
    FRMDB,      // day book
    PL,         // profit and loss account
    BSHEET,     // group balance list
    FRMSTOCK,   // stock statement / stock chooser
    FRMPAYLIST,
    FRMRECLIST,
    FRMJVMLIST,
    FRMCNLIST,
    FRMSLLIST,  // OPD bills
    FRMPULIST,  // purchase bills
    FRMPRLIST,  // purchase returns
    FRMSRLIST,  // sales returns
    FRMOLED,    // ledger of one account
    FRMLEDGER,  // ledger with bill items (no setter)
    // The ledger dialog, as the opener of the ledger of one account.
    FRMRPL,

    // The master whose FIND button opened the master search.
    FRMSC,
    FRMFNA,
    FRMCLA,
    FRMEXA,
    FRMFCAT,
    FRMCAT,
    FRMSUBA,
    FRMUNM,

    // The screen whose F3 opened the account, item or sundry master; a new record is
    // handed back to it.
    SALES,
    SALES_PAY,  // tested, never set
    PURCHASE,
    PURCHASE_RETURN,
    SALES_RETURN,
    // The VAT bills: a new account or item comes back to the VAT screen, not the GST one.
    VAT_PURCHASE,
    VAT_SALES_RETURN,
    VAT_PURCHASE_RETURN,
    PAYMENT,
    JOURNAL,
    CONTRA,
    RECEIVE,
    // Spelled with a double U on purpose: no screen tests these, so the account master
    // takes its fall-through for them.
    PUURCHASE_PAY,
    PUURCHASE_RETURN_PAY,
    SALES_RETURN_PAY,

    // The bill whose item grid the price/discount and unit pop-ups work on.
    FRMNKOTO,
    FRMPUR2,
    FRMSRR2,
    FRMPRR2,

    // Written and tested by no screen: they only replace the previous word.
    SUNDRY,
    FRMHST,
    PRODUCT,
    FRMREG,
};

namespace callertag {

// The word the value stands for; "" for None.
QLatin1String word(CallerTag tag);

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

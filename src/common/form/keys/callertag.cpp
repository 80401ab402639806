/*
 * Turns a caller tag into its word through one switch over the enumerators. The result is a view
 * of a string literal, so it stays valid for the whole run and the caller frees nothing. Each
 * enumerator of CallerTag has a case of its own, and a value outside them gives the same empty
 * word as None.
 */
#include "common/form/keys/callertag.h"

namespace callertag {

QLatin1String word(CallerTag tag)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when CallerTag gains a value without a case.
    switch (tag) {
    // None is the first enumerator and so has the value zero: a tag initialised with {} gives the
    // empty word.
    case CallerTag::None: return QLatin1String();
    case CallerTag::FRMSLR: return QLatin1String("FRMSLR");
    case CallerTag::FRMSLR4: return QLatin1String("FRMSLR4");
    case CallerTag::FRMSLR15: return QLatin1String("FRMSLR15");
    case CallerTag::FRMTRIAL: return QLatin1String("FRMTRIAL");
    case CallerTag::FRMBK: return QLatin1String("FRMBK");
    case CallerTag::FRMDB: return QLatin1String("FRMDB");
    case CallerTag::PL: return QLatin1String("PL");
    case CallerTag::BSHEET: return QLatin1String("BSHEET");
    case CallerTag::FRMSTOCK: return QLatin1String("FRMSTOCK");
    case CallerTag::FRMPAYLIST: return QLatin1String("FRMPAYLIST");
    case CallerTag::FRMRECLIST: return QLatin1String("FRMRECLIST");
    case CallerTag::FRMJVMLIST: return QLatin1String("FRMJVMLIST");
    case CallerTag::FRMCNLIST: return QLatin1String("FRMCNLIST");
    case CallerTag::FRMSLLIST: return QLatin1String("FRMSLLIST");
    case CallerTag::FRMPULIST: return QLatin1String("FRMPULIST");
    case CallerTag::FRMPRLIST: return QLatin1String("FRMPRLIST");
    case CallerTag::FRMSRLIST: return QLatin1String("FRMSRLIST");
    case CallerTag::FRMOLED: return QLatin1String("FRMOLED");
    case CallerTag::FRMLEDGER: return QLatin1String("FRMLEDGER");
    case CallerTag::FRMRPL: return QLatin1String("FRMRPL");
    case CallerTag::FRMSC: return QLatin1String("FRMSC");
    case CallerTag::FRMFNA: return QLatin1String("FRMFNA");
    case CallerTag::FRMCLA: return QLatin1String("FRMCLA");
    case CallerTag::FRMEXA: return QLatin1String("FRMEXA");
    case CallerTag::FRMFCAT: return QLatin1String("FRMFCAT");
    case CallerTag::FRMCAT: return QLatin1String("FRMCAT");
    case CallerTag::FRMSUBA: return QLatin1String("FRMSUBA");
    case CallerTag::FRMUNM: return QLatin1String("FRMUNM");
    case CallerTag::SALES: return QLatin1String("SALES");
    // An enumerator cannot contain a space, so the word differs from its name here: SALES_PAY
    // gives "SALES PAY". The words therefore cannot be produced from the enumerator names as they
    // stand.
    case CallerTag::SALES_PAY: return QLatin1String("SALES PAY");
    case CallerTag::PURCHASE: return QLatin1String("PURCHASE");
    case CallerTag::PURCHASE_RETURN: return QLatin1String("PURCHASE RETURN");
    case CallerTag::SALES_RETURN: return QLatin1String("SALES RETURN");
    case CallerTag::VAT_PURCHASE: return QLatin1String("VAT PURCHASE");
    case CallerTag::VAT_SALES_RETURN: return QLatin1String("VAT SALES RETURN");
    case CallerTag::VAT_PURCHASE_RETURN: return QLatin1String("VAT PURCHASE RETURN");
    case CallerTag::PAYMENT: return QLatin1String("PAYMENT");
    case CallerTag::JOURNAL: return QLatin1String("JOURNAL");
    case CallerTag::CONTRA: return QLatin1String("CONTRA");
    case CallerTag::RECEIVE: return QLatin1String("RECEIVE");
    case CallerTag::PUURCHASE_PAY: return QLatin1String("PUURCHASE PAY");
    case CallerTag::PUURCHASE_RETURN_PAY: return QLatin1String("PUURCHASE RETURN PAY");
    case CallerTag::SALES_RETURN_PAY: return QLatin1String("SALES RETURN PAY");
    case CallerTag::FRMNKOTO: return QLatin1String("FRMNKOTO");
    case CallerTag::FRMPUR2: return QLatin1String("FRMPUR2");
    case CallerTag::FRMSRR2: return QLatin1String("FRMSRR2");
    case CallerTag::FRMPRR2: return QLatin1String("FRMPRR2");
    case CallerTag::SUNDRY: return QLatin1String("SUNDRY");
    case CallerTag::FRMHST: return QLatin1String("FRMHST");
    case CallerTag::PRODUCT: return QLatin1String("PRODUCT");
    case CallerTag::FRMREG: return QLatin1String("FRMREG");
    }
    // The enum has quint8 beneath it, so a cast can produce a value such as 200 that matches no
    // case. It ends here; without this return the function would run off its end, which is
    // undefined behaviour.
    return QLatin1String();
}

} // namespace callertag

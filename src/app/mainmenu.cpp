#include "app/mainmenu.h"

#include "common/form/keys/callertag.h"
#include "users/rights.h"

namespace mainmenu {

namespace {

using shell::guarded;
using shell::opens;

constexpr int H = MenuEntry::Hidden;
constexpr int HD = MenuEntry::Hidden | MenuEntry::Disabled;
constexpr int On = MenuEntry::None;

// A new account from the menu or the desktop goes back to no form: a caller word left
// by earlier work must not send it anywhere.
ShellAction newAccount() { return shell::opensFor(QStringLiteral("FRMACN"), CallerTag::None); }

ShellAction opensFor(const char* form, CallerTag tag) { return shell::opensFor(QLatin1String(form), tag); }

HandOver kind(QLatin1String word) { return HandOver{.kind = word}; }

std::vector<MenuEntry> financialYear()
{
    return {
        {nullptr, "fn", "Financial Year", On, {}},
        {"fn", "fnc", "Create", On, guarded(rights::Step::CreateYear, shell::NotAuthorisedMixed, "FRMFNCDT")},
        {"fn", "fns", "Select", On, opens("FRMFYSL")},
        {"fn", "cpd", "Company Details", On, opens("FRMCPDT")},
        {"fn", "bltrs", "Balance Transfer", On, {}},
    };
}

std::vector<MenuEntry> master()
{
    return {
        {nullptr, "MAST", "Master", On, {}},
        {"MAST", "ACCA", "ACCOUNT", On, {}},
        {"ACCA", "ACADA", "ADD", On, newAccount()},
        {"ACCA", "ME", "MODIFY", On, opens("FRMAC_SEARC", kind(masterkind::ACCOUNT))},
        {"ACCA", "ACLISTA", "LIST", On, opens("FRMACLISTN")},
        // The two balance lists have no other way in: added here.
        {"ACCA", "DBTLIST", "SUNDRY DEBTOR LIST", On, opens("FRMDBT_LIST")},
        {"ACCA", "CBTLIST", "SUNDRY CREDITOR LIST", On, opens("FRMCBT_LIST2")},
        {"MAST", "AGR", "PATIENT REGISTRATION", On, {}},
        {"AGR", "ACAD", "ADD", On, opens("FRMAC")},
        {"AGR", "ACLIST", "LIST", On, opens("FRMACLIST")},
        {"MAST", "CL", "WARD", On, {}},
        {"CL", "CLAD", "ADD", On, opens("FRMCLA")},
        {"MAST", "AFEEN", "CHARGE NAME", On, {}},
        {"AFEEN", "AFADD", "ADD", On, opens("FRMFNA")},
        {"AFEEN", "AFLLIST", "LIST", H, {}},
        {"MAST", "FEEADD", "FEE DETAILS ENTRY", HD, {}},
        {"FEEADD", "FEEDTADD", "ADD", On, {}},
        {"MAST", "FEEDTLIST", "CHARGE CATEGORY", On, {}},
        {"FEEDTLIST", "CHAD", "ADD", On, opens("FRMFC")},
        {"MAST", "EXM", "DEPARTMENT", On, {}},
        {"EXM", "EXAD", "ADD", On, opens("FRMEXA")},
        {"MAST", "SUBJ", "PAYMENT TYPE", On, {}},
        {"SUBJ", "SUA", "ADD", On, opens("frmuna")},
        {"MAST", "FC", "CAST CATEGORY", On, {}},
        {"FC", "FCAD", "ADD", On, opens("FRMCC")},
        // The other charge and bill sundry masters open from their menus: no other
        // menu item or button reaches them.
        {"MAST", "CS", "OTHER CHARGE", On, {}},
        {"CS", "CSAD", "ADD", On, opens("FRMSC")},
        // The charge details (ward rates) open only from these two items: they show.
        {"MAST", "EF", "FEE DETAILS ENTRY", On, opens("FRMNM")},
        {"MAST", "och", "CHARGE DETAILS ENTRY", On, {}},
        {"och", "PDA", "ADD", On, opensFor("FRMNM", CallerTag::PRODUCT)},
        {"och", "PMFI", "MODIFY", H, opens("FRMAC_SEARC", kind(masterkind::PRODUCT))},
        // The item list opens from no other item: it shows.
        {"och", "PDL", "LIST", On, opens("FRMPDLIST")},
        {"MAST", "SNDM", "OTHER CHARGES", On, {}},
        {"SNDM", "SDMAD", "ADD", On, opensFor("FRMSUBA", CallerTag::SUNDRY)},
        {"MAST", "FDM", "DOCTOR MASTER", On, opens("FRMDRE")},
        {"MAST", "CNFG", "CONFIGURATION", On, opens("FRM_CONFO")},
        {"MAST", "PRT_SP", "PRINTER SETUP", On, opens("FRMPRINTER")},
    };
}

std::vector<MenuEntry> transaction()
{
    return {
        {nullptr, "SAL", "Transaction", On, {}},
        // The report card entry has no other way in: the menu and its item show.
        {"SAL", "MS", "RESULT", On, {}},
        {"MS", "SLAD", "ADD", On, opens("FRMRESULT")},
        {"MS", "SLLIST", "LIST", On, opensFor("FRMLIST", CallerTag::FRMSLLIST)},
        {"SAL", "Bill", "OPD", On, {}},
        {"Bill", "BLAD", "ADD", On, opens("FRMNKOTO")},
        {"Bill", "BLLIST", "CANCELLATION", On, opens("FRMNKOTOE")},
        {"Bill", "SL3", "LIST", On, opensFor("FRMLIST", CallerTag::FRMSLLIST)},
        {"SAL", "LABBILL", "LAB BILL", On, opens("FRMBILL")},
        {"SAL", "PUR", "IPD", On, {}},
        {"PUR", "PUADD", "ADD", On, opens("FRMAC")},
        {"PUR", "PULIST", "LIST", H, opensFor("FRMLIST", CallerTag::FRMPULIST)},
        {"PUR", "BLRPT", "REPRINT", On, opens("FRMNKOTE")},
        // The older sales return entry has no other way in: the menu shows, with its item.
        {"SAL", "slr", "Sale Return", On, {}},
        {"slr", "SRADD", "ADD", On, opensFor("FRMSRR2", CallerTag::FRMSRR2)},
        {"slr", "SRLIST", "LIST", On, opensFor("FRMLIST", CallerTag::FRMSRLIST)},
        {"slr", "SRRAD", "SALES RETURN ENTRY", On, opens("r")},
        // The purchase bill has no other way in: added here. A new bill opens on the next
        // number; nothing is handed over.
        {"SAL", "PURC", "Purchase", On, {}},
        {"PURC", "PURADD", "ADD", On, opens("FRMPUR2")},
        // The purchase bills of a period; a row opens its bill on the purchase bill screen.
        {"PURC", "PURLIST", "LIST", On, opensFor("FRMLIST", CallerTag::FRMPULIST)},
                // The older purchase return entry has no other way in: the menu shows, with its item.
        {"SAL", "PR", "Purchase Return", On, {}},
        {"PR", "PRADD", "ADD", On, opensFor("FRMPRR2", CallerTag::FRMPRR2)},
        {"PR", "PRLIST", "LIST", On, opensFor("FRMLIST", CallerTag::FRMPRLIST)},
        {"PR", "PRRAD", "PURCHASE RETURN ENTRY", On, opens("FRMPRRAD")},
        // Kitchen orders have no other way in.
        {"SAL", "KOTE", "KOT ENTRY", On, opens("FRMKOT")},
        // The counter sale opens on a new bill.
        {"SAL", "CSALE", "COUNTER SALE", On, opens("fmsale")},
        // The VAT bills have no other way in: a menu of their own, each opening on the
        // next number.
        {"SAL", "VATB", "VAT BILL", On, {}},
        {"VATB", "VATPUR", "PURCHASE", On, opens("FRMPURN")},
        {"VATB", "VATSRR", "SALE RETURN", On, opens("FRMSRRN")},
        {"VATB", "VATPRR", "PURCHASE RETURN", On, opens("FRMPRRN")},
        {"SAL", "PAY", "Payment", On, {}},
        {"PAY", "PAY1", "ADD", On, opens("FRMPAY")},
        {"PAY", "PAY2", "LIST", On, opensFor("FRMLIST", CallerTag::FRMPAYLIST)},
        {"SAL", "RCV", "Receive", On, {}},
        {"RCV", "RCAD", "ADD", On, opensFor("FRMNKOTR", CallerTag::FRMHST)},
        {"RCV", "RCLIST", "LIST", On, opensFor("FRMLIST", CallerTag::FRMRECLIST)},
        {"RCV", "RCVAD", "VOUCHER ADD", On, opens("FRMREC")},
        {"SAL", "rcjr", "Journal", On, {}},
        {"rcjr", "RCJAD", "ADD", On, opens("FRMJVNAD")},
        // The older journal and contra forms have no item of their own: added here.
        {"rcjr", "RCJADD", "ADD (OLDER FORM)", On, opens("FRMJVADD")},
        {"rcjr", "JRLIST", "LIST", On, opensFor("FRMLIST", CallerTag::FRMJVMLIST)},
        {"SAL", "CN", "Contra", On, {}},
        {"CN", "CNAD", "ADD", On, opens("FRMCNAD")},
        {"CN", "CNADD", "ADD (OLDER FORM)", On, opens("FRMCNADD")},
        {"CN", "CNLIST", "LIST", On, opensFor("FRMLIST", CallerTag::FRMCNLIST)},
    };
}

std::vector<MenuEntry> report()
{
    return {
        {nullptr, "RPT", "Report", On, {}},
        {"RPT", "DBK", "DAY BOOK", On, opensFor("FRMDT", CallerTag::FRMDB)},
        {"RPT", "rptst", "DEPARTMENT SUMERY", On, opensFor("frmreg", CallerTag::FRMREG)},
        {"RPT", IpdRegisterItem, "IPD  REGISTER", On,
         guarded(rights::Step::IpdRegister, shell::NotAuthorisedUpper, opensFor("FRMDT", CallerTag::FRMSLR))},
        {"RPT", "RDCR", "OPD REGISTER", On, opensFor("FRMDT", CallerTag::FRMSLR4)},
        {"RPT", "DAILYO", "Product Wise Sale", H, opensFor("FRMDT", CallerTag::FRMSLR4)},
        {"RPT", "DCRR", "DAILY COLLECTION REPORT (RECEIPT)", H, opensFor("FRMDT", CallerTag::FRMSLR15)},
        {"RPT", "rptled", "Ledger", On, opensFor("FRMRPL", CallerTag::FRMOLED)},
        // No other command hands the ledger dialog the tag of the ledger with item lines.
        {"RPT", "rptledi", "Ledger with Item", On, opensFor("FRMRPL", CallerTag::FRMLEDGER)},
        {"RPT", "trb", "Trail Balance", On, opensFor("FRMDT", CallerTag::FRMTRIAL)},
        {"RPT", "APL", "P/L ACCOUNT", On, opensFor("FRMDT", CallerTag::PL)},
        {"RPT", "ABL", "BALANCE SHEET", On, opensFor("FRMDT", CallerTag::BSHEET)},
        {"RPT", "BR", "BANK RECONSILLATION", On, opensFor("FRMDT", CallerTag::FRMBK)},
    };
}

// The payroll screens have no other way in; no rights are asked for them.
std::vector<MenuEntry> payroll()
{
    return {
        {nullptr, "PAYR", "Payroll", On, {}},
        {"PAYR", "SSHEET", "Salary Sheet", On, opens("ssheet")},
        {"PAYR", "EMPMU", "EMPLOYEE MASTER UPDATE", On, opens("frmempmu")},
        {"PAYR", "FORM3A", "FORM 3A", On, opens("Form3")},
        {"PAYR", "EMPMAST", "EMPLOYEE MASTER", On, opens("FRMEM")},
        {"PAYR", "SALENTRY", "SALARY ENTRY", On, opens("FRMMSL")},
        {"PAYR", "PFDET", "PF_Details", On, opens("frmpf")},
        {"PAYR", "FORM6", "FORM 6", On, opens("frm6")},
        {"PAYR", "BONUS", "BONUS", On, opens("FRMBONUS")},
    };
}

std::vector<MenuEntry> build()
{
    std::vector<MenuEntry> all;
    for (auto part : {financialYear(), master(), transaction(), report(), payroll()})
        all.insert(all.end(), part.begin(), part.end());
    all.push_back({nullptr, "ADM", "Administration", On,
                   guarded(rights::Step::OpenAdministration, shell::NotAuthorisedUpper, "FRMADM")});
    all.push_back({nullptr, ExitItem, "Exit", On, {}});
    return all;
}

} // namespace

const std::vector<MenuEntry>& entries()
{
    static const std::vector<MenuEntry> table = build();
    return table;
}

} // namespace mainmenu

#include "hospital/opd/opd_load.h"

namespace hospital {

const BillLoad<OpdBill, OpdLine>& opdBillLoad()
{
    static const BillLoad<OpdBill, OpdLine> load{
        .tables = {.lines = QStringLiteral("SALES"), .totals = QStringLiteral("DSALE")},
        .header = {.texts = {{QStringLiteral("DCLASS"), &OpdBill::doctor},
                             {QStringLiteral("WT_NAME"), &OpdBill::name},
                             {QStringLiteral("DFNAME"), &OpdBill::address1},
                             {QStringLiteral("DAD1"), &OpdBill::address2},
                             {QStringLiteral("DAD3"), &OpdBill::address3},
                             {QStringLiteral("TIME"), &OpdBill::time}},
                   .dates = {{QStringLiteral("BILL_DT"), &OpdBill::date}}},
        .lines = &OpdBill::lines,
        .line = {.texts = {{QStringLiteral("ITEM"), &OpdLine::charge}},
                 .numbers = {{QStringLiteral("QTY"), &OpdLine::quantity}, {QStringLiteral("TAX"), &OpdLine::taxRate}},
                 .amounts = {{QStringLiteral("RATE"), &OpdLine::rate}, {QStringLiteral("AMOUNT"), &OpdLine::amount}}},
        .totals = {.texts = {{QStringLiteral("noteS"), &OpdBill::bloodPressure},
                             {QStringLiteral("PAY_MODE"), &OpdBill::payMode},
                             {QStringLiteral("D_MOB"), &OpdBill::mobile},
                             {QStringLiteral("D_AGE_SEX"), &OpdBill::ageSex},
                             {QStringLiteral("D_WEIGHT"), &OpdBill::weight},
                             {QStringLiteral("BREMARK"), &OpdBill::remarks}},
                   // The discount, the net amount and the dues are the figures of the lines
                   // with these, as the save made them.
                   .numbers = {{QStringLiteral("discp"), &OpdBill::discountPercent}},
                   .amounts = {{QStringLiteral("sv_amt"), &OpdBill::extra},
                               {QStringLiteral("payment"), &OpdBill::paid}}},
    };
    return load;
}

Result<LoadedOpdBill> loadOpdBill(QSqlDatabase db, int yearCode, qint64 billNo)
{
    auto loaded = loadBill(db, yearCode, opdBillLoad(), billNo);
    if (!loaded)
        return loaded.status();
    LoadedOpdBill out;
    out.bill = std::move(loaded->bill);
    out.hasLines = loaded->hasLines();
    out.hasTotals = loaded->hasTotals();
    // The number is written as a plain number whatever the box held ("12abc" loads 12).
    out.bill.billNo = billNo;
    // The taxable total comes from the stored lines themselves, as the total does
    // (figures()); the totals row's gross is what the save makes again from them.
    for (const OpdLine& l : out.bill.lines)
        if (l.taxRate > 0)
            out.taxable = (out.taxable + l.amount).toWholeRupees();
    return out;
}

} // namespace hospital

/*
 * Turns a VAT bill value into what the invoice layout prints: a record set of lines and a map of
 * captions. The lines take their numbers from the bill's parsed lines and their texts from the
 * grid rows those lines point back to. The captions work the bill's figures out once and draw the
 * footer from that result, while the firm's texts, the bill number and the amount in words come
 * ready in the VatInvoice. Neither part reads a screen or the database, so the same input prints
 * the same invoice.
 */
#include "trading/vat/vat_print.h"

#include "common/billfoot/billfoot.h"
#include "core/numtext.h"

namespace trading {

namespace {

// The rows below are added by position, so this order must match the order of values in each
// addRow call.
const QStringList Fields{"SL", "ICODE", "ITEM", "QTY", "RATE", "AMOUNT"};

// A quantity or money figure of the line as the grid shows it, 0 when not above 0, as
// the save stores it.
QString printedQty(double qty) { return qty > 0 ? vatQtyText(qty) : QStringLiteral("0"); }
QString printedMoney(money::Paise p) { return p.isPositive() ? vatMoneyText(p.rupees()) : QStringLiteral("0"); }

// A caption and its value, both blank when the value is.
void pair(report::Captions& c, const char* caption, const char* value, const QString& label, const QString& text)
{
    c.insert(QLatin1String(caption), text.isEmpty() ? QString() : label);
    c.insert(QLatin1String(value), text);
}

// The discount line: "Disc. ", a blank, the percent box, " %".
QString discountLine(const BillDocument& b)
{
    const double disc = b.charges().discPercent;
    return QStringLiteral("Disc.  ") + (disc > 0 ? numtext::percentText(disc) : QStringLiteral("0")) + QStringLiteral(" %");
}

// One printed line per stored row, with its serial lines; no padding.
RecordSet filledLines(const BillDocument& bill)
{
    QList<RecordSet::Field> fields;
    for (const QString& f : Fields)
        fields << RecordSet::Field{f, {}};
    RecordSet rs(fields);
    int place = 0;
    for (const BillLine& l : bill.lines().items) {
        // Line rows count from 1 and the item vector from 0: a line of row 3 reads items()[2]. A
        // row below 1 must not get here.
        const ItemRow& row = bill.items()[size_t(l.row - 1)];
        const QString item = vatCell(row, VDesc).isEmpty() ? QStringLiteral(" ") : vatCell(row, VDesc);
        // Each line prints under the SL it is stored under.
        const int sl = lineSl(bill.kind(), l.row, ++place);
        rs.addRow({QString::number(sl), QString(), item, printedQty(l.qty), printedMoney(l.rate), printedMoney(l.amount)});
        const QString serial = vatCell(row, VSerial).trimmed();
        // The trimmed text only decides whether a serial line is due, so a serial of blanks adds
        // none; what prints is the cell untrimmed.
        if (!serial.isEmpty()) {
            rs.addRow({QString(), QString(), QStringLiteral("SL. NO. ") + vatCell(row, VSerial)});
            // The length is the cell's own, outer blanks included and the "SL. NO. " prefix not:
            // 50 characters add no empty line, 51 add one.
            if (vatCell(row, VSerial).size() > 50)
                rs.addRow({});
        }
    }
    return rs;
}

} // namespace

RecordSet vatInvoiceLines(const BillDocument& bill)
{
    RecordSet rs = filledLines(bill);
    // Serial and empty lines count towards the 15: four rows, one with a 60 character serial, make
    // 6 lines and get 9 more. A bill already past 15 is neither padded nor cut.
    while (rs.rowCount() < VatInvoiceLines)
        rs.addRow({});
    return rs;
}

QString vatWordsLine(const QString& words) { return QStringLiteral("Rupees ") + words.trimmed() + QStringLiteral(" only."); }

report::Captions vatInvoiceCaptions(const VatInvoice& in)
{
    const BillDocument& b = in.bill;
    const FirmTexts& f = in.firm;
    const BillFigures t = b.figures();
    const VatFooterTexts shown = vatFooterTexts(t);
    report::Captions c;
    c.insert("LBLBLHD", in.kind ? in.kind->printTitle : QString());
    c.insert("LBLCHD1", f.CompName);
    const QString* adds[] = {&f.CompAdd2, &f.CompAdd3, &f.CompAdd4, &f.CompAdd5, &f.CompAdd6, &f.CompAdd7};
    // The caption number runs two ahead of the index, so CompAdd2 lands in LBLCHD2 and CompAdd7 in
    // LBLCHD7; the array's order carries that match.
    for (int i = 0; i < 6; ++i)
        c.insert(QStringLiteral("LBLCHD%1").arg(i + 2), *adds[i]);
    c.insert("LBLPHD1", b.party().name);
    c.insert("LBLPHD2", b.party().add1);
    c.insert("LBLPHD3", b.party().add2);
    c.insert("LBLPHD4", b.party().PartyMobile);
    c.insert("LBLPHD5", b.party().PartyTin.isEmpty() ? QString() : QStringLiteral("TIN: ") + b.party().PartyTin);
    c.insert("LBLBHD1", in.details.BillChallanNo);
    c.insert("LBLBHD2", in.details.BillChallanDt);
    c.insert("LBLBHD3", in.details.BillSalesPer);
    c.insert("LBLBHD4", b.payAccount);
    c.insert("LBLBHD5", in.details.BillChqDueDt);
    c.insert("LBLkot", QString::number(in.billNo));
    c.insert("LBLDt", numtext::boxText(b.date));
    // The firm's footer pairs as the full GST invoice prints them.
    pair(c, "LBLTINC", "LBLTIN", f.TaxIdLabel, f.CompAdd10);
    pair(c, "LBLCSTC", "LBLCST", f.BankLabel, f.CompAdd9);
    pair(c, "LBLPANC", "LBLPAN", f.PanLabel, f.CompAdd7);
    c.insert("LBLSVC", f.DeclLabel);
    c.insert("LBLSVN", QString());
    const QString* clauses[] = {&f.BillClause1, &f.BillClause2, &f.BillClause3, &f.BillClause4};
    for (int i = 0; i < 4; ++i)
        c.insert(QStringLiteral("LBLTM%1").arg(i + 1), *clauses[i]);
    c.insert("LBLTOt", shown.lbltot);
    c.insert("LBLdisp", discountLine(b));
    c.insert("LBLdisam", shown.LBLDISAMT);
    c.insert("LBLTxp", shown.VatText);
    c.insert("LBLsvm", numtext::hashesText(t.items.taxTotal.rupees()));
    c.insert("LBLcston", shown.CstText);
    c.insert("LBLCSTAM", shown.LBLSVAMT);
    // Freight prints only when there is an amount and it changed the total. The sign shows in the
    // caption alone: freight 200 with freightAdded -200 prints "Less Freight" beside a positive
    // 200.
    const bool freight = t.freight.isPositive() && !t.freightAdded.isZero();
    c.insert("LBLFRPM", !freight                      ? QString()
                        : t.freightAdded.isNegative() ? QStringLiteral("Less Freight")
                                                      : QStringLiteral("Add Freight"));
    c.insert("LBLFRAM", freight ? numtext::hashesText(t.freight.rupees()) : QString());
    c.insert("LBLnump", vatWordsLine(in.words));
    c.insert("LBLRND", shown.LBLROUND);
    c.insert("LBLnet", shown.LBLNETAMT);
    // Whole rupees by integer division: 125075 paise give 1250.
    const qint64 paid = t.payment.count() / 100;
    c.insert("LBLpayment", !t.payment.isPositive() ? QStringLiteral("0")
                                                   : billfoot::PAYGROUP(paid).value_or(QString::number(paid)));
    c.insert("LBLdues", shown.TXTDUES);
    c.insert("LBLFOR", QStringLiteral("FOR ") + f.CompName);
    return c;
}

} // namespace trading

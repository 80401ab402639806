#include "trading/gst/invoice_fill.h"

#include "core/money.h"
#include "core/numtext.h"

#include <QRegularExpression>

namespace trading {

namespace {

using Text = std::optional<QString>;

// The print row's fields the invoice layouts bind in their detail band, by name. SL is
// the row's serial number, empty on every row but an item row.
struct BodyField
{
    const char* name;
    QString PrintRow::*text;
};

const BodyField BodyFields[] = {
    {"SL", nullptr},
    {"ITEM", &PrintRow::ITEM},
    {"HSN_CODE", &PrintRow::HSN_CODE},
    {"QTY", &PrintRow::QTY},
    {"AFD_RATE", &PrintRow::AFD_RATE},
    {"AMOUNT", &PrintRow::AMOUNT},
    {"CGST_RATE", &PrintRow::CGST_RATE},
    {"CGST_AMOUNT", &PrintRow::CGST_AMOUNT},
    {"SGST_RATE", &PrintRow::SGST_RATE},
    {"SGST_AMOUNT", &PrintRow::SGST_AMOUNT},
    {"IGST_RATE", &PrintRow::IGST_RATE},
    {"IGST_AMOUNT", &PrintRow::IGST_AMOUNT},
    {"IST_UNIT", &PrintRow::IST_UNIT},
    {"PR_EX_TX", &PrintRow::PR_EX_TX},
    {"PR_EX_TX_AMT", &PrintRow::PR_EX_TX_AMT},
    {"SDISP", &PrintRow::SDISP},
};

// A row's values; on a layout with a unit column the quantity prints without the unit
// the row's QTY carries, so the unit prints once.
QVariantList bodyValues(const PrintRow& r, bool unitColumn = false)
{
    QVariantList v;
    const QString unit = QLatin1Char(' ') + r.IST_UNIT;
    for (const BodyField& f : BodyFields) {
        if (unitColumn && f.text == &PrintRow::QTY && !r.IST_UNIT.isEmpty() && r.QTY.endsWith(unit)) {
            v << QVariant(r.QTY.chopped(unit.size()));
            continue;
        }
        v << (f.text ? QVariant(r.*f.text) : r.SL > 0 ? QVariant(r.SL) : QVariant());
    }
    return v;
}

// A summary line printed as a body row: its caption under the item, its amount in both
// amount columns the layouts print.
PrintRow summaryRow(const SummaryLine& s)
{
    PrintRow r;
    r.ITEM = s.caption;
    r.AMOUNT = r.PR_EX_TX_AMT = s.amount;
    return r;
}

QString groupedAmount(double v) { return numtext::indComma(v).value_or(numtext::plainNumber(v)); }

// A caption label's text; when its pair's value is empty both print nothing.
FillRow pairCaption(const QString& control, QString FirmTexts::*caption, QString FirmTexts::*value)
{
    return {control, [=](const InvoiceInput& in) -> Text {
                return (in.firm.*value).isEmpty() ? QString() : in.firm.*caption;
            }};
}

FillRow firm(const QString& control, QString FirmTexts::*field)
{
    return {control, [=](const InvoiceInput& in) -> Text { return in.firm.*field; }};
}

FillRow detail(const QString& control, QString BillDetails::*field)
{
    return {control, [=](const InvoiceInput& in) -> Text { return in.details.*field; }};
}

FillRow fixed(const QString& control, std::function<QString(const InvoiceInput&)> f)
{
    return {control, [f = std::move(f)](const InvoiceInput& in) -> Text { return f(in); }};
}

// Titles by tax class: the first rule that holds names the title; none keeps `otherwise`,
// and without one the title is not written and the layout's own caption prints.
using TitleRule = std::function<Text(const QString& taxType)>;

FillRow title(TitleRule rule, Text otherwise = std::nullopt)
{
    return {QStringLiteral("LBLBLHD"), [=](const InvoiceInput& in) -> Text {
                const Text t = rule(in.taxType);
                return t ? t : otherwise;
            }};
}

Text gstTitle(const QString& t, const QString& gst, const QString& formC)
{
    if (isGstClass(t))
        return gst;
    if (t == QLatin1String("STOCK TRANSFER"))
        return t;
    if (t == QLatin1String("CST"))
        return formC;
    return std::nullopt;
}

Text a5Title(const QString& t)
{
    if (t == QLatin1String("VAT"))
        return QStringLiteral("TAX/RETAIL INVOICE");
    if (t == QLatin1String("STOCK TRANSFER"))
        return t;
    if (t == QLatin1String("CST"))
        return QStringLiteral("SALE AGAINST FORM C");
    return std::nullopt;
}

QString gstin(const InvoiceInput& in)
{
    return in.party.PartyLst.isEmpty() ? QString() : QStringLiteral("GSTIN : ") + in.party.PartyLst;
}

QString tin(const InvoiceInput& in)
{
    return in.party.PartyTin.isEmpty() ? QString() : QStringLiteral("TIN: ") + in.party.PartyTin;
}

QString billAndPartyBill(const InvoiceInput& in)
{
    return in.withPartyBill ? in.billNo + QLatin1Char('/') + in.partyBill.trimmed() : in.billNo;
}

QString printedParty(const InvoiceInput& in)
{
    return in.printName && !in.party.PartyFax.trimmed().isEmpty() ? in.party.PartyFax : in.party.name;
}

// The page header: firm, party, bill information, bill number and date. `gst` prints the
// firm's and the party's GSTIN and the party's bill number beside the bill number.
QList<FillRow> headerRows(FillRow titleRow, bool gst)
{
    QList<FillRow> r{titleRow,
                     firm("LBLCHD1", &FirmTexts::CompName),
                     firm("LBLCHD2", &FirmTexts::CompAdd2),
                     firm("LBLCHD3", &FirmTexts::CompAdd3),
                     firm("LBLCHD4", &FirmTexts::CompAdd4),
                     firm("LBLCHD5", &FirmTexts::CompAdd5),
                     firm("LBLCHD6", &FirmTexts::CompAdd6)};
    // The firm's GSTIN stands under its address on every layout; the PAN prints in the
    // footer. A layout of no GST class keeps its seventh line when the firm has no GSTIN.
    r << (gst ? fixed("LBLCHD7", [](const InvoiceInput& in) { return "GSTIN NO : " + in.firm.CompAdd8; })
              : fixed("LBLCHD7", [](const InvoiceInput& in) {
                    return in.firm.CompAdd8.trimmed().isEmpty() ? in.firm.CompAdd7 : "GSTIN NO : " + in.firm.CompAdd8;
                }));
    r << fixed("LBLPHD1", gst ? printedParty : [](const InvoiceInput& in) { return in.party.name; })
      << fixed("LBLPHD2", [](const InvoiceInput& in) { return in.party.add1; })
      << fixed("LBLPHD3", [](const InvoiceInput& in) { return in.party.add2; })
      << detail("LBLBHD1", &BillDetails::BillChallanNo) << detail("LBLBHD2", &BillDetails::BillChallanDt)
      << detail("LBLBHD3", &BillDetails::BillSalesPer)
      << fixed("LBLBHD4", [](const InvoiceInput& in) { return in.payMode; })
      << detail("LBLBHD5", &BillDetails::BillChqDueDt) << detail("LBLBHD6", &BillDetails::BillTransport)
      << detail("LBLBHD7", &BillDetails::BillPlace) << detail("LBLBHD8", &BillDetails::BillDocket)
      << detail("LBLBHD9", &BillDetails::BillGrDate)
      << fixed("LBLPHD4", [](const InvoiceInput& in) { return in.party.PartyMobile; })
      // A GST bill names the party's GSTIN on every layout.
      << fixed("LBLPHD5", [gst](const InvoiceInput& in) { return gst || isGstClass(in.taxType) ? gstin(in) : tin(in); })
      << fixed("LBLkot", gst ? billAndPartyBill : [](const InvoiceInput& in) { return in.billNo; })
      << fixed("LBLDT", [](const InvoiceInput& in) { return numtext::boxText(in.date); });
    return r;
}

// The terms the invoice prints, in order from its first place: the cheque clause only on
// a bill that asks the party to pay, then the firm's others (the one that goods sold are
// not taken back only where the bill prints it). A term that starts with its
// number ("2)  In case of ...") is numbered by its place, so the declaration reads 1, 2,
// 3 whichever term is left out; a term of no number prints as it stands.
QString printedTerm(const InvoiceInput& in, int place)
{
    QStringList terms;
    for (const QString* term : {in.asksPartyToPay ? &in.firm.BillClause1 : nullptr, &in.firm.BillClause2,
                                &in.firm.BillClause3, in.exchangeTerm ? &in.firm.BillClause4 : nullptr})
        if (term && !term->trimmed().isEmpty())
            terms << *term;
    if (place >= terms.size())
        return QString();
    static const QRegularExpression numbered(QStringLiteral("^\\s*\\d+\\)"));
    QString term = terms.at(place);
    if (const QRegularExpressionMatch m = numbered.match(term); m.hasMatch())
        term.replace(0, m.capturedLength(), QStringLiteral("%1)").arg(place + 1));
    return term;
}

// The report footer's texts: words, the firm's numbers with their captions, terms, the
// tax note and the items total.
QList<FillRow> footerRows()
{
    return {fixed("LBLnump", [](const InvoiceInput& in) { return in.words; }),
            pairCaption("LBLTINC", &FirmTexts::TaxIdLabel, &FirmTexts::CompAdd10),
            firm("LBLTIN", &FirmTexts::CompAdd10),
            pairCaption("LBLCSTC", &FirmTexts::BankLabel, &FirmTexts::CompAdd9),
            firm("LBLCST", &FirmTexts::CompAdd9),
            pairCaption("LBLPANC", &FirmTexts::PanLabel, &FirmTexts::CompAdd7),
            firm("LBLPAN", &FirmTexts::CompAdd7),
            firm("LBLSVC", &FirmTexts::DeclLabel),
            fixed("LBLSVN", [](const InvoiceInput&) { return QString(); }),
            fixed("LBLTM1", [](const InvoiceInput& in) { return printedTerm(in, 0); }),
            fixed("LBLTM2", [](const InvoiceInput& in) { return printedTerm(in, 1); }),
            fixed("LBLTM3", [](const InvoiceInput& in) { return printedTerm(in, 2); }),
            fixed("LBLTM4", [](const InvoiceInput& in) { return printedTerm(in, 3); }),
            fixed("LBLTAX", [](const InvoiceInput& in) { return taxNote(in.taxType, in.totals, in.noteWord); }),
            fixed("LBLSBV", [](const InvoiceInput& in) { return in.itemsTotalText; })};
}

QList<FillRow> columnTotals()
{
    // The items total itself stands in LBLSBV (footerRows).
    return {fixed("LBL_CGST_TOT", [](const InvoiceInput& in) { return groupedAmount(in.totals.firstTax.rupees()); }),
            fixed("LBL_SGST_TOT", [](const InvoiceInput& in) { return groupedAmount(in.totals.secondTax.rupees()); })};
}

FillRow jurisdiction()
{
    return fixed("LBLJUR", [](const InvoiceInput& in) {
        return "Subject to " + jurisWord(in.firm.CompAdd4) + " Jurisdiction";
    });
}

money::Paise cgst(const InvoiceInput& in) { return in.totals.firstTax; }
money::Paise sgst(const InvoiceInput& in) { return in.totals.secondTax; }
money::Paise allTax(const InvoiceInput& in) { return in.totals.taxTotal; }

InvoiceProfile fullProfile()
{
    InvoiceProfile p{InvoiceFull, {}, {}, 8, 9, false};
    p.rows = headerRows(title([](const QString& t) {
                            return gstTitle(t, "TAX/RETAIL INVOICE", "SALE AGAINST FORM C");
                        }, "INVOICE"),
                        false) +
             footerRows();
    p.taxLines = {{"LBL_TX_CGST_C", "LBL_TX_CGST_V", "CGST TAX AMOUNT", cgst},
                  {"LBL_TX_SGST_C", "LBL_TX_SGST_V", "SGST TAX AMOUNT", sgst}};
    return p;
}

InvoiceProfile igstProfile()
{
    InvoiceProfile p{InvoiceIgst, {}, {}, 8, 8, true, true};
    p.rows = headerRows(title([](const QString&) { return Text("PURCHASE INVOICE"); }), true) + footerRows();
    p.rows << jurisdiction();
    p.taxLines = {{"LBL_TX_CGST_C", "LBL_TX_CGST_V", "IGST TAX AMOUNT", cgst}};
    return p;
}

// RPTTRTM: the items total with the CGST and SGST column totals on the footer's first
// row; on a taxed bill the CGST and SGST tax lines at 300 and 600, the "TOTAL" line and
// the eight summary places stacked under them.
InvoiceProfile mProfile(const QString& layout)
{
    InvoiceProfile p{layout, {}, {}, 8, 8, true, true};
    p.rows = headerRows(title([](const QString& t) {
                            return gstTitle(t, "PURCHASE INVOICE", "PURCHASE AGAINST FORM C");
                        }),
                        true) +
             footerRows() + columnTotals();
    p.rows << jurisdiction();
    p.taxLines = {{"LBL_TX_CGST_C", "LBL_TX_CGST_V", "CGST TAX AMOUNT", cgst},
                  {"LBL_TX_SGST_C", "LBL_TX_SGST_V", "SGST TAX AMOUNT", sgst}};
    return p;
}

InvoiceProfile a5Profile()
{
    InvoiceProfile p{InvoiceA5, {}, {}, 9, 9, false};
    p.rows = headerRows(title(a5Title), false) + footerRows();
    p.rows << jurisdiction(); // the notice under the closing rule: the firm's own jurisdiction line
    p.taxLines = {{"LBLTXC", "LBLTXV", "VAT AMOUNT", allTax}};
    return p;
}

// The caption and amount labels of summary line k: LBLSUND1 and LBLSUND11 for line 1; past
// the ninth, LBLSUNDC10 and LBLSUNDA10.
QString captionPlace(int k)
{
    return k < 10 ? QStringLiteral("LBLSUND%1").arg(k) : QStringLiteral("LBLSUNDC%1").arg(k);
}

QString amountPlace(int k)
{
    return k < 10 ? QStringLiteral("LBLSUND%1%1").arg(k) : QStringLiteral("LBLSUNDA%1").arg(k);
}

// The tax lines, the "TOTAL" line and the summary lines stacked down the footer.
void stack(const InvoiceProfile& p, const InvoiceInput& in, InvoiceRun& run)
{
    if (p.taxLines.isEmpty() || !in.totals.taxTotal.isPositive())
        return;
    int top = FooterStep;
    const auto place = [&](const QString& c, const QString& v) {
        run.tops.insert(c, top);
        run.tops.insert(v, top);
        top += FooterStep;
    };
    for (const TaxLine& t : p.taxLines) {
        run.captions.insert(t.captionLabel, t.caption);
        run.captions.insert(t.amountLabel, groupedAmount(t.amount(in).rupees()));
        place(t.captionLabel, t.amountLabel);
    }
    if (in.hasSundry) {
        run.captions.insert("LBLTOT_ATXC", "TOTAL");
        run.captions.insert("LBLTOT_ATXV", groupedAmount((in.totals.itemsTotal + in.totals.taxTotal).rupees()));
        place("LBLTOT_ATXC", "LBLTOT_ATXV");
    }
    for (int k = 1; k <= p.movedLines; ++k)
        place(captionPlace(k), amountPlace(k));
}

} // namespace

const InvoiceProfile& invoiceProfile(const QString& layout)
{
    static const QHash<QString, InvoiceProfile> profiles{{InvoiceFull, fullProfile()},
                                                         {InvoiceIgst, igstProfile()},
                                                         {InvoiceM, mProfile(InvoiceM)},
                                                         {InvoiceMW, mProfile(InvoiceMW)},
                                                         {InvoiceA5, a5Profile()}};
    const auto it = profiles.constFind(layout);
    return it != profiles.cend() ? *it : *profiles.constFind(InvoiceM);
}

QString jurisWord(const QString& address)
{
    QString word;
    for (const QChar c : address) {
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
            break;
        word += c;
    }
    return word;
}

InvoiceRun fillInvoice(const InvoiceInput& in)
{
    const InvoiceProfile& p = invoiceProfile(in.layout);
    InvoiceRun run;
    run.layout = p.layout;
    run.logo = p.logo && in.logo > 0;
    for (const BodyField& f : BodyFields)
        run.rows.addField(QString::fromLatin1(f.name));
    for (const PrintRow& r : in.body.rows)
        run.rows.addRow(bodyValues(r, p.unitColumn));
    const bool summaryInBody = in.summary.size() > p.summaryPlaces;
    int pad = paddingRows(p.layout, in.body.PrintLineCount, in.dbDl, in.dftm, in.dHECA);
    if (summaryInBody)
        for (const SummaryLine& s : in.summary) {
            run.rows.addRow(bodyValues(summaryRow(s)));
            --pad;
        }
    for (int i = 0; i < pad; ++i)
        run.rows.addRow({});
    run.padding = std::max(pad, 0);

    for (const FillRow& row : p.rows)
        if (const Text v = row.value(in))
            run.captions.insert(row.control, *v);
    stack(p, in, run);
    if (!summaryInBody)
        for (int k = 1; k <= in.summary.size(); ++k) {
            run.captions.insert(captionPlace(k), in.summary[k - 1].caption);
            run.captions.insert(amountPlace(k), in.summary[k - 1].amount);
        }
    // A bill that names itself does so on every layout; the A5 layout's own rules name
    // what its title leaves, a VAT bill.
    if (!in.gstTitle.isEmpty()) {
        Text t = gstTitle(in.taxType, in.gstTitle, in.formCTitle);
        if (!t && p.layout == InvoiceA5)
            t = a5Title(in.taxType);
        if (t)
            run.captions.insert(QStringLiteral("LBLBLHD"), *t);
        else
            run.captions.remove(QStringLiteral("LBLBLHD"));
    }
    run.captions.insert("LBLFOR", QStringLiteral("FOR ") + in.firm.CompName);
    return run;
}

} // namespace trading

/*
 * Turns one InvoiceInput into the body rows and captions of the RPTTRTM layout. The rows are built
 * first, in the order items, summary lines that did not fit the footer, blank padding; the
 * captions follow, keyed by control name. A single test on the number of summary lines steers both
 * halves, so the lines go either to the body or to the footer captions.
 */
#include "trading/invoice_fill.h"

#include "core/numtext.h"

namespace trading {

namespace {

// bodyValues gives its values in this same order; a field moved here must move there too.
const QStringList BodyFields{"SL",        "ITEM",       "HSN_CODE",  "QTY",         "AFD_RATE",
                             "AMOUNT",    "CGST_RATE",  "CGST_AMOUNT", "SGST_RATE", "SGST_AMOUNT"};

QVariantList bodyValues(const PrintRow& r)
{
    // A row whose SL is 0 or less gets a null value, so no 0 stands in that field.
    return {r.SL > 0 ? QVariant(r.SL) : QVariant(), r.ITEM,      r.HSN_CODE,    r.QTY,       r.AFD_RATE,
            r.AMOUNT,                               r.CGST_RATE, r.CGST_AMOUNT, r.SGST_RATE, r.SGST_AMOUNT};
}

QString amountText(double v) { return numtext::indComma(v).value_or(numtext::plainNumber(v)); }

QString title(const QString& taxType)
{
    const QString head = taxType.left(4);
    // Only the first four characters count here, while the tests below compare the whole text.
    if (head == QLatin1String("SGST") || head == QLatin1String("IGST"))
        return QStringLiteral("PURCHASE INVOICE");
    if (taxType == QLatin1String("STOCK TRANSFER"))
        return taxType;
    if (taxType == QLatin1String("CST"))
        return QStringLiteral("PURCHASE AGAINST FORM C");
    return QStringLiteral("INVOICE");
}

QString amountPlace(int k) { return k < 10 ? QStringLiteral("LBLSUND%1%1").arg(k) : QStringLiteral("LBLSUNDA%1").arg(k); }

} // namespace

QString jurisWord(const QString& address)
{
    QString word;
    for (const QChar c : address) {
        // The first character that is not an ASCII letter ends the word: "Kolkata-700001" gives
        // "Kolkata", and an address starting with a digit or a space gives an empty word.
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
            break;
        word += c;
    }
    return word;
}

InvoiceRun fillRPTTRTM(const InvoiceInput& in)
{
    InvoiceRun run;
    run.layout = InvoiceM;
    for (const QString& f : BodyFields)
        run.rows.addField(f);
    for (const PrintRow& r : in.body.rows)
        run.rows.addRow(bodyValues(r));
    const bool summaryInBody = in.summary.size() > SummaryPlaces;
    int pad = paddingRows(InvoiceM, in.body.PrintLineCount, in.dbDl, in.dftm, in.dHECA);
    if (summaryInBody)
        for (const SummaryLine& s : in.summary) {
            run.rows.addRow({QVariant(), s.caption, QString(), QString(), QString(), s.amount});
            // Each summary row uses up one blank row. With 5 padding rows and 13 summary lines pad
            // ends at -8, and the loop below adds nothing.
            --pad;
        }
    for (int i = 0; i < pad; ++i)
        run.rows.addRow({});

    report::Captions& c = run.captions;
    c.insert("LBLBLHD", title(in.taxType));
    c.insert("LBLCHD1", in.firmName);
    c.insert("LBLCHD2", in.firmAdd2);
    c.insert("LBLCHD3", in.firmAdd3);
    c.insert("LBLCHD7", QStringLiteral("GSTIN NO : ") + in.firmGstin);
    c.insert("LBLkot", in.billNo + QLatin1Char('/') + in.partyBill.trimmed());
    c.insert("LBLDT", numtext::boxText(in.date));
    c.insert("LBLPHD1", in.party.name);
    c.insert("LBLPHD2", in.party.add1);
    c.insert("LBLPHD3", in.party.add2);
    c.insert("LBLPHD4", in.party.add3);
    // Without a PartyLst the label is dropped as well, so no bare "GSTIN : " is left.
    c.insert("LBLPHD5", in.party.PartyLst.isEmpty() ? QString() : QStringLiteral("GSTIN : ") + in.party.PartyLst);
    c.insert("LBLnump", in.words);
    c.insert("LBLTOT", amountText(in.totals.TOT));
    c.insert("LBL_CGST_TOT", amountText(in.totals.TOT1_TX));
    c.insert("LBL_SGST_TOT", amountText(in.totals.TOT2_TX));
    c.insert("LBLTAX", taxNote(in.taxType, in.totals));
    if (!summaryInBody)
        for (int k = 1; k <= in.summary.size(); ++k) {
            c.insert(QStringLiteral("LBLSUND%1").arg(k), in.summary[k - 1].caption);
            c.insert(amountPlace(k), in.summary[k - 1].amount);
        }
    c.insert("LBLJUR", QStringLiteral("Subject to ") + jurisWord(in.firmAdd4) + QStringLiteral(" Jurisdiction"));
    c.insert("LBLFOR", QStringLiteral("FOR ") + in.firmName);
    return run;
}

} // namespace trading

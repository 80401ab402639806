/*
 * Prints a return through the named report RPTPRR. printReturn gathers what comes from outside the
 * return (the amount in words, the firm's captions and the Rpt setting), and printRequest builds
 * the rows and captions from its arguments alone.
 */
#include "trading/older_return_print.h"

#include "common/amountwords.h"
#include "common/appstate.h"
#include "core/numtext.h"
#include "db/database.h"

namespace trading::older {

namedreport::Request printRequest(const ReturnKind& kind, const OlderReturn& ret, const QString& words,
                                  const report::Captions& firm)
{
    namedreport::Request req;
    req.name = QStringLiteral("RPTPRR");
    for (const char* f : {"SL", "ITEM", "QTY", "RATE", "AMOUNT"})
        req.rows.addField(QString::fromLatin1(f));
    // The values follow the order of the field names added above.
    for (const ReturnLine& l : ret.lines)
        req.rows.addRow({l.SL, l.item, l.qty, l.rate, l.amount});
    // The firm's captions must be taken first: this assignment replaces the whole set, so any
    // caption inserted before it would be lost.
    req.captions = firm;
    req.captions.insert(QStringLiteral("HEADING"), kind.printHeading);
    req.captions.insert(QStringLiteral("BILL_NO"), QString::number(ret.number));
    req.captions.insert(QStringLiteral("BILL_DT"), ret.date.toString(QStringLiteral("dd-MM-yyyy")));
    req.captions.insert(QStringLiteral("PARTY"), ret.party);
    req.captions.insert(QStringLiteral("TOTAL"), numtext::hashesText(ret.TOT));
    req.captions.insert(QStringLiteral("DISCOUNT"), numtext::hashesText(ret.footer.DISPAM));
    req.captions.insert(QStringLiteral("VAT"), numtext::hashesText(ret.footer.vatam));
    req.captions.insert(QStringLiteral("NET"), numtext::hashesText(ret.footer.NETAMT));
    req.captions.insert(QStringLiteral("WORDS"), QStringLiteral("Rupees ") + words + QStringLiteral(" only."));
    return req;
}

Status printReturn(const ReturnKind& kind, const OlderReturn& ret)
{
    const AppState& a = app();
    // The cast cuts off the fraction, so 1250.75 reaches NTOWORD as 1250.
    const QString inWords = words::NTOWORD(db::data(), qint64(ret.footer.NETAMT));
    return namedreport::print(printRequest(kind, ret, inWords, namedreport::firmCaptions(a)), a.Rpt);
}

} // namespace trading::older

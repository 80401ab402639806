/*
 * Turns a return into a print request: one row per line, plus captions for the firm, the party and
 * the footer. The figures are worked out again from the return's lines and percents, not passed
 * in. One printRequest takes the amount in words ready made and needs no database; the other
 * fetches words and firm captions, then calls it. printReturn sends the finished request.
 */
#include "trading/counter/older_return_print.h"

#include "common/billfoot/amountwords.h"
#include "core/numtext.h"

namespace trading::older {

namedreport::Request printRequest(const ReturnKind& kind, const OlderReturn& ret, const QString& words,
                                  const report::Captions& firm)
{
    namedreport::Request req;
    req.name = QStringLiteral("RPTPRR");
    for (const char* f : {"SL", "ITEM", "QTY", "RATE", "AMOUNT"})
        req.rows.addField(QString::fromLatin1(f));
    // The values follow the order of the fields added above; change both together.
    for (const ReturnLine& l : ret.lines)
        req.rows.addRow({l.row, l.item, l.qty, l.rate.rupees(), l.amount.rupees()});
    const Figures f = ret.figures();
    // This assignment replaces the whole caption set, so it has to precede the inserts below.
    req.captions = firm;
    req.captions.insert(QStringLiteral("HEADING"), kind.printHeading);
    // An empty print heading falls back to the screen's caption for the title, while HEADING stays
    // empty.
    req.title = kind.printHeading.isEmpty() ? kind.heading : kind.printHeading;
    const auto put = [&req](const char* label, const QString& text) {
        req.captions.insert(QLatin1String(label), text);
    };
    put("LBLkot", QString::number(ret.number));
    put("LBLDt", ret.date.toString(QStringLiteral("dd-MM-yyyy")));
    put("LBLWT", ret.party);
    // Every amount in the one money text, as the screen shows it.
    put("LBLTOt", amountText(f.totals.total));
    put("LBLdisp", QStringLiteral("Disc.  ") + numtext::percentText(f.footer.discountPercent) + QStringLiteral(" %"));
    put("LBLdisam", amountText(f.footer.discount));
    put("LBLTxp", QStringLiteral(" Vat ") + numtext::percentText(f.footer.vatPercent) + QStringLiteral(" %"));
    put("LBLsvm", amountText(f.footer.vat));
    put("LBLnump", QStringLiteral("Rupees ") + words + QStringLiteral(" only."));
    put("LBLnet", amountText(f.footer.net));
    return req;
}

namedreport::Request printRequest(const ReturnKind& kind, const OlderReturn& ret, const FirmTexts& firm,
                                  QSqlDatabase db)
{
    // The net is already whole rupees, so the integer division drops nothing: 13500 paise gives
    // 135.
    const QString inWords = words::NTOWORD(db, ret.figures().footer.net.count() / 100);
    return printRequest(kind, ret, inWords, namedreport::firmCaptions(firm));
}

Status printReturn(const namedreport::Request& req, const RptSettings& settings)
{
    return namedreport::print(req, settings);
}

} // namespace trading::older

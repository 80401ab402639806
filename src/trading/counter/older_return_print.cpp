#include "trading/counter/older_return_print.h"

#include "common/billfoot/amountwords.h"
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
    for (const ReturnLine& l : ret.lines)
        req.rows.addRow({l.SL, l.item, l.qty, l.rate, l.amount});
    req.captions = firm;
    req.captions.insert(QStringLiteral("HEADING"), kind.printHeading);
    const auto put = [&req](const char* label, const QString& text) {
        req.captions.insert(QLatin1String(label), text);
    };
    put("LBLkot", QString::number(ret.number));
    put("LBLDt", ret.date.toString(QStringLiteral("dd-MM-yyyy")));
    put("LBLWT", ret.party);
    put("LBLTOt", numtext::plainNumber(ret.TOT));
    put("LBLdisp", QStringLiteral("Disc.  ") + ret.footer.discBox + QStringLiteral(" %"));
    put("LBLdisam", numtext::hashesText(ret.footer.DISPAM));
    put("LBLTxp", QStringLiteral(" Vat ") + ret.footer.vatBox + QStringLiteral(" %"));
    put("LBLsvm", numtext::hashesText(ret.footer.vatam));
    put("LBLnump", QStringLiteral("Rupees ") + words + QStringLiteral(" only."));
    put("LBLnet", numtext::hashesText(ret.footer.NETAMT));
    return req;
}

Status printReturn(const ReturnKind& kind, const OlderReturn& ret)
{
    const AppState& a = app();
    const QString inWords = words::NTOWORD(db::data(), qint64(ret.footer.NETAMT));
    return namedreport::print(printRequest(kind, ret, inWords, namedreport::firmCaptions(a)), a.Rpt);
}

} // namespace trading::older

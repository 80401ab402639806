#include "trading/counter/counter_print.h"

#include "core/numtext.h"
#include "db/database.h"
#include "trading/counter/kot_store.h"

#include <QMetaType>

namespace trading::counter {

RecordSet SALEPRINT(const QList<SaleLine>& lines)
{
    const QMetaType n = QMetaType::fromType<double>();
    const QMetaType t = QMetaType::fromType<QString>();
    RecordSet set({{QStringLiteral("SL"), n},
                   {QStringLiteral("ICODE"), t},
                   {QStringLiteral("ITEM"), t},
                   {QStringLiteral("QTY"), n},
                   {QStringLiteral("RATE"), n},
                   {QStringLiteral("AMOUNT"), n}});
    for (const SaleLine& l : lines)
        set.addRow({l.row, QVariant(), l.item, l.qty, l.rate.rupees(), l.amount.rupees()});
    return set;
}

QString NTOWORD(qint64 net, const words::NumberWords& wordOf)
{
    return net > 0 ? words::NTOWORD(net, wordOf) : QString();
}

namespace {

void roundOffLine(report::Designer& d, const QString& amount)
{
    const int F = report::Designer::ReportFooter;
    constexpr int Row = 1134, Step = 400;
    const report::Control* vat = d.control(F, QStringLiteral("LBLTxp"));
    for (const auto& [name, text] : {std::pair{"Label1", QStringLiteral("ROUND OFF")}, {"lblpayment", amount}}) {
        report::Control* c = d.control(F, QLatin1String(name));
        if (!c)
            continue;
        if (vat)
            c->font = vat->font;
        c->rect.moveTop(Row);
        c->rect.setHeight(300);
        c->text = text;
        c->content = report::Control::Caption;
        c->visible = true;
    }
    for (const char* below : {"Line4", "LBLnetc", "LBLnet"})
        if (report::Control* c = d.control(F, QLatin1String(below)))
            c->rect.translate(0, Step);
}

} // namespace

Result<report::Designer> counterBill(const CounterBill& bill, const words::NumberWords& wordOf, const ShopHead& shop)
{
    const RecordSet lines = SALEPRINT(bill.lines);
    const older::Figures f = bill.figures();
    const auto amount = [](money::Paise p) { return older::amountText(p); };
    auto designer = report::Designer::named(QStringLiteral("RPTSALES"), QStringLiteral("COUNTER SALE"));
    if (!designer)
        return designer.status();
    report::Designer& d = *designer;
    // A counter bill is a receipt at the counter: it lays out on the receipt printer's
    // 3-inch roll, the whole bill drawn to the roll's width, so no line is cut.
    d.useRoll(report::Designer::ThreeInchRoll);
    const int P = report::Designer::PageHeader;
    const int F = report::Designer::ReportFooter;
    d.bind(lines);
    // The bills' layout shows a stay's days in its fourth column; this bill its quantity.
    if (report::Control* c = d.control(report::Designer::Detail, QStringLiteral("Text7")))
    {
        c->text = QStringLiteral("QTY");
        c->decimals = -1;
    }
    d.setCaption(P, QStringLiteral("Label7"), QStringLiteral("Qty."));
    d.setCaption(P, QStringLiteral("Label3"), QStringLiteral("Party :"));
    d.setCaption(P, QStringLiteral("Label13"), QStringLiteral("Table No"));
    d.setCaption(P, QStringLiteral("Label18"), QStringLiteral("Time"));
    // The stay's payment texts have no place on a counter bill.
    d.setVisible(P, QStringLiteral("Label11"), false);
    for (const char* unused : {"Label17", "LBL_BANK_C", "LBL_CHQ_C", "LBL_BKDT_C"})
        d.setVisible(F, QLatin1String(unused), false);
    const QStringList heads{QStringLiteral("LBLBLHD1"), QStringLiteral("LBLBLHD2"), QStringLiteral("LBLBLHD3"),
                            QStringLiteral("LBLBLHD4")};
    const QStringList headTexts{shop.name, shop.address2, shop.address3,
                                shop.phone.isEmpty() ? QString() : QStringLiteral("PHONE : ") + shop.phone};
    for (int i = 0; i < heads.size(); ++i)
        d.setCaption(P, heads[i], headTexts[i]);
    const bool logo = !shop.logoPath.isEmpty();
    d.setVisible(P, QStringLiteral("IMG1"), logo);
    if (logo)
        d.setPicture(P, QStringLiteral("IMG1"), shop.logoPath);
    d.setCaption(P, QStringLiteral("LBLkot"), QString::number(bill.number));
    d.setCaption(P, QStringLiteral("LBLDt"), bill.date.toString(QStringLiteral("dd-MM-yyyy")));
    // The table by the name the counter and the kitchen orders call it (GARDEN), as the
    // screen shows it; its number where the tables name it none.
    d.setCaption(P, QStringLiteral("LBLtbl"),
                 bill.table > 0 ? kot::tableName(db::data(), bill.table).valueOr(QString::number(bill.table)) : QString());
    d.setCaption(P, QStringLiteral("LBLtm"), bill.time);
    d.setCaption(P, QStringLiteral("LBLWT"), bill.party);
    // Every amount of the roll in one format, as the screen shows them ("267.50").
    d.setCaption(F, QStringLiteral("LBLTOt"), amount(f.totals.total));
    d.setCaption(F, QStringLiteral("LBLdisp"),
                 QStringLiteral("Disc.  ") + numtext::percentText(f.footer.discountPercent) + QStringLiteral(" %"));
    d.setCaption(F, QStringLiteral("LBLdisam"), amount(f.footer.discount));
    d.setCaption(F, QStringLiteral("LBLTxp"),
                 QStringLiteral(" Vat ") + numtext::percentText(f.footer.vatPercent) + QStringLiteral(" %"));
    d.setCaption(F, QStringLiteral("LBLsvm"), amount(f.footer.vat));
    d.setCaption(F, QStringLiteral("LBLnump"),
                 QStringLiteral("Rupees ") + NTOWORD(f.footer.net.count() / 100, wordOf) + QStringLiteral(" only."));
    // ROUND OFF between the VAT and the net, so TOTAL less the discount plus the VAT
    // and the round-off reads as the NET AMOUNT: the layout's paid caption and amount,
    // which a counter bill has no use for, take its place below the VAT, and the rule and
    // the net move down by a row.
    roundOffLine(d, amount(f.footer.rounding));
    d.setCaption(F, QStringLiteral("LBLnetc"), QStringLiteral("NET AMOUNT"));
    d.setCaption(F, QStringLiteral("LBLnet"), amount(f.footer.net));
    return std::move(*designer);
}

} // namespace trading::counter

/*
 * Builds the kitchen ticket: KOTPRINT turns the order's lines into a record set, and ticket binds
 * it to the RPTKOT layout and fills the page header's captions and logo.
 */
#include "trading/counter/kot_print.h"

#include "trading/counter/kot_store.h"

namespace trading::kot {

RecordSet KOTPRINT(const QList<KotLine>& lines)
{
    // KOTLINES supplies the column layout but comes with a blank row, which would print as an
    // empty line if it were not cleared.
    RecordSet out = KOTLINES();
    out.clear();
    // Item code 0 means no code and goes out as an empty value. The row gives six values for seven
    // columns, which is why TAX stays empty.
    for (const KotLine& l : lines)
        if (l.amount.isPositive())
            out.addRow({l.row, l.itemCode != 0 ? QVariant(l.itemCode) : QVariant(), l.item, l.qty, l.rate.rupees(), l.amount.rupees()});
    return out;
}

Result<report::Designer> ticket(const KotOrder& order, const counter::ShopHead& shop)
{
    auto designer = report::Designer::named(QStringLiteral("RPTKOT"), QStringLiteral("KOT"));
    if (!designer)
        return designer.status();
    report::Designer& d = *designer;
    const int P = report::Designer::PageHeader;
    d.bind(KOTPRINT(order.lines));
    d.setCaption(P, QStringLiteral("Label1"), shop.name);
    d.setCaption(P, QStringLiteral("Label2"), shop.address2);
    d.setCaption(P, QStringLiteral("Label11"), shop.phone.isEmpty() ? QString() : QStringLiteral("PHONE : ") + shop.phone);
    const bool logo = !shop.logoPath.isEmpty();
    // Visibility is set both ways, so a shop without a logo path hides the image.
    d.setVisible(P, QStringLiteral("Image1"), logo);
    if (logo)
        d.setPicture(P, QStringLiteral("Image1"), shop.logoPath);
    d.setCaption(P, QStringLiteral("lblwt"), order.waiter);
    d.setCaption(P, QStringLiteral("lblkot"), QString::number(order.number));
    d.setCaption(P, QStringLiteral("lbldt"), order.date.toString(QStringLiteral("dd-MM-yyyy")));
    d.setCaption(P, QStringLiteral("lbltbl"), QString::number(order.table));
    d.setCaption(P, QStringLiteral("lbltm"), order.time);
    return std::move(*designer);
}

} // namespace trading::kot

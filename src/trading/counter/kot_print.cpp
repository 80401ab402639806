#include "trading/counter/kot_print.h"

#include "common/appstate.h"
#include "core/numtext.h"
#include "db/paths.h"
#include "trading/counter/kot_store.h"

#include <QDir>

namespace trading::kot {

RecordSet KOTPRINT(const RecordSet& lines)
{
    RecordSet out = KOTLINES();
    out.clear();
    for (int r = 0; r < lines.rowCount(); ++r) {
        if (!(numtext::val(lines.value(r, QStringLiteral("AMOUNT")).toString()) > 0))
            continue;
        QVariantList row;
        for (const char* f : {"SL", "ICODE", "ITEM", "QTY", "RATE", "AMOUNT"})
            row << lines.value(r, QLatin1String(f));
        out.addRow(row);
    }
    return out;
}

Result<report::Designer> ticket(const TicketHeader& header, const RecordSet& lines, const AppState& a)
{
    auto designer = report::Designer::named(QStringLiteral("RPTKOT"), QStringLiteral("KOT"));
    if (!designer)
        return designer.status();
    report::Designer& d = *designer;
    const int P = report::Designer::PageHeader;
    d.bind(KOTPRINT(lines));
    d.setCaption(P, QStringLiteral("Label1"), a.CompName);
    d.setCaption(P, QStringLiteral("Label2"), a.CompAdd2);
    d.setCaption(P, QStringLiteral("Label11"),
                 a.CompAdd5.trimmed().isEmpty() ? QString() : QStringLiteral("PHONE : ") + a.CompAdd5.trimmed());
    const bool logo = a.Rpt.D_LOGO_P > 0 && !a.LogoFile.isEmpty();
    d.setVisible(P, QStringLiteral("Image1"), logo);
    if (logo)
        d.setPicture(P, QStringLiteral("Image1"), QDir(paths::programFolder()).filePath(a.LogoFile));
    d.setCaption(P, QStringLiteral("lblwt"), header.waiter);
    d.setCaption(P, QStringLiteral("lblkot"), header.number);
    d.setCaption(P, QStringLiteral("lbldt"), header.date);
    d.setCaption(P, QStringLiteral("lbltbl"), header.table);
    d.setCaption(P, QStringLiteral("lbltm"), header.time);
    return std::move(*designer);
}

} // namespace trading::kot

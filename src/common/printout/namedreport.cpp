#include "common/printout/namedreport.h"

#include "core/numtext.h"
#include "platform/print/printerlist.h"

#include <cmath>

namespace namedreport {

namespace {

// A stored margin in whole twips; one no page could hold (an older setting, a damaged
// file) leaves the layout's own margin, and nothing out of range is converted.
void setMargin(int& margin, double v)
{
    if (std::isfinite(v) && v >= 0 && v <= 100000)
        margin = int(numtext::roundHalfEven(v));
}

} // namespace

report::Captions firmCaptions(const FirmTexts& firm)
{
    return {{QStringLiteral("CompName"), firm.CompName},
            {QStringLiteral("CompAdd2"), firm.CompAdd2},
            {QStringLiteral("CompAdd3"), firm.CompAdd3},
            {QStringLiteral("CompAdd4"), firm.CompAdd4}};
}

Result<report::PageModel> pages(const Request& request, const RptSettings& settings)
{
    auto layout = report::loadLayout(QStringLiteral(":/reports/%1.json").arg(request.name));
    if (!layout.ok())
        return Status::failure(QStringLiteral("The report %1 cannot be loaded: %2")
                                   .arg(request.name, layout.status().error()));
    const report::Layout own = *layout;
    setMargin(layout->marginTop, settings.DTPM);
    setMargin(layout->marginBottom, request.bottomMargin);
    setMargin(layout->marginLeft, settings.DLFM);
    setMargin(layout->marginRight, settings.DRTM);
    // Stored margins that leave less than half the paper between them (a setting saved
    // before the configuration held them) give way to the layout's own: a bill never
    // prints one band a page.
    const QSize paper = layout->paperSize();
    if (2 * (layout->marginTop + layout->marginBottom) > paper.height()) {
        layout->marginTop = own.marginTop;
        layout->marginBottom = own.marginBottom;
    }
    if (2 * (layout->marginLeft + layout->marginRight) > paper.width()) {
        layout->marginLeft = own.marginLeft;
        layout->marginRight = own.marginRight;
    }
    for (const Picture& p : request.pictures)
        for (report::Control& c : layout->pageHeader.controls)
            if (c.kind == report::Control::Image && c.name.compare(p.control, Qt::CaseInsensitive) == 0) {
                if (!p.twips.isEmpty())
                    c.rect = p.twips;
                c.text = p.file;
                c.visible = true;
            }
    for (report::Control& c : layout->reportFooter.controls)
        for (auto it = request.footerTops.cbegin(); it != request.footerTops.cend(); ++it)
            if (c.name.compare(it.key(), Qt::CaseInsensitive) == 0)
                c.rect.moveTop(it.value());
    report::PageModel laidOut = report::paginate(*layout, request.rows, request.captions);
    if (!request.title.isEmpty())
        laidOut.title = request.title;
    return laidOut;
}

Status print(const Request& request, const RptSettings& settings)
{
    const auto laidOut = pages(request, settings);
    if (!laidOut.ok())
        return laidOut.status();
    return printPages(*laidOut, request.name, settings);
}

Status printPages(const report::PageModel& laidOut, const QString& name, const RptSettings& settings)
{
    // A setup naming no printer prints on the system's default printer. A name is matched
    // exactly, blanks and letter case counted; without a default, or for a name that is
    // not installed, the pages go to the print preview, which names what is missing.
    const QString printer = setupPrinter(settings.D_KOT_PRINTER);
    if (printer.isEmpty() || !printers().deviceNames().contains(printer)) {
        if (!report::showWithoutPrinter(laidOut, name, settings.D_KOT_PRINTER))
            return Status::failure(QStringLiteral("The printer \"%1\" is not installed: %2 was not printed.")
                                       .arg(printer, name));
        return Status::success();
    }
    printers().selectPrinter(printer);
    if (!report::print(laidOut, printer, name))
        return Status::failure(QStringLiteral("%1 was not printed on \"%2\".").arg(name, printer));
    return Status::success();
}

} // namespace namedreport

/*
 * Passes the pages laid out by pages() to the preview, returning a layout failure before any
 * window is opened.
 */
#include "common/printout/namedreportview.h"

#include "platform/report/preview.h"

namespace namedreport {

Status showPreview(const Request& request, const RptSettings& settings, QWidget* parent)
{
    const auto laidOut = pages(request, settings);
    if (!laidOut.ok())
        return laidOut.status();
    report::showPreview(*laidOut, request.name, parent);
    return Status::success();
}

} // namespace namedreport

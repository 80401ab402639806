#pragma once

#include "common/printout/namedreport.h"

class QWidget;

// A named report in the print preview window, laid out as namedreport lays it out for
// the printer. Fails, and shows nothing, for a report the program does not hold.
namespace namedreport {

// The preview does not wait: the caller goes on at once.
Status showPreview(const Request& request, const RptSettings& settings, QWidget* parent = nullptr);

} // namespace namedreport

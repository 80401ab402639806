#pragma once

#include "common/firm/working.h"
#include "common/firm/rptsettings.h"
#include "core/record_set.h"
#include "core/result.h"
#include "platform/report/report.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

// A named report: the layout ":/reports/<name>.json" of the report engine over rows a
// print has staged, printed on the report printer of the settings. Every printing form
// (bills, receipts, the admission form) goes through here; each names its report, hands
// over its staged rows and says which bottom margin it prints with.
namespace namedreport {

// A picture put at run time into an image control of the page header: its place and
// size in twips (an empty one keeps the control's own frame) and its file. The control
// shows it whatever the layout says.
struct Picture
{
    QString control;
    QRect twips;
    QString file;
};

struct Request
{
    QString name;
    RecordSet rows;
    report::Captions captions;
    // In twips; the top, left and right margins come from the settings (DTPM, DLFM,
    // DRTM). A fraction of a twip is rounded half to even.
    double bottomMargin = 0;
    QList<Picture> pictures = {};
    // Controls of the report footer moved down to these tops (twips), matched by name
    // without regard to case.
    QHash<QString, int> footerTops = {};
    // What the pages print where the layout serves more than one kind of document (a
    // purchase or a sales return); empty: the layout's own title.
    QString title = {};
};

// The firm's heading lines as the reports' run-time captions CompName, CompAdd2..4.
report::Captions firmCaptions(const FirmTexts& firm);

// The report laid out over its rows with the margins. Fails for a report the program
// does not hold.
Result<report::PageModel> pages(const Request& request, const RptSettings& settings);

// Prints on the printer the settings name for reports (D_KOT_PRINTER), matched exactly,
// letter case included; that printer becomes the current printer. With no installed
// printer of that name (an empty name too) the pages open in the print preview, from
// which they are printed or saved as PDF (report::showWithoutPrinter); only where no
// preview can be shown does the failure say that nothing was printed.
Status print(const Request& request, const RptSettings& settings);
// The same print of pages already laid out, under the report's name: a print whose
// pages a caller lays out itself prints exactly what it laid out.
Status printPages(const report::PageModel& pages, const QString& name, const RptSettings& settings);
// The preview windows are with the screens (common/printout/namedreportview.h).

} // namespace namedreport

#pragma once

#include "core/record_set.h"
#include "core/result.h"
#include "platform/report/layout.h"
#include "platform/report/pagemodel.h"

#include <QHash>
#include <QPageLayout>
#include <QString>
#include <functional>

class QPainter;

// A report run: a layout bound to its rows and run-time captions, laid out into pages,
// then drawn to the printer or to a PDF file (the preview window is with the screens,
// platform/report/preview.h).
namespace report {

// Run-time captions by name, set by the code that prints
// (the hospital's name, the period, the user).
using Captions = QHash<QString, QString>;

// Lays the report out: the report header at the top of the first page; the page header
// at the top of every page (of the first only when the layout says so); one detail band
// per row, moved whole to the next page when it does not fit above the page footer;
// the page footer at the foot of every page; the report footer after the last detail,
// on a new page when it does not fit. A field the rows do not hold, or a run-time caption
// not given, shows empty. Always at least one page.
PageModel paginate(const Layout& layout, const RecordSet& rows, const Captions& captions = {});

// The pages' paper and orientation, without margins, for a printer or a PDF writer.
QPageLayout pageLayoutOf(const PageModel& model);

// Draws one page on a painter whose device shows the whole paper (no margins of its own).
void drawPage(QPainter& painter, const PageModel& model, int page);

// Prints on the named printer (empty: the program's current printer) in the layout's
// paper and orientation. When no installed printer has that name (none at all, say) the
// pages go to the path for a missing printer instead (the screens' print preview, from
// which they are printed or saved as PDF) and the print counts as done. False, and
// nothing printed, when there is no such path or it was not taken, when the printer
// fails, or the report has nothing to print.
bool print(const PageModel& model, const QString& printer, const QString& title);

// The name of what the pages print: the model's own title, else the one given (a
// layout's name, say). Every preview and PDF is named by it; a print job keeps the
// name it is given, which tells the layouts apart.
QString titleOf(const PageModel& model, const QString& given);

// Where a print goes whose printer is not installed: given the pages, their title and
// the printer's name (empty: the program has no printer at all); true when it showed
// them. The screens install their print preview here at the program's start, so every
// print of the program - layouts, named reports, designers - previews without a
// printer; without one such a print fails.
using MissingPrinterPath = std::function<bool(const PageModel& model, const QString& title, const QString& printer)>;
// Installs the path (an empty one removes it); returns the one it replaced.
MissingPrinterPath setMissingPrinterPath(MissingPrinterPath path);
// Hands the pages to that path for a printer the caller found missing; false without one.
bool showWithoutPrinter(const PageModel& model, const QString& title, const QString& printer);
// Writes the pages to a PDF file. Fails when the file cannot be written.
Status writePdf(const PageModel& model, const QString& path, const QString& title);
// The same in one call from the layout, its rows and captions; the layout's title is the title.
inline bool print(const Layout& layout, const RecordSet& rows, const Captions& captions,
                  const QString& printer)
{
    return print(paginate(layout, rows, captions), printer, layout.titleOrName());
}
inline Status writePdf(const Layout& layout, const RecordSet& rows, const Captions& captions,
                       const QString& path)
{
    return writePdf(paginate(layout, rows, captions), path, layout.titleOrName());
}

} // namespace report

#pragma once

#include "platform/report/designer.h"
#include "platform/report/report.h"

#include <QString>

class QWidget;

// The print preview window of a report: with the screens, since it is a window of its
// own; the report engine (report.h) lays the pages out and prints them without one.
// Every preview can print its pages or save them as a PDF file (Ctrl+S asks for its name).
namespace report {

// Shows the pages in a print preview window, from which the user may print; the window
// does not wait: it is shown and the call returns at once. It keeps its own copy of the
// pages and is deleted when the user closes it or when its parent goes (a form passes
// itself, so its previews go with it).
QWidget* showPreview(const PageModel& model, const QString& title, QWidget* parent = nullptr);

// A designer's pages in the window that does not wait, under the designer's title.
inline QWidget* showPreview(const Designer& designer, QWidget* parent = nullptr)
{
    return showPreview(designer.pages(), designer.title(), parent);
}

// Makes the preview the path of every print whose printer is not installed
// (setMissingPrinterPath): the pages open in the window that does not wait, which names
// the missing printer. The program installs it at its start.
void previewWithoutPrinter();
// The folder the save as PDF starts in (the program folder); empty: the current folder.
void setPdfFolder(const QString& folder);

} // namespace report

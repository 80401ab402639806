#include "platform/report/preview.h"

#include "platform/print/qtprinterlist.h"

#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

namespace report {

namespace {

// A preview dialog over its own copy of the pages, drawn whenever it asks.
QPrintPreviewDialog* previewDialog(const PageModel& model, const QString& title, QWidget* parent)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    configurePrinter(*printer);
    printer->setDocName(title);
    printer->setFullPage(true);
    printer->setPageLayout(pageLayoutOf(model));
    auto* dialog = new QPrintPreviewDialog(printer.get(), parent);
    dialog->setWindowTitle(title);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, [model, printer](QPrinter* p) {
        QPainter painter(p);
        for (int page = 0; page < model.pages.size(); ++page) {
            if (page > 0)
                p->newPage();
            drawPage(painter, model, page);
        }
    });
    return dialog;
}

} // namespace

void preview(const PageModel& model, const QString& title, QWidget* parent)
{
    // Watched: a parent that goes while the window is open takes the window with it,
    // and it is not deleted a second time here.
    QPointer<QPrintPreviewDialog> dialog = previewDialog(model, title, parent);
    dialog->exec();
    delete dialog.data();
}

QWidget* showPreview(const PageModel& model, const QString& title, QWidget* parent)
{
    QPrintPreviewDialog* dialog = previewDialog(model, title, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    dialog->show();
    return dialog;
}

} // namespace report

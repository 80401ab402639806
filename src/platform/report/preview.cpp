#include "platform/report/preview.h"

#include "platform/forms/messagebox.h"
#include "platform/print/printerlist.h"
#include "platform/print/qtprinterlist.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <algorithm>
#include <memory>

namespace report {

namespace {

QString& pdfFolder()
{
    static QString folder;
    return folder;
}

// A file name from the title: letters, digits and a few marks, the rest made blanks' stand-ins.
QString pdfNameOf(const QString& title)
{
    QString name;
    for (const QChar c : title.trimmed())
        name += c.isLetterOrNumber() || c == QLatin1Char('-') ? c : QLatin1Char('_');
    return (name.isEmpty() ? QStringLiteral("report") : name) + QStringLiteral(".pdf");
}

// Asks for the PDF file's name and writes the pages there; a failure is said in a message.
void savePdf(const PageModel& model, const QString& title, QWidget* parent)
{
    // The program's own file window, not the desktop's: alike on every desktop, and keys
    // reach it as they reach the program's screens.
    QFileDialog dialog(parent, QStringLiteral("SAVE AS PDF"), pdfFolder().isEmpty() ? QDir::currentPath() : pdfFolder(),
                       QStringLiteral("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("savePdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(pdfNameOf(title));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (const Status s = writePdf(model, path, title); !s)
        MessageBox::show(QStringLiteral("THE PDF WAS NOT SAVED: ") + s.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
}

// A preview dialog over its own copy of the pages, drawn whenever it asks, on a printer
// of its own (the pages it shows belong to that printer).
QPrintPreviewDialog* previewDialog(const PageModel& model, const QString& title, QWidget* parent)
{
    std::shared_ptr<QPrinter> printer = takePreviewPrinter();
    // Its Print goes to the program's current printer.
    if (const QString name = printers().currentPrinter(); !name.isEmpty() && name != printer->printerName())
        printer->setPrinterName(name);
    printer->setDocName(title);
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
    auto* save = new QAction(QStringLiteral("Save as PDF"), dialog);
    save->setObjectName(QStringLiteral("savePdfAction"));
    save->setShortcut(QKeySequence::Save);
    save->setShortcutContext(Qt::WindowShortcut);
    dialog->addAction(save);
    if (auto* bar = dialog->findChild<QToolBar*>())
        bar->addAction(save);
    QObject::connect(save, &QAction::triggered, dialog, [model, title, dialog] { savePdf(model, title, dialog); });
    return dialog;
}

} // namespace

QWidget* showPreview(const PageModel& model, const QString& given, QWidget* parent)
{
    const QString title = titleOf(model, given);
    QPrintPreviewDialog* dialog = previewDialog(model, title, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    // Wide enough for its whole tool bar, Print and Save as PDF at its end in sight rather
    // than behind the bar's overflow, and three quarters of the screen's height tall, so the page
    // shows at a size the clerk can read; as far as the screen allows.
    const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry().adjusted(20, 20, -20, -20) : QRect(0, 0, 1024, 728);
    int width = dialog->width();
    if (auto* bar = dialog->findChild<QToolBar*>())
        width = std::max(width, bar->sizeHint().width() + 40);
    const int height = std::max(dialog->height(), (room.height() + 40) * 3 / 4);
    dialog->resize(std::min(width, room.width()), std::min(height, room.height()));
    dialog->show();
    // Inside the screen wherever the window system first put it.
    QRect frame = dialog->frameGeometry();
    frame.moveLeft(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - frame.width())));
    frame.moveTop(std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - frame.height())));
    if (frame.topLeft() != dialog->frameGeometry().topLeft())
        dialog->move(frame.topLeft());
    return dialog;
}

void previewWithoutPrinter()
{
    setMissingPrinterPath([](const PageModel& model, const QString& title, const QString& printer) {
        // The window says which printer is missing, in its title and over its pages, once
        // for each print, with no message to answer first. It has no parent: a form that
        // closes after its print leaves the page on the screen.
        // A name of blanks names no printer (the settings of a new installation).
        const QString named = printer.trimmed().isEmpty() ? QString() : printer;
        const QString missing = !named.isEmpty() ? QStringLiteral("THE PRINTER \"%1\" IS NOT INSTALLED").arg(named)
                                : printers().deviceNames().isEmpty()
                                    ? QStringLiteral("NO PRINTER IS INSTALLED")
                                    : QStringLiteral("NO PRINTER IS CHOSEN IN THE PRINTER SETUP");
        const QString note = missing + QStringLiteral(": PRINT OR SAVE AS PDF FROM HERE");
        QWidget* window = showPreview(model, title, nullptr);
        window->setWindowTitle(title + QStringLiteral(" - ") + note);
        if (auto* bar = window->findChild<QToolBar*>()) {
            auto* label = new QLabel(QStringLiteral("  ") + note, bar);
            label->setObjectName(QStringLiteral("missingPrinter"));
            bar->addWidget(label);
        }
        return true;
    });
}

void setPdfFolder(const QString& folder) { pdfFolder() = folder; }

} // namespace report

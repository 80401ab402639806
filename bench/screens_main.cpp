// bench_screens: how long the clerk waits for a screen over a month of data: a print
// preview (the stock statement's print through the path every print takes without a
// printer), the month-wise chart (FRM_GRAPH) and the GST register (FRMSLR15), each from
// the call that opens it until its window is drawn, and the chart's and the register's
// queries alone.
#include "benchgen.h"

#include "allforms.h"
#include "common/reportform/sheetexport.h"
#include "common/firm/appstate.h"
#include "db/database.h"
#include "platform/forms/form.h"
#include "platform/forms/formregistry.h"
#include "platform/print/qtprinterlist.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "trading/registers/gst_register.h"
#include "trading/registers/register_filter.h"
#include "trading/registers/sales_chart.h"
#include "trading/stock/stock_print.h"
#include "trading/stock/stock_report.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QPrintPreviewDialog>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return benchgen::percentile(v, 0.5);
}

// Milliseconds from `open` until the window it gives has been drawn once; the window
// is closed afterwards (not counted). Null when it opened nothing.
std::optional<double> timeWindow(const std::function<QWidget*()>& open, const std::function<void(QWidget*)>& close)
{
    QElapsedTimer clock;
    clock.start();
    QWidget* w = open();
    if (!w)
        return std::nullopt;
    QApplication::processEvents();
    // Drawn as the screen would draw it, every child included.
    const QPixmap drawn = w->grab();
    QApplication::processEvents();
    const double ms = clock.nsecsElapsed() / 1e6;
    close(w);
    QApplication::processEvents();
    if (drawn.isNull())
        return std::nullopt;
    return ms;
}

void closeWindow(QWidget* w)
{
    w->close();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The system's printers, as the program takes them at its start (the clerk signs in
    // before the first print; here the data is made meanwhile).
    useSystemPrinters();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times a print preview, the month chart and the GST register."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("dir"), QStringLiteral("Program folder (default: a new temporary one)."), QStringLiteral("path")},
        {QStringLiteral("items"), QStringLiteral("Items (default 500)."), QStringLiteral("n"), QStringLiteral("500")},
        {QStringLiteral("purchase-bills"), QStringLiteral("Purchase bills of the month, two lines each (default 1500)."),
         QStringLiteral("n"), QStringLiteral("1500")},
        {QStringLiteral("other-lines"), QStringLiteral("Sale and return lines of the month (default 3000)."),
         QStringLiteral("n"), QStringLiteral("3000")},
        {QStringLiteral("opd-bills"), QStringLiteral("OPD bills of the year the chart sums (default 3000)."),
         QStringLiteral("n"), QStringLiteral("3000")},
        {QStringLiteral("runs"), QStringLiteral("Runs of each (default 5)."), QStringLiteral("n"), QStringLiteral("5")},
        {QStringLiteral("pause-ms"),
         QStringLiteral("Milliseconds between runs, the clerk reading a page before the next print (default 1000)."),
         QStringLiteral("ms"), QStringLiteral("1000")},
    });
    parser.process(application);
    QString folder = parser.value(QStringLiteral("dir"));
    if (folder.isEmpty())
        folder = QDir(QDir::tempPath()).filePath(QStringLiteral("bench_screens_%1").arg(QCoreApplication::applicationPid()));
    auto year = benchgen::openFolder(folder);
    if (!year) {
        std::fprintf(stderr, "no folder: %s\n", qPrintable(year.error()));
        return 1;
    }
    const int items = parser.value(QStringLiteral("items")).toInt();
    const int bills = parser.value(QStringLiteral("purchase-bills")).toInt();
    const int opdBills = parser.value(QStringLiteral("opd-bills")).toInt();
    // One month of trading: the year's second month.
    const QDate from = year->start.addMonths(1), to = from.addMonths(1).addDays(-1);
    benchgen::Sizes sizes;
    sizes.accounts = std::max(20, opdBills / 10);
    sizes.bills = opdBills;
    sizes.ledgerRows = 0;
    if (Status s = benchgen::generate(*year, sizes); !s.ok()) {
        std::fprintf(stderr, "no OPD bills: %s\n", qPrintable(s.error()));
        return 1;
    }
    if (Status s = benchgen::fillTrading(*year, items, bills, parser.value(QStringLiteral("other-lines")).toInt(), from, to);
        !s.ok()) {
        std::fprintf(stderr, "no trading data: %s\n", qPrintable(s.error()));
        return 1;
    }

    // As the program goes on from its start: the preview for a missing printer, the
    // forms, the working year.
    report::previewWithoutPrinter();
    registerAllForms();
    app().YearCode = int16_t(year->code);
    app().CompName = QStringLiteral("BENCH HOSPITAL");
    // The clerk works with the main window and its desktop open.
    if (!forms().show(QStringLiteral("FRMMM"))) {
        std::fprintf(stderr, "no main window\n");
        return 1;
    }
    QApplication::processEvents();
    trading::RegisterFilter filter = trading::defaultRegisterFilter();
    filter.from = from;
    filter.to = to;
    filter.kind = trading::RegisterKind::Purchase;
    trading::setSharedRegisterFilter(filter);

    trading::StockOptions options;
    options.zeroToo = true;
    const auto stock = trading::stockLines(db::data(), year->code, from, to, options, false);
    if (!stock) {
        std::fprintf(stderr, "stock statement: %s\n", qPrintable(stock.error()));
        return 1;
    }
    const reporttable::Table statement = trading::stockTable(*stock, options.unit, false);
    const auto printPages = [&] {
        return trading::stockPrintPages(statement, QStringLiteral("BENCH HOSPITAL"), QStringLiteral("STOCK STATEMENT"),
                                        from.toString(QStringLiteral("dd/MM/yyyy")),
                                        to.toString(QStringLiteral("dd/MM/yyyy")));
    };

    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());
    qsizetype pages = 0;
    std::vector<double> previewMs, chartQueryMs, chartMs, registerQueryMs, registerMs, workbookMs;
    const QString workbook = QDir(folder).filePath(QStringLiteral("bench_gst_register.xlsx"));
    qsizetype registerRows = 0;
    const int pause = std::max(0, parser.value(QStringLiteral("pause-ms")).toInt());
    for (int run = 0; run < runs; ++run) {
        if (run > 0) {
            QElapsedTimer reading;
            reading.start();
            while (reading.elapsed() < pause)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        // The print as PRINT makes it: the pages laid out, then, the program's current
        // printer being missing, shown in the preview.
        qsizetype pageCount = 0;
        const auto preview = timeWindow(
            [&] {
                const auto pages = printPages();
                if (!pages || !report::print(*pages, QString(), QStringLiteral("STOCK STATEMENT")))
                    return static_cast<QWidget*>(nullptr);
                pageCount = pages->pages.size();
                const auto open = QApplication::topLevelWidgets();
                auto it = std::find_if(open.begin(), open.end(), [](QWidget* w) {
                    return qobject_cast<QPrintPreviewDialog*>(w) && w->isVisible();
                });
                return it == open.end() ? nullptr : *it;
            },
            closeWindow);

        QElapsedTimer clock;
        clock.start();
        const auto chart = trading::salesChart(db::data(), year->code, true, QString(), QString());
        chartQueryMs.push_back(clock.nsecsElapsed() / 1e6);
        const auto shownChart = timeWindow([] { return forms().show(QStringLiteral("FRM_GRAPH")); },
                                           [](QWidget*) { forms().unload(QStringLiteral("FRM_GRAPH")); });

        clock.restart();
        const auto reg = trading::gstRegister(db::data(), year->code, filter);
        registerQueryMs.push_back(clock.nsecsElapsed() / 1e6);
        // The register's PRINT: its workbook written (the program then hands it to the
        // system's spreadsheet program, not timed here).
        if (reg) {
            clock.restart();
            if (const Status w = sheetexport::write(workbook, trading::gstRegisterSheet(*reg, app().CompName)); !w.ok()) {
                std::fprintf(stderr, "workbook: %s\n", qPrintable(w.error()));
                return 1;
            }
            workbookMs.push_back(clock.nsecsElapsed() / 1e6);
        }
        const auto shownRegister = timeWindow([] { return forms().show(QStringLiteral("FRMSLR15")); },
                                              [](QWidget*) { forms().unload(QStringLiteral("FRMSLR15")); });
        if (!preview || !chart || !shownChart || !reg || !shownRegister) {
            std::fprintf(stderr, "a screen did not open: preview %d, chart %s, chart window %d, register %s, "
                                 "register window %d\n",
                         bool(preview), chart ? "read" : qPrintable(chart.error()), bool(shownChart),
                         reg ? "read" : qPrintable(reg.error()), bool(shownRegister));
            return 1;
        }
        registerRows = reg->rowCount();
        // A register that lists none of the month's bills did not work.
        if (bills > 0 && registerRows == 0) {
            std::fprintf(stderr, "GST register: no row for %d bills\n", bills);
            return 1;
        }
        previewMs.push_back(*preview);
        pages = pageCount;
        chartMs.push_back(*shownChart);
        registerMs.push_back(*shownRegister);
    }
    std::printf("preview of %lld pages: first %.0f ms, median %.0f ms\n", qlonglong(pages), previewMs[0],
                median(previewMs));
    std::printf("month chart: query median %.1f ms; window first %.0f ms, median %.0f ms\n", median(chartQueryMs),
                chartMs[0], median(chartMs));
    std::printf("GST register of %lld rows: query median %.1f ms; window first %.0f ms, median %.0f ms; "
                "its workbook median %.0f ms\n",
                qlonglong(registerRows), median(registerQueryMs), registerMs[0], median(registerMs), median(workbookMs));
    std::printf("peak %.1f MB (budget: each window 500 ms)\n", benchgen::peakMemoryMb());
    forms().unloadAll();
    return 0;
}

// The report designer as its fillers use it: rows bound to the detail band, controls
// found by section and name whatever their letter case, captions, visibility, place and
// picture set at run time, a preview that does not wait and a print without a dialog.
#include "platform/report/designer.h"
#include "platform/report/preview.h"
#include "printerrecorder.h"
#include "qtprint.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

RecordSet billRows(int lines)
{
    RecordSet rows({{"SL", QMetaType::fromType<int>()},
                    {"ITEM", QMetaType::fromType<QString>()},
                    {"NOD", QMetaType::fromType<double>()},
                    {"RATE", QMetaType::fromType<double>()},
                    {"AMOUNT", QMetaType::fromType<double>()}});
    for (int n = 1; n <= lines; ++n)
        rows.addRow({n, QStringLiteral("BED %1").arg(n), n == 1 ? 1234.5 : 0, 1000, 1234567.5});
    return rows;
}

report::Designer salesDesigner()
{
    auto d = report::Designer::named("RPTSALES", "DataReport2");
    EXPECT_TRUE(d.ok()) << d.error().toStdString();
    return d.ok() ? *d : report::Designer(report::Layout{});
}

} // namespace

TEST(BillDesigner, TheStoredDesignHasItsSectionsControlsAndDetailFields)
{
    report::Designer d = salesDesigner();
    const report::Layout& l = d.layout();
    EXPECT_EQ(l.reportHeader.height, 45);
    EXPECT_EQ(l.pageHeader.height, 5895);
    // With the counter bill's table, time and party, and the title of the VAT sale
    // return's receipt.
    EXPECT_EQ(l.pageHeader.controls.size(), 36);
    EXPECT_EQ(l.detail.height, 225);
    EXPECT_EQ(l.pageFooter.height, 0);
    // With the discount (caption and amount), the amount received and the dues (caption
    // and amount) of the IPD reprint, and the discount, VAT or CST and net amount of the
    // counter bill and the VAT receipt.
    EXPECT_EQ(l.reportFooter.controls.size(), 27);
    QStringList fields;
    for (const report::Control& c : l.detail.controls)
        fields << c.text;
    EXPECT_EQ(fields, (QStringList{"SL", "ITEM", "NOD", "AMOUNT", "RATE"}));
    const report::Control* logo = d.control(report::Designer::PageHeader, "img1");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->kind, report::Control::Image);
    EXPECT_EQ(logo->rect, QRect(33, 100, 1800, 2168));
}

TEST(BillDesigner, FillersAddressControlsByCaseBlindNameInTheirSectionOnly)
{
    report::Designer d = salesDesigner();
    d.bind(billRows(2));
    d.setCaption(report::Designer::ReportFooter, "LBLTOt", "2,469.00");
    d.setCaption(report::Designer::PageHeader, "LBLN", "SITA DEVI");
    // LBLFN is a page header control: addressed in the report footer it changes nothing.
    d.setCaption(report::Designer::ReportFooter, "LBLFN", "FATHER");
    d.setCaption(report::Designer::ReportFooter, "LBLDUES", "10.00");
    d.setVisible(report::Designer::PageHeader, "lblblhd1", false);
    d.setVisible(report::Designer::PageHeader, "IMG1", true);
    d.setGeometry(report::Designer::PageHeader, "IMG1", QRect(200, 300, 900, 800));
    d.setPicture(report::Designer::PageHeader, "IMG1", "/logo.png");
    d.setPicture(report::Designer::PageHeader, "LBLN", "/not-an-image.png");

    const report::PageModel model = d.pages();
    ASSERT_EQ(model.pages.size(), 1);
    const report::Page& page = model.pages[0];
    EXPECT_EQ(page.textsOf("lbltot"), QStringList{"2,469.00"});
    EXPECT_EQ(page.textsOf("lbLN"), QStringList{"SITA DEVI"});
    EXPECT_EQ(page.textsOf("LBLFN"), QStringList{""});
    EXPECT_TRUE(page.itemsOf("LBLBLHD1").isEmpty());
    const auto logo = page.itemsOf("IMG1");
    ASSERT_EQ(logo.size(), 1);
    EXPECT_EQ(logo[0].text, "/logo.png");
    EXPECT_EQ(logo[0].rect.size(), QSize(900, 800));
    EXPECT_EQ(page.itemsOf("IMG1")[0].rect.topLeft() - page.itemsOf("Label16")[0].rect.topLeft(),
              QPoint(200, 300) - QPoint(0, 1900));

    // Detail numbers "#,##0.00"; SL and ITEM as they are.
    EXPECT_EQ(page.textsOf("Text2"), (QStringList{"1", "2"}));
    EXPECT_EQ(page.textsOf("Text3"), (QStringList{"BED 1", "BED 2"}));
    EXPECT_EQ(page.textsOf("Text7"), (QStringList{"1,234.50", "0.00"}));
    EXPECT_EQ(page.textsOf("Text8"), (QStringList{"1,234,567.50", "1,234,567.50"}));

    // Binding again replaces the rows.
    d.bind(billRows(1));
    EXPECT_EQ(d.pages().pages[0].textsOf("Text2"), QStringList{"1"});
}

TEST(BillDesigner, ThePageHeaderRepeatsAndTheReportFooterPrintsOnceAfterTheLastLine)
{
    report::Designer d = salesDesigner();
    d.bind(billRows(60));
    const report::PageModel model = d.pages();
    ASSERT_GT(model.pages.size(), 1);
    for (const report::Page& p : model.pages)
        EXPECT_EQ(p.itemsOf("Label6").size(), 1);
    int footers = 0;
    for (const report::Page& p : model.pages)
        footers += int(p.itemsOf("Label14").size());
    EXPECT_EQ(footers, 1);
    EXPECT_EQ(model.pages.last().itemsOf("Label14").size(), 1);
    EXPECT_EQ(model.pages.last().textsOf("Text2").last(), "60");
}

TEST(BillDesigner, ThePreviewDoesNotWaitOpensTallEnoughToReadAndPrintingNeedsNoDialog)
{
    PrinterRecorder recorder;
    recorder.addPrinter("Counter");
    recorder.setDefault("Counter");
    ScopedPrinters scoped(&recorder);
    report::Designer d = salesDesigner();
    d.bind(billRows(3));

    QWidget* window = report::showPreview(d);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "DataReport2");
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    // Tall enough to read a page, not only its tool bar, and within the screen.
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_GE(window->height(), screen.height() * 3 / 4);
    EXPECT_LE(window->height(), screen.height());
    EXPECT_LE(window->width(), screen.width());
    window->close();
    QApplication::processEvents();

    ASSERT_TRUE(d.printAll());
    ASSERT_EQ(recorder.jobs.size(), 1);
    EXPECT_EQ(recorder.jobs[0].printer, "Counter");
    EXPECT_EQ(recorder.jobs[0].title, "DataReport2");
}

namespace {

// Previews of a portrait and of a landscape report open side by side: each draws its
// own pages on its own paper, also when it is drawn again after the other.
TEST(PrintPreview, PreviewsOfTwoPapersEachDrawOnTheirOwn)
{
    report::PageModel portrait;
    portrait.paper = QSize(11906, 16838);
    portrait.pages = {report::Page{}, report::Page{}};
    report::PageModel landscape;
    landscape.paper = QSize(16838, 11906);
    landscape.landscape = true;
    landscape.pages = {report::Page{}};
    QWidget* tall = report::showPreview(portrait, QStringLiteral("TALL"));
    QWidget* wide = report::showPreview(landscape, QStringLiteral("WIDE"));
    QApplication::processEvents();
    auto* tallPages = tall->findChild<QPrintPreviewWidget*>();
    auto* widePages = wide->findChild<QPrintPreviewWidget*>();
    ASSERT_TRUE(tallPages && widePages);
    for (int pass = 0; pass < 2; ++pass) {
        tallPages->updatePreview();
        EXPECT_EQ(tallPages->pageCount(), 2);
        EXPECT_EQ(tallPages->orientation(), QPageLayout::Portrait);
        widePages->updatePreview();
        EXPECT_EQ(widePages->pageCount(), 1);
        EXPECT_EQ(widePages->orientation(), QPageLayout::Landscape);
    }
    tall->close();
    wide->close();
    QApplication::processEvents();
}

} // namespace

// A preview is titled for what it prints, never by its layout's name: the layout's own
// title, else the caller's; a designer's title stands for its pages. A print job keeps
// the name it was given.
TEST(PrintPreview, IsTitledForWhatItPrints)
{
    PrinterRecorder recorder; // no printer installed: every print previews
    ScopedPrinters scoped(&recorder);
    const report::MissingPrinterPath before = report::setMissingPrinterPath({});
    report::previewWithoutPrinter();
    const QString missing = QStringLiteral(" - NO PRINTER IS INSTALLED: PRINT OR SAVE AS PDF FROM HERE");
    const struct
    {
        const char* layout;
        const char* given; // what the caller names the print
        const char* shown;
    } cases[] = {
        {"RPTOPD", "RPTOPD", "OPD BILL"},       {"RPTOPD6", "RPTOPD6", "OPD BILL"},
        {"RPTSLIP", "RPTSLIP", "OPD SLIP"},     {"RPTBILL", "RPTBILL", "IPD BILL"},
        {"RPTIGST", "RPTIGST", "GST INVOICE"}, {"RPTTRTINV", "RPTTRTINV", "GST INVOICE"},
        {"RPTVATINV", "RPTVATINV", "VAT INVOICE"}, {"LABBILL", "LABBILL", "LAB BILL"},
        {"RPTRECEIPT", "RPTRECEIPT", "RECEIPT"}, {"RPTTRT", "RPTTRT", "MONEY RECEIPT"},
        // A layout that names nothing it prints takes the caller's title.
        {"rptst", "STOCK STATEMENT", "STOCK STATEMENT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const auto layout = report::loadLayout(QStringLiteral(":/reports/%1.json").arg(QLatin1String(c.layout)));
        ASSERT_TRUE(layout.ok()) << layout.error().toStdString();
        ASSERT_TRUE(report::print(report::paginate(*layout, billRows(1)), QString(), QLatin1String(c.given)));
        QWidget* shown = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QPrintPreviewDialog*>(w))
                shown = w;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->windowTitle(), QLatin1String(c.shown) + missing);
        shown->close();
        QApplication::processEvents();
    }
    // A designer's own title names its pages.
    report::Designer d = salesDesigner();
    d.bind(billRows(1));
    ASSERT_TRUE(d.printAll());
    QWidget* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QPrintPreviewDialog*>(w))
            shown = w;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("DataReport2") + missing);
    shown->close();
    QApplication::processEvents();
    report::setMissingPrinterPath(before);
}

#include "settings/printer_details_text.h"

#include <gtest/gtest.h>

namespace {

struct LineCase
{
    const char* what;
    int index; // line number - 1
    PrinterDetails details;
    const char* expected;
};

PrinterDetails with(void (*edit)(PrinterDetails&))
{
    PrinterDetails d;
    d.deviceName = QStringLiteral("Ward PDF");
    edit(d);
    return d;
}

} // namespace

TEST(PrinterSettingsLines, EachValueHasItsText)
{
    const LineCase cases[] = {
        {"portrait", 1, with([](PrinterDetails& d) { d.orientation = 1; }), "Orientation: PORTRAIT"},
        {"unknown orientation", 1, with([](PrinterDetails& d) { d.orientation = 0; }), "Orientation: UNDEFINED"},
        {"draft quality", 2, with([](PrinterDetails& d) { d.printQuality = -1; }), "Print Quality: DRAFT"},
        {"high quality", 2, with([](PrinterDetails& d) { d.printQuality = -4; }), "Print Quality: HIGH"},
        {"dpi quality", 2, with([](PrinterDetails& d) { d.printQuality = 300; }), "Print Quality: 300 dpi"},
        {"negative other quality", 2, with([](PrinterDetails& d) { d.printQuality = -7; }), "Print Quality: -7 dpi"},
        {"soft fonts", 3, with([](PrinterDetails& d) { d.trueTypeOption = 2; }),
         "TrueType Option: Downloads TrueType fonts as soft fonts"},
        {"monochrome", 4, with([](PrinterDetails& d) { d.color = 1; }), "Color or Monochrome: MONOCHROME"},
        {"no scale", 5, with([](PrinterDetails& d) { d.scale = 0; }), "Scale Factor: NONE"},
        {"collate unsupported", 6, with([](PrinterDetails&) {}), "Collating is unsupported"},
        {"collate off", 6, with([](PrinterDetails& d) { d.collateSupported = true; d.collate = 0; }),
         "Collating is supported, but turned off"},
        {"collate odd value", 6, with([](PrinterDetails& d) { d.collateSupported = true; d.collate = 5; }),
         "Collating is set to undefined value of 5"},
        {"duplex unsupported", 7, with([](PrinterDetails&) {}), "Duplex is unsupported"},
        {"duplex off", 7, with([](PrinterDetails& d) { d.duplexSupported = true; d.duplex = 1; }),
         "Duplex is supported, but turned off (1)"},
        {"duplex horizontal", 7, with([](PrinterDetails& d) { d.duplexSupported = true; d.duplex = 3; }),
         "Duplex is set to HORIZONTAL (3)"},
        {"duplex odd value", 7, with([](PrinterDetails& d) { d.duplexSupported = true; d.duplex = -2; }),
         "Duplex is set to undefined value of -2"},
        {"resolution", 8, with([](PrinterDetails& d) { d.yResolution = 1200; }), "Y Resolution: 1200 dpi"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = printerSettingsLines(c.details);
        ASSERT_EQ(lines.size(), 10);
        EXPECT_EQ(lines[0], "Printer Name: Ward PDF");
        EXPECT_EQ(lines[c.index], QString::fromUtf8(c.expected));
    }
}

TEST(StripNulls, CutsAtTheFirstNulAndTrimsTheEnds)
{
    QString text = QStringLiteral("  Ward  PDF ") + QChar(0) + QStringLiteral("garbage");
    EXPECT_EQ(StripNulls(text), "Ward  PDF");
    EXPECT_EQ(text, "  Ward  PDF ");
    QString plain = QStringLiteral(" Laser ");
    EXPECT_EQ(StripNulls(plain), "Laser");
}

// The admission form's print: the screen's admission staged in temp_agen and
// temp_ageno (the last print only), and the named report over the staged rows.
#include "admissionenv.h"
#include "previews.h"
#include "db/tx.h"
#include "hospital/admission/admission_print.h"

using namespace hospital;

// Stages admissions through the print database and checks the result at two depths: the raw rows
// in the two staging tables, then the pages and print jobs built from them. A test calls stage()
// first, because admissionPages() and printAdmissionForm() are given only the database and the
// settings, never the admission itself. The staged rows stay in place afterwards, so one stage()
// call can serve several reports or prints.
class AdmissionPrint : public AdmissionEnv
{
protected:
    static FirmTexts firm()
    {
        FirmTexts f;
        f.CompName = "CITY HOSPITAL";
        f.CompAdd2 = "STATION ROAD";
        f.CompAdd3 = "NAGPUR";
        f.CompAdd4 = "PH 2345";
        return f;
    }
    // The default series has spaces on both sides on purpose: the tests expect "A/15" and "A/7",
    // so the staging must trim it.
    Status stage(const Admission& a, const QString& series = " A/ ")
    {
        db::Tx tx(db::print());
        // stageAdmission() works inside the caller's transaction and leaves the commit to it. A
        // failed staging skips the commit and its own status is returned; otherwise the commit's
        // status is the result.
        Status s = stageAdmission(tx, a, series, firm());
        if (s)
            s = tx.commit();
        return s;
    }
    static RptSettings settings(const QString& printer = {}, int type = 1)
    {
        RptSettings r;
        r.D_KOT_PRINTER = printer;
        r.D_RPT_TY = type;
        // The top margin differs from the left one, so the position checks in the last test would
        // show the two being swapped.
        r.DTPM = 300;
        r.DLFM = 400;
        r.DRTM = 400;
        r.DFTM = 500.5f;
        return r;
    }
};

namespace {

} // namespace

TEST_F(AdmissionPrint, TheScreensAdmissionIsStagedAsTwoRowsWithTheSeriesAndTheFirm)
{
    Admission a = fullAdmission();
    // The padded number is staged twice, trimmed both times: joined to the series as "A/15" and
    // alone as "15" further along the row. Bed "007" becomes "7", and age " 40 " becomes the "40"
    // of "40/M".
    a.ipdNo = "  15";
    a.bed = bed("007");
    a.age = " 40 ";
    ASSERT_TRUE(stage(a));
    // The whole row is compared by position, so a column added, dropped or moved in the table
    // changes this list too. The apostrophe in the patient's name must come through unchanged.
    const QList<QStringList> agen{{"A/15",       "06-05-2025", "7",          "GENERAL WARD", "Married", "RAM O'NEIL",
                                   "SHYAM",      "MAIN ROAD",  "NEAR TEMPLE", "OBC",        "40/M",    "SITA",
                                   "N",          "D-1",        "10/05/2025", "S",          "01/01/2025", "ICU",
                                   "F",          "GENERAL",    " ",          " ",          "N",       "BUS",
                                   " ",          "0",          "FEVER",      "M",          "15",      "9830012345",
                                   "MALARIA",    "1,500.00",   "ANAEMIA",    "0",          "NONE",    "10:15:00",
                                   "CITY HOSPITAL", "STATION ROAD", "NAGPUR", "PH 2345",   "D1 DR SEN", "HINDU"}};
    EXPECT_EQ(tableRows(db::print(), "temp_agen", {}), agen);
    const QList<QStringList> ageno{{"A/15", "KOLKATA", "INDIAN", "2345", "2346", "ram@example.com", "HINDU", "OTHER",
                                    "MORE", "LINE", "REMARK", "/pictures/ram.jpg"}};
    EXPECT_EQ(tableRows(db::print(), "temp_ageno", {}), ageno);
}

TEST_F(AdmissionPrint, EachPrintLeavesOnlyItsOwnRowsAndShowsWhatTheScreenHolds)
{
    ASSERT_TRUE(stage(fullAdmission()));
    Admission blank;
    blank.bed = bed("12A");
    blank.ipdNo = "8";
    // An empty series leaves the bare number, "8". The first admission's rows must be gone by now,
    // hence one row in each table.
    ASSERT_TRUE(stage(blank, {}));
    const auto agen = tableRows(db::print(), "temp_agen", {});
    ASSERT_EQ(agen.size(), 1);
    EXPECT_EQ(agen[0][0], "8");
    EXPECT_EQ(agen[0][1], QDate::currentDate().toString("dd-MM-yyyy")) << "a box without a date prints today";
    EXPECT_EQ(agen[0][2], "12A") << "a bed that is no number prints as typed";
    // Age and sex are joined by a slash even when both are empty.
    EXPECT_EQ(agen[0][10], "/");
    EXPECT_EQ(tableRows(db::print(), "temp_ageno", {}).size(), 1);
}

TEST_F(AdmissionPrint, TheReportTypeChoosesTheLayoutAndTheFormFitsOnePage)
{
    ASSERT_TRUE(stage(fullAdmission()));
    struct Case { int type; const char* name; report::Layout::Paper paper; };
    // Type 1 picks the A5 layout; 0 and -1 both fall to the A4 one.
    for (const Case& c : {Case{1, "REPORTIPD", report::Layout::A5}, Case{0, "REPORTIPD6", report::Layout::A4},
                          Case{-1, "REPORTIPD6", report::Layout::A4}}) {
        EXPECT_EQ(admissionReportName(c.type), c.name);
        const auto layout = report::loadLayout(QStringLiteral(":/reports/%1.json").arg(c.name));
        ASSERT_TRUE(layout) << layout.error().toStdString();
        EXPECT_EQ(layout->paper, c.paper);
        const auto pages = admissionPages(db::print(), settings({}, c.type));
        ASSERT_TRUE(pages) << pages.error().toStdString();
        ASSERT_EQ(pages->pages.size(), 1) << c.name;
        const report::Page& page = pages->pages.first();
        EXPECT_EQ(page.textsOf("CompName"), QStringList{"CITY HOSPITAL"}) << c.name;
        EXPECT_EQ(page.textsOf("IpdNo"), QStringList{"A/7"}) << c.name;
        EXPECT_EQ(page.textsOf("Patient"), QStringList{"RAM O'NEIL"}) << c.name;
        EXPECT_EQ(page.textsOf("Ward"), QStringList{"GENERAL WARD"}) << c.name;
        // The third address line and the remarks are staged in temp_ageno, the other texts checked
        // here in temp_agen, so the form must draw on both tables.
        EXPECT_EQ(page.textsOf("Address3"), QStringList{"KOLKATA"}) << c.name;
        EXPECT_EQ(page.textsOf("Remarks"), QStringList{"REMARK"}) << c.name;
    }
}

TEST_F(AdmissionPrint, TheFormPrintsOnTheReportPrinterOnly)
{
    // Staged once for both attempts: the preview must leave the rows there for the real print.
    ASSERT_TRUE(stage(fullAdmission()));
    // Without that printer the form opens in the print preview, which names it.
    EXPECT_TRUE(printAdmissionForm(db::print(), settings("Report Printer")));
    EXPECT_TRUE(env.printers.jobs.isEmpty());
    ASSERT_EQ(openPreviews().size(), 1);
    EXPECT_TRUE(openPreviews()[0]->windowTitle().startsWith("ADMISSION - "));
    EXPECT_TRUE(missingPrinterNote(openPreviews()[0]).contains("\"Report Printer\" IS NOT INSTALLED"));
    closePreviews();
    env.printers.addPrinter("Report Printer");
    const Status s = printAdmissionForm(db::print(), settings("Report Printer"));
    ASSERT_TRUE(s) << s.error().toStdString();
    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.printers.jobs[0].title, "REPORTIPD");
    EXPECT_EQ(env.printers.jobs[0].pageCount, 1);
    const auto pages = admissionPages(db::print(), settings());
    ASSERT_TRUE(pages);
    // value(0) gives a default item when the page or text is absent, so the checks below fail
    // instead of the test crashing.
    const QRect name = pages->pages.value(0).itemsOf("CompName").value(0).rect;
    EXPECT_EQ(name.left(), 400) << "the settings' left margin";
    EXPECT_EQ(name.top(), 300) << "the settings' top margin";
}

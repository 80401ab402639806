// The IPD bill's print: temp_nfee holds the counted lines then the receipts with a pay
// mode, header and figures on every row; the RPTBILL page shows heading, admission,
// dated lines, receipts, totals and words, with the IPD bottom margin.
#include "db/database.h"
#include "db/schema.h"
#include "previews.h"
#include "db/tx.h"
#include "hospital/ipd/ipd_lines.h"
#include "hospital/ipd/ipd_print.h"
#include "qtprint.h"
#include "testenv.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace hospital;

namespace {

// One stay covers the kinds of row the staging has to tell apart. The gross is 1,500 and the
// discount 10 %, so the net is 1,350 while no fine is set. Most tests below copy this bill and
// change only the field they are about, so a changed value here moves many expected figures.
IpdBill printedStay()
{
    IpdBill b;
    b.billNo = "12";
    b.date = QDate(2025, 4, 5);
    b.admissionDate = QDate(2025, 4, 1);
    b.ipdNo = "17";
    b.ward = "GENERAL";
    b.feeCategory = "";
    b.name = "Sita O'Brien";
    b.admissionTime = "09:00";
    b.dischargeTime = "";
    b.address1 = "Main Road";
    const auto rs = [](double rupees) { return money::Paise::fromRupees(rupees); };
    // BED CHARGE counts by its amount. NOTE has neither amount nor department and is passed over.
    // The third line counts by its department alone; its empty date comes from the line above, and
    // its -2 and -5 come out as quantity 1 and rate 0.00.
    b.lines = {{QDate(2025, 4, 1), "09:00", "BED CHARGE", 3, rs(500), rs(1500), "3", "WARD"},
               {QDate(), "", "NOTE", 0, rs(0), rs(0), "", ""},
               {QDate(), "10:00", "", -2, rs(-5), rs(0), "", "OPD"}};
    b.discountPercent = 10;
    // Receipt 13 has no pay mode and must not be printed. Receipt 14 has no date, so its staged
    // row takes 02-04-2025 from receipt 12. These amounts do not feed the totals: the sum received
    // is passed to ipdFigures separately.
    b.receipts = {{12, QDate(2025, 4, 2), "10:30", rs(1000), "CASH"}, {13, QDate(), "", rs(50), ""},
                  {14, QDate(), "11:00", rs(200.5), "CHEQUE"}};
    return b;
}

// The spaces around the texts are deliberate. The heading keeps its trailing space in the staged
// rows, while the signature line becomes "For CITY HOSPITAL" and the words become "Rupees One
// Thousand only". The 6 comes back as the department code of the receipt rows. The words are fixed
// text and do not follow the net.
IpdStageTexts printedTexts() { return {"CITY HOSPITAL ", "Station Road", "Nagpur", "Ph 2345", " One Thousand ", 6}; }

// Stages the bill in a transaction of its own, with 1,200 received whatever the bill's receipts
// add up to. On success the staging's own status is returned, so its row count reaches the caller;
// a failed staging returns before the commit.
Status stageStay(const IpdBill& b)
{
    db::Tx tx(db::print());
    const IpdFigures figures = ipdFigures(b.lines, b.discountPercent, b.fine, money::Paise::wholeRupees(1200));
    Status s = stageIpdBill(tx, b, figures, printedTexts());
    return s.ok() ? (tx.commit() ? s : Status::failure("commit")) : s;
}

// Reads the table back as text, in the order the rows were inserted and with the columns in table
// order. The expected rows therefore depend on the column order of temp_nfee. A failed query is
// reported with EXPECT, because ASSERT cannot be used in a function that returns a value.
QList<QStringList> stagedNfee()
{
    QList<QStringList> rows;
    QSqlQuery q(db::print());
    EXPECT_TRUE(q.exec("SELECT * FROM temp_nfee ORDER BY rowid"));
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < q.record().count(); ++i)
            r << q.value(i).toString();
        rows << r;
    }
    return rows;
}

} // namespace

TEST(IpdStaging, CountedLinesThenReceiptsWithAPayModeEachCarryHeaderAndFigures)
{
    TestEnv env;
    const Status s = stageStay(printedStay());
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    // Two counted lines and two receipts with a pay mode make 4; NOTE and receipt 13 are left out.
    EXPECT_EQ(s.rows(), 4);
    // Some empty cells are staged as an empty string and others as a single space. The comparison
    // tells them apart, so the blanks in these lists matter as much as the words.
    const QStringList head{"12", "05-04-2025", "17", "", "GENERAL", "", "Sita O'Brien", " ", "Main Road", " "};
    const QStringList mid{"", " ", " ", " ", "C", "01-04-2025", " ", "09:00", "CITY HOSPITAL ", "Station Road",
                          "Nagpur", "Ph 2345"};
    // 1,500 less 10 %: net 1,350; 1,200 received; 150 due. A patient still in the ward
    // has no discharge date and no discharge time, whatever the time box held.
    const QStringList figures{"1,350.00", "1,200.00", "Rupees One Thousand only", "For CITY HOSPITAL", " ", " ",
                              " ", " ", " "};
    // Two of these are 150.00 for different reasons: the discount is 10 % of 1,500, and the dues
    // are 1,350 less 1,200.
    const QStringList totals{"1,500.00", "10", "150.00", "150.00", "0.00", "0.00"};
    // Puts one expected row together in column order. Only the line's own cells, its serial and
    // its department differ from row to row; the header, figures and totals repeat.
    const auto row = [&](QStringList own, const QString& serial, const QString& code, const QString& dept) {
        return head + own + mid + QStringList{serial, " "} + figures.mid(0, 1) + figures.mid(1)
               + QStringList{code, dept} + totals;
    };
    // The OPD row shows the carrying: its date and its code 3 come from BED CHARGE, while the
    // department name is its own.
    const QList<QStringList> want{
        row({"BED CHARGE", "01-04-2025", "09:00", " ", "500.00", "3", "1,500.00"}, "1", "3", "WARD"),
        row({"", "01-04-2025", "10:00", " ", "0.00", "1", "0.00"}, "2", "3", "OPD"),
        // The receipts are numbered on from the lines, with no rate or quantity.
        row({"REC. NO. 12 CASH", "02-04-2025", "10:30", " ", " ", " ", "1,000.00"}, "3", "6", "Payment Received"),
        row({"REC. NO. 14 CHEQUE", "02-04-2025", "11:00", " ", " ", " ", "200.50"}, "4", "6", "Payment Received")};
    // The stay is staged a second time, now with a discharge time but still no discharge date. The
    // rows must equal the same list, so the time alone changes nothing, and the four rows of the
    // first staging must be gone.
    IpdBill inTheWard = printedStay();
    inTheWard.dischargeTime = "10:01:30 AM";
    ASSERT_TRUE(stageStay(inTheWard).ok());
    EXPECT_EQ(stagedNfee(), want);

    // A second print leaves only its own rows.
    IpdBill shorter = printedStay();
    shorter.lines.resize(1);
    shorter.receipts.clear();
    ASSERT_TRUE(stageStay(shorter).ok());
    EXPECT_EQ(stagedNfee().size(), 1);
}

// The pages are built from the rows staged in the print database, not from the bill itself, so the
// staging has to be committed before ipdPages is called.
TEST(IpdReports, TheBillPageShowsHeadingAdmissionLinesReceiptsTotalsAndWords)
{
    TestEnv env;
    ASSERT_TRUE(stageStay(printedStay()).ok());
    EXPECT_EQ(ipdReportName(1), "RPTBILL");
    EXPECT_EQ(ipdReportName(0), "RPTBILL6");
    RptSettings settings;
    // The two halves show how margins become whole positions: 360.5 gives a top of 360 and 361.5 a
    // left of 362, so a half goes to the even number.
    settings.DTPM = 360.5f;
    settings.DLFM = 361.5f;
    // The two bottom margins differ so that the footer shows which one was used. With 700 its top
    // is 16838 - 700 - 390 + 60 = 15808; the OPD margin of 100 would give 16408.
    settings.D_IPD_BTM = 700;
    settings.D_OPD_BTM = 100;
    const auto pages = ipdPages("RPTBILL", db::print(), settings);
    ASSERT_TRUE(pages.ok()) << pages.error().toStdString();
    ASSERT_EQ(pages->pages.size(), 1);
    const report::Page& page = pages->pages.first();
    EXPECT_EQ(page.textsOf("Comp"), QStringList{"CITY HOSPITAL "});
    EXPECT_EQ(page.textsOf("IpdNo"), QStringList{"17"});
    EXPECT_EQ(page.textsOf("Patient"), QStringList{"Sita O'Brien"});
    EXPECT_EQ(page.textsOf("AdmDate"), QStringList{"01-04-2025"});
    EXPECT_EQ(page.textsOf("Particulars"),
              (QStringList{"BED CHARGE", "", "REC. NO. 12 CASH", "REC. NO. 14 CHEQUE"}));
    EXPECT_EQ(page.textsOf("Date"), (QStringList{"01-04-2025", "01-04-2025", "02-04-2025", "02-04-2025"}));
    EXPECT_EQ(page.textsOf("Net"), QStringList{"1,350.00"});
    EXPECT_EQ(page.textsOf("Dues"), QStringList{"150.00"});
    EXPECT_EQ(page.textsOf("Words"), QStringList{"Rupees One Thousand only"});
    const QRect comp = page.itemsOf("Comp").first().rect;
    EXPECT_EQ(comp.topLeft(), QPoint(362, 360));
    // The page footer stands above the IPD bottom margin.
    EXPECT_EQ(page.itemsOf("Page").first().rect.top(), 16838 - 700 - 390 + 60);

    // The stationery report leaves the heading out.
    const auto plain = ipdPages("RPTBILL6", db::print(), settings);
    // The same staged rows serve both reports, since building pages does not use them up.
    ASSERT_TRUE(plain.ok());
    EXPECT_TRUE(plain->pages.first().textsOf("Comp").isEmpty());
    EXPECT_EQ(plain->pages.first().textsOf("Patient"), QStringList{"Sita O'Brien"});
}

// The bill tells of a discharge only when it has a discharge date, and then its own, not
// the bill's date: a bill "so far" of a patient still in the ward says nothing of one.
TEST(IpdReports, TheBillTellsOfItsOwnDischargeOnlyWhenItHasOne)
{
    TestEnv env;
    struct Case
    {
        QDate discharged;
        QString label, date, timeLabel, time;
    };
    // The bill's own date stays 5 April while the first case is discharged on the 22nd, so a
    // report that took the bill's date for the discharge would show here.
    for (const Case& c : {Case{QDate(2025, 4, 22), "Discharged on:", "22-04-2025", "Time:", "10:01:30 AM"},
                          Case{QDate(), "", "", "", ""}}) {
        SCOPED_TRACE(c.date.toStdString());
        IpdBill b = printedStay();
        b.dischargeDate = c.discharged;
        // The time is set in both cases. In the second there is no date beside it, and the page
        // must then drop the time and both labels as well.
        b.dischargeTime = "10:01:30 AM";
        ASSERT_TRUE(stageStay(b).ok());
        for (const QString report : {"RPTBILL", "RPTBILL6"}) {
            const auto pages = ipdPages(report, db::print(), RptSettings());
            ASSERT_TRUE(pages.ok()) << pages.error().toStdString();
            const report::Page& page = pages->pages.first();
            // Joins the texts of a control and trims them, so a control that is absent and one
            // that prints only a space both read as empty.
            const auto shown = [&page](const char* control) {
                return page.textsOf(QLatin1String(control)).join(QString()).trimmed();
            };
            EXPECT_EQ(shown("BillDate"), "05-04-2025") << report.toStdString();
            EXPECT_EQ(shown("DchDateLabel"), c.label) << report.toStdString();
            EXPECT_EQ(shown("DchDate"), c.date) << report.toStdString();
            EXPECT_EQ(shown("DchTimeLabel"), c.timeLabel) << report.toStdString();
            EXPECT_EQ(shown("DchTime"), c.time) << report.toStdString();
            // The admission's own time label stays.
            EXPECT_EQ(shown("AdmTimeLabel"), "Time:") << report.toStdString();
        }
    }
}

TEST(IpdReports, TheBillPrintsOnTheSettingsPrinterOnly)
{
    TestEnv env;
    env.printers.addPrinter("Report Printer");
    ASSERT_TRUE(stageStay(printedStay()).ok());
    RptSettings settings;
    // The name differs from the installed printer only in case, and that is no match: the call
    // still succeeds, but it opens a preview and sends no job. The exact name further down gives
    // one job, titled with the report's name.
    settings.D_KOT_PRINTER = "report printer";
    EXPECT_TRUE(printIpdReport("RPTBILL", db::print(), settings).ok());
    EXPECT_TRUE(env.printers.jobs.isEmpty());
    ASSERT_EQ(openPreviews().size(), 1);
    EXPECT_TRUE(openPreviews()[0]->windowTitle().startsWith("IPD BILL - "));
    closePreviews();
    settings.D_KOT_PRINTER = "Report Printer";
    const Status s = printIpdReport("RPTBILL6", db::print(), settings);
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.printers.jobs[0].title, "RPTBILL6");
}

// The footer prints the fine and the round-off, with its minus when making the net
// whole took paise off, so the figures on the page add up to the net.
TEST(IpdReports, TheFooterShowsTheFineAndTheRoundOffWithItsSign)
{
    TestEnv env;
    const auto rs = [](double rupees) { return money::Paise::fromRupees(rupees); };
    struct Case
    {
        double fine;
        QString fineText, roundOff, net;
    };
    // The net is rounded after a tenth is added. 1,350 + 0.60 = 1,350.60, with the tenth 1,350.70,
    // gives 1,351 and a round-off of 0.40. 1,350.39 becomes 1,350.49, gives 1,350 and a round-off
    // of -0.39. The tenth itself is not part of the round-off.
    for (const Case& c : {Case{0.60, "0.60", "0.40", "1,351.00"}, Case{0.39, "0.39", "-0.39", "1,350.00"},
                          Case{0, "0.00", "0.00", "1,350.00"}}) {
        SCOPED_TRACE(c.fineText.toStdString());
        IpdBill b = printedStay();
        b.fine = rs(c.fine);
        ASSERT_TRUE(stageStay(b).ok());
        const auto pages = ipdPages("RPTBILL", db::print(), RptSettings());
        ASSERT_TRUE(pages.ok()) << pages.error().toStdString();
        // The totals are read from the last page, where the report ends.
        const report::Page& page = pages->pages.last();
        EXPECT_EQ(page.textsOf("Total"), QStringList{"1,500.00"});
        EXPECT_EQ(page.textsOf("Discount"), QStringList{"150.00"});
        EXPECT_EQ(page.textsOf("Fine"), QStringList{c.fineText});
        EXPECT_EQ(page.textsOf("RoundOff"), QStringList{c.roundOff});
        EXPECT_EQ(page.textsOf("Net"), QStringList{c.net});
    }
}

// A PRINT.db made before the fine and round-off were staged gains their columns when it
// is opened, so its bills still print.
TEST(IpdStaging, AnOlderPrintFileGainsTheColumnsItLacks)
{
    TestEnv env;
    QSqlDatabase print = db::print();
    QSqlQuery q(print);
    // Dropping the two columns turns the fresh table into one of the older layout. createPrint
    // then runs on a database that already has its tables, and must add what is lacking.
    ASSERT_TRUE(q.exec("ALTER TABLE temp_nfee DROP COLUMN T_FINE"));
    ASSERT_TRUE(q.exec("ALTER TABLE temp_nfee DROP COLUMN T_ROUND"));
    QString error;
    ASSERT_TRUE(schema::createPrint(print, &error)) << error.toStdString();
    IpdBill b = printedStay();
    b.fine = money::Paise::fromRupees(0.60);
    ASSERT_TRUE(stageStay(b).ok());
    // One row is enough, as the figures repeat on each staged row: 1,350.60 goes to 1,351, which
    // leaves 0.40.
    ASSERT_TRUE(q.exec("SELECT T_FINE, T_ROUND FROM temp_nfee"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "0.60");
    EXPECT_EQ(q.value(1).toString(), "0.40");
}

TEST(IpdStaging, TheReceiptDepartmentIsOneAboveTheHighestDepartment)
{
    TestEnv env;
    // Clearing the table fixes the starting point: with no department the code is 1. With 4 and 9
    // stored it is 10, so the gap between them is not filled. A failed query would give 0 through
    // valueOr and fail the check.
    env.exec("DELETE FROM WTM");
    EXPECT_EQ(receiptDepartmentCode(env.db()).valueOr(0), 1);
    env.exec("INSERT INTO WTM (WT_NO, WT_NAME) VALUES (4, 'LAB'), (9, 'X-RAY')");
    EXPECT_EQ(receiptDepartmentCode(env.db()).valueOr(0), 10);
}

// These rows come straight from the bill, with no staging and no print database. Here a receipt
// has no serial and carries its date inside the item text; receipt 14 has none, so nothing is
// added, unlike its staged row, which borrows the date above.
TEST(IpdReprint, TheDesignerRowsAreTheCountedLinesAlsoBelowALineThatDoesNotCountThenTheReceipts)
{
    const RecordSet rows = reprintRows(printedStay());
    ASSERT_EQ(rows.rowCount(), 4);
    QList<QVariantList> got;
    for (int r = 0; r < rows.rowCount(); ++r)
        got << QVariantList{rows.value(r, "SL"), rows.value(r, "ITEM"), rows.value(r, "NOD"), rows.value(r, "RATE"),
                            rows.value(r, "AMOUNT")};
    // Then the receipts of the stay that have a pay mode.
    EXPECT_EQ(got, QList<QVariantList>({{1, "BED CHARGE", "3", "500.00", "1,500.00"},
                                        {2, "", "1", "0.00", "0.00"},
                                        {"", "REC. NO. 12 CASH 02-04-2025", "", "", "1,000.00"},
                                        {"", "REC. NO. 14 CHEQUE", "", "", "200.50"}}));
}

// Receipts past the net leave nothing due: the page says what the excess is in words, the
// figure above 0; a bill paid short shows its dues.
TEST(IpdReports, ReceiptsPastTheNetPrintTheExcessInWordsNotANegativeDues)
{
    TestEnv env;
    struct Case
    {
        double received;
        bool discharged;
        QString caption, dues;
    };
    // The net is 1,350.00 (1,500 less 10 %).
    const Case cases[] = {{1200, false, "Dues", "150.00"},
                          {1350, true, "Dues", "0.00"},
                          {1820.5, false, "Advance in hand", "470.50"},
                          {1820.5, true, "Refund due", "470.50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString() + " " + std::to_string(c.received));
        IpdBill b = printedStay();
        if (c.discharged)
            b.dischargeDate = QDate(2025, 4, 5);
        // stageStay cannot be used here because it fixes the sum received at 1,200. With 1,820.50
        // received against 1,350 the excess is 470.50, and the discharge date decides whether it
        // is called an advance or a refund.
        db::Tx tx(db::print());
        const IpdFigures figures =
            ipdFigures(b.lines, b.discountPercent, b.fine, money::Paise::fromRupees(c.received));
        ASSERT_TRUE(stageIpdBill(tx, b, figures, printedTexts()).ok());
        ASSERT_TRUE(tx.commit());
        for (const char* report : {"RPTBILL", "RPTBILL6"}) {
            const auto pages = ipdPages(QLatin1String(report), db::print(), RptSettings());
            ASSERT_TRUE(pages.ok()) << pages.error().toStdString();
            const report::Page& page = pages->pages.last();
            EXPECT_EQ(page.textsOf("DuesLabel"), QStringList{c.caption}) << report;
            EXPECT_EQ(page.textsOf("Dues"), QStringList{c.dues}) << report;
        }
    }
}

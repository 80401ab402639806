#include "db/database.h"
#include "pagecheck.h"
#include "previews.h"
#include "qtprint.h"
#include "db/tx.h"
#include "hospital/opd/opd_print.h"
#include "hospital/opd/opd_save.h"
#include "core/numtext.h"
#include "testenv.h"
#include "platform/print/qtprinterlist.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace hospital;

namespace {

OpdBill threeLineBill()
{
    OpdBill b;
    b.billNo = 17;
    b.date = QDate(2025, 4, 3);
    b.time = QStringLiteral("10:15:00");
    b.name = QStringLiteral("Ram O'Neil");
    b.ageSex = QStringLiteral("34/M");
    b.address1 = QStringLiteral("Main Road");
    b.mobile = QStringLiteral("9876543210");
    b.weight = QStringLiteral("70");
    b.doctor = QStringLiteral("DR MEHTA");
    b.lines = {{QStringLiteral("CONSULTANCY"), QStringLiteral("1"), QStringLiteral("300.00"), QStringLiteral("300.00"), {}},
               {QStringLiteral("X-RAY"), QStringLiteral("1"), QStringLiteral("1,200.00"), QStringLiteral("1,200.00"), {}},
               {{}, QStringLiteral("2"), QStringLiteral("25.00"), QStringLiteral("50.00"), {}}};
    b.payMode = QStringLiteral("CASH");
    b.paid = money::Paise::wholeRupees(1550);
    return b;
}

// The words of 1550 as the data file gives them; any other amount names its paise, so a
// page's words show which amount they were made for.
StageTexts firmTexts()
{
    return {QStringLiteral("CITY HOSPITAL "), QStringLiteral("Station Road"), QStringLiteral("Nagpur"),
            QStringLiteral("Ph 2345"), [](qint64 paise) {
                return paise == 155000 ? QStringLiteral(" One Thousand Five Hundred Fifty ")
                                       : QStringLiteral(" paise %1 ").arg(paise);
            }};
}

QList<QStringList> stagedRows()
{
    QList<QStringList> rows;
    QSqlQuery q(db::print());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM TEMP_SALES ORDER BY rowid")));
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < q.record().count(); ++i)
            r << q.value(i).toString();
        rows << r;
    }
    return rows;
}

// The columns every row of the three-line bill repeats, split around the line's own.
QStringList headOf(const QString& line) { return {"17", "03-04-2025", "10:15:00", "1", "Ram O'Neil", line, ""}; }
// The footer's figures: the net and the payment, then the total the net is made of (no
// discount, extra amount or round off on this bill) and the dues.
QStringList tailOf(const QString& net, const QString& paid,
                   const QString& words = "Rupees One Thousand Five Hundred Fifty only")
{
    const auto amount = [](const QString& t) { return numtext::moneyText(money::Paise::fromRupees(t.toDouble())); };
    return {"Main Road", " ", "DR MEHTA", " ", " ", "9876543210", "CITY HOSPITAL ", "Station Road", "Nagpur",
            "Ph 2345", "CASH", amount(net), amount(paid), words, "For CITY HOSPITAL", "34/M", "70", " ",
            amount(net), "0.00", "0.00", "0.00", amount(QString::number(net.toDouble() - paid.toDouble()))};
}

Status stage(const OpdBill& bill, Consultancy c = Consultancy::Printed)
{
    db::Tx tx(db::print());
    Status s = stageOpdBill(tx, bill, firmTexts(), c);
    if (s.ok())
        s = tx.commit();
    return s;
}

RptSettings reportSettings(const QString& printer)
{
    RptSettings r;
    r.D_KOT_PRINTER = printer;
    r.DTPM = 360.5f;
    r.DLFM = 361.5f;
    r.DRTM = 400;
    r.D_OPD_BTM = 500;
    return r;
}

} // namespace

TEST(OpdStaging, EveryLineIsOneRowWithTheHeaderAndFooterRepeated)
{
    TestEnv env;
    ASSERT_TRUE(stage(threeLineBill()).ok());
    const QList<QStringList> expected{
        headOf("1") + QStringList{"CONSULTANCY", "1", "300.00", "300.00", "0"} + tailOf("1550", "1550"),
        headOf("2") + QStringList{"X-RAY", "1", "1,200.00", "1,200.00", "0"} + tailOf("1550", "1550"),
        headOf("3") + QStringList{" ", "2", "25.00", "50.00", "0"} + tailOf("1550", "1550")};
    EXPECT_EQ(stagedRows(), expected);
}

// Without the consultancy line every row carries the same page figures: the total of the
// lines printed as net, its words, and the part of the payment those lines take.
TEST(OpdStaging, WithoutConsultancyNetPaidAndWordsAreThoseOfThePrintedLines)
{
    struct Case
    {
        double paid;
        const char* netText;
        const char* paidText;
    };
    for (const Case& c : {Case{1550, "1250", "1250"}, Case{1000, "1250", "1000"}, Case{0, "1250", "0"}}) {
        TestEnv env;
        OpdBill b = threeLineBill();
        b.paid = money::Paise::fromRupees(c.paid);
        ASSERT_TRUE(stage(b, Consultancy::LeftOut).ok());
        const QString words = "Rupees paise 125000 only";
        const QList<QStringList> expected{
            headOf("2") + QStringList{"X-RAY", "1", "1,200.00", "1,200.00", "0"} + tailOf(c.netText, c.paidText, words),
            headOf("3") + QStringList{" ", "2", "25.00", "50.00", "0"} + tailOf(c.netText, c.paidText, words)};
        EXPECT_EQ(stagedRows(), expected) << c.paid;
    }
}

TEST(OpdStaging, ThePageFiguresFollowTheLinesPrintedToThePaisa)
{
    OpdBill b = threeLineBill();
    b.lines = {{"Dr. Consultancy Charge", "1", "500.50", "500.50", {}},
               {"X-RAY", "1", "1,200.50", "1,200.50", {}},
               {{}, {}, {}, {}, {}},
               {"ECG", "1", "250.75", "250.75", {}}};
    b.paid = money::Paise::wholeRupees(1952);
    // The total to the paisa, the round off to the rupee the net is: the page adds up.
    EXPECT_EQ(opdPageFigures(b, Consultancy::Printed),
              (OpdPageFigures{money::Paise(195200), money::Paise(195200), money::Paise(195175), {}, {}, money::Paise(25)}));
    EXPECT_EQ(opdPageFigures(b, Consultancy::LeftOut),
              (OpdPageFigures{money::Paise(145125), money::Paise(145125), money::Paise(145125), {}, {}, {}}));
    b.paid = money::Paise::wholeRupees(1250);
    const OpdPageFigures part = opdPageFigures(b, Consultancy::Printed);
    EXPECT_EQ(part.total - part.discount + part.extra + part.rounding, part.net);
    EXPECT_EQ(part.dues(), money::Paise::wholeRupees(702));
}

TEST(OpdStaging, ASecondPrintLeavesOnlyItsOwnRowsAndEveryLineTheSaveStoresIsStaged)
{
    TestEnv env;
    ASSERT_TRUE(stage(threeLineBill()).ok());
    // A free consultation (fee 0) and an empty line above the charges: neither ends the
    // bill, as neither ends the save; the empty line alone is passed over.
    OpdBill second = threeLineBill();
    second.billNo = 18;
    second.lines[0] = OpdLine(QStringLiteral("CONSULTANCY"), QStringLiteral("1"), QStringLiteral("300.00"),
                              QStringLiteral("0.00"), {});
    second.lines.insert(1, OpdLine{});
    ASSERT_TRUE(stage(second).ok());
    QStringList staged;
    for (const QStringList& r : stagedRows())
        staged << r[0] + '/' + r[5] + '/' + r[7] + '/' + r[10];
    EXPECT_EQ(staged, (QStringList{"18/1/CONSULTANCY/0", "18/3/X-RAY/1,200.00", "18/4/ /50.00"}));
    for (int i = 0; i < second.lines.size(); ++i)
        EXPECT_EQ(isStoredLine(second.lines[i]), i != 1) << i;
}

TEST(OpdStaging, ABillWithoutADateStagesNothing)
{
    TestEnv env;
    ASSERT_TRUE(stage(threeLineBill()).ok());
    OpdBill b = threeLineBill();
    b.date = {};
    EXPECT_FALSE(stage(b).ok());
    EXPECT_EQ(stagedRows().size(), 3) << "the failed print rolled back, the last print's rows stay";
}

TEST(OpdReports, TheReportTypeSettingChoosesA5OrA4AndEveryLayoutLoads)
{
    struct Case { OpdReport report; int type; const char* name; report::Layout::Paper paper; };
    for (const Case& c : {Case{OpdReport::Bill, 1, "RPTOPD", report::Layout::A5},
                          Case{OpdReport::Bill, 0, "RPTOPD6", report::Layout::A4},
                          Case{OpdReport::Slip, 2, "RPTSLIP", report::Layout::A5},
                          Case{OpdReport::Slip, -1, "RPTSLIP6", report::Layout::A4}}) {
        const QString name = opdReportName(c.report, c.type);
        EXPECT_EQ(name, c.name);
        const auto layout = report::loadLayout(QStringLiteral(":/reports/%1.json").arg(name));
        ASSERT_TRUE(layout.ok()) << c.name << ": " << layout.error().toStdString();
        EXPECT_EQ(layout->paper, c.paper) << c.name;
    }
}

TEST(OpdReports, TheBillPageShowsHeadingPatientLinesNetAndWords)
{
    TestEnv env;
    ASSERT_TRUE(stage(threeLineBill()).ok());
    FirmTexts firm;
    firm.CompName = QStringLiteral("CITY HOSPITAL");
    firm.CompAdd2 = QStringLiteral("Station Road");
    const auto pages = opdPages(QStringLiteral("RPTOPD"), db::print(), reportSettings({}), firmCaptions(firm));
    ASSERT_TRUE(pages.ok()) << pages.error().toStdString();
    ASSERT_EQ(pages->pages.size(), 1);
    const report::Page& page = pages->pages.first();
    EXPECT_EQ(page.textsOf("CompName"), QStringList{"CITY HOSPITAL"});
    EXPECT_EQ(page.textsOf("CompAdd2"), QStringList{"Station Road"});
    EXPECT_EQ(page.textsOf("BillNo"), QStringList{"17"});
    EXPECT_EQ(page.textsOf("Patient"), QStringList{"Ram O'Neil"});
    EXPECT_EQ(page.textsOf("Doctor"), QStringList{"DR MEHTA"});
    EXPECT_EQ(page.textsOf("Charge"), (QStringList{"CONSULTANCY", "X-RAY", " "}));
    EXPECT_EQ(page.textsOf("Amount"), (QStringList{"300.00", "1,200.00", "50.00"}));
    EXPECT_EQ(page.textsOf("Net"), QStringList{"1,550.00"});
    // The figures the net is made of stand above it, the dues below the payment.
    EXPECT_EQ(page.textsOf("Total"), QStringList{"1,550.00"});
    EXPECT_EQ(page.textsOf("Round"), QStringList{"0.00"});
    EXPECT_EQ(page.textsOf("Paid"), QStringList{"1,550.00"});
    EXPECT_EQ(page.textsOf("Dues"), QStringList{"0.00"});
    EXPECT_EQ(page.textsOf("Words"), QStringList{"Rupees One Thousand Five Hundred Fifty only"});
    // The settings' margins, a half twip going to the even number.
    const QRect name = page.itemsOf("CompName").first().rect;
    EXPECT_EQ(name.left(), 362);
    EXPECT_EQ(name.top(), 360);
}

// A bottom margin stored before the configuration held it (30000 twips) leaves no room
// on the page: the bill prints on one page under the layout's own margins, not one band
// a page.
TEST(OpdReports, AStoredBottomMarginWithoutRoomGivesWayToTheLayoutsOwn)
{
    TestEnv env;
    ASSERT_TRUE(stage(threeLineBill()).ok());
    RptSettings settings = reportSettings({});
    const auto fitting = opdPages(QStringLiteral("RPTOPD"), db::print(), settings, {});
    ASSERT_TRUE(fitting.ok()) << fitting.error().toStdString();
    for (int16_t bottom : {int16_t(30000), int16_t(32767)}) {
        settings.D_OPD_BTM = bottom;
        const auto pages = opdPages(QStringLiteral("RPTOPD"), db::print(), settings, {});
        ASSERT_TRUE(pages.ok()) << pages.error().toStdString();
        EXPECT_EQ(pages->pages.size(), fitting->pages.size()) << bottom;
        EXPECT_EQ(pages->pages.size(), 1) << bottom;
    }
}

TEST(OpdReports, WithoutThePrinterOfTheSettingsTheBillOpensInThePreview)
{
    TestEnv env;
    env.printers.addPrinter(QStringLiteral("Report Printer"));
    ASSERT_TRUE(stage(threeLineBill()).ok());
    const QList<std::pair<QString, QString>> cases{
        {QStringLiteral("report printer"), QStringLiteral("THE PRINTER \"report printer\" IS NOT INSTALLED")},
        {QStringLiteral(" "), QStringLiteral("NO PRINTER IS CHOSEN IN THE PRINTER SETUP")}};
    for (const auto& [name, note] : cases) {
        const Status s = printOpdReport(QStringLiteral("RPTOPD"), db::print(), reportSettings(name), {});
        EXPECT_TRUE(s.ok()) << s.error().toStdString();
        ASSERT_EQ(openPreviews().size(), 1) << name.toStdString();
        EXPECT_TRUE(missingPrinterNote(openPreviews()[0]).startsWith(note)) << name.toStdString();
        closePreviews();
    }
    EXPECT_TRUE(env.printers.jobs.isEmpty());
}

// A new desk's printer setup names no printer: the bill goes to the system's default
// printer, without a preview. The preview stays for a desk with no printer at all.
TEST(OpdReports, ASetupNamingNoPrinterPrintsOnTheSystemsDefaultPrinter)
{
    for (const QString& setup : {QString(), QStringLiteral(" ")}) {
        TestEnv env;
        env.printers.addPrinter(QStringLiteral("Other"));
        env.printers.addPrinter(QStringLiteral("Front Desk"));
        env.printers.setDefault(QStringLiteral("Front Desk"));
        // A selection made earlier in the run does not stand for the system's default.
        ASSERT_TRUE(env.printers.selectPrinter(QStringLiteral("Other")));
        ASSERT_TRUE(stage(threeLineBill()).ok());
        const Status s = printOpdReport(QStringLiteral("RPTOPD"), db::print(), reportSettings(setup), {});
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
        EXPECT_TRUE(openPreviews().isEmpty()) << setup.toStdString();
        ASSERT_EQ(env.printers.jobs.size(), 1) << setup.toStdString();
        EXPECT_EQ(env.printers.jobs[0].printer, "Front Desk");
        EXPECT_EQ(env.printers.jobs[0].pageCount, 1);
    }
    TestEnv env;
    ASSERT_TRUE(stage(threeLineBill()).ok());
    EXPECT_TRUE(printOpdReport(QStringLiteral("RPTOPD"), db::print(), reportSettings(" "), {}).ok());
    ASSERT_EQ(openPreviews().size(), 1);
    EXPECT_TRUE(missingPrinterNote(openPreviews()[0]).startsWith("NO PRINTER IS INSTALLED"));
    closePreviews();
    EXPECT_TRUE(env.printers.jobs.isEmpty());
}

// On the machine's own printers, run by scripts/cups-print-check.sh with a CUPS PDF
// printer as the system's default (HD_SYSTEM_PRINTER set): the bill of a setup naming
// no printer goes to it, with no preview. Skipped in the ordinary run.
TEST(OpdReports, SystemPrinterTheBillOfANewDeskGoesToTheDefaultPrinter)
{
    if (qEnvironmentVariableIsEmpty("HD_SYSTEM_PRINTER"))
        GTEST_SKIP() << "set HD_SYSTEM_PRINTER to print on the system's default printer";
    TestEnv env;
    useSystemPrinters();
    PrinterList* recorder = setPrinters(nullptr);
    ASSERT_FALSE(printers().defaultPrinter().isEmpty()) << "the system has no default printer";
    ASSERT_TRUE(stage(threeLineBill()).ok());
    const Status s = printOpdReport(QStringLiteral("RPTOPD"), db::print(), reportSettings(" "), {});
    setPrinters(recorder);
    EXPECT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_TRUE(openPreviews().isEmpty());
}

TEST(OpdReports, TheBillPrintsAsOneJobOnTheSettingsPrinter)
{
    TestEnv env;
    env.printers.addPrinter(QStringLiteral("Other"));
    env.printers.addPrinter(QStringLiteral("Report Printer"));
    ASSERT_TRUE(stage(threeLineBill()).ok());
    const Status s = printOpdReport(QStringLiteral("RPTOPD"), db::print(), reportSettings("Report Printer"), {});
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.printers.jobs[0].printer, "Report Printer");
    EXPECT_EQ(env.printers.jobs[0].title, "RPTOPD");
    EXPECT_EQ(env.printers.jobs[0].pageCount, 1);
    EXPECT_EQ(env.printers.currentPrinter(), "Report Printer");
}

TEST(OpdStaging, NetKeepsEveryDigitAndPaidAWholeNumberHalfToEven)
{
    struct Case { double net, paid; const char* netText; const char* paidText; };
    for (const Case& c : {Case{1250, 1250, "1,250.00", "1,250.00"}, Case{1250, 1250.5, "1,250.00", "1,250.00"},
                          Case{1251, 1251.5, "1,251.00", "1,252.00"}, Case{12345678, 0, "1,23,45,678.00", "0.00"},
                          Case{1000000500, 0, "1,00,00,00,500.00", "0.00"}}) {
        TestEnv env;
        OpdBill b = threeLineBill();
        // One line of the net amount: the bill's net is its figure.
        const QString amount = numtext::plainNumber(c.net);
        b.lines = {{QStringLiteral("X-RAY"), QStringLiteral("1"), amount, amount, {}}};
        b.paid = money::Paise::fromRupees(c.paid);
        ASSERT_TRUE(stage(b).ok());
        const QStringList row = stagedRows().value(0);
        EXPECT_EQ(row.value(23), c.netText) << c.net;
        EXPECT_EQ(row.value(24), c.paidText) << c.paid;
    }
}

TEST(OpdReports, ThePrescriptionSlipShowsPatientDoctorAndDateWithoutChargeLines)
{
    TestEnv env;
    ASSERT_TRUE(stage(threeLineBill()).ok());
    for (const char* name : {"RPTSLIP", "RPTSLIP6"}) {
        const auto pages = opdPages(name, db::print(), reportSettings({}), {});
        ASSERT_TRUE(pages.ok()) << name << ": " << pages.error().toStdString();
        ASSERT_EQ(pages->pages.size(), 1) << name;
        const report::Page& page = pages->pages.first();
        EXPECT_EQ(page.textsOf("Patient"), QStringList{"Ram O'Neil"}) << name;
        EXPECT_EQ(page.textsOf("Doctor"), QStringList{"DR MEHTA"}) << name;
        EXPECT_EQ(page.textsOf("BillDate"), QStringList{"03-04-2025"}) << name;
        EXPECT_TRUE(page.itemsOf("Charge").isEmpty()) << name;
    }
}

// The longest texts a clinic gives its OPD bill and slip, on every layout of them: every
// character inside its box and the page.
TEST(OpdReports, TheLongestTextsOfAClinicStayInTheirBoxesOnEveryLayout)
{
    TestEnv env;
    OpdBill b = threeLineBill();
    b.name = QStringLiteral("RAMESHWAR PRASAD CHATURVEDI");
    b.address1 = QStringLiteral("FLAT 12, SHANTI NIKETAN APARTMENTS, MAIN ROAD");
    b.doctor = QStringLiteral("D1 DR. SUBRAMANIAM VENKATARAMAN");
    b.ageSex = QStringLiteral("104/F");
    b.lines = {{QStringLiteral("Dr. Consultancy Charge"), QStringLiteral("1"), QStringLiteral("1,500.00"),
                QStringLiteral("1,500.00"), {}},
               {QStringLiteral("ULTRASOUND WHOLE ABDOMEN"), QStringLiteral("12"), QStringLiteral("99,99,999.50"),
                QStringLiteral("11,99,99,994.00"), {}}};
    b.paid = money::Paise::fromRupees(119999999.5);
    ASSERT_TRUE(stage(b).ok());
    FirmTexts firm;
    firm.CompName = QStringLiteral("SHREE SAI MULTISPECIALITY HOSPITAL AND RESEARCH CENTRE");
    firm.CompAdd2 = QStringLiteral("12, STATION ROAD, NEAR CLOCK TOWER, MAIN ROAD");
    firm.CompAdd3 = QStringLiteral("NAGPUR 440001");
    firm.CompAdd4 = QStringLiteral("PH 0712-2345678, 9876543210");
    for (const char* name : {"RPTOPD", "RPTOPD6", "RPTSLIP", "RPTSLIP6"}) {
        const auto pages = opdPages(QLatin1String(name), db::print(), reportSettings({}), firmCaptions(firm));
        ASSERT_TRUE(pages.ok()) << name << ": " << pages.error().toStdString();
        EXPECT_EQ(pagecheck::cutOnPages(*pages), QStringList()) << name;
    }
}

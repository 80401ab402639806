// The receipt's print and what the screen shows of its payer: the staged rows cover
// the lines the save stores, the words line, the A5 and A4 reports on the report
// printer, the payer's balance and receipts list, and the exported workbook's cells.
#include "common/billfoot/amountwords.h"
#include "previews.h"
#include "db/database.h"
#include "db/paths.h"
#include "db/schema.h"
#include "db/tx.h"
#include "hospital/receipts/receipt_export.h"
#include "hospital/receipts/receipt_payer.h"
#include "hospital/receipts/receipt_print.h"
#include "yearenv.h"
#include "xlsxreader.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace hospital;

namespace {

// Takes a receipt from staging to paper and to a workbook. printedReceipt and printTexts give the
// input, stagePrint writes it to temp_rece in the print database and commits, and staged reads it
// back. The report test pages and prints from those same rows, so staging has to come first. The
// payer test works on the year's tables instead: it seeds accounts, postings and receipts and
// checks the balance and the list cells. The export test writes such cells to a workbook and reads
// them back.
Receipt printedReceipt()
{
    Receipt r;
    r.receiptNo = 7;
    r.date = QDate(2025, 3, 5);
    // The blank before the code, like those before the series in printTexts, is dropped when the
    // two are joined: "  IP/" and " 12" print as IP/12.
    r.payerCode = " 12";
    r.name = "Ram O'Neil";
    r.address1 = "Main Road";
    // Three of these four lines count. The third has neither an amount nor a bill number; the
    // fourth has no amount but counts through its bill number 4. 1,500 and 250 make the payment of
    // 1,750.
    r.lines = {{"CASH", "1,500.00", "3"}, {"", "250", ""}, {"", "", ""}, {"UPI", "", "4"}};
    r.payMode = "CASH";
    r.chequeNo = " ";
    r.payment = money::Paise::fromRupees(1750);
    return r;
}

// Holds the texts that the receipt itself does not carry. The blanks around the firm's name are
// deliberate input: its own column keeps them, while the signature line trims them to "For CITY
// HOSPITAL".
ReceiptStageTexts printTexts()
{
    ReceiptStageTexts t;
    t.firm.CompName = " CITY HOSPITAL ";
    t.firm.CompAdd2 = "Station Road";
    t.firm.InvSeries = "  IP/";
    t.amountWords = " One Thousand Seven Hundred Fifty";
    t.time = "10:15:00";
    return t;
}

// Commits only when the staging succeeded. A refused receipt returns its error with nothing
// committed, so the rows of the print before it stay.
Status stagePrint(const Receipt& r)
{
    db::Tx tx(db::print());
    Status s = stageReceipt(tx, r, printTexts());
    if (s)
        s = tx.commit();
    return s;
}

// The columns are read in schema order, so the expected rows depend on it: a column added to or
// moved in temp_rece shifts their cells. There are 29 now, and value(28) below is the last.
QList<QStringList> staged()
{
    QStringList columns;
    for (const schema::Column& c : schema::printTable("temp_rece")->columns)
        columns << c.name;
    return tableRows(db::print(), "temp_rece", columns);
}

TEST(ReceiptStaging, EveryCountedLineIsOneRowAndABlankTypeIsPaidAsTheLineAbove)
{
    TestEnv env;
    ASSERT_TRUE(stagePrint(printedReceipt()));
    const QString words = "Rs.1,750.00/=( Rupees One Thousand Seven Hundred Fifty only )";
    // Only these five values differ from row to row; the header, the firm's texts and the totals
    // repeat on each row.
    auto row = [&](const char* sl, const char* item, const char* amount, const char* bill, const char* by) {
        return QStringList{"7", "05-03-2025", "10:15:00", "1", "Ram O'Neil", sl, "", item, "0", "0", amount, "0",
                           "Main Road", " ", " ", " ", " ", bill, "IP/12", " CITY HOSPITAL ", "Station Road", "", "",
                           "CASH", "1750", "1750", words, "For CITY HOSPITAL", by};
    };
    // The blank type of row 2 stays blank in its item cell, and only the last cell borrows CASH
    // from the line above. The empty line takes no serial number, so UPI is 3. A missing amount or
    // bill number is stored as 0, and 1,500.00 loses its comma and decimals.
    const QList<QStringList> want{row("1", "CASH", "1500", "3", "By CASH  as CASH"),
                                  row("2", " ", "250", "0", "By CASH  as CASH"),
                                  row("3", "UPI", "0", "4", "By CASH  as UPI")};
    EXPECT_EQ(staged(), want);

    // A second print leaves only its own rows; a receipt without a date stages nothing.
    Receipt one = printedReceipt();
    one.lines = {{"", "99", ""}};
    ASSERT_TRUE(stagePrint(one));
    ASSERT_EQ(staged().size(), 1);
    // A blank type on the first line has no line above to borrow from, so nothing follows "as",
    // although the receipt is paid by CASH.
    EXPECT_EQ(staged()[0].value(28), "By CASH  as ");
    one.date = {};
    EXPECT_FALSE(stagePrint(one));
    EXPECT_EQ(staged().size(), 1);
}

TEST(ReceiptStaging, TheWordsLineShowsTheTotalAsTheFooterDoesAndItsWordsNameTheSameAmountPaiseIncluded)
{
    TestEnv env;
    struct Case
    {
        double total;
        const char* line;
    };
    // The words name the figure, paise included.
    const Case cases[] = {{1750, "Rs.1,750.00/=( Rupees One Thousand Seven Hundred Fifty only )"},
                          {45, "Rs.45.00/=( Rupees Forty Five only )"},
                          {100000, "Rs.100,000.00/=( Rupees One lakh only )"},
                          {0, "Rs..00/=( Rupees Zero only )"},
                          {1500.75, "Rs.1,500.75/=( Rupees One Thousand Five Hundred and Seventy Five Paise only )"},
                          {1500.5, "Rs.1,500.50/=( Rupees One Thousand Five Hundred and Fifty Paise only )"},
                          {0.05, "Rs..05/=( Rupees Zero and Five Paise only )"}};
    const words::NumberWords wordOf = words::numberWords(env.db());
    for (const Case& c : cases) {
        // The same total goes into the words and into the line, as the line takes its words
        // ready-made and does not work them out from the figure.
        const QString words = receiptAmountWords(c.total, wordOf);
        EXPECT_EQ(receiptWordsLine(c.total, words).toStdString(), c.line) << c.total;
    }
}

TEST(ReceiptReports, TheReportTypeChoosesA5OrA4AndThePageKeepsTheBottomMarginFree)
{
    TestEnv env;
    env.printers.addPrinter("Report Printer");
    ASSERT_TRUE(stagePrint(printedReceipt()));
    // The setting is not held to 0 and 1: -1 gives the same report as 0, and 2 the same as 1.
    for (int type : {-1, 0, 1, 2}) {
        const StagedReport report = receiptReport(type);
        EXPECT_EQ(report.name, type >= 1 ? "RPTRECEIPT" : "RPTRECEIPT6") << type;
        EXPECT_EQ(report.bottomMargin, 6000);
    }
    RptSettings settings;
    settings.D_KOT_PRINTER = "Report Printer";
    settings.DTPM = 360.5f;
    settings.DFTM = 100; // not the receipt's
    // The pages are built from the rows stagePrint committed to the print database, not from the
    // receipt object.
    const auto pages = stagedPages(receiptReport(1), db::print(), settings, {});
    ASSERT_TRUE(pages.ok()) << pages.error().toStdString();
    ASSERT_FALSE(pages->pages.isEmpty());
    const report::Page& first = pages->pages.first();
    EXPECT_EQ(first.textsOf("CompName"), QStringList{" CITY HOSPITAL "});
    EXPECT_EQ(first.textsOf("ReceiptNo"), QStringList{"7"});
    EXPECT_EQ(first.textsOf("IpdNo"), QStringList{"IP/12"});
    // The rows may run over several pages, so their texts are gathered from all of them before
    // comparing. The header is read from the first page and the words line from the last.
    QStringList types, amounts;
    for (const report::Page& p : pages->pages) {
        types << p.textsOf("PayType");
        amounts << p.textsOf("Amount");
        // No item's lower edge may pass the paper height less 6000, on whichever page it stands.
        for (const report::PageItem& item : p.items)
            EXPECT_LE(item.rect.bottom(), pages->paper.height() - 6000) << item.control.toStdString();
    }
    EXPECT_EQ(types, (QStringList{"CASH", " ", "UPI"}));
    EXPECT_EQ(amounts, (QStringList{"1500", "250", "0"}));
    EXPECT_EQ(pages->pages.last().textsOf("Words"),
              QStringList{"Rs.1,750.00/=( Rupees One Thousand Seven Hundred Fifty only )"});

    // The named printer is installed, so this goes out as a job that carries the report's name as
    // its title.
    ASSERT_TRUE(printStaged(receiptReport(0), db::print(), settings, {}));
    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.printers.jobs[0].title, "RPTRECEIPT6");
    // A name that differs in its letters' case names no printer: the preview opens.
    settings.D_KOT_PRINTER = "report printer";
    // Falling back to the preview still counts as success, so the result alone does not tell that
    // nothing was printed; the job count staying at 1 does.
    EXPECT_TRUE(printStaged(receiptReport(0), db::print(), settings, {}));
    EXPECT_EQ(env.printers.jobs.size(), 1);
    ASSERT_EQ(openPreviews().size(), 1);
    EXPECT_TRUE(missingPrinterNote(openPreviews()[0]).contains("\"report printer\" IS NOT INSTALLED"));
}

class ReceiptPayer : public YearTest
{};

TEST_F(ReceiptPayer, TheAdmissionTheBalanceOfThePayersOwnAccountAndTheReceiptsOfAPayerCode)
{
    env.exec(
        QStringLiteral("INSERT INTO %1 (ADNO, NAME, ADD1) VALUES ('12', 'RAM', 'MAIN ROAD')").arg(YearEnv::yt("AGEN")));
    const auto found = admissionOf(env.db(), Year, "12");
    // The result has two layers: the lookup can fail, or it can succeed and find no admission.
    // Both must be checked before the value is read.
    ASSERT_TRUE(found && found->has_value());
    EXPECT_EQ((*found)->name, "RAM");
    EXPECT_EQ((*found)->address1, "MAIN ROAD");
    // The code is matched as it is stored: " 12" with its blank does not find admission 12.
    for (const char* missing : {"13", " 12", "  "})
        EXPECT_FALSE(admissionOf(env.db(), Year, missing)->has_value()) << missing;

    // The balance is the payer's own account: its opening and its postings, whatever
    // code they carry; another account's rows count nothing.
    struct Case
    {
        double opening;
        const char* side;
        QList<std::pair<double, double>> rows;
        const char* amount;
        const char* balanceSide;
    };
    // Debits raise what the payer owes and credits lower it; an opening counts by its side, D or
    // C. 300 D plus 0.10 and 0.20 less 1,000 is 699.70 Cr., and 300 C against a debit of 970 is
    // 670.00 Dr. A balance of zero shows as Dr., with postings or without.
    const Case cases[] = {{0, "", {{5000, 0}, {0, 3500}}, "1,500.00", "Dr."},
                          {0, "", {{1000, 0}, {0, 1250.5}}, "250.50", "Cr."},
                          {0, "", {{700, 0}, {0, 700}}, "0.00", "Dr."},
                          {0, "", {}, "0.00", "Dr."},
                          {300, "D", {{0.1, 0}, {0.2, 0}, {0, 1000}}, "699.70", "Cr."},
                          {300, "C", {{970, 0}}, "670.00", "Dr."}};
    for (const Case& c : cases) {
        // Both tables are emptied for each case, or the postings of the case before would run into
        // this balance.
        env.exec(QStringLiteral("DELETE FROM %1").arg(YearEnv::yt("LEDGER")));
        env.exec(QStringLiteral("DELETE FROM %1").arg(YearEnv::yt("ACCOUNT")));
        env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP, OP_BAL, ADC) VALUES ('RAM', 'Sundry Debtors', ?, ?)")
                     .arg(YearEnv::yt("ACCOUNT")),
                 {c.opening, QString::fromLatin1(c.side)});
        // Each row's other side is another account's.
        for (const auto& [debit, credit] : c.rows)
            env.exec(QStringLiteral("INSERT INTO %1 (NAME, LREF, DEBIT, CREDIT) VALUES ('ram', ' ', ?, ?), "
                                    "('BANK', ' ', ?, ?)")
                         .arg(YearEnv::yt("LEDGER")),
                     {debit, credit, credit, debit});
        // Here RAM stands only in the LREF of a CASH row; if that counted, its 40 would shift each
        // case's balance. The rows posted above under 'ram' do count, so the name matches whatever
        // its case.
        env.exec(QStringLiteral("INSERT INTO %1 (NAME, LREF, DEBIT, CREDIT) VALUES ('CASH', 'RAM', 40, 0), "
                                "('SALES', ' ', 0, 40)")
                     .arg(YearEnv::yt("LEDGER")));
        const auto b = payerBalance(env.db(), Year, "RAM");
        ASSERT_TRUE(b);
        EXPECT_EQ(b->amountText().toStdString(), c.amount) << c.opening << c.side;
        EXPECT_EQ(b->side.toStdString(), c.balanceSide);
    }
    // A blank payer name is no error; it shows a zero balance.
    EXPECT_EQ(payerBalance(env.db(), Year, " ")->amountText(), "0.00");

    // Stored as 12, 4, 9 but listed as 4, 9, 12, which is the order of their dates and also of
    // their numbers.
    for (const auto& [no, net, date] : {std::tuple{12, 250.25, "2025-04-09"}, std::tuple{4, 1000.0, "2025-04-02"},
                                        std::tuple{9, 500.0, "2025-04-03"}})
        env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, payment, PAY_MODE, ADNO) VALUES (?, ?, ?, "
                                "'CASH', '12')")
                     .arg(YearEnv::yt("DREC")),
                 {no, QString::fromLatin1(date), net});
    const auto receipts = payerReceipts(env.db(), Year, "12");
    ASSERT_TRUE(receipts);
    const QList<QStringList> cells = receiptsListCells(*receipts);
    // The heading and 15 numbered rows make 16. The total stands two rows below the last receipt
    // with an empty row between, so three receipts put it in row 5: 1,000 + 500 + 250.25 =
    // 1,750.25.
    ASSERT_EQ(cells.size(), 16);
    EXPECT_EQ(cells[0], (QStringList{"SL", "DATE", "RECEIPT NO", "AMOUNT", "PAYMENT MODE"}));
    EXPECT_EQ(cells[1], (QStringList{"1", "02-04-2025", "4", "1,000.00", "CASH"}));
    EXPECT_EQ(cells[3], (QStringList{"3", "09-04-2025", "12", "250.25", "CASH"})) << "received to the paisa";
    EXPECT_EQ(cells[4], (QStringList{"4", "", "", "", ""}));
    EXPECT_EQ(cells[5], (QStringList{"5", "", "TOTAL", "1,750.25", ""}));
    EXPECT_EQ(cells[15], (QStringList{"15", "", "", "", ""}));

    // No receipts: the total row is row 2; more than the grid holds: the list grows.
    EXPECT_EQ(receiptsListCells({})[2], (QStringList{"2", "", "TOTAL", "0.00", ""}));
    // Fourteen receipts put the total in row 14 + 2 = 16, one past the usual 15, so the list has
    // 17 rows with its heading.
    const QList<PayerReceipt> many(14, PayerReceipt{QDate(2025, 4, 1), 1, money::Paise::wholeRupees(10), "CASH"});
    const auto long_ = receiptsListCells(many);
    ASSERT_EQ(long_.size(), 17);
    EXPECT_EQ(long_[16], (QStringList{"16", "", "TOTAL", "140.00", ""}));
}

TEST(ReceiptExport, TheWorkbookHoldsTheHeadingAndTheListAndNeverReplacesASavedOne)
{
    TestEnv env;
    // A workbook the user saved under the template's name stays as it is.
    const QString saved = paths::inProgramFolder("ASREC.xlsx");
    {
        // The block ends the QFile's life, which closes it and puts its bytes on disk before the
        // export looks for a free name.
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's own workbook");
    }
    PaymentDetails d;
    d.compName = "CITY HOSPITAL";
    d.periodFrom = "01/04/2025";
    // A date box left unfilled still holds its strokes and blanks, and the heading in C3 prints
    // them as they are.
    d.periodTo = "  /  /    ";
    d.payerName = "RAM";
    d.payerCode = "12";
    d.listCells = receiptsListCells({{QDate(2025, 4, 2), 4, money::Paise::wholeRupees(1000), "CASH"}});
    const auto written = exportPaymentDetails(d);
    ASSERT_TRUE(written) << written.error().toStdString();
    // The export also opens the workbook, exactly once and by the path it returns.
    EXPECT_EQ(TestEnv::launches().opened, QStringList{*written});
    EXPECT_TRUE(written->endsWith("/ASREC (2).xlsx")) << written->toStdString();
    QFile kept(saved);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the user's own workbook");

    const auto cells = readFirstSheet(*written);
    // The blanks fill the firm's name up to 48 characters: the 13 of CITY HOSPITAL take 35 before
    // them.
    EXPECT_EQ(cells.value("C2"), QString(35, ' ') + "CITY HOSPITAL");
    EXPECT_EQ(cells.value("C3"), "   PAYMENT RECEIVING DETAILS FROM  01/04/2025 TO   /  /    ");
    EXPECT_EQ(cells.value("C4"), QString(22, ' ') + "NAME : RAM" + QString(10, ' ') + "Reg./IPD No. 12");
    // The list drops its SL column and starts in sheet row 6, so list row n lands in row 6 + n:
    // the receipt in 7, the total of list row 3 in 9, and row 15 in 21, the last.
    EXPECT_EQ(cells.value("A6"), " DATE");
    EXPECT_EQ(cells.value("D6"), "PAYMENT MODE");
    EXPECT_EQ(cells.value("A7"), " 02-04-2025");
    EXPECT_EQ(cells.value("B7"), "4");
    EXPECT_EQ(cells.value("C7"), "1000") << "an amount is a number a user can sum";
    EXPECT_EQ(cells.value("B9"), "TOTAL");
    EXPECT_EQ(cells.value("C9"), "1000");
    EXPECT_EQ(cells.value("A21"), " ");
    EXPECT_FALSE(cells.contains("A22"));
    // A name past 48 characters starts at the left.
    d.compName = QString(50, 'X');
    d.payerName = QString(51, 'Y');
    // ASREC.xlsx and ASREC (2).xlsx both exist by now, so the next free name is (3).
    const auto second = exportPaymentDetails(d);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->endsWith("/ASREC (3).xlsx"));
    const auto wide = readFirstSheet(*second);
    EXPECT_EQ(wide.value("C2"), QString(50, 'X'));
    EXPECT_TRUE(wide.value("C4").startsWith("NAME : YYY"));
}

} // namespace

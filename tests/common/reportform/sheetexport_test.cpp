/*
 * Checks the sheet export from grid texts to a workbook on disk. Rows are first picked out of a
 * grid; a sheet of headings and body is then written into the program folder and handed to a
 * program to open. The tests read the workbook back cell by cell, and TestEnv records what was
 * opened and can make the opening fail. Writing comes before opening, so a failed write opens
 * nothing, while a failed opening leaves the file in place.
 */
#include "common/reportform/sheetexport.h"
#include "db/paths.h"
#include "testenv.h"
#include "xlsxreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

sheetexport::Sheet smallSheet(const QString& title)
{
    sheetexport::Sheet s;
    s.templateName = QStringLiteral("REZUR_TEST.xlsX");
    // Row and column count from 1, so {3, 4} is cell D3. The body begins in row 6, which puts its
    // second row at A7 and B7.
    s.headings = {{2, 4, sheetexport::companyLine(QStringLiteral("CITY HOSPITAL"))}, {3, 4, title}};
    s.body = {{QStringLiteral(" DATE"), QStringLiteral("AMOUNT")},
              {QStringLiteral(" 15-04-2025"), QStringLiteral("250")},
              {QStringLiteral(" TOTAL"), QStringLiteral("12.5")}};
    s.columnWidths = {12, 0, 10};
    return s;
}

} // namespace

TEST(SheetExport, CopiedRowsStopAtTheEndMarkAndPadTheFirstColumn)
{
    // The mark is compared as held, before trimming: "End" stops the copy, while "end" and "END "
    // with its blank are copied as rows. Only the first column asked is trimmed and given one
    // leading blank; " Ram " keeps its own.
    const QList<QStringList> grid = {
        {QStringLiteral("SL"), QStringLiteral("DATE"), QStringLiteral("NAME"), QStringLiteral("X")},
        {QStringLiteral("1"), QStringLiteral("  01-04-2025 "), QStringLiteral(" Ram "), QStringLiteral("5")},
        {QStringLiteral("2"), QStringLiteral("end"), QString(), QString()},
        {QStringLiteral("3"), QStringLiteral("END "), QString(), QString()},
        {QStringLiteral("4")},
        {QStringLiteral("5"), QStringLiteral("End"), QString(), QString()},
        {QStringLiteral("6"), QStringLiteral("after the mark")},
    };
    // Columns as asked, in the order asked; a row shorter than the grid gives empty cells.
    EXPECT_EQ(sheetexport::copiedRows(grid, {1, 3, 2}),
              (QList<QStringList>{{" DATE", "X", "NAME"},
                                  {" 01-04-2025", "5", " Ram "},
                                  {" end", "", ""},
                                  {" END", "", ""},
                                  {" ", "", ""}}));
    // "END" is a mark too, and its own row is left out, so nothing remains.
    EXPECT_EQ(sheetexport::copiedRows({{"1", "END"}}, {1}), QList<QStringList>{});
    EXPECT_EQ(sheetexport::companyLine(QString(50, 'A')), QString(50, 'A'));
    // Blanks fill the line up to 48 characters: 46 before "AB", 35 before the 13 of "CITY
    // HOSPITAL". A longer name gets none.
    EXPECT_EQ(sheetexport::companyLine(QStringLiteral("AB")), QString(46, ' ') + "AB");
}

TEST(SheetExport, EachExportIsANewFileAndAnEarlierOneIsKept)
{
    TestEnv env;
    const auto first = sheetexport::exportSheet(smallSheet(QStringLiteral("FIRST")));
    ASSERT_TRUE(first.ok()) << first.error().toStdString();
    // The template's ending "xlsX" comes out as "xlsx".
    EXPECT_EQ(*first, paths::inProgramFolder(QStringLiteral("REZUR_TEST.xlsx")));
    const auto second = sheetexport::exportSheet(smallSheet(QStringLiteral("SECOND")));
    ASSERT_TRUE(second.ok()) << second.error().toStdString();
    EXPECT_EQ(*second, paths::inProgramFolder(QStringLiteral("REZUR_TEST (2).xlsx")));
    EXPECT_EQ(TestEnv::launches().opened, (QStringList{*first, *second}));
    // A template named ".xls" gives a workbook named by the format written.
    sheetexport::Sheet old = smallSheet(QStringLiteral("OLD"));
    old.templateName = QStringLiteral("AS21.xls");
    const auto third = sheetexport::exportSheet(old);
    ASSERT_TRUE(third.ok()) << third.error().toStdString();
    EXPECT_EQ(*third, paths::inProgramFolder(QStringLiteral("AS21.xlsx")));

    // Read only after the later exports, so "FIRST" in D3 shows that the second one, under the
    // same template name, did not write over it.
    const auto cells = readFirstSheet(*first);
    EXPECT_EQ(cells.value("D3"), "FIRST");
    EXPECT_EQ(cells.value("D2"), QString(35, ' ') + "CITY HOSPITAL");
    EXPECT_EQ(cells.value("A6"), " DATE");
    EXPECT_EQ(cells.value("A7"), " 15-04-2025");
    EXPECT_EQ(cells.value("B7"), "250");
    EXPECT_EQ(cells.value("B8"), "12.5");
    EXPECT_EQ(readFirstSheet(*second).value("D3"), "SECOND");
}

TEST(SheetExport, AmountsGoInAsNumbersAUserCanSumAndOtherTextsStayText)
{
    TestEnv env;
    // What each shown text becomes in the sheet: a number reads back as its value, a
    // text as itself.
    const QList<std::pair<QString, QString>> cases{
        {"18,000.00", "18000"},   {"1,50,000", "150000"},   {"-1,050.50", "-1050.5"},
        {"1,000,000.25", "1000000.25"}, {"970", "970"},     {"0.00", "0"},
        {"12,34,56,789.10", "123456789.1"}, {".50", "0.5"}, {"-.40", "-0.4"},  {".00", "0"},
        {"-", "-"},               {".", "."},
        {"0012", "0012"},         {"110/70", "110/70"},     {"3,570.00 Dr", "3,570.00 Dr"},
        {"1,5", "1,5"},           {",500", ",500"},         {"18,000.", "18,000."},
        {"01,000", "01,000"},     {"", ""},
        // Plain amounts of every length a register writes, the longest past the
        // fifteen digits read directly.
        {"1000.5", "1000.5"},     {"-12.05", "-12.05"},     {"0.05", "0.05"},       {"12.", "12."},
        {"00", "00"},             {"-0.5", "-0.5"},         {"123456789012.34", "123456789012.34"},
        {"1234567890123.456", "1234567890123.456"},
    };
    sheetexport::Sheet sheet = smallSheet(QStringLiteral("AMOUNTS"));
    // The heading row takes row 6, so case i is read back from B(7 + i): the first from B7.
    sheet.body = {{QStringLiteral(" HEAD"), QStringLiteral("AMOUNT")}};
    for (const auto& c : cases)
        sheet.body << QStringList{QStringLiteral(" ROW"), c.first};
    const auto path = sheetexport::exportSheet(sheet);
    ASSERT_TRUE(path.ok()) << path.error().toStdString();
    const auto cells = readFirstSheet(*path);
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cells.value(QStringLiteral("B%1").arg(7 + i)), cases[i].second) << cases[i].first.toStdString();
}

TEST(SheetExport, AFailedWriteIsReportedAndLeavesNoFile)
{
    TestEnv env;
    // The workbook is put together beside its file; a folder in that place stops the write.
    const QString path = paths::inProgramFolder(QStringLiteral("REZUR_TEST.xlsx"));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral(".part")));
    // The folder made above holds the name the unfinished workbook needs, so the write fails
    // before the final name exists and before anything is opened.
    const auto r = sheetexport::exportSheet(smallSheet(QStringLiteral("T")));
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().contains("was not written")) << r.error().toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(TestEnv::launches().opened.isEmpty());
}

TEST(SheetExport, AWorkbookNoProgramOpenedIsReportedAndKept)
{
    TestEnv env;
    // Only the opening fails here. The result is an error although the workbook is complete, so a
    // caller cannot take an error to mean that no file was made.
    TestEnv::launches().succeed = false;
    const auto r = sheetexport::exportSheet(smallSheet(QStringLiteral("T")));
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().contains("no program opened it")) << r.error().toStdString();
    EXPECT_EQ(readFirstSheet(paths::inProgramFolder(QStringLiteral("REZUR_TEST.xlsx"))).value("D3"), "T");
}

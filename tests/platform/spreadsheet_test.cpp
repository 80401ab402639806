// The workbook writer: what is written reads back from the file, cell names convert
// both ways, and a file that cannot be written is reported without harming the old one.
#include "platform/spreadsheet/workbook.h"
#include "testenv.h"
#include "xlsxreader.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace spreadsheet;

TEST(Spreadsheet, CellNamesConvertBothWays)
{
    struct Case
    {
        const char* name;
        std::optional<Cell> cell;
    };
    const Case cases[] = {{"A1", Cell{0, 0}}, {"C2", Cell{1, 2}}, {"z10", Cell{9, 25}}, {"AA1", Cell{0, 26}},
                          {"AZ3", Cell{2, 51}}, {"A0", std::nullopt}, {"1A", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(cellOf(QLatin1String(c.name)), c.cell) << c.name;
        if (c.cell) {
            EXPECT_EQ(nameOf(*c.cell), QString::fromLatin1(c.name).toUpper());
        }
    }
}

TEST(Spreadsheet, TextsAndNumbersReadBackFromTheFileAsWritten)
{
    TestEnv env;
    const QString path = QDir(env.folder()).filePath(QStringLiteral("out.xlsx"));
    Workbook book(path);
    Format bold;
    bold.bold = true;
    bold.points = 14;
    book.setColumnWidth(0, 3, 18);
    book.writeText(*cellOf("C2"), QStringLiteral("  CITY HOSPITAL"), bold);
    book.writeText(*cellOf("A6"), QStringLiteral(" "));
    book.writeText(*cellOf("B7"), QStringLiteral("0012"));
    book.writeText(*cellOf("D7"), QStringLiteral("O'Neil & Sons <cash>"));
    book.writeNumber(*cellOf("C7"), 1500.5);
    ASSERT_TRUE(book.save().ok());
    const auto cells = readFirstSheet(path);
    EXPECT_EQ(cells.value("C2"), "  CITY HOSPITAL");
    EXPECT_EQ(cells.value("A6"), " ");
    EXPECT_EQ(cells.value("B7"), "0012");
    EXPECT_EQ(cells.value("C7"), "1500.5");
    EXPECT_EQ(cells.value("D7"), "O'Neil & Sons <cash>");
    EXPECT_EQ(cells.size(), 5);
}

TEST(Spreadsheet, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays)
{
    TestEnv env;
    const QString path = QDir(env.folder()).filePath(QStringLiteral("missing/out.xlsx"));
    Workbook book(path);
    book.writeText(Cell{0, 0}, QStringLiteral("x"));
    const Status s = book.save();
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.error().contains(QStringLiteral("was not written"))) << s.error().toStdString();

    // A workbook whose write is refused (a row beyond the sheet) keeps the file it replaces.
    const QString kept = QDir(env.folder()).filePath(QStringLiteral("kept.xlsx"));
    {
        Workbook first(kept);
        first.writeText(Cell{0, 0}, QStringLiteral("old"));
        ASSERT_TRUE(first.save().ok());
    }
    Workbook second(kept);
    second.writeText(Cell{0, 0}, QStringLiteral("new"));
    second.writeText(Cell{2000000, 0}, QStringLiteral("beyond"));
    EXPECT_FALSE(second.save().ok());
    EXPECT_EQ(readFirstSheet(kept).value("A1"), "old");
}

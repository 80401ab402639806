// The workbook writer, in both its ways (the general one and the row-by-row one of long
// exports): what is written reads back from the file, cell names convert both ways, and
// a file that cannot be written is reported without harming the old one.
#include "platform/spreadsheet/workbook.h"
#include "testenv.h"
#include "xlsxreader.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace spreadsheet;

TEST(Spreadsheet, CellNamesCountColumnsFromAAndRowsFromOne)
{
    struct Case
    {
        Cell cell;
        const char* name;
    };
    const Case cases[] = {{Cell{0, 0}, "A1"}, {Cell{1, 2}, "C2"}, {Cell{9, 25}, "Z10"}, {Cell{0, 26}, "AA1"},
                          {Cell{2, 51}, "AZ3"}};
    for (const Case& c : cases)
        EXPECT_EQ(nameOf(c.cell), QLatin1String(c.name));
}

TEST(Spreadsheet, TextsAndNumbersReadBackFromTheFileAsWritten)
{
    for (const bool rowByRow : {false, true}) {
        SCOPED_TRACE(rowByRow ? "row by row" : "general");
        TestEnv env;
        const QString path = QDir(env.folder()).filePath(QStringLiteral("out.xlsx"));
        Workbook book(path, rowByRow);
        Format bold;
        bold.bold = true;
        bold.points = 14;
        book.setColumnWidth(0, 3, 18);
        book.writeText(Cell{1, 2}, QStringLiteral("  CITY HOSPITAL"), bold);
        book.writeText(Cell{5, 0}, QStringLiteral(" "));
        book.writeText(Cell{6, 1}, QStringLiteral("0012"));
        book.writeText(Cell{6, 3}, QStringLiteral("O'Neil & Sons <cash>"));
        book.writeNumber(Cell{6, 2}, 1500.5);
        // A figure in the shortest digits that read back as it: never 96.43000000000001.
        book.writeNumber(Cell{7, 2}, 96.43);
        ASSERT_TRUE(book.save().ok());
        const auto cells = readFirstSheet(path);
        EXPECT_EQ(cells.value("C2"), "  CITY HOSPITAL");
        EXPECT_EQ(cells.value("A6"), " ");
        EXPECT_EQ(cells.value("B7"), "0012");
        EXPECT_EQ(cells.value("C7"), "1500.5");
        EXPECT_EQ(cells.value("D7"), "O'Neil & Sons <cash>");
        EXPECT_EQ(cells.value("C8"), "96.43");
        EXPECT_EQ(cells.size(), 6);
    }
}

// Both writers spell a number alike, so a long export reads back as a short one does;
// the row-by-row writer refuses a row above one already written, and escapes what XML
// cannot hold as it stands.
TEST(Spreadsheet, TheRowByRowWriterReadsBackAsTheGeneralOne)
{
    TestEnv env;
    const double numbers[] = {0, -12.5, 0.1, 9.2, 5.1, 1.0 / 3, 123456789.12, 1e20, -0.00001, 2.5e-7, 99999999999999.99};
    const QString texts[] = {QStringLiteral("a\"b\" & 'c'"), QStringLiteral("tab\there "), QStringLiteral("bell\x07"),
                             QStringLiteral("\u20b9 1,500.00 \u0928\u0915\u0926")};
    QHash<QString, QString> read[2];
    for (const bool rowByRow : {false, true}) {
        const QString path = QDir(env.folder()).filePath(rowByRow ? QStringLiteral("long.xlsx") : QStringLiteral("short.xlsx"));
        Workbook book(path, rowByRow);
        Format amount;
        amount.numberFormat = QStringLiteral("#,##0.00");
        amount.border = true;
        int row = 0;
        for (const double n : numbers)
            book.writeNumber(Cell{row++, 1}, n, amount);
        for (const QString& t : texts)
            book.writeText(Cell{row++, 0}, t);
        book.writeText(Cell{row, 0}, QString(), amount); // blank cells: nothing to read
        book.writeText(Cell{row, 1}, QString());
        ASSERT_TRUE(book.save().ok());
        read[rowByRow] = readFirstSheet(path);
    }
    EXPECT_EQ(read[1], read[0]);
    EXPECT_EQ(read[1].size(), std::size(numbers) + std::size(texts));
    EXPECT_EQ(read[1].value("B2"), "-12.5");
    EXPECT_EQ(read[1].value("A12"), "a\"b\" & 'c'");

    const QString path = QDir(env.folder()).filePath(QStringLiteral("order.xlsx"));
    Workbook book(path, true);
    book.writeText(Cell{5, 0}, QStringLiteral("later"));
    book.writeText(Cell{4, 0}, QStringLiteral("earlier"));
    const Status s = book.save();
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.error().contains(QStringLiteral("A5"))) << s.error().toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Spreadsheet, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays)
{
    for (const bool rowByRow : {false, true}) {
        SCOPED_TRACE(rowByRow ? "row by row" : "general");
        TestEnv env;
        const QString path = QDir(env.folder()).filePath(QStringLiteral("missing/out.xlsx"));
        Workbook book(path, rowByRow);
        book.writeText(Cell{0, 0}, QStringLiteral("x"));
        const Status s = book.save();
        EXPECT_FALSE(s.ok());
        EXPECT_TRUE(s.error().contains(QStringLiteral("was not written"))) << s.error().toStdString();

        // A workbook whose write is refused (a row beyond the sheet) keeps the file it replaces.
        const QString kept = QDir(env.folder()).filePath(QStringLiteral("kept.xlsx"));
        {
            Workbook first(kept, false);
            first.writeText(Cell{0, 0}, QStringLiteral("old"));
            ASSERT_TRUE(first.save().ok());
        }
        Workbook second(kept, rowByRow);
        second.writeText(Cell{0, 0}, QStringLiteral("new"));
        second.writeText(Cell{2000000, 0}, QStringLiteral("beyond"));
        EXPECT_FALSE(second.save().ok());
        EXPECT_EQ(readFirstSheet(kept).value("A1"), "old");
    }
}

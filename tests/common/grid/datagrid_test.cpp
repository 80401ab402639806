// The data grid over a record set: headings from the field names, every digit of a
// number, dates as DD/MM/YYYY, edits by keys written into the set, locked and hidden
// columns, an emptied cell holding no value.
#include "common/grid/datagrid.h"

#include "formdriver.h"
#include "testenv.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTest>

namespace {

RecordSet sample()
{
    RecordSet set;
    set.addField("emp_code", QMetaType(QMetaType::Double));
    set.addField("emp_name", QMetaType(QMetaType::QString));
    set.addField("BASIC", QMetaType(QMetaType::Double));
    set.addField("DATE_OF_BIRTH", QMetaType(QMetaType::QDate));
    set.addRow({7, "RAM", 12345.67, QDate(1980, 5, 6)});
    set.addRow({8, "SITA", QVariant(), QVariant()});
    return set;
}

// The grid shown and made the active window, as the clerk's click on it does.
void showGrid(DataGrid& g)
{
    g.show();
    g.activateWindow();
    QApplication::setActiveWindow(&g);
    settle();
}

QString cell(const DataGrid& g, int row, int column)
{
    return g.model()->index(row, column).data().toString();
}

// Clicks the cell, types over it and ends the edit with Enter.
void typeCell(DataGrid& g, int row, int column, const QString& text)
{
    clickCellInSight(&g, row, column);
    ASSERT_EQ(QApplication::focusWidget(), &g);
    ASSERT_EQ(g.currentIndex(), g.model()->index(row, column));
    if (text.isEmpty()) {
        QTest::keyClick(&g, Qt::Key_F2);
        settle();
        QWidget* editor = QApplication::focusWidget();
        EXPECT_NE(editor, &g);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
    }
    EXPECT_TRUE(typeIntoFocus(text + "\n"));
    settle();
}

TEST(DataGrid, ShowsTheSetUnderItsFieldNamesAndWritesKeyedEditsIntoIt)
{
    TestEnv env;
    RecordSet set = sample();
    DataGrid g;
    g.bind(&set);
    g.lockColumns({"EMP_CODE"});
    showGrid(g);
    EXPECT_EQ(g.model()->headerData(3, Qt::Horizontal).toString(), "DATE_OF_BIRTH");
    EXPECT_EQ(cell(g, 0, 2), "12345.67");
    EXPECT_EQ(cell(g, 0, 3), "06/05/1980");
    EXPECT_EQ(cell(g, 1, 2), "");

    typeCell(g, 0, 1, "D'SOUZA");
    typeCell(g, 1, 2, "1,500.5");
    typeCell(g, 1, 3, "07/08/1990");
    typeCell(g, 0, 3, "");
    EXPECT_EQ(set.value(0, "emp_name").toString(), "D'SOUZA");
    EXPECT_EQ(set.value(1, "BASIC").toDouble(), 1500.5);
    EXPECT_EQ(set.value(1, "DATE_OF_BIRTH").toDate(), QDate(1990, 8, 7));
    EXPECT_TRUE(set.value(0, "DATE_OF_BIRTH").isNull());

    typeCell(g, 0, 0, "99"); // locked: the code stays
    EXPECT_EQ(set.value(0, "emp_code").toInt(), 7);

    g.hideColumns({"basic", "NOSUCH"});
    EXPECT_TRUE(g.isColumnHidden(2));
    EXPECT_FALSE(g.isColumnHidden(1));
    g.bind(&set); // a new binding shows every column again
    EXPECT_FALSE(g.isColumnHidden(2));
}

TEST(DataGrid, ATypingErrorIsRefusedByNameAndTheCellKeepsItsValue)
{
    TestEnv env;
    RecordSet set = sample();
    DataGrid g;
    g.bind(&set);
    showGrid(g);
    const struct
    {
        int column;
        const char* typed;
        QVariant kept;
        const char* message;
    } refused[] = {
        {2, "12500abc", 12345.67, "BASIC TAKES A NUMBER: \"12500abc\" WAS NOT TAKEN"},
        {2, "1.2.3", 12345.67, "BASIC TAKES A NUMBER: \"1.2.3\" WAS NOT TAKEN"},
        // A column of no declared kind is read by the cell reader all the same: a
        // grouping it cannot read, or a figure past the largest amount, is no number.
        {2, "1,2,,00", 12345.67, "BASIC TAKES A NUMBER: \"1,2,,00\" WAS NOT TAKEN"},
        {2, "77777777777777777777", 12345.67, "BASIC TAKES A NUMBER: \"77777777777777777777\" WAS NOT TAKEN"},
        {3, "31/02/1980", QDate(1980, 5, 6), "DATE_OF_BIRTH TAKES A DATE (DD/MM/YYYY): \"31/02/1980\" WAS NOT TAKEN"},
        {3, "6-5-80", QDate(1980, 5, 6), "DATE_OF_BIRTH TAKES A DATE (DD/MM/YYYY): \"6-5-80\" WAS NOT TAKEN"},
        {3, "31022026", QDate(1980, 5, 6), "DATE_OF_BIRTH TAKES A DATE (DD/MM/YYYY): \"31022026\" WAS NOT TAKEN"},
    };
    for (const auto& c : refused) {
        typeCell(g, 0, c.column, QLatin1String(c.typed));
        EXPECT_EQ(env.msgs.last(), QLatin1String(c.message)) << c.typed;
        EXPECT_EQ(set.value(0, c.column), c.kept) << c.typed;
    }
    const struct
    {
        const char* typed;
        QDate date;
    } dates[] = {{"6/5/1981", QDate(1981, 5, 6)},
                 {"06/05/1982", QDate(1982, 5, 6)},
                 {"1983-02-03", QDate(1983, 2, 3)},
                 {"15122026", QDate(2026, 12, 15)}}; // digits alone, as a date box takes them
    const size_t shown = env.msgs.shown.size();
    for (const auto& d : dates) {
        typeCell(g, 0, 3, QLatin1String(d.typed));
        EXPECT_EQ(set.value(0, "DATE_OF_BIRTH").toDate(), d.date) << d.typed;
    }
    // Such a column is a figure either side of 0, every digit typed kept and shown.
    const struct
    {
        const char* typed;
        double value;
        const char* shown;
    } figures[] = {{"0.125", 0.125, "0.125"}, {"-5", -5, "-5"}, {"99999999999", 99999999999.0, "99999999999"}};
    for (const auto& f : figures) {
        typeCell(g, 0, 2, QLatin1String(f.typed));
        EXPECT_EQ(set.value(0, "BASIC").toDouble(), f.value) << f.typed;
        EXPECT_EQ(cell(g, 0, 2), QLatin1String(f.shown)) << f.typed;
    }
    EXPECT_EQ(env.msgs.shown.size(), shown) << "accepted without a word";
}

// An amount column takes no sign and reads grouped digits; a choice column takes one of
// its values only, offered in a list. A refusal leaves the cell current, with the focus.
TEST(DataGrid, AmountColumnsTakeNoSignAndChoiceColumnsOnlyTheirValues)
{
    TestEnv env;
    RecordSet set = sample();
    DataGrid g;
    g.bind(&set);
    g.unsignedColumns({"basic"});
    g.choiceColumn("emp_name", {"RAM", "SITA"});
    showGrid(g);
    typeCell(g, 0, 2, "-5000");
    EXPECT_EQ(env.msgs.last(), "BASIC CANNOT BE BELOW 0: \"-5000\" WAS NOT TAKEN");
    EXPECT_EQ(set.value(0, "BASIC").toDouble(), 12345.67);
    EXPECT_EQ(QApplication::focusWidget(), &g);
    EXPECT_EQ(g.currentIndex(), g.model()->index(0, 2));
    typeCell(g, 0, 2, "1,50,000");
    EXPECT_EQ(set.value(0, "BASIC").toDouble(), 150000);

    // The model refuses a typed name outside the list; the grid's editor is the list.
    EXPECT_FALSE(g.model()->setData(g.model()->index(0, 1), "RAMA", Qt::EditRole));
    EXPECT_EQ(env.msgs.last(), "emp_name TAKES ONE OF RAM, SITA: \"RAMA\" WAS NOT TAKEN");
    clickCell(&g, 0, 1);
    ASSERT_EQ(QApplication::focusWidget(), &g);
    QTest::keyClick(&g, Qt::Key_F2);
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    EXPECT_EQ(set.value(0, "emp_name").toString(), "SITA");
}

// A rate column shows every decimal it holds: an edit left as shown keeps the rate as
// typed, never rounded to the paisa or to a third decimal.
TEST(DataGrid, ARateShowsEveryDecimalItHoldsAndAnEditLeftAsShownKeepsIt)
{
    for (const char* rate : {"12.125", "12.1255", "0.0625"}) {
        SCOPED_TRACE(rate);
        TestEnv env;
        RecordSet set = sample();
        DataGrid g;
        g.bind(&set);
        g.percentColumns({"basic"});
        showGrid(g);
        typeCell(g, 0, 2, rate);
        EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
        const double typed = QString::fromLatin1(rate).toDouble();
        EXPECT_EQ(set.value(0, "BASIC").toDouble(), typed);
        EXPECT_EQ(cell(g, 0, 2), QLatin1String(rate));
        // F2 and Enter over the cell as it stands.
        clickCellInSight(&g, 0, 2);
        QTest::keyClick(&g, Qt::Key_F2);
        settle();
        ASSERT_NE(QApplication::focusWidget(), &g);
        pressEnter(QApplication::focusWidget());
        settle();
        EXPECT_EQ(set.value(0, "BASIC").toDouble(), typed);
        typeCell(g, 0, 2, "18");
        EXPECT_EQ(cell(g, 0, 2), "18");
    }
}

} // namespace

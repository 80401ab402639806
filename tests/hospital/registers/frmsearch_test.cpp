// The report list: its look-ups over the year's OPD bills and admissions, compared row
// by row, the number boxes' messages, and the grid's keys, which change the screen only.
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "db/schema.h"
#include "formdriver.h"
#include "hospital/registers/frmsearch.h"
#include "hospital/hospitalforms.h"
#include "hospital/registers/report_list.h"
#include "testenv.h"
#include "yearenv.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using hospital::ReportKey;

namespace {

// Two OPD bills of RAM O'NEIL (one without an address), one of SITA; admissions of
// RAMESH (no ward) and SITA.
class ReportList : public YearTest
{
protected:
    ReportList()
    {
        registerHospitalForms();
        const QString dsale = QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, WT_NAME, DADD1, DR_NAME, D_MOB) "
                                             "VALUES (?, '2025-04-03', ?, ?, 'DR SEN', ?)")
                                  .arg(YearEnv::yt("DSALE"));
        env.exec(dsale, {12, "RAM O'NEIL", "MAIN ROAD", "98300"});
        env.exec(dsale, {15, "RAM O'NEIL", QVariant(), "98300"});
        env.exec(dsale, {16, "SITA", "LAKE ROAD", "97000"});
        const QString agen = QStringLiteral("INSERT INTO %1 (ADNO, ADATE, CLASS, ROLL, NAME, ADD1, DR_NAME, DMBN) "
                                            "VALUES (?, '2025-04-05', ?, 4, ?, 'HILL ROAD', 'DR ROY', ?)")
                                 .arg(YearEnv::yt("AGEN"));
        env.exec(agen, {"7", QVariant(), "RAMESH", "98300"});
        env.exec(agen, {"8", "ICU", "SITA", "97000"});
    }
    ~ReportList() override { forms().unloadAll(); }

    QList<QStringList> rows(ReportKey key, const QString& text)
    {
        const auto found = hospital::reportListRows(env.db(), Year, key, text);
        EXPECT_TRUE(found) << found.error().toStdString();
        return found ? *found : QList<QStringList>();
    }
    static QStringList shown(FRMSEARCH* f, int row)
    {
        QStringList out;
        for (int c = 0; c < 7; ++c)
            out << f->MF3->text(row, c);
        return out;
    }
    static void lookUp(QLineEdit* box, const QString& text)
    {
        typeOver(box, text);
        pressEnter(box);
    }
    int count(const char* base)
    {
        QSqlQuery q(env.db());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(YearEnv::yt(base)));
        return q.next() ? q.value(0).toInt() : -1;
    }
};

const QStringList OpdHead{"", "", "OPD DETAILS", "", "", "", ""};
const QStringList IpdHead{"", "", "IPD ETAILS", "", "", "", ""};
const QStringList Bill12{"12", "03/04/2025", "RAM O'NEIL", "MAIN ROAD", "DR SEN", "98300", ""};
const QStringList Bill15{"15", "03/04/2025", "RAM O'NEIL", " ", "DR SEN", "98300", ""};
const QStringList Bill16{"16", "03/04/2025", "SITA", "LAKE ROAD", "DR SEN", "97000", ""};
const QStringList Adm7{"7", "05-04-2025", "RAMESH", "HILL ROAD", "DR ROY", "", "98300"};
const QStringList Adm8{"8", "05-04-2025", "SITA", "HILL ROAD", "DR ROY", "ICU/4", "97000"};

TEST_F(ReportList, EachKeyListsBillsThenAdmissionsUnderTheirSectionRows)
{
    struct Case
    {
        ReportKey key;
        const char* text;
        QList<QStringList> want;
    };
    const Case cases[] = {
        {ReportKey::Name, "ram", {OpdHead, Bill12, Bill15, IpdHead, Adm7}},
        {ReportKey::Name, "RAM O'", {OpdHead, Bill12, Bill15}},
        {ReportKey::Name, "ramesh  ", {IpdHead, Adm7}},
        {ReportKey::Name, "", {OpdHead, Bill12, Bill15, Bill16, IpdHead, Adm7, Adm8}},
        {ReportKey::Mobile, "97000", {OpdHead, Bill16, IpdHead, Adm8}},
        {ReportKey::Mobile, "9700", {}},
        {ReportKey::OpdBill, " 15 ", {OpdHead, Bill15}},
        {ReportKey::OpdBill, "12abc", {}},
        {ReportKey::IpdNumber, "8", {IpdHead, Adm8}},
        {ReportKey::IpdNumber, "08", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows(c.key, QLatin1String(c.text)), c.want) << int(c.key) << " '" << c.text << "'";
    EXPECT_FALSE(hospital::reportListRows(env.db(), 9, ReportKey::Name, "R")) << "a year without tables fails";
}

TEST_F(ReportList, TheNumberBoxesSayWhatIsNotFoundAndEveryLookUpReplacesTheList)
{
    FRMSEARCH* f = showActive<FRMSEARCH>();
    EXPECT_TRUE(f->TXTKOT->hasFocus());
    EXPECT_EQ(f->MF3->rowCount(), FRMSEARCH::ListRows);

    lookUp(f->TXTN, "ram");
    EXPECT_EQ(shown(f, 4), Adm7);
    EXPECT_TRUE(f->TXTN->hasFocus()) << "Enter leaves the focus in the box";

    struct Case
    {
        QLineEdit* box;
        const char* text;
        QStringList message;
    };
    const Case cases[] = {
        {f->TXTKOT, "12abc", {"Bill No Not Found"}},
        {f->TXTKOT, "0", {}},
        {f->TXTKOT, "", {}},
        {f->TXTREF, "77", {"IPD NO Not Found"}},
        {f->TXTREF, "abc", {}},
    };
    for (const Case& c : cases) {
        env.msgs.clear();
        lookUp(f->TXTN, "ram");
        lookUp(c.box, QLatin1String(c.text));
        EXPECT_EQ(env.msgs.texts(), c.message) << c.text;
        EXPECT_EQ(shown(f, 0), QStringList(7, QString())) << c.text << ": the earlier rows are gone";
    }
    lookUp(f->TXTKOT, "16");
    EXPECT_EQ(shown(f, 1), Bill16);
    lookUp(f->TXTMOB, "98300");
    EXPECT_EQ(shown(f, 3), IpdHead);
    EXPECT_EQ(shown(f, 5), QStringList(7, QString())) << "nothing of the bill look-up stays below";
}

TEST_F(ReportList, TheGridsKeysChangeTheScreenOnly)
{
    FRMSEARCH* f = showActive<FRMSEARCH>();
    lookUp(f->TXTN, "ram");
    EntryGrid* g = f->MF3;

    // Enter on the first column takes the last cell as the report kind; no form opens
    // for a mobile number.
    clickCell(g, 4, 0);
    ASSERT_TRUE(g->hasFocus());
    pressEnter(g);
    EXPECT_EQ(g->currentColumn(), 6);
    EXPECT_FALSE(forms().isLoaded("FRMHIST"));
    clickCell(g, 1, 0);
    pressEnter(g);
    EXPECT_FALSE(forms().isLoaded("FRMHIST")) << "an OPD bill row carries no kind";

    // Elsewhere Enter moves down, and stays on the last row.
    clickCell(g, 1, 3);
    pressEnter(g);
    EXPECT_EQ(g->currentRow(), 2);
    // Ctrl+End to the last row's last cell, Left back to the fourth column.
    QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
    for (int c = 6; c > 3; --c)
        QTest::keyClick(g, Qt::Key_Left);
    ASSERT_EQ(g->currentRow(), FRMSEARCH::ListRows - 1);
    ASSERT_EQ(g->currentColumn(), 3);
    pressEnter(g);
    EXPECT_EQ(g->currentRow(), FRMSEARCH::ListRows - 1);

    // F9 blanks the row on screen; the rows below stay and nothing is deleted. Ctrl+Home
    // brings the top of the list back into sight.
    QTest::keyClick(g, Qt::Key_Home, Qt::ControlModifier);
    clickCell(g, 1, 2);
    QTest::keyClick(g, Qt::Key_F9);
    EXPECT_EQ(shown(f, 1), QStringList(7, QString()));
    EXPECT_EQ(shown(f, 2), Bill15);
    EXPECT_EQ(g->currentColumn(), 6);
    EXPECT_EQ(count("DSALE"), 3);
    EXPECT_EQ(count("AGEN"), 2);

    // Typing opens the editor with the character alone; Enter writes the cell and the
    // cursor goes back to the first cell.
    clickCell(g, 4, 6);
    QTest::keyClicks(g, "h");
    ASSERT_TRUE(g->editing());
    EXPECT_EQ(g->editor()->text(), "h");
    QTest::keyClicks(g->editor(), "ISTOPATH");
    pressEnter(g->editor());
    EXPECT_EQ(g->text(4, 6), "hISTOPATH");
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_EQ(g->currentColumn(), 0);
    clickCell(g, 4, 0);
    pressEnter(g);
    EXPECT_FALSE(forms().isLoaded("FRMHIST")) << "the kind is matched with its case";
    clickCell(g, 4, 6);
    QTest::keyClicks(g, "H");
    QTest::keyClicks(g->editor(), "ISTOPATH");
    pressEnter(g->editor());
    clickCell(g, 4, 0);
    pressEnter(g);
    ASSERT_TRUE(forms().isLoaded("FRMHIST"));
    EXPECT_EQ(forms().loaded("FRMHIST")->handOver(), HandOver{.kind = "HISTOPATH"});

    // F10 goes to QUIT without closing.
    clickCell(f->MF3, 0, 0);
    QTest::keyClick(f->MF3, Qt::Key_F10);
    EXPECT_TRUE(f->Command1->hasFocus());
    EXPECT_TRUE(forms().isLoaded("FRMSEARCH"));
}


// A cell typed over in the list is the clerk's (a report kind to hand over): QUIT and the
// window's close each ask before it goes, and No keeps the screen as it was. A list
// read afresh holds nothing typed, and goes without a question.
TEST_F(ReportList, EveryWayOutAsksOverATypedCellAndNoKeepsIt)
{
    FRMSEARCH* f = showActive<FRMSEARCH>();
    lookUp(f->TXTN, "ram");
    clickCellInSight(f->MF3, 4, 0);
    ASSERT_TRUE(typeIntoFocus("HISTO\n"));
    ASSERT_EQ(f->MF3->text(4, 0), "HISTO");
    const struct
    {
        const char* way;
        std::function<void()> take;
    } ways[] = {
        {"QUIT", [&] { QTest::mouseClick(f->Command1, Qt::LeftButton); }},
        {"the window's close", [&] { closeWindow(f); }},
    };
    for (const auto& w : ways) {
        env.msgs.clear();
        env.answer(MessageBox::No);
        w.take();
        EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "}) << w.way;
        ASSERT_TRUE(forms().isLoaded("FRMSEARCH")) << w.way;
        EXPECT_EQ(f->MF3->text(4, 0), "HISTO") << w.way;
    }
    env.msgs.clear();
    lookUp(f->TXTN, "sita");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList());
    EXPECT_FALSE(forms().isLoaded("FRMSEARCH"));
}

} // namespace

// The final accounts' forms. The profit and loss account: the thirteen lines of a
// small year (a negative class with its sign, a gross loss carried down, the net
// profit, a posting after the period left out), the keys of its grid, the whole
// statement printed against its reference, the export under the period shown, and a
// fill that fails. The balance sheet of one group: a credit-side balance, the ledger
// from the opening on Enter, an empty group's printout, the export up to END.
#include "accounts/accountsforms.h"
#include "accounts/books/frmabl.h"
#include "accounts/books/frmpl.h"
#include "accounts/books/frmtrialdet.h"
#include "accounts/books/frmtrialen.h"
#include "common/form/keys/callertag.h"
#include "formdriver.h"
#include "reportscreens.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "xlsxreader.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace {

// The statement's cells with their runs of blanks closed up, line by line.
QList<QStringList> plLines(const ReportForm* f)
{
    QList<QStringList> out;
    for (int r = 0; r < f->MF2->rowCount(); ++r)
        out << QStringList{f->MF2->text(r, 0).simplified(), f->MF2->text(r, 1).simplified()};
    return out;
}

const QString PlDash = QStringLiteral("- - - - - - - - - - - - - - - - -");

// Picks a group in the balance sheet's group box by keys: what the box holds is taken
// off, the text typed, Enter.
void pickGroup(FRMABL* f, const QString& typed)
{
    QTest::mouseClick(f->groupBox, Qt::LeftButton);
    QTest::keyClick(f->groupBox, Qt::Key_End);
    for (qsizetype i = f->groupBox->text().size(); i > 0; --i)
        QTest::keyClick(f->groupBox, Qt::Key_Backspace);
    QTest::keyClicks(f->groupBox, typed);
    QTest::keyClick(f->groupBox, Qt::Key_Return);
}

QList<QStringList> sheetRows(const FRMABL* f)
{
    QList<QStringList> rows;
    for (int r = 0; r < f->MF2->rowCount(); ++r)
        rows << QStringList{f->MF2->text(r, 0), f->MF2->text(r, 1), f->MF2->text(r, 2)};
    return rows;
}

} // namespace

class PlScreen : public ReportScreens
{
protected:
    void SetUp() override
    {
        ReportScreens::SetUp();
        setPeriod("01/04/2025", "31/12/2025");
        account("Cash", "Cash in Hands", 1000);
        account("Consultation", "Income(Indirect)");
        account("Lab", "Income(Indirect)");
        account("Salaries", "Expence (Indirect)");
        account("Counter Sales", "Sales");
        // OPD bills of 500.00, salaries of 200.00 paid, a refund of 150.00 on the
        // counter sales (the class goes negative), and a bill after the period's end.
        post("2025-05-01", "Consultation", 0, 500);
        post("2025-06-01", "Salaries", 200, 0);
        post("2025-07-01", "Counter Sales", 150, 0);
        post("2026-01-10", "Consultation", 0, 1000);
        post("2026-01-10", "Cash", 1000, 0);
    }
};

TEST_F(PlScreen, TheThirteenLinesKeepANegativeClassSignAndCountOnlyThePeriod)
{
    auto* f = showActive<FRMPL>();
    EXPECT_EQ(plLines(f), (QList<QStringList>{{"Opening Stock 0.00", "Closing Stock 0.00"},
                                              {"Purchase 0.00", "Sales -150.00"},
                                              {"Expences (Direct/Mfg.) 0.00", "Income (Direct/Oper.) 0.00"},
                                              {"", "Gross Loss 150.00"},
                                              {PlDash, PlDash},
                                              {"Total 0.00", "Total 0.00"},
                                              {PlDash, PlDash},
                                              {"Gross Loss (b/d) 150.00", ""},
                                              {"Expence (Indirect) 200.00", "Income (indirect) 500.00"},
                                              {"Nett Profit 150.00", ""},
                                              {PlDash, PlDash},
                                              {"Total 500.00", "Total 500.00"},
                                              {PlDash, PlDash}}));
    EXPECT_EQ(f->LBLHD1->text().trimmed(), "Profit & Loss A/c");
    EXPECT_EQ(f->LBLHD2->text(), "For the Period Ending 31/12/2025");
    EXPECT_EQ(f->LBLHD3->text(), QString(82, ' ') + "CITY CARE HOSPITAL");
    EXPECT_TRUE(f->LBLDBTOT->text().isEmpty());
    // The ledger carries its accounts' groups.
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM " + AccountsEnv::yt("LEDGER") + " WHERE m_group IS NULL").toInt(), 0);

    // The next activation takes the dialog's new dates: the later bill counts.
    setPeriod("01/04/2025", "31/03/2026");
    f->fill_fields();
    EXPECT_EQ(plLines(f).at(8), (QStringList{"Expence (Indirect) 200.00", "Income (indirect) 1,500.00"}));
    EXPECT_EQ(plLines(f).at(9), (QStringList{"Nett Profit 1,150.00", ""}));
    EXPECT_EQ(plLines(f).at(11), (QStringList{"Total 1,500.00", "Total 1,500.00"}));
}

TEST_F(PlScreen, F2EnterTheLetterSearchAndEscActAsTheGridKeys)
{
    auto* f = showActive<FRMPL>();
    QTest::keyClick(f->MF2, Qt::Key_F2);
    EXPECT_EQ(stubs->shown(), QStringList{"FRMTRIALDET"});

    QTest::keyClicks(f->MF2, "P");
    EXPECT_EQ(f->MF2->currentRow(), 1);
    QTest::keyClick(f->MF2, Qt::Key_Return);
    EXPECT_EQ(stubs->shown(), (QStringList{"FRMTRIALDET", "FRMTRIALEN"}));
    const QString handed = forms().loaded("FRMTRIALEN")->handOver().name;
    EXPECT_EQ(handed, f->MF2->table().text(1, 0));
    EXPECT_TRUE(handed.startsWith("Purchase "));

    QTest::keyClicks(f->MF2, "p"); // every label begins in capitals: the last row
    EXPECT_EQ(f->MF2->currentRow(), 12);
    QTest::keyClick(f->MF2, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMPL"));
}

TEST_F(PlScreen, ThePrintWritesEveryLineAndKeepsTheCallerWord)
{
    // Shown as the date dialog's OK shows it.
    auto* f = showActive<FRMPL>(HandOver{.caller = CallerTag::PL});
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QFile written(env.folder() + "/TRAIL.txt");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QFile reference(":/accounts/pl_statement.txt");
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), reference.readAll());
    EXPECT_EQ(TestEnv::launches().opened, QStringList{env.folder() + "/TRAIL.txt"});
    EXPECT_EQ(f->handOver().caller, CallerTag::PL);
}

// The workbook a spreadsheet can add: each side's label in one cell, its amount as a
// number in the next (the file holds the digits, not the grid's "-150.00").
TEST_F(PlScreen, TheExportTakesThePeriodShownPutsEachFigureInACellOfItsOwnAndEndsAfterTheLastLine)
{
    auto* f = showActive<FRMPL>();
    // Dates typed after the statement was shown are not the statement's.
    setPeriod("01/01/2026", "31/01/2026");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    ASSERT_EQ(TestEnv::launches().opened.size(), 1);
    EXPECT_TRUE(TestEnv::launches().opened.first().endsWith("/PROFIT_AND_LOSS.xlsx"));
    const auto cells = readFirstSheet(TestEnv::launches().opened.first());
    EXPECT_EQ(cells.value("B2"), "CITY CARE HOSPITAL");
    EXPECT_EQ(cells.value("A3"), "Profit & Loss A/c");
    EXPECT_EQ(cells.value("B3"), "FROM 01/04/2025");
    EXPECT_EQ(cells.value("C3"), " TO 31/12/2025");
    EXPECT_EQ(cells.value("A4"), QString(15, ' ') + "ALL GROUP :");
    const auto row = [&](int r) {
        return QStringList{cells.value(QStringLiteral("A%1").arg(r)), cells.value(QStringLiteral("B%1").arg(r)),
                           cells.value(QStringLiteral("C%1").arg(r)), cells.value(QStringLiteral("D%1").arg(r))};
    };
    EXPECT_EQ(row(6), (QStringList{"D E B I T", "(Rs.)", "C R E D I T", "(Rs.)"}));
    EXPECT_EQ(row(8), (QStringList{"Purchase", "0", "Sales", "-150"}));
    EXPECT_EQ(row(10), (QStringList{"", "", "Gross Loss", "150"})); // line 4: the debit side is empty
    EXPECT_EQ(row(14), (QStringList{"Gross Loss (b/d)", "150", "", ""}));
    EXPECT_EQ(row(15), (QStringList{"Expence (Indirect)", "200", "Income (indirect)", "500"}));
    EXPECT_EQ(row(16), (QStringList{"Nett Profit", "150", "", ""}));
    EXPECT_EQ(row(18), (QStringList{"Total", "500", "Total", "500"}));
    EXPECT_EQ(cells.value("A19"), PlDash);
    EXPECT_FALSE(cells.contains("A20"));
}

TEST_F(PlScreen, AFillThatCannotReadTheLedgerSaysSoAndLeavesTheFormOpen)
{
    env.exec("DROP TABLE " + AccountsEnv::yt("LEDGER"));
    auto* f = showActive<FRMPL>();
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.texts().first().startsWith("THE REPORT WAS NOT READ: "));
    EXPECT_TRUE(f->isVisible());
}

TEST_F(PlScreen, TheBalanceSheetAsksForItsGroupFirstAndNeverListsAGroupLeftByAnotherReport)
{
    // An earlier report handed its list a group: Enter on the profit and loss account.
    auto* pl = showActive<FRMPL>();
    QTest::keyClick(pl->MF2, Qt::Key_Return);
    ASSERT_FALSE(forms().loaded("FRMTRIALEN")->handOver().name.isEmpty());
    auto* f = showActive<FRMABL>(HandOver{.caller = CallerTag::BSHEET});
    EXPECT_EQ(sheetRows(f), (QList<QStringList>{{"", "", ""}, {"END", "", ""}}));
    EXPECT_EQ(f->windowTitle(), "BALANCE SHEEET");
    EXPECT_EQ(f->LBLHD1->text(), "BALANCE  SHEET");
    EXPECT_TRUE(f->groupBox->hasFocus());
    EXPECT_TRUE(f->groupList->isVisible());
    EXPECT_EQ(f->groupList->count(), 5);

    pickGroup(f, "cash");
    EXPECT_EQ(f->groupBox->text(), "Cash in Hands");
    EXPECT_FALSE(f->groupList->isVisible());
    EXPECT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ(sheetRows(f), (QList<QStringList>{{"Cash", "", "1,000.00"}, {"", "", ""}, {"END", "", ""}}));
    // Coming back to the form keeps the group picked on it, whatever group another list
    // was handed meanwhile.
    activate(pl);
    QTest::keyClick(pl->MF2, Qt::Key_Down);
    QTest::keyClick(pl->MF2, Qt::Key_Return);
    activate(f);
    f->fill_fields();
    EXPECT_EQ(sheetRows(f).first(), (QStringList{"Cash", "", "1,000.00"}));
}

TEST_F(PlScreen, TheBalanceSheetShowsEachBalanceOnItsOwnSideAndEnterOpensTheLedgerFromItsOpening)
{
    auto* f = showActive<FRMABL>();
    pickGroup(f, "Income(");
    // A credit balance stands under the liabilities, a debit one (a zero too) under the
    // assets; each total under its own column.
    EXPECT_EQ(sheetRows(f), (QList<QStringList>{
                                {"Consultation", "500.00", ""}, {"Lab", "", "0.00"}, {"", "", ""}, {"END", "", ""}}));
    EXPECT_EQ(f->LBLHD2->text(), "At the End of 31/12/2025");
    EXPECT_EQ(f->LBLDBTOT->text(), "0.00");
    EXPECT_EQ(f->LBLCBTOT->text(), "500.00");
    const auto columnRight = [f](int column) {
        return f->MF2->columnViewportPosition(column) + f->MF2->columnWidth(column) + f->MF2->x();
    };
    EXPECT_LT(f->LBLCBTOT->geometry().right(), columnRight(1) + 1);
    EXPECT_GT(f->LBLCBTOT->geometry().right(), columnRight(0));
    EXPECT_GT(f->LBLDBTOT->geometry().right(), columnRight(1));

    pickGroup(f, "Cash in");
    EXPECT_EQ(f->MF2->table().text(0, 2), "1,000.00"); // the opening; the bill after the end left out
    QTest::keyClick(f->MF2, Qt::Key_Return);
    EXPECT_EQ(stubs->shown(), QStringList{"FRMOLED"});
    EXPECT_EQ(forms().loaded("FRMOLED")->handOver(),
              (HandOver{.name = "Cash", .openDr = money::Paise::wholeRupees(1000)}));
}

TEST_F(PlScreen, TheBalanceSheetOfAnEmptyGroupPrintsItsHeadingsAndBlankTotals)
{
    auto* f = showActive<FRMABL>(HandOver{.caller = CallerTag::BSHEET});
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QFile written(env.folder() + "/TRAIL.txt");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QFile reference(":/accounts/balance_sheet_empty.txt");
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), reference.readAll());
    EXPECT_EQ(f->handOver().caller, CallerTag::BSHEET);
}

TEST_F(PlScreen, TheBalanceSheetExportStopsAboveEndUnderThePeriodShown)
{
    auto* f = showActive<FRMABL>();
    pickGroup(f, "Income(");
    setPeriod("01/01/2026", "31/01/2026");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    ASSERT_EQ(TestEnv::launches().opened.size(), 1);
    EXPECT_TRUE(TestEnv::launches().opened.first().endsWith("/BALANCE_SHEET.xlsx"));
    const auto cells = readFirstSheet(TestEnv::launches().opened.first());
    EXPECT_EQ(cells.value("A3"), "BALANCE  SHEET");
    EXPECT_EQ(cells.value("C3"), " TO 31/12/2025");
    EXPECT_EQ(cells.value("A4"), "GROUP : Income(Indirect)");
    EXPECT_EQ(cells.value("A7"), " Consultation");
    EXPECT_EQ(cells.value("B7"), "500");
    EXPECT_FALSE(cells.contains("C7"));
    EXPECT_EQ(cells.value("A9"), " ");
    EXPECT_FALSE(cells.contains("A10"));
}

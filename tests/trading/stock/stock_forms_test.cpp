// The report screens by keys: the GST register built once from the register's value
// (drill-down to each bill's own form, PRINT's workbook, Esc), the stock road from the
// chooser through the options to the statement and the ledger and on to a bill, the
// chart's months, and the cancelled bills list's load and party filter.
#include "accounts/master/frmacn.h"
#include "common/firm/appstate.h"
#include "common/form/keys/callertag.h"
#include "db/schema.h"
#include "formdriver.h"
#include "perioddialogs.h"
#include "saleregister.h"
#include "platform/forms/datebox.h"
#include "stubforms.h"
#include "workingyear.h"
#include "yearenv.h"
#include "trading/registers/frm_graph.h"
#include "trading/registers/frm_list_billcn.h"
#include "trading/stock/frmrpd.h"
#include "trading/registers/frmslr15.h"
#include "trading/stock/frmstled.h"
#include "trading/stock/frmstock.h"
#include "trading/tradingforms.h"
#include "looks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace stock_forms_test {

using namespace trading;

constexpr int Year = 4;

class ReportScreens : public YearTest
{
protected:
    ReportScreens()
    {
        storeInYearRecord({{"COMP_N", "CITY HOSPITAL"}});
        env.signInAs(QStringLiteral("SADM"));
        registerTradingForms();
        for (const char* f : {"FRMPUR2", "FRMPURN", "FRMNKOTO", "FRMACN", "fmsale"})
            forms().remove(QLatin1String(f));
        stubs.emplace(QStringList{"FRMPUR2", "FRMPURN", "FRMNKOTO", "FRMACN", "fmsale"});
        stubs->add<ListPeriodDialog>();
        auto* dialog = forms().get<ListPeriodDialog>();
        // The period the report dialog holds from the clerk's earlier use; its window is
        // not open while these screens read it.
        dialog->txtdt1->setText("01/05/2025");
        dialog->TXTDT2->setText("31/05/2025");
    }
    ~ReportScreens() override
    {
        forms().unloadAll();
        stubs.reset();
        clearSharedRegisterFilter();
    }
    // A GST purchase line, or with a freight sign a VAT purchase bill's line.
    void purchase(int bill, const char* date, const char* cls, const char* item, double qty, double taxable,
                  const char* partyBill, const char* freightSign = nullptr)
    {
        env.exec("INSERT INTO \"4PUR\"(BILL_NO, BILL_DT, WT_NAME, DCLASS, ITEM, QTY, TAX, D_SGST_P, DPR_EX_TX_AMT, "
                 "D_SGST_AMT, D_CGST_AMT, d_pty_bill, frpm) VALUES(?,?,'SUPPLIER',?,?,?,18,9,?,9,9,?,?)",
                 {bill, date, cls, item, qty, taxable, partyBill, freightSign ? QVariant(freightSign) : QVariant()});
    }
    static QString cell(const ReportGrid* g, int r, int c) { return g->text(r, c); }
    // A click on the row's first cell and Enter.
    static void enterOn(ReportGrid* g, int row)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 0)).center());
        QTest::keyClick(g, Qt::Key_Return);
    }
    std::optional<StubForms> stubs;
};

TEST_F(ReportScreens, TheGstRegisterOpensEachBillInItsOwnFormAndPrintsAWorkbook)
{
    env.exec("INSERT INTO \"4SCHEEM_F\"(SG_NAME, TAX, DSGSTP) VALUES('PEN', 18, 9)");
    purchase(1, "2025-05-02", "VAT 5%", "PEN", 1, 100, "V-1");
    env.exec("UPDATE \"4PUR\" SET frpm = '-' WHERE BILL_NO = 1"); // the VAT forms' mark
    purchase(2, "2025-05-03", "SGST", "PEN", 1, 100, "G-2");
    // The sale register's period and PURCHASE, then ITEM WISE.
    FRMREG* sale = saleregister::openOver("01052025", "31052025");
    saleregister::clickOn(sale, sale->Option7);
    saleregister::clickOn(sale, sale->Command1);
    auto* f = static_cast<FRMSLR15*>(forms().loaded("FRMSLR15"));
    ASSERT_TRUE(f && f->isVisible());
    activate(f);
    EXPECT_EQ(f->LBLHD2->text(), "CITY HOSPITAL");
    EXPECT_EQ(f->LBLHD3->text(), "HSN CODE WISE PURCHASE DETAILS FROM  01/05/2025 TO 31/05/2025");
    ASSERT_EQ(f->MF2->rowCount(), 6);
    EXPECT_EQ(f->MF2->columnCount(), 11); // six fixed, the CGST and SGST group of 9 %, PAY MODE
    EXPECT_EQ(headingText(f->MF2, 10), "PAY MODE");
    EXPECT_EQ(cell(f->MF2, 1, 1), "V-1");
    EXPECT_EQ(cell(f->MF2, 4, 0), "TOTAL");

    // A later change on the sale register changes nothing the register was built for.
    saleregister::clickOn(sale, sale->Option1);
    ASSERT_EQ(sharedRegisterFilter().kind, RegisterKind::Sale);
    activate(f);
    enterOn(f->MF2, 1);
    EXPECT_EQ(stubs->shown(), QStringList{"FRMPURN"});
    EXPECT_TRUE(forms().loaded("FRMPURN")->handOver().fromList);
    stubs->unloadAll();
    activate(f);
    enterOn(f->MF2, 2);
    EXPECT_EQ(stubs->shown(), QStringList{"FRMPUR2"});
    stubs->unloadAll();
    activate(f);
    enterOn(f->MF2, 4); // the TOTAL row opens nothing
    EXPECT_TRUE(stubs->shown().isEmpty());

    saleregister::clickOn(f, f->Command1);
    ASSERT_EQ(TestEnv::launches().opened.size(), 1);
    EXPECT_TRUE(TestEnv::launches().opened[0].contains("AS21"));
    EXPECT_TRUE(env.msgs.shown.empty()) << env.msgs.last().toStdString();

    QTest::keyClick(f->Command1, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMSLR15"));
}

TEST_F(ReportScreens, FromTheChooserThroughTheOptionsToTheStatementTheLedgerAndABill)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_NAME, OP_BAL, DUN, DAUN, DCNV_TY, DCNVF) VALUES"
             "('PEN', 10, 'PCS', 'BOX', 'PCS/BOX', 10), ('NIL', 0, 'PCS', 'BOX', 'PCS/BOX', 10)");
    purchase(7, "2025-05-02", "SGST", "PEN", 5, 50, "P-7");
    env.exec("INSERT INTO \"4SALES\"(BILL_NO, BILL_DT, WT_NAME, ITEM, QTY) VALUES(3, '2025-05-04', 'RAM', 'PEN', 2)");

    auto* chooser = showActive<FRMRPD>();
    QTest::mouseClick(chooser->Command1, Qt::LeftButton);
    auto* options = static_cast<FRMST_RP*>(forms().loaded("FRMST_RP"));
    ASSERT_NE(options, nullptr);
    activate(options);
    EXPECT_FALSE(options->txtname->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), options->TXT_ST_ZERO);
    EXPECT_EQ(options->TXTUN->text(), "MAIN UNIT");
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n"));
    EXPECT_EQ(QApplication::focusWidget(), options->Command1);
    ASSERT_TRUE(typeIntoFocus("\n"));

    auto* stock = static_cast<FRMSTOCK*>(forms().loaded("FRMSTOCK"));
    ASSERT_NE(stock, nullptr);
    activate(stock);
    EXPECT_EQ(stock->LBLHD1->text(), "STOCK STATUS");
    ASSERT_EQ(stock->MF2->rowCount(), 2); // PEN and END; NIL has no stock
    EXPECT_EQ(QStringList({cell(stock->MF2, 0, 0), cell(stock->MF2, 0, 1), cell(stock->MF2, 0, 2),
                           cell(stock->MF2, 0, 3), cell(stock->MF2, 0, 4), cell(stock->MF2, 0, 5)}),
              (QStringList{"PEN", "PCS", "10.00", "5.00", "2.00", "13.00"}));
    EXPECT_EQ(cell(stock->MF2, 1, 0), "END");

    enterOn(stock->MF2, 0);
    auto* ledger = static_cast<FRMSTLED*>(forms().loaded("FRMSTLED"));
    ASSERT_NE(ledger, nullptr);
    activate(ledger);
    ASSERT_EQ(ledger->MF2->rowCount(), 2);
    EXPECT_EQ(cell(ledger->MF2, 0, 1), "PURC");
    EXPECT_EQ(cell(ledger->MF2, 0, 6), "15.00");
    EXPECT_EQ(cell(ledger->MF2, 1, 6), "13.00");
    EXPECT_EQ(ledger->LBLHD4->text(), "CLOSING BALANCE 13.00");
    EXPECT_EQ(ledger->LBLDBTOT->text(), "5.00");

    enterOn(ledger->MF2, 1);
    EXPECT_EQ(stubs->shown(), QStringList{"FRMNKOTO"});
    EXPECT_TRUE(forms().loaded("FRMNKOTO")->handOver().fromList);
    EXPECT_EQ(env.count(QStringLiteral("4PUR")), 1) << "the reports write nothing";
}

// The unit box typed over by its first letters: BOTH UNIT shows an item with a second
// unit in its main unit and, on the line below, in its second; ALT. UNIT shows an item
// without a second unit in its one unit, never with a blank unit.
TEST_F(ReportScreens, TheStatementShowsEachItemInTheUnitsTheUnitBoxNames)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_NAME, OP_BAL, DUN, DAUN, DCNV_TY, DCNVF) VALUES"
             "('PEN', 10, 'PCS', 'BOX', 'PCS/BOX', 10), ('SOAP', 4, 'PCS', '', '', 0)");
    purchase(7, "2025-05-02", "SGST", "PEN", 5, 50, "P-7");
    struct Case
    {
        const char* typed;
        QList<QStringList> rows;
    };
    const Case cases[] = {
        {"b", {{"PEN", "PCS", "10.00", "5.00", "0.00", "15.00"},
               {"PEN", "BOX", "1.00", "0.50", "0.00", "1.50"},
               {"SOAP", "PCS", "4.00", "0.00", "0.00", "4.00"}}},
        {"al", {{"PEN", "BOX", "1.00", "0.50", "0.00", "1.50"}, {"SOAP", "PCS", "4.00", "0.00", "0.00", "4.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* chooser = showActive<FRMRPD>();
        QTest::mouseClick(chooser->Command1, Qt::LeftButton);
        auto* options = static_cast<FRMST_RP*>(forms().loaded("FRMST_RP"));
        ASSERT_NE(options, nullptr);
        activate(options);
        ASSERT_TRUE(typeIntoFocus("\n"));
        ASSERT_EQ(QApplication::focusWidget(), options->TXTUN);
        QTest::keyClick(options->TXTUN, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(options->TXTUN, Qt::Key_Backspace);
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(c.typed) + "\n\n\n\n"));
        auto* stock = static_cast<FRMSTOCK*>(forms().loaded("FRMSTOCK"));
        ASSERT_NE(stock, nullptr);
        activate(stock);
        ASSERT_EQ(stock->MF2->rowCount(), c.rows.size() + 1);
        for (int r = 0; r < c.rows.size(); ++r) {
            QStringList shown;
            for (int col = 0; col < 6; ++col)
                shown << cell(stock->MF2, r, col);
            EXPECT_EQ(shown, c.rows[r]) << "row " << r;
        }
        EXPECT_EQ(cell(stock->MF2, int(c.rows.size()), 0), "END");
        for (const char* shown : {"FRMSTOCK", "FRMST_RP", "FRMRPD"})
            forms().unload(QLatin1String(shown));
    }
}

// The stock with price values an item that came in only by a sales return at what it
// came back at: 3 for 266.40 close at 88.80 each, 266.40 in all.
TEST_F(ReportScreens, StockWithPriceValuesASalesReturnAtItsAmountIn)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_NAME, OP_BAL, DUN, DAUN) VALUES('COTTON ROLL 500G', 0, 'PCS', 'PCS')");
    env.exec("INSERT INTO \"4SRR\"(BILL_NO, BILL_DT, WT_NAME, ITEM, QTY, AMOUNT) "
             "VALUES(2, '2025-05-03', 'RAM', 'COTTON ROLL 500G', 3, 266.40)");
    auto* chooser = showActive<FRMRPD>();
    QTest::mouseClick(chooser->Command1, Qt::LeftButton);
    auto* options = static_cast<FRMST_RP*>(forms().loaded("FRMST_RP"));
    ASSERT_NE(options, nullptr);
    activate(options);
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    ASSERT_EQ(QApplication::focusWidget(), options->TXTSTV);
    QTest::keyClick(options->TXTSTV, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("Y\n\n\n"));
    auto* stock = static_cast<FRMSTOCKV*>(forms().loaded("FRMSTOCKV"));
    ASSERT_NE(stock, nullptr);
    activate(stock);
    ASSERT_EQ(stock->MF2->rowCount(), 2);
    QStringList row;
    for (int c = 0; c < 14; ++c)
        row << cell(stock->MF2, 0, c);
    EXPECT_EQ(row, (QStringList{"COTTON ROLL 500G", "PCS", "0.00", "0.00", "0.00", "3.00", "88.80", "266.40", "0.00",
                                "0.00", "0.00", "3.00", "88.80", "266.40"}));
}

TEST_F(ReportScreens, TheLedgerKeepsTheStatementsPeriodWhenTheDateDialogChangesAfterIt)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_NAME, OP_BAL, DUN, DAUN, DCNV_TY, DCNVF) VALUES"
             "('PEN', 10, 'PCS', 'BOX', 'PCS/BOX', 10)");
    purchase(1, "2025-04-10", "SGST", "PEN", 100, 1000, "A-1");
    purchase(2, "2025-05-10", "SGST", "PEN", 5, 50, "M-2");
    auto* chooser = showActive<FRMRPD>();
    QTest::mouseClick(chooser->Command1, Qt::LeftButton);
    activate(forms().loaded("FRMST_RP"));
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n"));
    auto* stock = static_cast<FRMSTOCK*>(forms().loaded("FRMSTOCK"));
    ASSERT_NE(stock, nullptr);
    activate(stock);
    EXPECT_EQ(QStringList({cell(stock->MF2, 0, 2), cell(stock->MF2, 0, 3), cell(stock->MF2, 0, 5)}),
              (QStringList{"110.00", "5.00", "115.00"}));

    // The dialog's From box changed (no OK), then Enter on the statement's row.
    auto* dialog = showActive<ListPeriodDialog>();
    typeDate(dialog->txtdt1, "01042025");
    activate(stock);
    enterOn(stock->MF2, 0);
    auto* ledger = static_cast<FRMSTLED*>(forms().loaded("FRMSTLED"));
    ASSERT_NE(ledger, nullptr);
    activate(ledger);
    EXPECT_TRUE(ledger->LBLHD2->text().endsWith("FROM 01/05/2025 TO 31/05/2025")) << ledger->LBLHD2->text().toStdString();
    ASSERT_EQ(ledger->MF2->rowCount(), 1); // the May purchase only
    EXPECT_EQ(ledger->LBLHD4->text(), "CLOSING BALANCE 115.00");
}

TEST_F(ReportScreens, TheChartShowsTheOpdMonthsAsBarsThenAsAPie)
{
    env.exec("INSERT INTO \"4DSALE\"(BILL_NO, BILL_DT, WT_NAME, NET_AMOUNT) VALUES"
             "(1, '2025-04-05', 'A', 1500), (2, '2025-04-20', 'B', 500), (3, '2026-03-02', 'A', 250)");
    env.exec("INSERT INTO \"4DPUR\"(BILL_NO, BILL_DT, WT_NAME, NET_AMOUNT) VALUES(1, '2025-06-01', 'A', 900)");
    auto* g = showActive<FRM_GRAPH>();
    EXPECT_TRUE(g->Option5->isChecked());
    const SalesChart& c = g->shown();
    EXPECT_EQ(c.months[0].label, "April Amount  Rs.2,000.00/=");
    EXPECT_EQ(c.months[1].label, "May"); // a month without bills
    EXPECT_FALSE(c.months[1].value.has_value());
    EXPECT_EQ(c.months[11].label, "March Amount  Rs.250.00/=");
    EXPECT_EQ(c.rowLabel, "MONTHS WISE  OPD");
    EXPECT_EQ(g->LBL_TOT_AMT->text(), "TOTAL AMOUNT = Rs.2,250.00");
    EXPECT_TRUE(g->LBL_TOT_QTY->text().isEmpty()); // a total of 0 shows nothing
    EXPECT_FALSE(g->showsPie());

    saleregister::clickOn(g, g->Option3);
    EXPECT_TRUE(g->showsPie());
    // IPD with a party typed on the sale register, over its own period: that party's
    // purchases.
    env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('A', 'Sundry Creditors')");
    auto* sale = showActive<FRMREG>();
    QTest::mouseClick(sale->Rtxtname, Qt::LeftButton);
    ASSERT_TRUE(typeIntoFocus("a"));
    ASSERT_EQ(sale->Rtxtname->text(), "a");
    activate(g);
    saleregister::clickOn(g, g->Option4);
    EXPECT_EQ(g->shown().title, "PARTY : a");
    EXPECT_EQ(g->shown().months[2].label, "June Amount  Rs.900.00/=");
    EXPECT_EQ(g->shown().rowLabel, "MONTHS WISE  IPD");
}

TEST_F(ReportScreens, TheCancelledListKeepsTheReportPeriodAndNarrowsToAParty)
{
    env.exec("INSERT INTO \"4ACCOUNT\"(NAME) VALUES('ANAND RAO'), ('RAMESH')");
    env.exec("INSERT INTO \"4SALES_CAN\"(BILL_NO, BILL_DT, WT_NAME, ITEM, QTY, RATE, AMOUNT) VALUES"
             "(12, '2025-05-02', 'RAMESH', 'ECG', 1, 200, 200), (9, '2025-05-01', 'ANAND RAO', 'ECG', 1, 300, 300)");
    saleregister::openOver("01052025", "31052025");
    auto* f = showActive<FRM_LIST_BILLCN>();
    EXPECT_EQ(f->LBLHD2->text(), "FROM 01-May-2025 TO 31-May-2025");
    EXPECT_EQ(cell(f->MF2, 0, 3), "12");
    EXPECT_EQ(cell(f->MF2, 3, 8), "TOTAL") << "the last bill has its TOTAL row";
    EXPECT_EQ(QApplication::focusWidget(), f->txtname);
    // Esc leaves the list from its empty party box, where the keyboard starts, as from
    // the grid.
    QTest::keyClick(f->txtname, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRM_LIST_BILLCN"));
    f = showActive<FRM_LIST_BILLCN>();
    ASSERT_EQ(QApplication::focusWidget(), f->txtname);

    // "nan" stands inside ANAND RAO only.
    ASSERT_TRUE(typeIntoFocus("nan\n"));
    EXPECT_EQ(f->txtname->text(), "ANAND RAO");
    EXPECT_EQ(cell(f->MF2, 0, 3), "9");
    EXPECT_EQ(cell(f->MF2, 1, 8), "TOTAL");

    // Bill 9 is also a counter sale and a purchase bill: Enter opens the cancelled OPD
    // bill, whichever list word was left (from the menu it is "FRMREG").
    env.exec("INSERT INTO \"4PUR\"(BILL_NO, BILL_DT, WT_NAME, ITEM) VALUES(9, '2025-05-01', 'S', 'PEN')");
    env.exec("INSERT INTO COUNTER_SALES(BILL_NO) VALUES(9)");
    for (const CallerTag word : {CallerTag::FRMSLLIST, CallerTag::FRMPULIST, CallerTag::FRMREG}) {
        SCOPED_TRACE(callertag::word(word).data());
        activate(forms().show<FRM_LIST_BILLCN>(HandOver{.caller = word}));
        enterOn(f->MF2, 0);
        EXPECT_EQ(stubs->shown(), QStringList{"FRMNKOTO"});
        EXPECT_TRUE(forms().loaded("FRMNKOTO")->handOver().fromList);
        stubs->unloadAll();
    }
}

// The party box's typed text is its own: a new account made by its own F3 stands in it
// when the box takes the focus again (the OPD bill takes the account as well); one made
// by another form's F3 leaves it as the clerk typed it.
TEST_F(ReportScreens, TheCancelledListsPartyBoxTakesTheNewAccountOfItsOwnF3Only)
{
    env.exec("INSERT INTO \"4ACCOUNT\"(NAME) VALUES('ANAND RAO'), ('RAMESH')");
    env.exec("DELETE FROM GP");
    env.exec("INSERT INTO GP(NAME, A_GROUP) VALUES('Sundry Debtors', 'D')");
    forms().remove(QStringLiteral("FRMACN"));
    registerForm<FRMACN>();
    saleregister::openOver("31052025", "31052025");
    auto* f = showActive<FRM_LIST_BILLCN>();
    ASSERT_EQ(QApplication::focusWidget(), f->txtname);
    const auto newAccount = [](FRMACN* master, const char* name) {
        activate(master);
        ASSERT_TRUE(typeIntoFocus(QLatin1String(name) + QStringLiteral("\n\nsundry d\n\n\n")));
        ASSERT_TRUE(typeIntoFocus(QString(13, QLatin1Char('\n'))));
        ASSERT_EQ(QApplication::focusWidget(), master->Command1);
        pressEnter();
        settle();
        EXPECT_FALSE(forms().isLoaded(QStringLiteral("FRMACN")));
    };

    // F2 to the grid, then a click back into the party box.
    const auto backIntoTheBox = [](FRM_LIST_BILLCN* list) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        ASSERT_EQ(QApplication::focusWidget(), list->MF2);
        QTest::mouseClick(list->txtname, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), list->txtname);
    };

    ASSERT_TRUE(typeIntoFocus("ra"));
    EXPECT_EQ(f->txtname->text(), "ra");
    // The OPD bill's F3 in its party box.
    newAccount(forms().show<FRMACN>(HandOver{.caller = CallerTag::SALES}), "OTHER PARTY");
    activate(f);
    backIntoTheBox(f);
    EXPECT_EQ(f->txtname->text(), "ra");

    QTest::keyClick(f->txtname, Qt::Key_F3);
    auto* master = static_cast<FRMACN*>(forms().loaded(QStringLiteral("FRMACN")));
    ASSERT_TRUE(master);
    EXPECT_EQ(master->handOver().caller, CallerTag::SALES);
    newAccount(master, "NEW PARTY");
    EXPECT_TRUE(forms().isLoaded(QStringLiteral("FRMNKOTO")));
    activate(f);
    backIntoTheBox(f);
    EXPECT_EQ(f->txtname->text(), "NEW PARTY");
    EXPECT_EQ(env.count("4ACCOUNT"), 4);
}

} // namespace stock_forms_test

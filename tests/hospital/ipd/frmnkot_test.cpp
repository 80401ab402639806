// The IPD bill screen driven by keys: an admission picked from the search list, a
// charge found by a middle syllable, a doctor visit, discount and "FINE", saved with
// balanced postings and printed; the reload and re-save; the refusals that write
// nothing; the stay's receipts as the payment; the lookups and the entry row's checks.
#include "common/firm/appstate.h"
#include "common/billfoot/billfooter.h"
#include "common/grid/entrygrid.h"
#include "common/grid/searchpanel.h"
#include "db/database.h"
#include "db/schema.h"
#include "formdriver.h"
#include "moneyshown.h"
#include "hospital/ipd/frmnkot.h"
#include "hospital/ipd/frmnkote.h"
#include "hospital/receipts/frmnkotr.h"
#include "hospital/receipts/frmreclist.h"
#include "hospital/hospitalforms.h"
#include "core/money.h"
#include "core/numtext.h"
#include "platform/forms/datebox.h"
#include "qtprint.h"
#include "workingyear.h"
#include "yearenv.h"
#include "wholetexts.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

const QStringList StayNfee{"BILL_NO", "BLDate", "ADNO",   "ROLL",    "CLASS",  "SECTION", "NAME",  "FNAME",
                           "ADD1",    "ADD2",   "FEENAME", "FEEF",   "FEETO",  "FEEPM",   "MONTHNO", "AMOUNT",
                           "CATEGR",  "adate",  "dad_ty", "D_TM",    "SLNO",   "D_DT",    "d_AGE_sex", "D_MOBILE",
                           "D_DR",    "DP_CODE", "DP_NAME"};
const QStringList StayFeesale{"BILL_NO", "BILL_DT", "PAT_NAME", "gross", "discp", "discount", "sv_amt",
                              "net_amount", "noteS", "payment", "dues", "DBANK", "DBKDT", "ADNO"};
const QStringList StayLedger{"LRDATE", "NAME", "DEBIT", "CREDIT", "etype", "ac_name1", "FEE_BILL"};

QWidget* focusNow() { return QApplication::focusWidget(); }

class IpdBillScreen : public YearTest
{
protected:
    IpdBillScreen()
    {
        registerHospitalForms();
        // Charges in the table's own order: the search goes by it, not by name.
        for (const auto& [name, price, code, dept] :
             {std::tuple{"DIET", 50.0, 5, "KITCHEN"}, {"BED CHARGE GENERAL", 800.0, 3, "WARD"}, {"OXYGEN", 300.0, 4, "GAS"}})
            EXPECT_TRUE(putRow(env.db(), db::TableRef::year(Year, "FEEN"),
                               {QLatin1String(name), "Y", QLatin1String(dept), 0, 1, 0, price, code}));
        for (const auto& [name, fee] : {std::pair{"DR SEN", 500.0}, {"DR AMAR", 400.0}})
            EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("DNMK"),
                               {QLatin1String(name), "D", "", "", "", "", fee, 2, "MEDICINE"}));
        const QString agen =
            QStringLiteral(
                "INSERT INTO %1 (ADNO, ADATE, ROLL, CLASS, SECTION, NAME, FNAME, ADD1, ADD2, DBIRTH, "
                "DSEX, DFCATEG, DAD_TY, DMBN, D_TM, DR_NAME) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(YearEnv::yt("AGEN"));
        // SECTION holds what the registration keeps there, the marital status.
        env.exec(agen, {"7", "2025-04-01", 12, "GENERAL", "Married", "SITA DEVI", "RAM", "MAIN ROAD", "KOLKATA", " 35",
                        "F", "CAT1", "EMERGENCY", "98300", "10:00", "DR SEN"});
        env.exec(agen, {"9", "2025-04-02", 3, "ICU", "Unmarried", "GOPAL DAS", QVariant(), QVariant(), QVariant(), QVariant(),
                        "M", "CAT2", "PLANNED", "97000", QVariant(), QVariant()});
        env.exec(QStringLiteral("INSERT INTO %1 (ADNO, ADD3) VALUES ('7', 'WEST BENGAL')").arg(YearEnv::yt("AGENO")));
        // Two receipts of admission 9's stay: 1000.50 and 2000 make 3000.50.
        const QString drec = QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, TIME, payment, PAY_MODE, ADNO) "
                                            "VALUES (?, ?, ?, ?, ?, ?)")
                                 .arg(YearEnv::yt("DREC"));
        env.exec(drec, {1, "2025-04-02", "09:00", 1000.50, "CASH", "9"});
        env.exec(drec, {2, "2025-04-03", "10:00", 2000.00, "CASH", "9"});
        env.useSettings({{"D_KOT_PRINTER", "IPD PRINTER"}, {"D_RPT_TY", 1}});
        storeInYearRecord({{"COMP_N", "CITY HOSPITAL"}});
        env.printers.addPrinter("IPD PRINTER");
    }
    ~IpdBillScreen() override { forms().unloadAll(); }

    int stored() const
    {
        int n = 0;
        for (const char* base : {"NFEE", "FEESALE", "LEDGER"})
            n += env.count(schema::yearName(Year, QLatin1String(base)));
        return n;
    }

    static FRMNKOT* open() { return showActive<FRMNKOT>(); }

    // A click on the search row of that IPD number, then Enter.
    static void pickFromSearch(FRMNKOT* f, const QString& ipdNo)
    {
        EntryGrid* g = f->Frame5->grid();
        ASSERT_TRUE(f->Frame5->isVisible());
        for (int r = 0; r < 5; ++r)
            if (g->text(r, 0) == ipdNo) {
                clickCell(g, r, 0);
                break;
            }
        ASSERT_EQ(focusNow(), g);
        pressEnter(g);
    }

    // A dated charge line: date, time, the charge by part of its name, quantity; Add.
    static void addCharge(FRMNKOT* f, const QString& date, const QString& part, const QString& qty,
                          const QString& rate = {})
    {
        typeDate(f->TXT_EN_DT, date);
        pressEnter(f->TXT_EN_DT);
        EXPECT_EQ(focusNow(), f->TXT_EN_TM);
        typeOver(f->TXT_EN_TM, "09:00");
        pressEnter(f->TXT_EN_TM);
        EXPECT_EQ(focusNow(), f->TXT_PRODUCT);
        QTest::keyClicks(f->TXT_PRODUCT, part);
        pressEnter(f->TXT_PRODUCT);
        EXPECT_EQ(focusNow(), f->TXT_PR);
        if (!rate.isEmpty())
            retype(f->TXT_PR, rate);
        pressEnter(f->TXT_PR);
        QTest::keyClicks(f->TXT_Q_UN, qty);
        pressEnter(f->TXT_Q_UN);
        EXPECT_EQ(focusNow(), f->TXT_AMT);
        // Enter in the amount moves on to "Add"; Enter there adds the line and the cursor
        // goes back to the entry row's date.
        pressEnter(f->TXT_AMT);
        EXPECT_EQ(focusNow(), f->Command1);
        pressEnter(f->Command1);
        EXPECT_EQ(focusNow(), f->TXT_EN_DT);
    }

    // A doctor visit: the bill's doctor typed away, another found by part of his name.
    static void addVisit(FRMNKOT* f, const QString& part)
    {
        QTest::mouseClick(f->TXT_DR, Qt::LeftButton);
        QTest::keyClick(f->TXT_DR, Qt::Key_End);
        for (int i = f->TXT_DR->text().size(); i > 0; --i)
            QTest::keyClick(f->TXT_DR, Qt::Key_Backspace);
        QTest::keyClicks(f->TXT_DR, part);
        pressEnter(f->TXT_DR);
        EXPECT_EQ(focusNow(), f->TXT_DR_AMT);
        pressEnter(f->TXT_DR_AMT);
        EXPECT_EQ(focusNow(), f->DR_ADD);
        pressEnter(f->DR_ADD);
        EXPECT_EQ(focusNow(), f->TXT_EN_DT);
    }

    // A click on the grid's first line, F2 from there to "Disc %".
    static void toDiscount(FRMNKOT* f)
    {
        clickCell(f->MF2, 0, FRMNKOT::DATE);
        ASSERT_EQ(focusNow(), f->MF2);
        QTest::keyClick(f->MF2, Qt::Key_F2);
    }

    // F2 from the grid to "Disc %", the discount and "FINE", then Enter on to the bank
    // date, which saves.
    static void footerAndSave(FRMNKOT* f, const QString& discount, const QString& fine)
    {
        toDiscount(f);
        EXPECT_EQ(focusNow(), f->TXTDISP);
        QTest::keyClicks(f->TXTDISP, discount);
        pressEnter(f->TXTDISP);
        retype(f->TXTTXP, fine);
        for (int i = 0; i < 4; ++i)
            pressEnter();
    }

    // Admission 7's bill of one OXYGEN line, saved by keys as bill 1 without its print.
    void saveOxygenBill(FRMNKOT* f, const QString& qty, const QString& discount, const QString& fine)
    {
        pickFromSearch(f, "7");
        addCharge(f, "02/04/2025", "oxy", qty);
        env.answer(MessageBox::Yes);
        env.answer(MessageBox::No);
        footerAndSave(f, discount, fine);
    }

    // Enter in the bank date saves: Yes to "SAVE INVOICE", No to "PRINT INVOICE".
    void saveByKeys(FRMNKOT* f)
    {
        env.answer(MessageBox::Yes);
        env.answer(MessageBox::No);
        enterInBankDate(f);
    }
    // A click into the bill date and F2 there: the bill-number box.
    static void toBillNumber(FRMNKOT* f)
    {
        QTest::mouseClick(f->txtdt, Qt::LeftButton);
        ASSERT_EQ(focusNow(), f->txtdt);
        QTest::keyClick(f->txtdt, Qt::Key_F2);
    }
    // A click into the bank date and Enter there: the save.
    static void enterInBankDate(FRMNKOT* f)
    {
        QTest::mouseClick(f->TXTBKDT, Qt::LeftButton);
        ASSERT_EQ(focusNow(), f->TXTBKDT);
        pressEnter(f->TXTBKDT);
    }
    // Every stored row of a bill: its lines, its totals and its postings.
    QList<QStringList> billRows(int billNo) const
    {
        const QString mine = QStringLiteral("WHERE BILL_NO = %1").arg(billNo);
        return env.rows(YearEnv::yt("NFEE"), StayNfee, mine) + env.rows(YearEnv::yt("FEESALE"), StayFeesale, mine)
               + env.rows(YearEnv::yt("LEDGER"), StayLedger, QStringLiteral("WHERE FEE_BILL = %1").arg(billNo));
    }
    double ledgerImbalance() const
    {
        return env.scalar("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM " + YearEnv::yt("LEDGER")).toDouble();
    }
};

TEST_F(IpdBillScreen, ABillTypedByKeysFromTheSearchListIsStoredWholeBalancedAndPrinted)
{
    FRMNKOT* f = open();
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_FALSE(f->TXTKOT->isEnabled());
    EXPECT_EQ(f->TXTTXP->text(), "0.00");
    EXPECT_EQ(f->Frame5->grid()->text(0, 0), "9") << "the newest admission first";
    EXPECT_EQ(f->Frame5->rowTexts(1).mid(0, 4), QStringList({"7", "01-04-2025", "SITA DEVI", "DR SEN"}));

    pickFromSearch(f, "7");
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_EQ(focusNow(), f->TXT_EN_DT);
    EXPECT_EQ(f->TXTNAME->text(), "SITA DEVI");
    EXPECT_EQ(f->TXT_ADT->Text(), "01/04/2025");
    EXPECT_EQ(f->TXTBDT->text(), "35/F");
    EXPECT_EQ(f->TXT_DR->text(), "DR SEN");
    // She is still in the ward: the bill is one so far, with no discharge.
    EXPECT_FALSE(f->txt_d_dt->date().isValid());

    addCharge(f, "02/04/2025", "arg", "3"); // the middle of "BED CHARGE GENERAL"
    EXPECT_EQ(f->MF2->rows().value(0), QStringList({"02/04/2025", "09:00", "BED CHARGE GENERAL", "3", "800.00",
                                                    "2,400.00", "3", "WARD"}));
    addVisit(f, "ama");
    EXPECT_EQ(f->MF2->rows().value(1).mid(2, 4), QStringList({"DR AMAR", "1", "400.00", "400.00"}));
    EXPECT_EQ(f->TXT_DR->text(), "DR SEN") << "the bill keeps its doctor";
    EXPECT_EQ(f->lbltot->text(), "2,800.00");
    // A charge typed into the entry row and never added is no line of the bill.
    QTest::mouseClick(f->TXT_PRODUCT, Qt::LeftButton);
    QTest::keyClicks(f->TXT_PRODUCT, "oxy");
    ASSERT_FALSE(f->TXT_PRODUCT->text().isEmpty());

    env.answer(MessageBox::Yes); // SAVE INVOICE
    env.answer(MessageBox::Yes); // PRINT INVOICE
    // 5 % of 2,800 is 140; "FINE" 0.40 on 2,660 nets 2,660.
    footerAndSave(f, "5", "0.40");
    EXPECT_EQ(env.msgs.texts(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));

    const QString today = numtext::isoText(QDate::currentDate());
    // The admission records no block: the bill's is the tables' blank.
    const QStringList head{"1", today, "7", "12", "GENERAL", " ", "SITA DEVI", "RAM", "MAIN ROAD", "KOLKATA"};
    const QStringList tail{"CAT1", "2025-04-01", "EMERGENCY", "10:00"};
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), StayNfee),
              QList<QStringList>({head + QStringList{"BED CHARGE GENERAL", "2025-04-02", "09:00", "800", "3", "2400"}
                                      + tail + QStringList{"1", "<null>", "35/F", "98300", "DR SEN", "3", "WARD"},
                                  head + QStringList{"DR AMAR", "2025-04-02", "09:00", "400", "1", "400"} + tail
                                      + QStringList{"2", "<null>", "35/F", "98300", "DR SEN", "2", "MEDICINE"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE"), StayFeesale),
              QList<QStringList>(
                  {{"1", today, "SITA DEVI", "2800", "5", "140", "0.4", "2660", " ", "0", "2660", " ", " ", "7"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), StayLedger),
              QList<QStringList>({{today, "BED CHARGE GENERAL", "0", "2400", "INDOR", "SITA DEVI", "1"},
                                  {today, "DR AMAR", "0", "400", "INDOR", "SITA DEVI", "1"},
                                  {today, "DISCOUNT ALLOWED", "140", "0", "IPD", "SITA DEVI", "1"},
                                  {today, "EXTRA CHARGES", "0", "0.4", "IPD", "SITA DEVI", "1"},
                                  {today, "ROUND OFF", "0.4", "0", "IPD", "SITA DEVI", "1"},
                                  {today, "SITA DEVI", "2660", "0", "IPD", "IPD BILL ", "1"}}));
    EXPECT_DOUBLE_EQ(env.scalar("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM " + YearEnv::yt("LEDGER")).toDouble(), 0);

    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.printers.jobs[0].title, "RPTBILL");
    // The screen is ready for the next bill; the search list shows the saved one on its
    // admission's row.
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_TRUE(f->MF2->rows().isEmpty());
    EXPECT_TRUE(f->TXT_PRODUCT->text().isEmpty()) << "nothing of the entry row stays";
    EXPECT_EQ(focusNow(), f->txtdt);
    EXPECT_TRUE(f->Frame5->isVisible());
    EXPECT_EQ(f->Frame5->rowTexts(1).mid(0, 6), QStringList({"7", "01-04-2025", "SITA DEVI", "DR SEN", "1",
                                                             numtext::dashText(QDate::currentDate())}));
}

TEST_F(IpdBillScreen, AReloadedBillSavedAgainGivesTheSameRows)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "2");
    addCharge(f, "03/04/2025", "diet", "4");
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    footerAndSave(f, "10", "25");
    const QStringList feesale = StayFeesale;
    const auto nfee = env.rows(YearEnv::yt("NFEE"), StayNfee);
    const auto totals = env.rows(YearEnv::yt("FEESALE"), feesale);
    const auto ledger = env.rows(YearEnv::yt("LEDGER"), StayLedger);
    ASSERT_EQ(nfee.size(), 2);

    // Another bill's lines on the screen go when the saved bill is reloaded.
    addCharge(f, "04/04/2025", "diet", "1");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    pickFromSearch(f, "7");
    EXPECT_EQ(env.msgs.texts(), QStringList({"THE LINES ON THE SCREEN ARE NOT SAVED. LOAD BILL NO. 1 ?"}));
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->MF2->rows().size(), 2);
    EXPECT_EQ(f->TXTDISP->text(), "10");
    EXPECT_EQ(f->TXTTXP->text(), "25.00");
    EXPECT_EQ(f->LBLNETAMT->text(), "745.00"); // 600 and 200, less 80, and 25
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    enterInBankDate(f);
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), StayNfee), nfee);
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE"), feesale), totals);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), StayLedger), ledger);
}

TEST_F(IpdBillScreen, ARefusedSaveWritesNothingAndKeepsTheScreen)
{
    struct Case
    {
        const char* what;
        bool addLine;
        const char* billDate;
        const char* discount;
        const char* message;
    };
    const Case cases[] = {
        {"no line", false, nullptr, nullptr, "NO BILL LINE TO SAVE"},
        {"a bill date with blanks", true, "1204", nullptr, "BILL DATE OR DATE OF ADMISSION IS NOT CORRECT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FRMNKOT* f = open();
        pickFromSearch(f, "7");
        if (c.addLine)
            addCharge(f, "02/04/2025", "oxy", "1");
        if (c.billDate)
            typeDate(f->txtdt, QLatin1String(c.billDate));
        if (c.discount) {
            toDiscount(f);
            QTest::keyClicks(f->TXTDISP, QLatin1String(c.discount));
            pressEnter(f->TXTDISP);
        }
        env.msgs.shown.clear();
        env.answer(MessageBox::Yes);
        enterInBankDate(f);
        EXPECT_EQ(env.msgs.texts(), QStringList({"SAVE INVOICE", QLatin1String(c.message)}));
        EXPECT_EQ(stored(), 0);
        EXPECT_EQ(f->TXTADMNO->text(), "7");
        EXPECT_EQ(f->MF2->rows().size(), c.addLine ? 1 : 0);
        if (c.discount) {
            EXPECT_EQ(focusNow(), f->TXTDISP) << "the keyboard goes back to the discount";
        }
        forms().unloadAll();
    }
}

// A discount takes at most the whole total: Disc % above 100 is refused by Enter, Tab
// and a click on another box or on REPRINT alike (the click does nothing), the keyboard kept in it and the footer's figures
// as they stood; 100 is taken.
TEST_F(IpdBillScreen, ADiscountAboveTheWholeTotalIsRefusedHoweverItsBoxIsLeft)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "1");
    toDiscount(f);
    ASSERT_EQ(focusNow(), f->TXTDISP);
    const QString none = f->LBLDISAMT->text();
    const QString net = f->LBLNETAMT->text();
    const std::function<void()> ways[] = {[f] { pressEnter(f->TXTDISP); },
                                          [f] { QTest::keyClick(f->TXTDISP, Qt::Key_Tab); },
                                          [f] { QTest::mouseClick(f->TXTBANK, Qt::LeftButton); },
                                          [f] { QTest::mouseClick(f->Command2, Qt::LeftButton); }};
    // 1,250 % of 300 would give 3,750 away and owe the patient 3,450.
    for (const char* typed : {"150", "1,250", "100.01"}) {
        for (const auto& leave : ways) {
            SCOPED_TRACE(typed);
            retype(f->TXTDISP, QLatin1String(typed));
            env.msgs.clear();
            leave();
            EXPECT_EQ(env.msgs.texts(),
                      QStringList{QStringLiteral("Disc % \"%1\" IS ABOVE 100: A DISCOUNT TAKES AT MOST THE WHOLE TOTAL")
                                      .arg(QLatin1String(typed))});
            EXPECT_EQ(focusNow(), f->TXTDISP);
            EXPECT_EQ(f->TXTDISP->text(), QLatin1String(typed));
            EXPECT_EQ(f->LBLDISAMT->text(), none);
            EXPECT_EQ(f->LBLNETAMT->text(), net);
        }
    }
    env.msgs.clear();
    retype(f->TXTDISP, "100");
    pressEnter(f->TXTDISP);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(" | ").toStdString();
    EXPECT_EQ(focusNow(), f->TXTTXP);
    EXPECT_EQ(f->LBLDISAMT->text(), "300.00");
    EXPECT_EQ(f->LBLNETAMT->text(), "0.00");
    EXPECT_EQ(stored(), 0);
}

// SAVE refuses what the box refuses: a bill stored with a discount above 100 reloads
// with it, and its save is refused in Disc %'s words with the keyboard put there;
// nothing stored changes.
TEST_F(IpdBillScreen, AReloadedDiscountAboveTheWholeTotalIsRefusedAtSaveInItsBox)
{
    FRMNKOT* f = open();
    saveOxygenBill(f, "2", "10", "1,000");
    ASSERT_EQ(env.count(schema::yearName(Year, "FEESALE")), 1);
    env.exec("UPDATE " + YearEnv::yt("FEESALE") + " SET discp = 150");
    const auto rows = billRows(1);

    pickFromSearch(f, "7");
    ASSERT_EQ(f->TXTKOT->text(), "1");
    ASSERT_EQ(f->TXTDISP->text(), "150");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    enterInBankDate(f);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE",
                                             "Disc % \"150\" IS ABOVE 100: A DISCOUNT TAKES AT MOST THE WHOLE TOTAL"}));
    EXPECT_EQ(focusNow(), f->TXTDISP);
    EXPECT_EQ(billRows(1), rows);
}

TEST_F(IpdBillScreen, TheStaysReceiptsAreThePaymentOfTheAdmissionInTheHeader)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "9");
    EXPECT_EQ(f->RcptTotal(), money::Paise::fromRupees(3000.50)) << "1000.50 and 2000, to the paisa";
    EXPECT_EQ(f->TXTPAYMENT->text(), "3,000.50");
    EXPECT_FALSE(f->TXTPAYMENT->isEnabled());
    EXPECT_EQ(f->MF10->item(3, 2)->text(), "TOTAL");
    const auto cellText = [f](int row, int column) {
        const QTableWidgetItem* cell = f->MF10->item(row, column);
        return cell ? cell->text() : QString();
    };
    addCharge(f, "03/04/2025", "bed", "5");
    EXPECT_EQ(f->TXTDUES->text(), "999.50");

    // Another admission looked up by number brings its own receipts: none.
    typeOver(f->TXTADMNO, "7");
    pressEnter(f->TXTADMNO);
    EXPECT_TRUE(f->RcptTotal().isZero());
    EXPECT_TRUE(cellText(1, 2).isEmpty()) << "no TOTAL row without a receipt";
    EXPECT_TRUE(cellText(3, 2).isEmpty());
    EXPECT_EQ(f->TXTPAYMENT->text(), "0.00");
    EXPECT_EQ(f->TXTDUES->text(), "4,000.00");

    typeOver(f->TXTADMNO, "9");
    pressEnter(f->TXTADMNO);
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    enterInBankDate(f);
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE"), {"net_amount", "payment", "dues"}),
              QList<QStringList>({{"4000", "3000.5", "999.5"}}));
    // The receipts were posted when they were taken: the bill posts no payment.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT"}, "WHERE DEBIT > 0"),
              QList<QStringList>({{"GOPAL DAS", "4000"}}));
}

TEST_F(IpdBillScreen, AdmissionLookupsMatchTheNumberAndTheWholeNameAsTyped)
{
    FRMNKOT* f = open();
    QTest::mouseClick(f->Frame5->newButton(), Qt::LeftButton);
    EXPECT_EQ(focusNow(), f->TXTADMNO);
    // "07" is not admission 7; No keeps the focus in the number box.
    QTest::keyClicks(f->TXTADMNO, "07");
    env.answer(MessageBox::Ok);
    env.answer(MessageBox::No);
    pressEnter(f->TXTADMNO);
    EXPECT_EQ(env.msgs.texts(), QStringList({"Admission No Not Found", "SEARCH WITH NAME"}));
    EXPECT_EQ(focusNow(), f->TXTADMNO);
    EXPECT_TRUE(f->TXTNAME->text().isEmpty());

    // Yes goes on to the name; a part of the name finds nothing, the whole name does.
    env.answer(MessageBox::Ok);
    env.answer(MessageBox::Yes);
    pressEnter(f->TXTADMNO);
    EXPECT_EQ(focusNow(), f->TXTNAME);
    QTest::keyClicks(f->TXTNAME, "SITA");
    pressEnter(f->TXTNAME);
    EXPECT_EQ(f->TXTADMNO->text(), "07");
    QTest::keyClicks(f->TXTNAME, " DEVI");
    pressEnter(f->TXTNAME);
    EXPECT_EQ(f->TXTADMNO->text(), "7");
    EXPECT_EQ(f->TXTCLASS->text(), "GENERAL");
    EXPECT_EQ(focusNow(), f->MF2);

    // Admission 9 has no age, address or doctor.
    typeOver(f->TXTADMNO, "9");
    pressEnter(f->TXTADMNO);
    EXPECT_EQ(f->TXTBDT->text(), "/M");
    EXPECT_EQ(f->TXT_DR->text(), " ");
    EXPECT_EQ(f->TXT_TM->text(), " ");
}

TEST_F(IpdBillScreen, ThePatientsNameIsTheBillsOwnWhateverOpensBesideIt)
{
    FRMNKOT* f = open();
    QTest::mouseClick(f->Frame5->newButton(), Qt::LeftButton);
    QTest::keyClicks(f->TXTADMNO, "7");
    pressEnter(f->TXTADMNO);
    ASSERT_EQ(f->TXTNAME->text(), "SITA DEVI");

    // The receipt list opened beside the bill waits with an empty party box, and what
    // the clerk types there starts from nothing.
    env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('RAMESH', 'Sundry Debtors')")
                 .arg(YearEnv::yt("ACCOUNT")));
    auto* list = forms().show<FRMRECLIST>(HandOver{.from = QDate(2025, 4, 1), .to = QDate(2026, 3, 31)});
    activate(list);
    ASSERT_EQ(focusNow(), list->txtname);
    EXPECT_TRUE(list->txtname->text().isEmpty());
    QTest::keyClicks(list->txtname, "r");
    EXPECT_EQ(list->txtname->text(), "r");
    ASSERT_TRUE(list->wlist->currentItem());
    EXPECT_EQ(list->wlist->currentItem()->text(), "RAMESH");

    // A receipt opened beside it starts with no payer and leaves the bill's name alone.
    auto* receipt = showActive<FRMNKOTR>();
    EXPECT_TRUE(receipt->txtname->text().isEmpty()) << "as it opens";
    // NEW puts the receipt's search list away from over the payer's boxes.
    QTest::mouseClick(receipt->Frame5->newButton(), Qt::LeftButton);
    QTest::mouseClick(receipt->txtname, Qt::LeftButton);
    ASSERT_EQ(focusNow(), receipt->txtname);
    EXPECT_TRUE(receipt->txtname->text().isEmpty());
    activate(f);
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    ASSERT_EQ(focusNow(), f->TXTNAME);
    EXPECT_EQ(f->TXTNAME->text(), "SITA DEVI");
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(IpdBillScreen, TheEntryRowChecksTheDateAndTheQuantity)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    // A half-typed or impossible date is refused at the box by Enter, the keyboard kept.
    for (const char* date : {"0204", "31022025"}) {
        env.msgs.shown.clear();
        typeDate(f->TXT_EN_DT, QLatin1String(date));
        pressEnter(f->TXT_EN_DT);
        EXPECT_EQ(env.msgs.texts(), QStringList{"DATE IS NOT VALIED"}) << date;
        EXPECT_EQ(focusNow(), f->TXT_EN_DT) << date;
    }
    const std::pair<const char*, QStringList> dates[] = {
        {"15082000", {"DATE MUST BE 10 DIGIT"}},
    };
    for (const auto& [date, messages] : dates) {
        SCOPED_TRACE(date);
        env.msgs.shown.clear();
        addCharge(f, QLatin1String(date), "oxy", "1");
        EXPECT_EQ(env.msgs.texts(), messages);
        EXPECT_EQ(focusNow(), f->TXT_EN_DT);
        EXPECT_TRUE(f->TXT_PRODUCT->text().isEmpty()) << "the line is typed again";
        // A visit with a refused date says so twice.
        env.msgs.shown.clear();
        addVisit(f, "sen");
        EXPECT_EQ(env.msgs.texts(), messages + QStringList{"INVALID DATE "});
    }
    EXPECT_TRUE(f->MF2->rows().isEmpty());

    // A quantity of 0 is refused; 2 at 150.5 gives 301.
    typeDate(f->TXT_EN_DT, "02/04/2025");
    QTest::mouseClick(f->TXT_PRODUCT, Qt::LeftButton);
    QTest::keyClicks(f->TXT_PRODUCT, "qz"); // no charge holds q: refused at Enter
    EXPECT_EQ(f->TXT_PRODUCT->text(), "qz");
    env.msgs.shown.clear();
    pressEnter(f->TXT_PRODUCT);
    EXPECT_EQ(env.msgs.texts(), QStringList{"CHARGE NOT FOUND: \"qz\" IS NOT IN THE LIST"});
    EXPECT_EQ(focusNow(), f->TXT_PRODUCT);
    env.msgs.shown.clear();
    QTest::keyClick(f->TXT_PRODUCT, Qt::Key_Backspace);
    QTest::keyClick(f->TXT_PRODUCT, Qt::Key_Backspace);
    pressEnter(f->TXT_PRODUCT); // the empty box shows the list and takes nothing
    EXPECT_TRUE(f->List1->isVisible());
    EXPECT_TRUE(f->TXT_PRODUCT->text().isEmpty());
    EXPECT_EQ(focusNow(), f->TXT_PRODUCT);
    QTest::keyClicks(f->TXT_PRODUCT, "di");
    pressEnter(f->TXT_PRODUCT);
    EXPECT_EQ(f->TXT_PRODUCT->text(), "DIET");
    env.msgs.shown.clear();
    pressEnter(f->TXT_PR);
    ASSERT_EQ(focusNow(), f->TXT_Q_UN);
    QTest::keyClicks(f->TXT_Q_UN, "0");
    pressEnter(f->TXT_Q_UN);
    EXPECT_EQ(env.msgs.texts(), QStringList({"QTY/UNIT CANNOT BE 0: \"0\" WAS NOT TAKEN"}));
    EXPECT_EQ(focusNow(), f->TXT_Q_UN);
    // No rate, or a rate of 0: the line has no price, refused at RATE, which it names.
    for (const char* rate : {"", "0"}) {
        env.msgs.clear();
        retype(f->TXT_PR, rate);
        retype(f->TXT_Q_UN, "2");
        pressEnter(f->TXT_Q_UN);
        const QString refused = QStringLiteral("RATE \"%1\" IS REFUSED: A CHARGE'S RATE MUST BE ABOVE 0").arg(rate);
        EXPECT_EQ(env.msgs.texts(), QStringList({refused})) << rate;
        EXPECT_EQ(focusNow(), f->TXT_Q_UN) << rate;
        env.msgs.clear();
        QTest::mouseClick(f->TXT_PR, Qt::LeftButton);
        pressEnter(f->TXT_PR);
        EXPECT_EQ(env.msgs.texts(), QStringList({refused})) << "Enter at RATE refuses it there";
        EXPECT_EQ(focusNow(), f->TXT_PR) << rate;
    }
    // A rate and a quantity each the bill may hold, whose amount it cannot, are refused
    // at the quantity, naming it: the amount box never shows a figure past the limit.
    env.msgs.clear();
    retype(f->TXT_PR, "99999999999");
    retype(f->TXT_Q_UN, "1,250");
    pressEnter(f->TXT_Q_UN);
    // Refused as a quantity, as every quantity box refuses one its line cannot hold.
    EXPECT_EQ(env.msgs.texts(), QStringList({"QTY/UNIT \"1,250\" IS NOT A QUANTITY THIS PROGRAM CAN HOLD"}));
    EXPECT_EQ(focusNow(), f->TXT_Q_UN);
    EXPECT_TRUE(f->TXT_AMT->text().isEmpty());
    retype(f->TXT_PR, "150.5");
    retype(f->TXT_Q_UN, "2");
    pressEnter(f->TXT_Q_UN);
    EXPECT_EQ(f->TXT_AMT->text(), "301.00");
}

// Every figure box of the bill reads its text whole or refuses it at the box, naming the
// box and the text: nothing is billed from the digits a text begins with.
TEST_F(IpdBillScreen, EveryFigureBoxRefusesATextThatIsNoNumberAtTheBox)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    typeDate(f->TXT_EN_DT, "02/04/2025");
    pressEnter(f->TXT_EN_DT);
    pressEnter(f->TXT_EN_TM);
    QTest::keyClicks(f->TXT_PRODUCT, "oxy");
    pressEnter(f->TXT_PRODUCT);
    ASSERT_EQ(f->TXT_PR->text(), "300.00");
    const struct
    {
        QLineEdit* box;
        const char* typed;
        QString refusal; // the start of the message
    } refused[] = {
        {f->TXT_PR, "150x", "RATE \"150x\""},
        {f->TXT_PR, "abc", "RATE \"abc\""},
        {f->TXT_Q_UN, "2x", "QTY/UNIT \"2x\""},
        {f->TXT_Q_UN, "0.001", "QTY/UNIT \"0.001\""},
        {f->TXT_AMT, "600x", "AMOUNT \"600x\""},
        {f->TXT_AMT, "0.001", "AMOUNT \"0.001\""},
        {f->TXT_DR_AMT, "2x", "DOCTOR'S FEE \"2x\""},
        {f->TXTDISP, "5x", "Disc % \"5x\""},
        {f->TXTTXP, "2x", "FINE \"2x\""},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        env.msgs.clear();
        retype(r.box, QLatin1String(r.typed));
        pressEnter(r.box);
        ASSERT_EQ(env.msgs.texts().size(), 1);
        EXPECT_TRUE(env.msgs.texts().front().startsWith(r.refusal)) << env.msgs.texts().front().toStdString();
        EXPECT_EQ(focusNow(), r.box) << "the keyboard stays in the refused box";
        retype(r.box, r.box == f->TXT_PR ? "300" : "");
    }
    EXPECT_TRUE(f->MF2->rows().isEmpty());

    // A line that comes to nothing is refused at its quantity: 0.01 at 0.30 is 0.003.
    env.msgs.clear();
    retype(f->TXT_PR, "0.30");
    retype(f->TXT_Q_UN, "0.01");
    pressEnter(f->TXT_Q_UN);
    EXPECT_EQ(env.msgs.texts(), QStringList{"QTY/UNIT \"0.01\" MAKES A LINE OF 0.00: THE LINE WAS NOT ADDED"});
    EXPECT_EQ(focusNow(), f->TXT_Q_UN);

    // Grouped digits are read whole: 2 at 1,250 is a line of 2,500, stored as such.
    retype(f->TXT_PR, "1,250");
    retype(f->TXT_Q_UN, "2");
    pressEnter(f->TXT_Q_UN);
    EXPECT_EQ(f->TXT_AMT->text(), "2,500.00");
    pressEnter(f->TXT_AMT);
    pressEnter(f->Command1);
    EXPECT_EQ(f->MF2->rows().size(), 1);
    saveByKeys(f);
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"FEENAME", "FEEPM", "MONTHNO", "AMOUNT"}),
              (QList<QStringList>{{"OXYGEN", "1250", "2", "2500"}}));
}

TEST_F(IpdBillScreen, ABillNumberWithoutABillChangesNothingAndF7RemovesALine)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "1");
    addCharge(f, "02/04/2025", "diet", "2");
    addCharge(f, "02/04/2025", "bed", "1");
    toBillNumber(f);
    EXPECT_EQ(focusNow(), f->TXTKOT);
    typeOver(f->TXTKOT, "99");
    env.answer(MessageBox::No);
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList({"THE LINES ON THE SCREEN ARE NOT SAVED. LOAD BILL NO. 99 ?"}));
    EXPECT_EQ(f->MF2->rows().size(), 3);
    EXPECT_EQ(f->TXTKOT->text(), "1") << "the box names the new bill on the screen again";
    env.msgs.clear();
    toBillNumber(f);
    typeOver(f->TXTKOT, "99");
    env.answer(MessageBox::Yes);
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList({"THE LINES ON THE SCREEN ARE NOT SAVED. LOAD BILL NO. 99 ?",
                                             "IPD BILL NOT FOUND"}));
    EXPECT_EQ(f->MF2->rows().size(), 3);
    EXPECT_EQ(f->TXTADMNO->text(), "7");

    clickCell(f->MF2, 0, 0);
    ASSERT_EQ(focusNow(), f->MF2);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    EXPECT_EQ(f->MF2->rows().size(), 2);
    EXPECT_EQ(f->MF2->text(0, FRMNKOT::DESCRIPTION), "DIET");
    EXPECT_EQ(f->lbltot->text(), "900.00");
}

TEST_F(IpdBillScreen, TheReprintShowsTheBillAndClearsTheScreenForTheNext)
{
    FRMNKOT* f = open();
    int shown = 0;
    f->showReprint = [&shown](const report::Designer&) { ++shown; };
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "1");
    // A bill not saved has no stored bill to print: it stays on the screen.
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"NO SAVED BILL IS ON THE SCREEN: NOTHING WAS PRINTED"});
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(f->MF2->rows().size(), 1);
    saveByKeys(f);
    const int rows = stored();
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(f->MF2->rows().isEmpty());
    EXPECT_TRUE(f->TXTADMNO->text().isEmpty());
    // Nothing of the patient stays for the next bill.
    for (const QLineEdit* box : {f->TXTNAME, f->TXTBDT, f->TXTMOBILE, f->TXT_DR, f->TXT_TM})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(focusNow(), f->txtdt);
    EXPECT_EQ(stored(), rows) << "a reprint stores nothing";
    // Esc in the name box leaves the screen.
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    ASSERT_EQ(focusNow(), f->TXTNAME);
    pressEsc(f->TXTNAME);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(IpdBillScreen, TheFilledDoctorGoesOnByEnterAndAddNeverWritesAnEmptyLine)
{
    // An admission whose doctor the master does not hold: Enter keeps him, and his visit
    // waits for its fee.
    env.exec(QStringLiteral("UPDATE %1 SET DR_NAME = 'DR VISITING' WHERE ADNO = '9'").arg(YearEnv::yt("AGEN")));
    FRMNKOT* f = open();
    pickFromSearch(f, "9");
    QTest::mouseClick(f->TXT_DR, Qt::LeftButton);
    ASSERT_EQ(focusNow(), f->TXT_DR);
    pressEnter(f->TXT_DR);
    EXPECT_EQ(f->TXT_DR->text(), "DR VISITING");
    EXPECT_EQ(focusNow(), f->TXT_DR_AMT);
    pressEnter(f->TXT_DR_AMT);
    EXPECT_EQ(focusNow(), f->TXT_EN_DT) << "no fee: Enter passes the visit by";
    QTest::mouseClick(f->DR_ADD, Qt::LeftButton);
    EXPECT_EQ(focusNow(), f->TXT_DR_AMT) << "a visit wants its fee";
    EXPECT_TRUE(f->MF2->rows().isEmpty());

    // The admission's doctor from the master: Enter keeps him and takes his fee; Enter in
    // the fee moves to its Add.
    QTest::mouseClick(f->CMD_LIST, Qt::LeftButton);
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "1");
    ASSERT_EQ(f->MF2->rows().size(), 1);
    QTest::mouseClick(f->TXT_DR, Qt::LeftButton);
    ASSERT_EQ(focusNow(), f->TXT_DR);
    ASSERT_EQ(f->TXT_DR->text(), "DR SEN");
    pressEnter(f->TXT_DR);
    EXPECT_EQ(f->TXT_DR->text(), "DR SEN");
    EXPECT_EQ(f->TXT_DR_AMT->text(), "500.00");
    EXPECT_EQ(focusNow(), f->TXT_DR_AMT);
    pressEnter(f->TXT_DR_AMT);
    EXPECT_EQ(focusNow(), f->DR_ADD);
    pressEnter(f->DR_ADD);
    EXPECT_EQ(f->MF2->rows().value(1).mid(2, 4), QStringList({"DR SEN", "1", "500.00", "500.00"}));
    EXPECT_EQ(focusNow()->objectName().toStdString(), "TXT_EN_DT");

    // Add with nothing to add writes no line: the cursor goes where the line is typed.
    const auto rows = f->MF2->rows();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(focusNow(), f->TXT_PRODUCT);
    QTest::mouseClick(f->DR_ADD, Qt::LeftButton);
    EXPECT_EQ(focusNow(), f->TXT_DR_AMT) << "the bill's doctor is back, his fee is not";
    EXPECT_EQ(f->MF2->rows(), rows);
    EXPECT_EQ(f->lbltot->text(), "800.00");
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

// The admission keeps its doctor as the registration's pick showed him, serial and name:
// the bill finds him as a typed pick does, so his fee is proposed for a visit the moment
// the admission fills the box, and his visits post under one name with his department.
TEST_F(IpdBillScreen, TheAdmissionsDoctorIsTheSameDoctorAsThePickedOne)
{
    env.exec(QStringLiteral("UPDATE %1 SET DR_NAME = 'D DR AMAR' WHERE ADNO = '9'").arg(YearEnv::yt("AGEN")));
    FRMNKOT* f = open();
    pickFromSearch(f, "9");
    EXPECT_EQ(f->TXT_DR->text(), "DR AMAR");
    EXPECT_EQ(f->TXT_DR_AMT->text(), "400.00") << "the visit's fee is proposed as for a picked doctor";
    addCharge(f, "02/04/2025", "arg", "5");
    // By Enter from the entry row: the empty charge box passes on to the visit, whose
    // doctor and fee stand ready.
    pressEnter(f->TXT_EN_DT);
    pressEnter(f->TXT_EN_TM);
    ASSERT_EQ(focusNow(), f->TXT_PRODUCT);
    pressEnter(f->TXT_PRODUCT);
    pressEnter(f->TXT_PRODUCT);
    ASSERT_EQ(focusNow(), f->TXT_DR);
    EXPECT_EQ(f->TXT_DR_AMT->text(), "400.00");
    pressEnter(f->TXT_DR);
    EXPECT_EQ(f->TXT_DR->text(), "DR AMAR");
    EXPECT_EQ(focusNow(), f->TXT_DR_AMT);
    pressEnter(f->TXT_DR_AMT);
    EXPECT_EQ(focusNow(), f->TXTDISP) << "a walk by Enter adds no visit";
    QTest::mouseClick(f->TXT_DR, Qt::LeftButton);
    pressEnter(f->TXT_DR);
    pressEnter(f->TXT_DR_AMT);
    pressEnter(f->DR_ADD);
    EXPECT_EQ(f->MF2->rows().value(1).mid(2), QStringList({"DR AMAR", "1", "400.00", "400.00", "2", "MEDICINE"}));
    addVisit(f, "ama");
    EXPECT_EQ(f->MF2->rows().value(2).mid(2), f->MF2->rows().value(1).mid(2));
}

// A fee proposed for one admission's doctor is not left for the next admission's, whom
// the master does not hold.
TEST_F(IpdBillScreen, TheNextAdmissionKeepsNothingOfTheLastDoctorsVisit)
{
    env.exec(QStringLiteral("UPDATE %1 SET DR_NAME = 'DR VISITING' WHERE ADNO = '9'").arg(YearEnv::yt("AGEN")));
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    ASSERT_EQ(f->TXT_DR_AMT->text(), "500.00");
    QTest::mouseClick(f->CMD_LIST, Qt::LeftButton);
    pickFromSearch(f, "9");
    EXPECT_EQ(f->TXT_DR->text(), "DR VISITING");
    for (const QLineEdit* box : {f->TXT_DR_AMT, f->TXT_DR_DP_CODE, f->TXT_DR_DP_NM})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
}

// The registration keeps a patient's marital status in the admission's SECTION, and no
// admission records a block: a married patient's bill stores the blank as its block,
// prints nothing after "Block :", and keeps that through a reload and an unchanged save.
TEST_F(IpdBillScreen, AMarriedPatientsBillNeitherStoresNorPrintsTheMaritalStatusAsItsBlock)
{
    FRMNKOT* f = open();
    QString block = QStringLiteral("<no reprint>");
    f->showReprint = [&block](const report::Designer& shown) {
        report::Designer d = shown;
        const report::Control* c = d.control(report::Designer::PageHeader, QStringLiteral("LBLSEASON"));
        block = c ? c->text : QStringLiteral("<none>");
    };
    pickFromSearch(f, "7");
    EXPECT_EQ(f->TXTNAME->text(), "SITA DEVI");
    addCharge(f, "02/04/2025", "oxy", "2");
    env.answer(MessageBox::Yes); // SAVE INVOICE
    env.answer(MessageBox::Yes); // PRINT INVOICE
    enterInBankDate(f);
    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"SECTION"}, "WHERE BILL_NO = 1"), (QList<QStringList>{{" "}}));
    QSqlQuery q(db::print());
    ASSERT_TRUE(q.exec("SELECT DISTINCT T_BLOCK FROM temp_nfee"));
    QStringList staged;
    while (q.next())
        staged << q.value(0).toString();
    EXPECT_EQ(staged, QStringList{" "}) << "the printed bill carries no marital status either";

    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(block, "Block :  ");

    // Opened again from the admissions the cleared screen lists (Enter on an admission
    // with a bill reopens it) and saved unchanged: the same rows, the block still blank.
    const auto saved = billRows(1);
    pickFromSearch(f, "7");
    ASSERT_EQ(f->MF2->rows().size(), 1);
    saveByKeys(f);
    EXPECT_EQ(billRows(1), saved);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(block, "Block :  ");
}

TEST_F(IpdBillScreen, TheReprintRightAfterASavePrintsTheBillJustSaved)
{
    FRMNKOT* f = open();
    QStringList printed;
    f->showReprint = [&printed](const report::Designer& shown) {
        report::Designer d = shown;
        for (const auto& [section, name] : {std::pair{report::Designer::PageHeader, "LBLkot"},
                                            {report::Designer::PageHeader, "LBLN"},
                                            {report::Designer::ReportFooter, "LBLTOt"},
                                            {report::Designer::ReportFooter, "LBLnump"}})
            printed << (d.control(section, QLatin1String(name)) ? d.control(section, QLatin1String(name))->text
                                                                 : QStringLiteral("<none>"));
    };
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "2");
    saveByKeys(f);
    ASSERT_EQ(f->TXTKOT->text(), "2");
    ASSERT_TRUE(f->MF2->rows().isEmpty());
    const auto saved = billRows(1);

    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(printed, (QStringList{"1", "SITA DEVI", "600.00", "Rupees Six Hundred only."}));
    EXPECT_EQ(f->TXTKOT->text(), "2") << "the screen is cleared for the next bill again";
    EXPECT_TRUE(f->MF2->rows().isEmpty());
    EXPECT_EQ(focusNow(), f->txtdt);
    EXPECT_EQ(billRows(1), saved) << "a reprint stores nothing";

    // Another desk changes the stored bill: the reprint shows the bill as stored now.
    printed.clear();
    env.exec(QStringLiteral("UPDATE %1 SET FEENAME = 'OXYGEN CYLINDER', FEEPM = 450, AMOUNT = 900 WHERE BILL_NO = 1")
                 .arg(YearEnv::yt("NFEE")));
    env.exec(QStringLiteral("UPDATE %1 SET gross = 900, net_amount = 900, dues = 900 WHERE BILL_NO = 1")
                 .arg(YearEnv::yt("FEESALE")));
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(printed, (QStringList{"1", "SITA DEVI", "900.00", "Rupees Nine Hundred only."}));
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE"), {"gross", "net_amount"}, "WHERE BILL_NO = 1"),
              (QList<QStringList>{{"900", "900"}}));

    // The bill opened again with a line added and not saved: the reprint is of the
    // stored bill, and the added line stays on the screen.
    printed.clear();
    toBillNumber(f);
    typeOver(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    ASSERT_EQ(f->MF2->rows().size(), 1);
    addCharge(f, "03/04/2025", "diet", "1");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(printed, (QStringList{"1", "SITA DEVI", "900.00", "Rupees Nine Hundred only."}));
    EXPECT_EQ(f->MF2->rows().size(), 2);
    EXPECT_EQ(f->TXTKOT->text(), "1");
}

// The print after a save is of the bill saved, under the number it took: every line
// staged is a stored line, and the page's total, discount, net, words, payment and dues
// are the stored totals row's.
TEST_F(IpdBillScreen, ThePrintAfterASaveIsTheStoredBillUnderItsNumber)
{
    FRMNKOT* f = open();
    // Another workstation saves bill 1 while this one is typed.
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, ADNO, FEENAME, AMOUNT) VALUES (1, '9', 'DIET', 50)")
                 .arg(YearEnv::yt("NFEE")));
    pickFromSearch(f, "9"); // receipts of 3,000
    addCharge(f, "03/04/2025", "bed", "5");
    addCharge(f, "04/04/2025", "oxy", "1");
    env.answer(MessageBox::Yes); // SAVE INVOICE
    env.answer(MessageBox::Ok);  // saved as bill 2
    env.answer(MessageBox::Yes); // PRINT INVOICE
    footerAndSave(f, "10", "0.40");
    ASSERT_EQ(env.printers.jobs.size(), 1);

    const auto number = [](QString text) { return text.remove(QLatin1Char(',')).toDouble(); };
    QSqlQuery q(db::print());
    ASSERT_TRUE(q.exec("SELECT T_BILL_NO, T_PARTICULARS, T_AMOUNT, T_TOTAL, T_DISC, T_NET, T_WORDS, T_PAYMENT, "
                       "T_DUES FROM temp_nfee WHERE T_DP_NAME <> 'Payment Received' ORDER BY CAST(T_ROW AS INTEGER)"));
    QList<QStringList> lines;
    QStringList footer;
    while (q.next()) {
        EXPECT_EQ(q.value(0).toString(), "2");
        lines << QStringList{q.value(1).toString(), QString::number(number(q.value(2).toString()))};
        footer = {};
        for (int c = 3; c < 9; ++c)
            footer << q.value(c).toString();
    }
    EXPECT_EQ(lines, env.rows(YearEnv::yt("NFEE"), {"FEENAME", "AMOUNT"}, "WHERE BILL_NO = 2"));
    const QStringList totals =
        env.rows(YearEnv::yt("FEESALE"), {"gross", "discount", "net_amount", "payment", "dues"}, "WHERE BILL_NO = 2")
            .value(0);
    ASSERT_EQ(totals.size(), 5);
    ASSERT_EQ(footer.size(), 6);
    EXPECT_DOUBLE_EQ(number(footer[0]), totals[0].toDouble());
    EXPECT_DOUBLE_EQ(number(footer[1]), totals[1].toDouble());
    EXPECT_DOUBLE_EQ(number(footer[2]), totals[2].toDouble());
    EXPECT_DOUBLE_EQ(number(footer[4]), totals[3].toDouble());
    EXPECT_DOUBLE_EQ(number(footer[5]), totals[4].toDouble());
    // 4,000 and 300, less 10 %, and 0.40: 3,870.40, so 3,870; 3,000.50 received leaves 869.50.
    EXPECT_EQ(totals, (QStringList{"4300", "430", "3870", "3000.5", "869.5"}));
    EXPECT_EQ(footer[3], "Rupees Three Thousand Eight Hundred Seventy only");
}

TEST_F(IpdBillScreen, ANewBillWhoseNumberWasTakenMeanwhileTakesTheNextFreeOne)
{
    FRMNKOT* f = open();
    EXPECT_EQ(f->TXTKOT->text(), "1");
    // Another workstation saves bill 1 while this one is typed.
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, ADNO, FEENAME, AMOUNT) VALUES (1, '9', 'DIET', 50)")
                 .arg(YearEnv::yt("NFEE")));
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "1");
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::Ok);
    env.answer(MessageBox::No);
    enterInBankDate(f);
    EXPECT_EQ(env.msgs.texts(), QStringList({"SAVE INVOICE", "THE BILL WAS SAVED AS BILL NO. 2", "PRINT INVOICE"}));
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"BILL_NO", "ADNO"}), QList<QStringList>({{"1", "9"}, {"2", "7"}}));
    EXPECT_EQ(f->TXTKOT->text(), "3");

}

TEST_F(IpdBillScreen, ABillIsSavedOnlyOverTheNumberItWasLoadedFrom)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "2");
    saveByKeys(f);
    pickFromSearch(f, "9");
    addCharge(f, "03/04/2025", "diet", "4");
    saveByKeys(f);
    const auto gopalsBill = billRows(2);
    ASSERT_EQ(gopalsBill.size(), 1 + 1 + 2); // a line, the totals, two postings

    struct Case
    {
        const char* what;
        const char* typed;
        bool enter;
        MessageBox::Answer answer;
        QStringList messages;
    };
    const Case cases[] = {
        {"a reload declined", "2", true, MessageBox::No,
         {"THE LINES ON THE SCREEN ARE NOT SAVED. LOAD BILL NO. 2 ?"}},
        {"a number without a bill", "99", true, MessageBox::Yes,
         {"THE LINES ON THE SCREEN ARE NOT SAVED. LOAD BILL NO. 99 ?", "IPD BILL NOT FOUND"}},
        // A text with no digit names no bill either, said as "2abc" is.
        {"the box left holding a text with no digit", "x", false, MessageBox::Ok, {"IPD BILL NOT FOUND"}},
        // A text that only begins with a stored bill's number names none, and is said so
        // whether Enter or leaving the box reads it.
        {"a number and letters entered", "2abc", true, MessageBox::Ok, {"IPD BILL NOT FOUND"}},
        {"a number and letters left", "2abc", false, MessageBox::Ok, {"IPD BILL NOT FOUND"}},
        {"a comma out of place left", "2,5", false, MessageBox::Ok, {"IPD BILL NOT FOUND"}},
    };
    int lines = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pickFromSearch(f, "7");
        ASSERT_EQ(f->TXTKOT->text(), "1");
        addCharge(f, "04/04/2025", "diet", "1");
        ++lines;
        env.msgs.clear();
        toBillNumber(f);
        typeOver(f->TXTKOT, QLatin1String(c.typed));
        if (!c.messages.isEmpty())
            env.answer(c.answer);
        if (c.enter)
            pressEnter(f->TXTKOT);
        else
            QTest::mouseClick(f->TXTBANK, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(), c.messages);
        EXPECT_EQ(f->TXTKOT->text(), "1") << "the box names the bill on the screen again";
        EXPECT_EQ(f->TXTNAME->text(), "SITA DEVI");

        env.msgs.clear();
        saveByKeys(f);
        EXPECT_EQ(env.msgs.texts(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
        EXPECT_EQ(billRows(2), gopalsBill) << "the other patient's bill is untouched";
        EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"FEENAME"}, "WHERE BILL_NO = 1").size(), lines)
            << env.rows(YearEnv::yt("NFEE"), {"BILL_NO", "FEENAME"}).size();
        auto totals = env.rows(YearEnv::yt("FEESALE"), {"BILL_NO", "PAT_NAME"});
        std::sort(totals.begin(), totals.end());
        EXPECT_EQ(totals, QList<QStringList>({{"1", "SITA DEVI"}, {"2", "GOPAL DAS"}}));
        EXPECT_DOUBLE_EQ(ledgerImbalance(), 0);
    }
}

TEST_F(IpdBillScreen, ABillStoredAsCancelledIsNotSavedAgain)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "1");
    saveByKeys(f);
    for (const char* base : {"NFEE", "FEESALE"})
        env.exec(QStringLiteral("UPDATE %1 SET BREMARK = 'CANCEL' WHERE BILL_NO = 1").arg(YearEnv::yt(base)));
    const auto before = billRows(1);

    toBillNumber(f);
    typeOver(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_TRUE(f->shown().isCancelled());
    addCharge(f, "03/04/2025", "diet", "1");
    // The search list still lies over the footer: Enter in the IPD number puts it away.
    ASSERT_TRUE(f->Frame5->isVisible());
    QTest::mouseClick(f->TXTADMNO, Qt::LeftButton);
    pressEnter(f->TXTADMNO);
    ASSERT_FALSE(f->Frame5->isVisible());
    env.msgs.clear();
    enterInBankDate(f);
    EXPECT_EQ(env.msgs.texts(), QStringList({"IPD BILL NO. 1 IS CANCELLED: IT CANNOT BE SAVED AGAIN"}));
    EXPECT_EQ(billRows(1), before);
}

TEST_F(IpdBillScreen, ANumberHandedOverByALedgerOpensItsBillOnce)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "2");
    saveByKeys(f);
    forms().unloadAll();
    env.msgs.clear();

    // As a ledger's drill-down does: the number written into the box, then the screen
    // shown.
    FRMNKOT* g = forms().get<FRMNKOT>();
    g->TXTKOT->setText("1");
    g = showActive<FRMNKOT>();
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_EQ(g->shown().actsOn(), 1);
    EXPECT_EQ(g->TXTNAME->text(), "SITA DEVI");
    EXPECT_EQ(g->MF2->rows().size(), 1);
    EXPECT_FALSE(g->Frame5->isVisible());
    forms().unloadAll();

    // Opened from the desktop, with nothing handed over, the screen proposes a new bill.
    FRMNKOT* h = open();
    EXPECT_EQ(h->shown().actsOn(), 0);
    EXPECT_EQ(h->TXTKOT->text(), "2");
    EXPECT_TRUE(h->MF2->rows().isEmpty());
}

TEST_F(IpdBillScreen, LineAmountsAreMoneyToThePaisaAndTheBillBalances)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    for (int i = 0; i < 3; ++i)
        addCharge(f, "02/04/2025", "oxy", "1.5", "333.33");
    EXPECT_EQ(f->MF2->text(0, FRMNKOT::AMOUNT), "500.00");
    EXPECT_EQ(f->lbltot->text(), "1,500.00");
    env.msgs.clear();
    saveByKeys(f);
    EXPECT_EQ(env.msgs.texts(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"AMOUNT"}), QList<QStringList>(3, {"500"}));
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE"), {"gross", "net_amount"}), QList<QStringList>({{"1500", "1500"}}));
    EXPECT_EQ(
        env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}),
        QList<QStringList>(
            {{"OXYGEN", "0", "500"}, {"OXYGEN", "0", "500"}, {"OXYGEN", "0", "500"}, {"SITA DEVI", "1500", "0"}}));
    EXPECT_DOUBLE_EQ(ledgerImbalance(), 0);
    const QString time = env.rows(YearEnv::yt("FEESALE"), {"TIME"}).value(0).value(0);
    EXPECT_FALSE(time.contains("UTC")) << time.toStdString();
    EXPECT_FALSE(time.isEmpty());
}

TEST_F(IpdBillScreen, TheFooterFollowsEveryLineAndTheSaveAndTheReloadShowTheSameFigures)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "3", "150.25");
    addVisit(f, "ama");
    addCharge(f, "02/04/2025", "diet", "2");
    const auto footer = [f] {
        return QStringList{f->lbltot->text(), f->LBLNETAMT->text(), f->TXTDUES->text()};
    };
    EXPECT_EQ(footer(), (QStringList{"950.75", "951.00", "951.00"}));
    // F7 on the visit: the footer follows at once.
    QTest::mouseClick(f->MF2->viewport(), Qt::LeftButton, {},
                      f->MF2->visualRect(f->MF2->model()->index(1, FRMNKOT::AMOUNT)).center());
    QTest::keyClick(f->MF2, Qt::Key_F7);
    EXPECT_EQ(f->MF2->rows().size(), 2);
    EXPECT_EQ(footer(), (QStringList{"550.75", "551.00", "551.00"}));

    env.msgs.clear();
    saveByKeys(f);
    EXPECT_EQ(env.msgs.texts(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"FEENAME", "AMOUNT"}),
              (QList<QStringList>{{"OXYGEN", "450.75"}, {"DIET", "100"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE"), {"gross", "net_amount", "payment", "dues"}),
              (QList<QStringList>{{"550.75", "551", "0", "551"}}));
    EXPECT_EQ(env.scalar("SELECT TOTAL(CREDIT) FROM " + YearEnv::yt("LEDGER") + " WHERE etype = 'INDOR'").toDouble(),
              550.75);
    EXPECT_DOUBLE_EQ(ledgerImbalance(), 0);

    // Opened again by its number, the bill shows the figures it was saved with.
    toBillNumber(f);
    ASSERT_EQ(focusNow(), f->TXTKOT);
    typeOver(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(footer(), (QStringList{"550.75", "551.00", "551.00"}));
}

// A line of 99,99,99,999.99 beside one of 850.50: every figure of the grid and the
// footer in the one money form, each whole in its box, saved and opened again.
TEST_F(IpdBillScreen, EveryFigureShowsWholeInTheOneMoneyForm)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "1", "99,99,99,999.99");
    addCharge(f, "02/04/2025", "diet", "1", "850.5");
    // Every figure the bill marks as money, and the grid's rates and amounts.
    const auto faults = [f] {
        return moneyshown::faults(f)
               + moneyshown::faults({}, {{f->MF2, 0, FRMNKOT::RATE}, {f->MF2, 0, FRMNKOT::AMOUNT},
                                         {f->MF2, 1, FRMNKOT::RATE}, {f->MF2, 1, FRMNKOT::AMOUNT}});
    };
    for (const char* figure : {"lbltot", "LBLDISAMT", "LBLNETAMT", "TXTPAYMENT", "TXTDUES"})
        EXPECT_TRUE(moneyshown::marked(f).contains(QLatin1String(figure))) << figure;
    EXPECT_EQ(f->MF2->rows().value(1).mid(4, 2), (QStringList{"850.50", "850.50"}));
    EXPECT_EQ((QStringList{f->lbltot->text(), f->LBLNETAMT->text(), f->TXTDUES->text()}),
              (QStringList{"1,00,00,00,850.49", "1,00,00,00,850.00", "1,00,00,00,850.00"}));
    EXPECT_EQ(faults(), QStringList());
    saveByKeys(f);
    toBillNumber(f);
    typeOver(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->lbltot->text(), "1,00,00,00,850.49");
    EXPECT_EQ(faults(), QStringList());
}

TEST_F(IpdBillScreen, LeavingWithUnsavedLinesAsksFirst)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "1");
    env.answer(MessageBox::No);
    QTest::mouseClick(f->CMD_QUIT, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList({"THE LINES ON THE SCREEN ARE NOT SAVED. CLOSE THE SCREEN ?"}));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->MF2->rows().size(), 1);
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->txtdt, Qt::LeftButton);
    pressEsc(f->txtdt);
    EXPECT_FALSE(f->isVisible());
}

// A loaded bill with a line's date or time typed and no line added: QUIT asks, and No
// keeps the typing; the bill untouched closes at once.
TEST_F(IpdBillScreen, ALineTypedAndNotAddedOnALoadedBillIsAskedAboutBeforeTheScreenCloses)
{
    FRMNKOT* f = open();
    saveOxygenBill(f, "1", "0", "0");
    ASSERT_EQ(env.rows(YearEnv::yt("NFEE"), StayNfee).size(), 1);
    QTest::mouseClick(f->CMD_QUIT, Qt::LeftButton);
    settle();
    ASSERT_FALSE(forms().isLoaded(FRMNKOT::Name));

    struct Case
    {
        const char* typed; // "": nothing
        bool inTime;       // Enter from the date on to the time first
    };
    for (const Case c : {Case{"", false}, Case{"05/04/2025", false}, Case{"11:30", true}}) {
        SCOPED_TRACE(c.typed);
        f = open();
        pickFromSearch(f, "7");
        ASSERT_EQ(f->MF2->rows().size(), 1);
        ASSERT_EQ(focusNow(), f->TXT_EN_DT);
        QLineEdit* box = f->TXT_EN_DT;
        if (c.inTime) {
            pressEnter(f->TXT_EN_DT);
            box = f->TXT_EN_TM;
            ASSERT_EQ(focusNow(), box);
        }
        if (*c.typed)
            c.inTime ? typeOver(box, QLatin1String(c.typed)) : typeDate(f->TXT_EN_DT, QLatin1String(c.typed));
        const QString kept = box->text();
        env.msgs.clear();
        env.answer(MessageBox::No);
        QTest::mouseClick(f->CMD_QUIT, Qt::LeftButton);
        settle();
        if (!*c.typed) {
            EXPECT_EQ(env.msgs.texts(), QStringList());
            EXPECT_FALSE(forms().isLoaded(FRMNKOT::Name));
            env.msgs.answers.clear();
            continue;
        }
        EXPECT_EQ(env.msgs.texts(), QStringList({"THE LINES ON THE SCREEN ARE NOT SAVED. CLOSE THE SCREEN ?"}));
        ASSERT_TRUE(forms().isLoaded(FRMNKOT::Name));
        EXPECT_EQ(box->text(), kept);
        EXPECT_EQ(f->MF2->rows().size(), 1);
        env.answer(MessageBox::Yes);
        QTest::mouseClick(f->CMD_QUIT, Qt::LeftButton);
        settle();
        EXPECT_FALSE(forms().isLoaded(FRMNKOT::Name));
    }
    // Nothing was stored by the closes.
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), StayNfee).size(), 1);
}

// The reprint's figures add up down the page: the total, the discount, the fine and the
// round-off to the net, the net less what the stay paid to what is left, named as the
// screens name it.
TEST_F(IpdBillScreen, TheReprintShowsEveryStepFromTheTotalToTheDues)
{
    // Admission 7 has paid 5,000.50 in advance.
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, TIME, payment, PAY_MODE, ADNO) VALUES "
                            "(3, '2025-04-02', '09:00', 5000.50, 'CASH', '7')")
                 .arg(YearEnv::yt("DREC")));
    struct Case
    {
        const char* ipdNo;
        const char* charge;
        const char* qty;
        QList<std::pair<const char*, const char*>> printed;
    };
    const Case cases[] = {
        {"9", "bed", "5",
         {{"Label10", "TOTAL"}, {"LBLTOt", "4,000.00"}, {"LBL_DISC_C", "Discount 10%"}, {"LBLDISC", "400.00"},
          {"LBLTxp", "Fine"}, {"LBLsvm", "0.40"}, {"LBLdisp", "Round off"}, {"LBLdisam", "-0.40"},
          {"LBLnetc", "Net Amount"}, {"LBLnet", "3,600.00"}, {"LBLRECEIVED", "3,000.50"}, {"Label1", "Paid"},
          {"LBLPAYMENT", "3,000.50"}, {"LBLDUESC", "Dues"}, {"LBLDUES", "599.50"}}},
        // Receipts past the net: the excess, in the screens' words for it.
        {"7", "oxy", "2",
         {{"LBLTOt", "600.00"}, {"LBLDISC", "60.00"}, {"LBLsvm", "0.40"}, {"LBLdisam", "-0.40"}, {"LBLnet", "540.00"},
          {"LBLPAYMENT", "5,000.50"}, {"LBLDUESC", "Advance in hand"}, {"LBLDUES", "4,460.50"}}},
    };
    FRMNKOT* f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ipdNo);
        if (!f->Frame5->isVisible())
            QTest::mouseClick(f->CMD_LIST, Qt::LeftButton);
        pickFromSearch(f, QLatin1String(c.ipdNo));
        addCharge(f, "03/04/2025", QLatin1String(c.charge), QLatin1String(c.qty));
        env.answer(MessageBox::Yes); // SAVE INVOICE
        env.answer(MessageBox::No);  // PRINT INVOICE
        footerAndSave(f, "10", "0.40");
        ASSERT_TRUE(f->MF2->rows().isEmpty());
        // REPRINT shows the bill just saved on the designer.
        std::optional<report::Designer> d;
        f->showReprint = [&d](const report::Designer& shown) { d = shown; };
        QTest::mouseClick(f->Command2, Qt::LeftButton);
        ASSERT_TRUE(d.has_value());
        for (const auto& [name, text] : c.printed) {
            const report::Control* ctl = d->control(report::Designer::ReportFooter, QLatin1String(name));
            EXPECT_EQ(ctl ? ctl->text : QStringLiteral("<none>"), QLatin1String(text)) << name;
        }
        // The figures' rows stand one under another: no printed text of the footer's
        // column of figures lies over another's place.
        QList<const report::Control*> printed;
        for (const report::Control& ctl : d->layout().reportFooter.controls)
            if (ctl.visible && ctl.kind == report::Control::Label && !ctl.text.trimmed().isEmpty()
                && ctl.rect.left() >= 6000)
                printed << &ctl;
        for (int i = 0; i < printed.size(); ++i)
            for (int j = i + 1; j < printed.size(); ++j)
                EXPECT_FALSE(printed[i]->rect.intersects(printed[j]->rect))
                    << printed[i]->name.toStdString() << " over " << printed[j]->name.toStdString();
    }
}

// The lines grid paints its entered cell red only while the edit screen's grid holds
// the focus its window left it: the clerk was in that grid and came over to this window.
TEST_F(IpdBillScreen, TheGridColoursItsCellOnlyWhileTheEditScreensGridHeldTheFocusAndThePanelHidesTheGrid)
{
    FRMNKOT* f = open();
    EXPECT_TRUE(f->Frame5->autoFillBackground()) << "the grid does not show through the search panel";
    pickFromSearch(f, "7");
    EXPECT_EQ(f->TXT_TM->cursorPosition(), 0) << "the time shows from its start";
    addCharge(f, "02/04/2025", "oxy", "1");
    addCharge(f, "02/04/2025", "diet", "1");
    const auto colour = [f](int row) { return f->MF2->item(row, FRMNKOT::DESCRIPTION)->background().color(); };
    const auto clickLine = [f](int row) {
        const QRect cell = f->MF2->visualRect(f->MF2->model()->index(row, FRMNKOT::DESCRIPTION));
        QTest::mouseClick(f->MF2->viewport(), Qt::LeftButton, {}, cell.center());
    };
    clickLine(1);
    ASSERT_EQ(focusNow(), f->MF2);
    ASSERT_EQ(f->MF2->currentRow(), 1);
    EXPECT_NE(colour(1), QColor(255, 100, 100));

    // The edit screen as the menu opens it, on its bill number: a click into its grid,
    // F2 from there to the discount and a click back on its first line. The clerk then
    // comes back to this window and clicks another line; the edit grid keeps the focus
    // for its own window.
    FRMNKOTE* edit = showActive<FRMNKOTE>();
    ASSERT_EQ(focusNow(), edit->TXTKOT);
    const QRect first = edit->MF2->visualRect(edit->MF2->model()->index(0, hospital::PARTICULARS));
    QTest::mouseClick(edit->MF2->viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_EQ(focusNow(), edit->MF2);
    QTest::keyClick(edit->MF2, Qt::Key_F2);
    ASSERT_EQ(focusNow(), edit->footer->TXTDISP);
    QTest::mouseClick(edit->MF2->viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_EQ(focusNow(), edit->MF2);
    activate(f);
    ASSERT_EQ(focusNow(), f->MF2);
    clickLine(0);
    ASSERT_EQ(f->MF2->currentRow(), 0);
    EXPECT_EQ(colour(0), QColor(255, 100, 100));
    QTest::mouseClick(f->TXTBANK, Qt::LeftButton);
    ASSERT_EQ(focusNow(), f->TXTBANK);
    EXPECT_FALSE(FRMNKOTE::gridFocused());
    EXPECT_EQ(colour(0), QColor(Qt::white));
}

TEST_F(IpdBillScreen, EveryCaptionTimeBoxAndReceiptColumnShowsWhole)
{
    FRMNKOT* f = open();
    EXPECT_EQ(cutTexts(f), QStringList()) << "a new bill";
    pickFromSearch(f, "9"); // two receipts and their total
    EXPECT_EQ(cutTexts(f), QStringList()) << "an admission taken";
    EXPECT_EQ(f->MF10->item(3, 2)->text(), "TOTAL");
    EXPECT_EQ(cutColumns(f->MF10), QStringList());
    addCharge(f, "03/04/2025", "bed", "1");
    saveByKeys(f);
    pickFromSearch(f, "9"); // its saved bill
    ASSERT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(cutTexts(f), QStringList()) << "a saved bill reopened";
}

// The whole bill by keys: the admission from the search list, Up from the line's date
// to the doctor visit, its fee and Add by Enter, F2 on to the footer and Enter to the
// save; and one round of Tab reaches every box the clerk can type in.
TEST_F(IpdBillScreen, EveryBoxOfTheBillIsReachedByKeys)
{
    FRMNKOT* f = open();
    ASSERT_EQ(focusNow(), f->Frame5->grid());
    QTest::keyClick(focusNow(), Qt::Key_Down);
    ASSERT_EQ(f->Frame5->grid()->text(f->Frame5->grid()->currentRow(), 0), "7");
    pressEnter();
    ASSERT_EQ(focusNow(), f->TXT_EN_DT);
    QTest::keyClick(focusNow(), Qt::Key_Up);
    ASSERT_EQ(focusNow(), f->TXT_DR);
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_EQ(focusNow(), f->TXT_DR_AMT);
    EXPECT_EQ(f->TXT_DR_AMT->text(), "500.00");
    QTest::keyClick(focusNow(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("450\n\n"));
    EXPECT_EQ(f->MF2->rows().value(0).mid(2, 4), QStringList({"DR SEN", "1", "450.00", "450.00"}));
    ASSERT_EQ(focusNow(), f->TXT_EN_DT);

    // One round of Tab from the line's date meets every box that takes typing.
    QSet<QWidget*> met;
    for (int i = 0; i < 80 && focusNow(); ++i) {
        met.insert(focusNow());
        QTest::keyClick(focusNow(), Qt::Key_Tab);
    }
    QStringList missed;
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        if (box->isVisibleTo(f) && box->isEnabled() && !box->isReadOnly() && !met.contains(box)
            && !f->Frame5->isAncestorOf(box) && box->parentWidget() == f)
            missed << box->objectName();
    EXPECT_EQ(missed, QStringList());

    // F2 from the entry row goes on to the footer; Enter walks it to the save.
    QTest::mouseClick(f->TXT_PRODUCT, Qt::LeftButton);
    QTest::keyClick(focusNow(), Qt::Key_F2);
    ASSERT_EQ(focusNow(), f->TXTDISP);
    env.answer(MessageBox::Yes); // SAVE INVOICE
    env.answer(MessageBox::No);  // PRINT INVOICE
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"FEENAME", "AMOUNT"}), QList<QStringList>({{"DR SEN", "450"}}));
}

} // namespace

namespace {

// A bill reloaded after another patient's bill, its doctor box and footer gone through
// by Enter, keeps its own doctor and fee and saves again as it was stored.
TEST_F(IpdBillScreen, AReloadedBillWalkedByEnterAfterAnotherBillKeepsItsOwnDoctor)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "2");
    addVisit(f, "dr s");
    saveByKeys(f);
    const auto rows = billRows(1);
    // The second bill leaves the lists on DIET and DR AMAR.
    pickFromSearch(f, "9");
    addCharge(f, "03/04/2025", "diet", "1");
    addVisit(f, "dr a");
    saveByKeys(f);
    ASSERT_EQ(billRows(2).isEmpty(), false);

    toBillNumber(f);
    typeOver(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    ASSERT_EQ(focusNow(), f->TXT_EN_DT);
    QTest::keyClick(focusNow(), Qt::Key_Up);
    ASSERT_EQ(focusNow(), f->TXT_DR);
    EXPECT_EQ(f->TXT_DR->text(), "DR SEN");
    pressEnter(f->TXT_DR);
    EXPECT_EQ(f->TXT_DR->text(), "DR SEN");
    EXPECT_EQ(f->TXT_DR_AMT->text(), "500.00");
    QTest::mouseClick(f->TXT_PRODUCT, Qt::LeftButton);
    QTest::keyClick(focusNow(), Qt::Key_F2);
    ASSERT_EQ(focusNow(), f->TXTDISP);
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(billRows(1), rows);
}

} // namespace

namespace {

// Ctrl+A in a date box selects its date, as in every box, and the date typed replaces it.
TEST_F(IpdBillScreen, CtrlAAndADateTypedReplaceTheDateInEachDateBox)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    for (DateBox* box : {f->txtdt, f->TXT_EN_DT}) {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(focusNow(), box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box->selectedText(), box->text());
        QTest::keyClicks(box, "01052025");
        EXPECT_EQ(box->text(), "01/05/2025") << box->objectName().toStdString();
        EXPECT_EQ(focusNow(), box) << box->objectName().toStdString();
    }
}

// The doctor visit is on the Enter road, on the row under the charge line, and a walk by
// Enter passes it by: an empty charge line leads on to the visit, whose doctor and fee
// the admission proposes, and on to the footer, adding nothing. A visit is added when the
// clerk asks for it: a doctor or fee typed, or the row come into by a click or by Up.
TEST_F(IpdBillScreen, AWalkByEnterPassesTheVisitByAndAVisitAskedForIsAdded)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    ASSERT_EQ(focusNow(), f->TXT_EN_DT);
    EXPECT_GT(f->TXT_DR->y(), f->TXT_PRODUCT->y()) << "the visit row reads after the charge line";
    EXPECT_LT(f->TXT_DR->geometry().bottom(), f->MF2->y()) << "and before the lines";
    // Date, time, the empty charge (its list, then on), the doctor, his fee, the footer.
    QList<QWidget*> road;
    for (int i = 0; i < 8 && focusNow() != f->TXTDISP; ++i) {
        if (road.isEmpty() || road.last() != focusNow())
            road << focusNow();
        pressEnter(focusNow());
    }
    EXPECT_EQ(road, QList<QWidget*>({f->TXT_EN_DT, f->TXT_EN_TM, f->TXT_PRODUCT, f->TXT_DR, f->TXT_DR_AMT}));
    ASSERT_EQ(focusNow(), f->TXTDISP) << "the walk goes on to the footer";
    EXPECT_TRUE(f->MF2->rows().isEmpty()) << "no visit nobody asked for";
    EXPECT_EQ(f->TXT_DR_AMT->text(), "500.00");
    // A screen reader calls the fee by what it is, not by a caption standing near it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f->TXT_DR_AMT)->text(QAccessible::Name), "DOCTOR'S FEE");

    struct Case
    {
        const char* how;
        std::function<void()> ask;
    };
    const Case asks[] = {
        {"a fee typed", [&] {
             QTest::mouseClick(f->TXT_PRODUCT, Qt::LeftButton);
             for (int i = 0; i < 3 && focusNow() == f->TXT_PRODUCT; ++i)
                 pressEnter(f->TXT_PRODUCT);
             ASSERT_EQ(focusNow(), f->TXT_DR);
             pressEnter(f->TXT_DR);
             retype(f->TXT_DR_AMT, "450");
         }},
        {"Up into the visit row", [&] {
             QTest::keyClick(f->TXT_EN_DT, Qt::Key_Up);
             ASSERT_EQ(focusNow(), f->TXT_DR);
             pressEnter(f->TXT_DR);
         }},
        {"a click on the doctor", [&] {
             QTest::mouseClick(f->TXT_DR, Qt::LeftButton);
             pressEnter(f->TXT_DR);
         }},
    };
    int lines = 0;
    for (const Case& c : asks) {
        SCOPED_TRACE(c.how);
        QTest::mouseClick(f->TXT_EN_DT, Qt::LeftButton);
        c.ask();
        ASSERT_EQ(focusNow(), f->TXT_DR_AMT);
        pressEnter(f->TXT_DR_AMT);
        ASSERT_EQ(focusNow(), f->DR_ADD);
        pressEnter(f->DR_ADD);
        EXPECT_EQ(focusNow(), f->TXT_EN_DT);
        ASSERT_EQ(f->MF2->rows().size(), ++lines);
        EXPECT_EQ(f->MF2->rows().value(lines - 1).value(2), "DR SEN");
        // The next round by Enter alone adds no second visit.
        for (int i = 0; i < 8 && focusNow() != f->TXTDISP; ++i)
            pressEnter(focusNow());
        EXPECT_EQ(focusNow(), f->TXTDISP);
        EXPECT_EQ(f->MF2->rows().size(), lines);
    }
    EXPECT_EQ(f->MF2->rows().value(0).value(5), "450.00");

    // A visit asked for and left without a fee adds nothing and leads back to the
    // charge line.
    QTest::mouseClick(f->TXT_DR, Qt::LeftButton);
    pressEnter(f->TXT_DR);
    ASSERT_EQ(focusNow(), f->TXT_DR_AMT);
    QTest::keyClick(f->TXT_DR_AMT, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f->TXT_DR_AMT, Qt::Key_Backspace);
    pressEnter(f->TXT_DR_AMT);
    EXPECT_EQ(focusNow(), f->TXT_EN_DT);
    EXPECT_EQ(f->MF2->rows().size(), lines) << "a visit without a fee is no line";
}

// A stored bill in every box it can hold (a charge, Disc %, FINE, bank, cheque and its
// date, the stay's advance), reloaded and walked by Enter alone, reaches its save
// question and writes the rows it held; a new bill walked so stores no visit.
TEST_F(IpdBillScreen, AStoredBillWalkedByEnterReachesItsSaveAndWritesTheSameRows)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "9"); // receipts of 3,000.50
    addCharge(f, "03/04/2025", "bed", "2");
    toDiscount(f);
    QTest::keyClicks(f->TXTDISP, "10");
    pressEnter(f->TXTDISP);
    retype(f->TXTTXP, "50");
    pressEnter(f->TXTTXP);
    for (const char* typed : {"CANARA BANK", "CHQ 4471", "05/04/2025"}) {
        ASSERT_TRUE(typeIntoFocus(QLatin1String(typed)));
        if (focusNow() != f->TXTBKDT)
            pressEnter(focusNow());
    }
    ASSERT_EQ(focusNow(), f->TXTBKDT);
    saveByKeys(f);
    const auto rows = billRows(1);
    ASSERT_FALSE(rows.isEmpty());
    ASSERT_EQ(env.rows(YearEnv::yt("FEESALE"), {"DBANK", "noteS", "DBKDT"}).value(0).value(0), "CANARA BANK");

    toBillNumber(f);
    typeOver(f->TXTKOT, "1");
    env.msgs.clear();
    pressEnter(f->TXTKOT);
    ASSERT_EQ(focusNow(), f->TXT_EN_DT);
    env.answer(MessageBox::Yes); // SAVE INVOICE
    env.answer(MessageBox::No);  // PRINT INVOICE
    int enters = 0;
    while (enters < 30 && env.msgs.texts().isEmpty()) {
        pressEnter(focusNow());
        ++enters;
    }
    EXPECT_EQ(env.msgs.texts(), QStringList({"SAVE INVOICE", "PRINT INVOICE"})) << enters << " Enters";
    EXPECT_EQ(billRows(1), rows);

    // A new bill of the next stay by Enter alone: its save stores the line typed and no
    // visit.
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "1");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    for (int i = 0; i < 30 && env.msgs.texts().isEmpty(); ++i)
        pressEnter(focusNow());
    EXPECT_EQ(env.msgs.texts(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"FEENAME"}, QStringLiteral("WHERE BILL_NO = 2")),
              QList<QStringList>({{"OXYGEN"}}));
}

// NEW over lines not saved asks first, No by default, and No keeps them.
TEST_F(IpdBillScreen, NewOverUnsavedLinesAsksFirst)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    addCharge(f, "02/04/2025", "oxy", "1");
    QTest::mouseClick(f->CMD_LIST, Qt::LeftButton);
    ASSERT_TRUE(f->Frame5->isVisible());
    env.msgs.clear();
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Frame5->newButton(), Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts(), QStringList({"THE LINES ON THE SCREEN ARE NOT SAVED. CLEAR THEM AND START A NEW BILL ?"}));
    EXPECT_EQ(env.msgs.shown.back().enterAnswers, MessageBox::No);
    EXPECT_EQ(f->MF2->rows().size(), 1) << "No keeps the lines";
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Frame5->newButton(), Qt::LeftButton);
    EXPECT_TRUE(f->MF2->rows().isEmpty());
}

// A discharged patient's bill takes the admission's discharge date; a bill of one still
// in the ward stores none, so a later edit of it may charge the days he stays on.
TEST_F(IpdBillScreen, TheDischargeDateIsTheAdmissionsOwn)
{
    env.exec(QStringLiteral("UPDATE %1 SET DIS_DATE = '05/04/2025' WHERE ADNO = '9'").arg(YearEnv::yt("AGEN")));
    FRMNKOT* f = open();
    pickFromSearch(f, "9");
    EXPECT_EQ(f->txt_d_dt->date(), QDate(2025, 4, 5));
    EXPECT_EQ(f->txt_dt_tm->text(), "") << "the admission keeps no discharge time";
    addCharge(f, "02/04/2025", "arg", "4");
    QTest::mouseClick(f->txt_dt_tm, Qt::LeftButton);
    QTest::keyClicks(f->txt_dt_tm, "11:00 AM");
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::Yes);
    footerAndSave(f, "0", "0");
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"ADNO", "D_DT", "D_DTM"}),
              (QList<QStringList>{{"9", "2025-04-05", "11:00 AM"}}));
    // The print gives the bill's own discharge, not its date.
    QSqlQuery q(db::print());
    ASSERT_TRUE(q.exec("SELECT T_BILL_DT, T_DCH_DT, T_DCH_TM FROM temp_nfee"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ((QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()}),
              (QStringList{numtext::dashText(QDate::currentDate()), "05-04-2025", "11:00 AM"}));
}

// A bill without a discharge date is one "so far": whatever the Time of Discharge box
// holds, no discharge time is stored, printed or shown again, and each new bill starts
// with the box empty.
TEST_F(IpdBillScreen, ABillWithoutADischargeDateHoldsNoDischargeTime)
{
    FRMNKOT* f = open();
    EXPECT_EQ(f->txt_dt_tm->text(), "");
    pickFromSearch(f, "7");
    EXPECT_EQ(f->txt_dt_tm->text(), "");
    addCharge(f, "02/04/2025", "arg", "3");
    QTest::mouseClick(f->txt_dt_tm, Qt::LeftButton);
    QTest::keyClicks(f->txt_dt_tm, "10:01:30 AM");
    env.answer(MessageBox::Yes); // SAVE INVOICE
    env.answer(MessageBox::Yes); // PRINT INVOICE
    footerAndSave(f, "0", "0");
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"BILL_NO", "D_DT", "D_DTM"}), (QList<QStringList>{{"1", "<null>", " "}}));
    QSqlQuery q(db::print());
    ASSERT_TRUE(q.exec("SELECT T_DCH_DT, T_DCH_TM FROM temp_nfee"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ((QStringList{q.value(0).toString(), q.value(1).toString()}), (QStringList{" ", " "}));
    EXPECT_EQ(f->txt_dt_tm->text(), "") << "the next bill starts afresh";

    // A time an earlier build stored beside no discharge date is not shown: in the
    // admission list, on the bill or on the edit.
    env.exec(QStringLiteral("UPDATE %1 SET D_DTM = '01:34:43 AM'").arg(YearEnv::yt("NFEE")));
    forms().unloadAll();
    f = open();
    EXPECT_EQ(f->Frame5->rowTexts(1).mid(0, 8),
              (QStringList{"7", "01-04-2025", "SITA DEVI", "DR SEN", "1", numtext::dashText(QDate::currentDate()), "",
                           ""}));
    pickFromSearch(f, "7");
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->txt_dt_tm->text(), "");
    FRMNKOTE* e = showActive<FRMNKOTE>();
    typeOver(e->TXTKOT, "1");
    pressEnter(e->TXTKOT);
    ASSERT_EQ(e->loadedNo(), 1);
    EXPECT_EQ(e->txt_dt_tm->text(), "");
}

// A line whose days, read as the edit reads them, run past the discharge or past today
// is asked about at Add: No, Enter's answer, keeps it in the entry row; Yes adds it.
TEST_F(IpdBillScreen, ALinePastTheStayOrTodayIsAskedAboutAtAdd)
{
    env.exec(QStringLiteral("UPDATE %1 SET DIS_DATE = '05/04/2025' WHERE ADNO = '9'").arg(YearEnv::yt("AGEN")));
    const QString today = numtext::boxText(QDate::currentDate());
    struct Case
    {
        QString ipdNo, date, qty, question;
    };
    const Case cases[] = {
        {"9", "02/04/2025", "5",
         "QTY/UNIT \"5\" ENDS THE CHARGE ON 06/04/2025, AFTER THE DISCHARGE ON 05/04/2025: A CHARGE ENDS WITHIN THE "
         "STAY. TAKE IT ALL THE SAME ?"},
        {"7", today, "2",
         QStringLiteral("QTY/UNIT \"2\" ENDS THE CHARGE ON %1, AFTER TODAY %2: ITS LAST DAYS HAVE NOT YET PASSED. "
                        "TAKE IT ALL THE SAME ?")
             .arg(numtext::boxText(QDate::currentDate().addDays(1)), today)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question.toStdString());
        FRMNKOT* f = open();
        pickFromSearch(f, c.ipdNo);
        typeDate(f->TXT_EN_DT, c.date);
        pressEnter(f->TXT_EN_DT);
        pressEnter(f->TXT_EN_TM);
        QTest::keyClicks(f->TXT_PRODUCT, "arg");
        pressEnter(f->TXT_PRODUCT);
        pressEnter(f->TXT_PR);
        QTest::keyClicks(f->TXT_Q_UN, c.qty);
        pressEnter(f->TXT_Q_UN);
        pressEnter(f->TXT_AMT);
        ASSERT_EQ(focusNow(), f->Command1);
        env.msgs.clear();
        env.answer(MessageBox::No);
        pressEnter(f->Command1);
        ASSERT_EQ(env.msgs.shown.size(), 1u);
        EXPECT_EQ(env.msgs.shown[0].text, c.question);
        EXPECT_EQ(env.msgs.shown[0].enterAnswers, MessageBox::No);
        EXPECT_TRUE(f->MF2->rows().isEmpty());
        EXPECT_EQ(focusNow(), f->TXT_Q_UN);
        EXPECT_EQ(f->TXT_Q_UN->text(), c.qty) << "the line stays as typed";
        EXPECT_EQ(f->TXT_PRODUCT->text(), "BED CHARGE GENERAL");
        // Yes adds it.
        pressEnter(f->TXT_Q_UN);
        pressEnter(f->TXT_AMT);
        env.answer(MessageBox::Yes);
        pressEnter(f->Command1);
        EXPECT_EQ(env.msgs.shown.size(), 2u);
        EXPECT_EQ(f->MF2->rows().value(0).mid(2, 2), (QStringList{"BED CHARGE GENERAL", c.qty}));
        forms().unloadAll();
    }
}

// A line dated after today is refused at its date box, by Enter and by leaving it: the
// box gets back the date it held, so the Add that follows dates the line as before and
// asks nothing.
TEST_F(IpdBillScreen, AnEntryDateAfterTodayIsRefusedAtItsBoxAndNotKept)
{
    const QString today = numtext::boxText(QDate::currentDate());
    const QString tomorrow = numtext::boxText(QDate::currentDate().addDays(1));
    for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(leave == Qt::Key_Tab ? "Tab" : "Enter");
        FRMNKOT* f = open();
        pickFromSearch(f, "7");
        ASSERT_EQ(f->TXT_EN_DT->text(), today);
        typeDate(f->TXT_EN_DT, tomorrow);
        env.msgs.clear();
        QTest::keyClick(f->TXT_EN_DT, leave);
        EXPECT_EQ(env.msgs.texts(),
                  QStringList{QStringLiteral("DATE \"%1\" IS AFTER TODAY %2: A LINE IS DATED ON OR BEFORE TODAY")
                                  .arg(tomorrow, today)});
        EXPECT_EQ(focusNow(), f->TXT_EN_DT);
        EXPECT_EQ(f->TXT_EN_DT->text(), today);

        env.msgs.clear();
        pressEnter(f->TXT_EN_DT);
        pressEnter(f->TXT_EN_TM);
        QTest::keyClicks(f->TXT_PRODUCT, "arg");
        pressEnter(f->TXT_PRODUCT);
        pressEnter(f->TXT_PR);
        QTest::keyClicks(f->TXT_Q_UN, "1");
        pressEnter(f->TXT_Q_UN);
        pressEnter(f->TXT_AMT);
        ASSERT_EQ(focusNow(), f->Command1);
        pressEnter(f->Command1);
        EXPECT_EQ(env.msgs.texts(), QStringList{});
        EXPECT_EQ(f->MF2->rows().value(0).mid(0, 1), QStringList{today});
        forms().unloadAll();
    }
}

// Receipts of the stay past the bill's net are no dues below 0: the screen shows the
// excess under words a clerk reads, an advance while the patient stays and a refund once
// he is discharged, whole beside its box; the bill stores its dues as worked out, and
// shows them so again when it is opened by its number.
TEST_F(IpdBillScreen, ReceiptsPastTheNetShowTheExcessInWordsNotADuesBelowZero)
{
    struct Case
    {
        const char* discharged; // the admission's discharge; "": none yet
        const char* beds;       // BED CHARGE GENERAL at 800 a day; receipts 3,000.50
        const char* caption;
        const char* dues;
        const char* stored;
    };
    for (const Case& c : {Case{"", "1", "ADVANCE IN HAND", "2,200.50", "-2200.5"},
                          Case{"05/04/2025", "1", "REFUND DUE", "2,200.50", "-2200.5"},
                          Case{"05/04/2025", "2", "REFUND DUE", "1,400.50", "-1400.5"},
                          Case{"", "5", "DUES AMOUNT", "999.50", "999.5"}}) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.beds);
        for (const char* stored : {"NFEE", "FEESALE", "LEDGER"})
            env.exec(QStringLiteral("DELETE FROM %1").arg(YearEnv::yt(stored)));
        env.exec(QStringLiteral("UPDATE %1 SET DIS_DATE = ? WHERE ADNO = '9'").arg(YearEnv::yt("AGEN")),
                 {*c.discharged ? QVariant(QLatin1String(c.discharged)) : QVariant()});
        FRMNKOT* f = open();
        const QLabel* caption = f->findChild<QLabel*>("Label21");
        ASSERT_TRUE(caption);
        pickFromSearch(f, "9");
        addCharge(f, "03/04/2025", "bed", QLatin1String(c.beds));
        const auto shown = [&] { return QStringList{caption->text(), f->TXTDUES->text()}; };
        EXPECT_EQ(shown(), (QStringList{c.caption, c.dues}));
        EXPECT_EQ(cutTexts(f), QStringList());

        saveByKeys(f);
        EXPECT_EQ(env.rows(YearEnv::yt("FEESALE"), {"payment", "dues"}), (QList<QStringList>{{"3000.5", c.stored}}));
        EXPECT_EQ(shown(), (QStringList{"DUES AMOUNT", ""})) << "the next bill owes nothing yet";
        const qint64 saved = env.scalar("SELECT MAX(BILL_NO) FROM " + YearEnv::yt("FEESALE")).toLongLong();
        toBillNumber(f);
        typeOver(f->TXTKOT, QString::number(saved));
        pressEnter(f->TXTKOT);
        EXPECT_EQ(shown(), (QStringList{c.caption, c.dues})) << "opened again";
        forms().unloadAll();
        settle();
    }
}

// A key a box of the entry line refused (a letter in its date) types no line: Esc and
// QUIT close the screen at once; a digit that changed the date is a line begun, and the
// screen asks before it goes.
TEST_F(IpdBillScreen, AKeyTheEntryLineRefusedIsNoLineAndTheScreenClosesAtOnce)
{
    for (const bool byEsc : {true, false})
        for (const char* keys : {"Z", "Zx/", "digit"}) {
            SCOPED_TRACE(std::string(keys) + (byEsc ? " Esc" : " QUIT"));
            FRMNKOT* f = open();
            pickFromSearch(f, "7");
            ASSERT_EQ(focusNow(), f->TXT_EN_DT);
            const QString shown = f->TXT_EN_DT->text();
            const bool asks = QLatin1String(keys) == QLatin1String("digit");
            QTest::keyClick(f->TXT_EN_DT, Qt::Key_Home);
            QTest::keyClicks(f->TXT_EN_DT, asks ? QString(shown.startsWith('1') ? "2" : "1") : QString(keys));
            EXPECT_EQ(f->TXT_EN_DT->text() == shown, !asks);
            env.msgs.clear();
            env.answer(MessageBox::No);
            const QPointer<FRMNKOT> still(f);
            if (byEsc)
                pressEsc(f->TXT_EN_DT);
            else
                QTest::mouseClick(f->CMD_QUIT, Qt::LeftButton);
            settle();
            EXPECT_EQ(env.msgs.texts(),
                      asks ? QStringList{"THE LINES ON THE SCREEN ARE NOT SAVED. CLOSE THE SCREEN ?"} : QStringList{});
            EXPECT_EQ(still && forms().isLoaded(FRMNKOT::Name), asks);
            env.msgs.answers.clear();
            forms().unloadAll();
            settle();
        }
}

} // namespace

namespace {

// An amount typed over quantity x rate stays the clerk's, but Add asks once, No by
// default: No puts quantity x rate back in the amount and adds nothing yet; Yes takes
// the typed amount.
TEST_F(IpdBillScreen, AnAmountTypedOverQuantityTimesRateIsAskedAboutOnce)
{
    FRMNKOT* f = open();
    pickFromSearch(f, "7");
    typeDate(f->TXT_EN_DT, "02/04/2025");
    const auto typeLine = [&](const char* amount) {
        QTest::mouseClick(f->TXT_PRODUCT, Qt::LeftButton);
        QTest::keyClicks(f->TXT_PRODUCT, "bed");
        pressEnter(f->TXT_PRODUCT);
        retype(f->TXT_PR, "150.50");
        pressEnter(f->TXT_PR);
        QTest::keyClicks(f->TXT_Q_UN, "2");
        pressEnter(f->TXT_Q_UN);
        ASSERT_EQ(f->TXT_AMT->text(), "301.00");
        retype(f->TXT_AMT, QLatin1String(amount));
        pressEnter(f->TXT_AMT);
        ASSERT_EQ(focusNow(), f->Command1);
        env.msgs.shown.clear();
        pressEnter(f->Command1);
    };
    const QString asked = QStringLiteral("THE AMOUNT 10.00 IS NOT 2 x 150.50 = 301.00: TAKE IT?");

    env.answer(MessageBox::No);
    typeLine("10");
    ASSERT_EQ(env.msgs.texts(), QStringList{asked});
    EXPECT_EQ(env.msgs.shown.back().enterAnswers, MessageBox::No);
    EXPECT_TRUE(f->MF2->rows().isEmpty()) << "No adds nothing yet";
    EXPECT_EQ(f->TXT_AMT->text(), "301.00");
    EXPECT_EQ(focusNow(), f->TXT_AMT);
    pressEnter(f->TXT_AMT);
    env.msgs.clear();
    pressEnter(f->Command1);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << "quantity x rate is never asked about";
    EXPECT_EQ(f->MF2->rows().value(0).mid(3, 3), QStringList({"2", "150.50", "301.00"}));

    env.answer(MessageBox::Yes);
    typeLine("10");
    EXPECT_EQ(env.msgs.texts(), QStringList{asked});
    EXPECT_EQ(f->MF2->rows().value(1).mid(3, 3), QStringList({"2", "150.50", "10.00"}));
    EXPECT_EQ(f->lbltot->text(), "311.00");
}

} // namespace

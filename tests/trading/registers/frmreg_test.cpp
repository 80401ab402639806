// The sale register typed by keys: the period its readers share (today before the
// screen opens and after it closes), the From box's checks, a report preview that
// outlives the screen, "NO DATA FOUND", the launchers (the bill-wise tax register by its
// rows), and the settings frame behind F10 and the supervisor password with CLEAR DATA.
#include "common/firm/appstate.h"
#include "core/passwordhash.h"
#include "db/installsettings.h"
#include "db/schema.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "saleregister.h"
#include "testenv.h"
#include "trading/registers/frmbltax.h"
#include "trading/registers/frm_list_billcn.h"
#include "trading/registers/frmreg.h"
#include "trading/registers/register_admin.h"
#include "trading/tradingforms.h"
#include "users/rights.h"
#include "users/usm_store.h"
#include "db/tx.h"
#include "workingyear.h"
#include "xlsxreader.h"

#include <QFile>
#include <QRegularExpression>
#include "common/reportform/reportform.h"
#include "yearenv.h"
#include "looks.h"
#include "moneyshown.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace frmreg_test {

using saleregister::clickOn;
using trading::sharedRegisterFilter;

QList<QPrintPreviewDialog*> previews()
{
    QList<QPrintPreviewDialog*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible())
            out << d;
    return out;
}

QStringList texts(const TestEnv& env)
{
    QStringList out;
    for (const auto& m : env.msgs.shown)
        out << m.text;
    return out;
}

class SaleRegisterScreen : public YearTest
{
protected:
    SaleRegisterScreen()
    {
        setWorkingYear();
        registerTradingForms(); // the reports it opens, as the program registers them
        env.exec("INSERT INTO \"4DSALE\" (BILL_NO, BILL_DT, WT_NAME, gross, sv_amt, net_amount, D_USER, D_PAY_TY) "
                 "VALUES (1, '2025-04-01', 'P', 100, 5, 105, 'ASHA', 'CASH')");
        // The installation's own supervisor password, set at its first use, and the
        // user who may clear the counter's period.
        env.exec("UPDATE RPT SET DPASS = ?", {passwordhash::hash(Own)});
        env.signIn("SUPERVISOR");
    }
    static inline const QString Own = QStringLiteral("Boss-2026");
    ~SaleRegisterScreen() override
    {
        for (QPrintPreviewDialog* p : previews())
            p->close();
        forms().unloadAll();
        settle();
    }
    FRMREG* open() { return showActive<FRMREG>(); }
    // Both period boxes typed, From checked by Enter.
    void typePeriod(FRMREG* f, const QString& from, const QString& to)
    {
        typeDate(f->txtdt1, from);
        pressEnter(f->txtdt1);
        typeDate(f->TXTDT2, to);
    }
    // April 2025 typed, the document kind's option clicked when one is given, then the
    // report's button: the report window it shows.
    template <class Window, class Button, class Kind = QRadioButton>
    Window* aprilReport(Button* FRMREG::*button, const char* window, Kind* FRMREG::*kind = nullptr)
    {
        FRMREG* f = open();
        typePeriod(f, "01042025", "30042025");
        if (kind)
            clickOn(f, f->*kind);
        clickOn(f, f->*button);
        auto* shown = dynamic_cast<Window*>(forms().loaded(QLatin1String(window)));
        EXPECT_TRUE(shown && shown->isVisible());
        return shown;
    }
};

TEST_F(SaleRegisterScreen, ReadersGetTodayUntilThePeriodIsTypedAndAgainAfterExit)
{
    const QDate today = QDate::currentDate();
    EXPECT_EQ(sharedRegisterFilter().from, today) << "a reader before the menu";
    FRMREG* f = open();
    EXPECT_EQ(f->txtdt1->Text(), today.toString("dd/MM/yyyy"));
    EXPECT_TRUE(f->txtdt1->hasFocus());
    typePeriod(f, "01042025", "30042025");
    retype(f->TXTUSER, "ASHA");
    EXPECT_EQ(sharedRegisterFilter().from, QDate(2025, 4, 1));
    EXPECT_EQ(sharedRegisterFilter().to, QDate(2025, 4, 30));
    EXPECT_EQ(sharedRegisterFilter().user, "ASHA");
    EXPECT_EQ(sharedRegisterFilter().kind, trading::RegisterKind::Sale);
    clickOn(f, f->Command2);
    settle();
    EXPECT_FALSE(forms().isLoaded("frmreg"));
    EXPECT_EQ(sharedRegisterFilter(), trading::defaultRegisterFilter());
}

TEST_F(SaleRegisterScreen, FromKeepsTheFocusOutsideTheYearAndSaysSoOnlyForNoDate)
{
    FRMREG* f = open();
    const struct
    {
        const char* typed;
        bool moves;
        bool message;
    } cases[] = {{"01042025", true, false},  {"31032026", true, false}, {"31032025", false, false},
                 {"01042026", false, false}, {"", false, true},         {"120", false, true}};
    for (const auto& c : cases) {
        env.msgs.shown.clear();
        typeDate(f->txtdt1, QLatin1String(c.typed));
        pressEnter(f->txtdt1);
        EXPECT_EQ(f->TXTDT2->hasFocus(), c.moves) << c.typed;
        EXPECT_EQ(texts(env), c.message ? QStringList{"DATE IS NOT VALIED"} : QStringList()) << c.typed;
    }
    // The To box is never checked: Enter moves on to ITEM WISE whatever it holds.
    EXPECT_TRUE(f->Command1->isEnabled()) << "the item-wise register is built";
}

TEST_F(SaleRegisterScreen, AReportPreviewOutlivesTheScreenAndAnEmptyPeriodFindsNoData)
{
    FRMREG* f = open();
    typePeriod(f, "30042025", "01042025");
    clickOn(f, f->CMD_BL_3);
    EXPECT_EQ(texts(env), QStringList{"NO DATA FOUND"}) << "From after To";
    EXPECT_TRUE(previews().isEmpty());

    typePeriod(f, "01042025", "30042025");
    clickOn(f, f->CMD_BL_G_3);
    ASSERT_EQ(previews().size(), 1);
    clickOn(f, f->Command2);
    settle();
    EXPECT_FALSE(forms().isLoaded("frmreg"));
    EXPECT_EQ(previews().size(), 1) << "the report stays open after the register closes";
}

TEST_F(SaleRegisterScreen, ItemWiseOpensTheGstRegisterInItemMode)
{
    FRMREG* f = open();
    typePeriod(f, "01042025", "30042025");
    pressEnter(f->TXTDT2);
    ASSERT_TRUE(f->Command1->hasFocus());
    pressEnter();
    const Form* shown = forms().loaded("FRMSLR15");
    EXPECT_TRUE(shown && shown->isVisible());
    forms().unload("FRMSLR15");
    EXPECT_EQ(sharedRegisterFilter().to, QDate(2025, 4, 30));
}

// ITEM WISE of every report type shows the GST register with its EXPORT TO EXCEL button
// in sight; pressed, it writes the workbook, whose rows and TOTAL are the screen's.
TEST_F(SaleRegisterScreen, TheGstRegisterOfEachTypeWritesItsWorkbookWithTheScreensTotals)
{
    storeInYearRecord({{"COMP_N", "ACME CLINIC"}});
    const auto line = [this](const char* table, int bill, const char* item, double taxable) {
        env.exec(QStringLiteral("INSERT INTO \"4%1\"(BILL_NO, BILL_DT, WT_NAME, LST, DCLASS, ITEM, TAX, D_SGST_P, "
                                "DPR_EX_TX_AMT, D_SGST_AMT, D_CGST_AMT) "
                                "VALUES(?, '2025-04-02', 'RAM TRADERS', '19AAA', 'IGST', ?, 18, 9, ?, 0, 0)")
                     .arg(QLatin1String(table)),
                 {bill, item, taxable});
    };
    struct Type
    {
        QRadioButton* FRMREG::*option;
        const char* table;
    };
    for (const Type& t : {Type{&FRMREG::Option1, "SALES"}, Type{&FRMREG::Option5, "SRR"},
                          Type{&FRMREG::Option7, "PUR"}, Type{&FRMREG::Option6, "PRR"}}) {
        SCOPED_TRACE(t.table);
        line(t.table, 1, "SYRUP", 250.5);
        line(t.table, 2, "ORS", 1000);
        TestEnv::launches().opened.clear();
        auto* reg = aprilReport<ReportForm>(&FRMREG::Command1, "FRMSLR15", t.option);
        ASSERT_TRUE(reg);
        QPushButton* exportButton = reg->Command1;
        EXPECT_EQ(exportButton->text(), "EXPORT TO EXCEL");
        EXPECT_TRUE(exportButton->isVisible());
        EXPECT_GT(exportButton->width(), 0);
        clickOn(reg, exportButton);
        EXPECT_TRUE(texts(env).isEmpty()) << texts(env).join('|').toStdString();
        ASSERT_EQ(TestEnv::launches().opened.size(), 1);
        const QHash<QString, QString> book = readFirstSheet(TestEnv::launches().opened[0]);
        // The workbook's headings stand in row 6, the grid's rows from row 7.
        int total = -1;
        for (int r = 0; r < reg->MF2->rowCount(); ++r)
            if (reg->MF2->text(r, 0).trimmed() == "TOTAL")
                total = r;
        ASSERT_GE(total, 0);
        EXPECT_EQ(book.value(QStringLiteral("A%1").arg(total + 7)), " TOTAL");
        // The taxable amount and the tax of the 18 % pair: 1,250.50 and 225.09.
        for (int c = 6; c < reg->MF2->columnCount() - 1; ++c) {
            const QString column = QString(QChar('A' + c));
            EXPECT_EQ(book.value(QStringLiteral("%1%2").arg(column).arg(total + 7)).toDouble(),
                      reg->MF2->text(total, c).remove(',').toDouble())
                << column.toStdString();
        }
        EXPECT_EQ(reg->MF2->text(total, 6), "1,250.50");
        EXPECT_EQ(reg->MF2->text(total, 7), "225.09");
        // Every rate cell in the one money text, the grid marked with them.
        EXPECT_EQ(moneyshown::marked(reg).filter("MF2:").size(), reg->MF2->columnCount() - 7);
        EXPECT_EQ(moneyshown::faults(reg) + moneyshown::plainFigures(reg), QStringList());
        QTest::keyClick(exportButton, Qt::Key_Escape);
        forms().unloadAll();
        settle();
    }
}

// The cells the grid of the bill-wise tax register shows, row by row, up to `columns`.
QList<QStringList> shownRows(const FRMBLTAX* f, int columns)
{
    QList<QStringList> out;
    for (int r = 0; r < f->MF2->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << f->MF2->text(r, c);
        out << cells;
    }
    return out;
}

TEST_F(SaleRegisterScreen, BillWiseTaxShowsEachBillOfThePeriodUnderItsRateColumns)
{
    storeInYearRecord({{"COMP_N", "ACME CLINIC"}});
    // Rates 5, 12, 18, 28 (the seeded tax_mast row). Bill 2's 12 % slot stands under
    // TAX2, its 28 % second slot under TAX4, each added to its own total. Bill 9 is
    // after the period.
    env.exec("INSERT INTO \"4DSALE\" (BILL_NO, BILL_DT, WT_NAME, GROSS, NET_AMOUNT, DTX1_PER, DTX1_AMT, "
             "DTX2_PER, DTX2_AMT) VALUES (2, '2025-04-03', 'Q', 200, 280, 12, 24, 28, 56), "
             "(9, '2025-05-02', 'R', 50, 50, 5, 2.5, NULL, NULL)");
    auto* shown = aprilReport<FRMBLTAX>(&FRMREG::CMD_BL_TAX, "FRMBLTAX");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(texts(env).isEmpty()) << texts(env).join('|').toStdString();
    EXPECT_EQ(shown->LBLHD2->text(), "ACME CLINIC");
    EXPECT_EQ(shown->LBLHD3->text(), "BILL WISE SALE DETAILS FROM  01/04/2025 TO 30/04/2025");
    EXPECT_EQ(headingText(shown->MF2, 8), "TAX3 %");
    EXPECT_EQ(headingText(shown->MF2, 13), "TAX4 %");
    const QList<QStringList> expected = {
        {"", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
        {"01/04/2025", "P", "1", "100.00", "", "", "", "", "", "", "105.00", "", "", "", ""},
        {"03/04/2025", "Q", "2", "200.00", "", "", "12", "24.00", "", "", "280.00", "", "", "28", "56.00"},
        {"", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
        {"TOTAL", "", "", "300.00", "", "0.00", "", "24.00", "", "0.00", "385.00", "", "", "", "56.00"},
        {"END", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
    };
    EXPECT_EQ(shownRows(shown, 15), expected);
    EXPECT_EQ(moneyshown::marked(shown).filter("MF2:").size(), 6);
    EXPECT_EQ(moneyshown::faults(shown) + moneyshown::plainFigures(shown), QStringList());

    // Its PRINT writes the rows to the printout, its EXPORT TO EXCEL to a workbook, each
    // button shown whole under the grid.
    for (QPushButton* b : {shown->Command1, shown->Command2}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_TRUE(b->isVisible());
        EXPECT_GT(b->width(), 0);
        EXPECT_GT(b->height(), 0);
        EXPECT_FALSE(b->geometry().intersects(shown->MF2->geometry()));
    }
    EXPECT_EQ(shown->Command2->text(), "EXPORT TO EXCEL");
    TestEnv::launches().opened.clear();
    clickOn(shown, shown->Command1);
    EXPECT_TRUE(texts(env).isEmpty()) << texts(env).join('|').toStdString();
    ASSERT_EQ(TestEnv::launches().opened, QStringList{env.folder() + "/TRAIL.txt"});
    QFile printed(env.folder() + "/TRAIL.txt");
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QString printout = QString::fromUtf8(printed.readAll());
    EXPECT_TRUE(printout.contains("BILL WISE SALE DETAILS FROM  01/04/2025 TO 30/04/2025"));
    EXPECT_TRUE(printout.contains(QRegularExpression("TOTAL[ |]+300\\.00[ |]+0\\.00[ |]+24\\.00[ |]+0\\.00[ |]+385\\.00[ |]+56\\.00")))
        << printout.toStdString();
    TestEnv::launches().opened.clear();
    clickOn(shown, shown->Command2);
    EXPECT_TRUE(texts(env).isEmpty()) << texts(env).join('|').toStdString();
    ASSERT_EQ(TestEnv::launches().opened.size(), 1);
    const QHash<QString, QString> book = readFirstSheet(TestEnv::launches().opened[0]);
    // The headings in row 6, the grid's rows from row 7: bill 2 in row 9, TOTAL in 11.
    EXPECT_EQ(book.value("B9"), "Q");
    EXPECT_EQ(book.value("K9").toDouble(), 280);
    EXPECT_EQ(book.value("O11").toDouble(), 56);
    forms().unload("FRMBLTAX");

    // Without a row of rates nothing is placed: the screen says so.
    env.exec("DELETE FROM tax_mast");
    FRMREG* f = open();
    clickOn(f, f->CMD_BL_TAX);
    EXPECT_EQ(texts(env), QStringList{"THE REPORT WAS NOT READ: THERE ARE NO TAX RATES: tax_mast HAS NO ROW"});
}

// A GST purchase keeps each slot's CGST and SGST halves apart (6 + 6, 2.5 + 2.5); the
// bill-wise tax register shows the slot under its whole rate with its whole tax, as an
// IGST purchase's 12 % and a VAT purchase's 5 % stand.
TEST_F(SaleRegisterScreen, BillWiseTaxShowsAGstBillsHalvesUnderTheirWholeRate)
{
    env.exec("INSERT INTO \"4DPUR\" (BILL_NO, BILL_DT, WT_NAME, GROSS, NET_AMOUNT, DTX1_PER, DTX1_AMT, DTX1_PER2, "
             "DTX1_AMT2, DTX2_PER, DTX2_AMT, DTX2_PER2, DTX2_AMT2) VALUES "
             "(1, '2025-04-03', 'SGST CO', 83874.40, 93703.12, 6, 4830, 6, 4830, 2.5, 84.36, 2.5, 84.36), "
             "(2, '2025-04-04', 'IGST CO', 644, 721.28, 12, 77.28, 0, 0, NULL, NULL, NULL, NULL), "
             "(3, '2025-04-05', 'VAT CO', 1450, 1522.50, 5, 72.50, NULL, NULL, NULL, NULL, NULL, NULL)");
    auto* shown = aprilReport<FRMBLTAX>(&FRMREG::CMD_BL_TAX, "FRMBLTAX", &FRMREG::Option7);
    ASSERT_TRUE(shown);
    const QList<QStringList> rows = shownRows(shown, 11);
    ASSERT_GE(rows.size(), 6);
    EXPECT_EQ(rows[1], (QStringList{"03/04/2025", "SGST CO", "1", "83,874.40", "5", "168.72", "12", "9,660.00", "", "",
                                    "93,703.12"}));
    EXPECT_EQ(rows[2], (QStringList{"04/04/2025", "IGST CO", "2", "644.00", "", "", "12", "77.28", "", "", "721.28"}));
    EXPECT_EQ(rows[3], (QStringList{"05/04/2025", "VAT CO", "3", "1,450.00", "5", "72.50", "", "", "", "", "1,522.50"}));
    EXPECT_EQ(rows[5], (QStringList{"TOTAL", "", "", "85,968.40", "", "241.22", "", "9,737.28", "", "0.00", "95,946.90"}));
    forms().unload("FRMBLTAX");
}

// CANCEL BILL DETAILS shows every amount with two decimals and its leading 0: a
// deleted counter bill of 60 + 90, VAT 7.50 and ROUND OFF 0.50 lists 0.50 and its
// TOTAL at the 158.00 it billed.
TEST_F(SaleRegisterScreen, CancelBillDetailsShowsEveryAmountWithTwoDecimals)
{
    env.exec("INSERT INTO \"4SALES_CAN\"(BILL_NO, BILL_DT, TIME, CAN_TM, CAN_DES, WT_NAME, ITEM, QTY, RATE, AMOUNT) "
             "VALUES(1, '2025-04-02', '10:00', '11:00', 'COUNTER BILL DELETED', 'P', 'IDLI', 1, 60, 60), "
             "(1, '2025-04-02', '10:00', '11:00', 'COUNTER BILL DELETED', 'P', 'VADA', 1, 90, 90), "
             "(1, '2025-04-02', '10:00', '11:00', 'COUNTER BILL DELETED', 'P', 'VAT', NULL, NULL, 7.5), "
             "(1, '2025-04-02', '10:00', '11:00', 'COUNTER BILL DELETED', 'P', 'ROUND OFF', NULL, NULL, 0.5)");
    auto* shown = aprilReport<FRM_LIST_BILLCN>(&FRMREG::CMD_CAN_B, "FRM_LIST_BILLCN");
    ASSERT_TRUE(shown);
    QStringList amounts;
    for (int r = 0; r < shown->MF2->rowCount(); ++r)
        if (const QString a = shown->MF2->text(r, 9); !a.isEmpty())
            amounts << shown->MF2->text(r, 6) + shown->MF2->text(r, 8) + "=" + a;
    EXPECT_EQ(amounts, (QStringList{"IDLI60.00=60.00", "VADA90.00=90.00", "VAT=7.50", "ROUND OFF=0.50",
                                    "TOTAL=158.00", "GRAND TOTAL=158.00", "PRODUCTAMOUNT=TAX %", "TOTAL=0.00",
                                    "NET AMOUNT=158.00"}));
    forms().unload("FRM_LIST_BILLCN");
}

TEST_F(SaleRegisterScreen, APartyTypedAheadIsTheFilterReadersGet)
{
    env.exec("INSERT INTO \"4ACCOUNT\" (NAME, AC_GROUP) VALUES ('ABC TRADERS', 'Sundry Debtors'), "
             "('ABLE STORES', 'Sundry Creditors'), ('CASH', 'Cash in Hands')");
    FRMREG* f = open();
    EXPECT_TRUE(f->Frame1->isVisible()) << "the report type and party can be chosen";
    QTest::mouseClick(f->Rtxtname, Qt::LeftButton);
    ASSERT_TRUE(typeIntoFocus("a"));
    EXPECT_EQ(f->Rtxtname->text(), "a");
    EXPECT_EQ(f->RLIST->currentItem()->text(), "ABC TRADERS");
    ASSERT_TRUE(typeIntoFocus("blx"));
    EXPECT_EQ(f->Rtxtname->text(), "ablx") << "a key no party continues stays till taken off";
    EXPECT_EQ(f->RLIST->currentItem()->text(), "ABLE STORES");
    ASSERT_TRUE(typeIntoFocus("\b\n"));
    EXPECT_EQ(f->Rtxtname->text(), "ABLE STORES");
    EXPECT_FALSE(f->RLIST->isVisible());
    EXPECT_TRUE(f->Command1->hasFocus());
    clickOn(f, f->Option7);
    EXPECT_EQ(sharedRegisterFilter().party, "ABLE STORES");
    EXPECT_EQ(sharedRegisterFilter().kind, trading::RegisterKind::Purchase);
    EXPECT_EQ(f->LIST2->count(), 1) << "the payment accounts";
    QTest::mouseClick(f->LIST2->viewport(), Qt::LeftButton, {}, f->LIST2->visualItemRect(f->LIST2->item(0)).center());
    EXPECT_EQ(sharedRegisterFilter().payMode, "CASH");
}

TEST_F(SaleRegisterScreen, ASupervisorPasswordStillInClearTextIsHashedWhenItFirstOpensTheSettings)
{
    env.exec("UPDATE RPT SET DPASS = 'Boss1'");
    FRMREG* f = open();
    typePeriod(f, "01042025", "30042025");
    QTest::keyClick(f->TXTDT2, Qt::Key_F10);
    ASSERT_TRUE(f->txtpass->hasFocus());
    env.msgs.shown.clear();
    typeOver(f->txtpass, "BOSS1");
    pressEnter(f->txtpass);
    EXPECT_EQ(texts(env), QStringList{"YOUR ARE NOT AUTHORISED"});
    EXPECT_EQ(env.scalar("SELECT DPASS FROM RPT").toString(), "Boss1");

    typeOver(f->txtpass, "Boss1");
    pressEnter(f->txtpass);
    ASSERT_TRUE(f->TXTDIS->hasFocus());
    const QString stored = env.scalar("SELECT DPASS FROM RPT").toString();
    EXPECT_TRUE(passwordhash::isHashed(stored)) << stored.toStdString();
    EXPECT_TRUE(trading::supervisorMatches(stored, "Boss1"));
}

TEST_F(SaleRegisterScreen, TheSupervisorPasswordOpensTheSettingsAndClearData)
{
    keepYearFourOpen(); // none of its days closed yet: its later acts post today
    env.exec("INSERT INTO COUNTER_SALES (BILL_NO, BILL_DT, ITEM) VALUES (1, '2025-04-02', 'TEA')");
    FRMREG* f = open();
    typePeriod(f, "01042025", "30042025");
    QTest::keyClick(f->TXTDT2, Qt::Key_F10);
    EXPECT_TRUE(f->Frame3->isVisible());
    EXPECT_TRUE(f->txtpass->hasFocus());
    EXPECT_FALSE(f->Command4->isVisible());

    for (const QString& wrong : {Own.toLower(), installsettings::seedPassword(), QString()}) {
        env.msgs.shown.clear();
        typeOver(f->txtpass, wrong);
        pressEnter(f->txtpass);
        EXPECT_EQ(texts(env), QStringList{"YOUR ARE NOT AUTHORISED"});
        EXPECT_FALSE(f->Command4->isVisible());
    }
    typeOver(f->txtpass, Own);
    pressEnter(f->txtpass);
    ASSERT_TRUE(f->TXTDIS->hasFocus());
    EXPECT_EQ(f->TXTDIS->text(), "100");
    EXPECT_TRUE(f->Command4->isVisible());

    env.msgs.shown.clear();
    env.answer(MessageBox::Yes);
    clickOn(f, f->Command4);
    const QString question = "DELETION CONFIRMED: EVERY COUNTER BILL AND KITCHEN ORDER FROM 01/04/2025 TO 30/04/2025 "
                             "WILL BE DELETED (EACH BILL IS LISTED IN CANCEL BILL DETAILS)";
    EXPECT_EQ(texts(env), QStringList({question, "DATA DELETED SUCESSFULLY"}));
    EXPECT_EQ(env.msgs.shown.front().enterAnswers, MessageBox::No);
    EXPECT_EQ(env.count("COUNTER_SALES"), 0);
    const QList<QStringList> trace{{"1", "TEA", "COUNTER BILL DELETED"}};
    EXPECT_EQ(tableRows(env.db(), YearEnv::yt("SALES_CAN"), {"BILL_NO", "ITEM", "CAN_DES"}), trace);
    EXPECT_EQ(env.count("4DSALE"), 1) << "OPD bills stay";

    // The same period again: nothing went, so no success is claimed.
    env.msgs.shown.clear();
    env.answer(MessageBox::Yes);
    pressEnter();
    EXPECT_EQ(texts(env), QStringList{question});

    // UPDATE with a tax that is no number keeps the frame; a number saves and closes it.
    retype(f->TXTVAT, "five");
    env.msgs.shown.clear();
    clickOn(f, f->Command3);
    EXPECT_EQ(texts(env), QStringList{"VAT % \"five\" IS NOT A NUMBER: NOTHING WAS SAVED"});
    EXPECT_TRUE(f->Frame3->isVisible());
    retype(f->TXTVAT, "5");
    retype(f->TXTDIS, "55");
    // An emptied password box is refused, and the stored password still opens the frame.
    const QString typedPassword = f->txtpass->text();
    retype(f->txtpass, "");
    env.msgs.shown.clear();
    clickOn(f, f->Command3);
    EXPECT_EQ(texts(env), QStringList{trading::EmptySupervisorPassword});
    EXPECT_TRUE(f->Frame3->isVisible());
    EXPECT_TRUE(trading::supervisorMatches(env.scalar("SELECT DPASS FROM RPT").toString(), typedPassword));
    retype(f->txtpass, typedPassword);
    clickOn(f, f->Command3);
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_FALSE(f->Command4->isVisible());
    EXPECT_EQ(env.scalar("SELECT DDISp FROM RPT").toDouble(), 55);
    EXPECT_EQ(env.scalar("SELECT VATP FROM RPT").toDouble(), 5);
}

// A new installation has no supervisor password: the first F10 asks for one, which only
// a user who may set it sets, typed twice and never the seed users' first password; an
// older installation still on that password is made to replace it.
TEST_F(SaleRegisterScreen, TheSupervisorPasswordIsSetAtItsFirstUseNeverTheSeedUsersOne)
{
    env.exec("UPDATE RPT SET DPASS = ''");
    FRMREG* f = open();
    typePeriod(f, "01042025", "30042025");
    QTest::keyClick(f->TXTDT2, Qt::Key_F10);
    ASSERT_TRUE(f->txtpass->hasFocus());
    EXPECT_TRUE(f->lblpass->isVisible());
    EXPECT_TRUE(f->lblpass->text().contains("TYPE A NEW ONE"));
    const auto typeAndEnter = [&](const QString& typed) {
        env.msgs.shown.clear();
        typeOver(f->txtpass, typed);
        pressEnter(f->txtpass);
    };
    // SUPERVISOR may clear the period but not choose the password.
    typeAndEnter("Night-Shift");
    EXPECT_EQ(texts(env), QStringList{rights::refusalText(rights::Step::SetReportPassword, rights::Supervisor)});
    EXPECT_EQ(env.scalar("SELECT DPASS FROM RPT").toString(), "");

    env.signIn("MANAGER");
    typeAndEnter(installsettings::seedPassword());
    EXPECT_EQ(texts(env), QStringList{usm::SeedSupervisorPassword});
    typeAndEnter("Night-Shift");
    EXPECT_TRUE(texts(env).isEmpty());
    EXPECT_TRUE(f->lblpass->text().contains("AGAIN"));
    typeAndEnter("Night-Shlft");
    EXPECT_EQ(texts(env), QStringList{"THE TWO PASSWORDS DIFFER: NOTHING WAS SET. TYPE A NEW PASSWORD AGAIN"});
    EXPECT_FALSE(f->TXTDIS->isVisible());
    typeAndEnter("Night-Shift");
    typeAndEnter("Night-Shift");
    EXPECT_EQ(texts(env), QStringList{"THE NEW SUPERVISOR PASSWORD IS SET: KEEP IT SAFE, NO ONE CAN READ IT BACK"});
    ASSERT_TRUE(f->TXTDIS->hasFocus());
    EXPECT_FALSE(f->lblpass->isVisible());
    const QString stored = env.scalar("SELECT DPASS FROM RPT").toString();
    EXPECT_TRUE(passwordhash::isHashed(stored));
    EXPECT_TRUE(trading::supervisorMatches(stored, "Night-Shift"));

    // An older installation whose supervisor password is still the seed users' first one.
    forms().unloadAll();
    settle();
    env.exec("UPDATE RPT SET DPASS = ?", {passwordhash::hash(installsettings::seedPassword())});
    f = open();
    typePeriod(f, "01042025", "30042025");
    QTest::keyClick(f->TXTDT2, Qt::Key_F10);
    EXPECT_FALSE(f->lblpass->isVisible());
    typeAndEnter(installsettings::seedPassword());
    EXPECT_EQ(texts(env), QStringList{"THE SUPERVISOR PASSWORD IS STILL THE USERS' FIRST PASSWORD: SET A NEW ONE"});
    EXPECT_FALSE(f->TXTDIS->isVisible());
    EXPECT_TRUE(f->lblpass->isVisible());
    typeAndEnter("Day-Shift-1");
    typeAndEnter("Day-Shift-1");
    ASSERT_TRUE(f->TXTDIS->hasFocus());
    EXPECT_TRUE(trading::supervisorMatches(env.scalar("SELECT DPASS FROM RPT").toString(), "Day-Shift-1"));
}

// Knowing the supervisor password opens the settings, not the right to delete a
// period's counter bills: a plain user is refused CLEAR DATA before it asks, and
// nothing goes.
TEST_F(SaleRegisterScreen, APlainUserWhoKnowsTheSupervisorPasswordIsRefusedClearData)
{
    {
        db::Tx tx(env.db());
        ASSERT_TRUE(usm::addUser(tx, "CLERK", "Secret1").ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    env.signIn("CLERK");
    env.exec("INSERT INTO COUNTER_SALES (BILL_NO, BILL_DT, ITEM) VALUES (1, '2025-04-02', 'TEA')");
    env.exec("INSERT INTO COUNTER_DSALE (BILL_NO, BILL_DT) VALUES (1, '2025-04-02')");
    env.exec("INSERT INTO KOT (KOT_NO, date, TBL_NO, BLR, AMOUNT) VALUES (1, '2025-04-02', 1, 1, 50)");
    FRMREG* f = open();
    typePeriod(f, "01042025", "30042025");
    QTest::keyClick(f->TXTDT2, Qt::Key_F10);
    typeOver(f->txtpass, Own);
    pressEnter(f->txtpass);
    ASSERT_TRUE(f->Command4->isVisible());
    env.msgs.shown.clear();
    env.answer(MessageBox::Yes);
    clickOn(f, f->Command4);
    EXPECT_EQ(texts(env), QStringList{rights::refusalText(rights::Step::ClearCounterPeriod, rights::Ordinary)});
    EXPECT_EQ(env.count("COUNTER_SALES"), 1);
    EXPECT_EQ(env.count("COUNTER_DSALE"), 1);
    EXPECT_EQ(env.count("KOT"), 1);
    EXPECT_EQ(env.count("4SALES_CAN"), 0);
}

// The VAT percent is shown as stored, every digit, and an unchanged UPDATE writes the
// same figure back to the settings and to the items' tax.
TEST_F(SaleRegisterScreen, TheVatPercentKeepsEveryDigitThroughAnUnchangedUpdate)
{
    env.exec("UPDATE RPT SET VATP = 12.345678");
    FRMREG* f = open();
    typePeriod(f, "01042025", "30042025");
    QTest::keyClick(f->TXTDT2, Qt::Key_F10);
    typeOver(f->txtpass, Own);
    pressEnter(f->txtpass);
    ASSERT_TRUE(f->TXTDIS->hasFocus());
    EXPECT_EQ(f->TXTVAT->text(), "12.345678");
    pressEnter(f->TXTDIS);
    ASSERT_TRUE(f->Command3->hasFocus());
    pressEnter(f->Command3);
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_EQ(env.scalar("SELECT VATP FROM RPT").toDouble(), 12.345678);
}

// The report percent scales every amount of the reports: a text that is no percent
// from 0 to 100 is refused by UPDATE, nothing is written and the keyboard goes back to it.
TEST_F(SaleRegisterScreen, AReportPercentOutsideNoughtToAHundredIsRefusedAndNothingWritten)
{
    FRMREG* f = open();
    typePeriod(f, "01042025", "30042025");
    QTest::keyClick(f->TXTDT2, Qt::Key_F10);
    typeOver(f->txtpass, Own);
    pressEnter(f->txtpass);
    ASSERT_TRUE(f->TXTDIS->hasFocus());
    const QString before = env.scalar("SELECT DDISp || '/' || VATP FROM RPT").toString();
    for (const QString& wrong : {QStringLiteral("abc"), QString(), QStringLiteral("%70"), QStringLiteral("55abc"),
                                 QStringLiteral("101"), QStringLiteral("-1")}) {
        typeOver(f->TXTDIS, wrong);
        pressEnter(f->TXTDIS); // on to UPDATE
        ASSERT_TRUE(f->Command3->hasFocus());
        env.msgs.shown.clear();
        pressEnter(f->Command3);
        EXPECT_EQ(texts(env), QStringList{QStringLiteral("THE REPORT % \"%1\" IS NOT A PERCENT FROM 0 TO 100: "
                                                         "NOTHING WAS SAVED")
                                              .arg(wrong)})
            << wrong.toStdString();
        EXPECT_TRUE(f->Frame3->isVisible());
        EXPECT_TRUE(f->TXTDIS->hasFocus()) << wrong.toStdString();
        EXPECT_EQ(env.scalar("SELECT DDISp || '/' || VATP FROM RPT").toString(), before);
    }
    // Nor does a report run on it: it would print only zeros.
    for (QPushButton* report : {f->CMD_BL_G_3, f->Command7}) {
        env.msgs.shown.clear();
        QTest::mouseClick(report, Qt::LeftButton);
        EXPECT_EQ(texts(env), QStringList{"THE REPORT % \"-1\" IS NOT A PERCENT FROM 0 TO 100: NO REPORT WAS MADE"});
        EXPECT_TRUE(f->TXTDIS->hasFocus());
    }
    typeOver(f->TXTDIS, "70 %");
    pressEnter(f->TXTDIS);
    pressEnter(f->Command3);
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_EQ(env.scalar("SELECT DDISp FROM RPT").toDouble(), 70);
}

TEST_F(SaleRegisterScreen, UpdatePriceAsksFirstAndClaimsSuccessOnlyForPricesChanged)
{
    env.exec("INSERT INTO \"4SCHEEM\" (SG_NAME, PRICE) VALUES ('TEA', 25), ('THALI', 100)");
    FRMREG* f = open();
    QTest::mouseClick(f->TXTDT2, Qt::LeftButton);
    QTest::keyClick(f->TXTDT2, Qt::Key_F10);
    typeOver(f->txtpass, Own);
    pressEnter(f->txtpass);
    ASSERT_TRUE(f->Command11->isVisible());
    for (const char* nothing : {"", "0"}) {
        retype(f->TXT_INC_P, QLatin1String(nothing));
        clickOn(f, f->Command11);
        EXPECT_TRUE(texts(env).isEmpty()) << nothing;
        EXPECT_TRUE(f->Frame3->isVisible()) << nothing;
    }
    // A text that is no percent is refused at its box, naming it; nothing is asked.
    for (const char* wrong : {"-5", "abc", "10x"}) {
        retype(f->TXT_INC_P, QLatin1String(wrong));
        env.msgs.shown.clear();
        clickOn(f, f->Command11);
        ASSERT_EQ(texts(env).size(), 1) << wrong;
        EXPECT_TRUE(texts(env).first().contains(QStringLiteral("\"%1\"").arg(QLatin1String(wrong))))
            << texts(env).first().toStdString();
        EXPECT_TRUE(f->TXT_INC_P->hasFocus()) << wrong;
        EXPECT_TRUE(f->Frame3->isVisible()) << wrong;
    }
    env.msgs.shown.clear();
    retype(f->TXT_INC_P, "10%");
    env.answer(MessageBox::No);
    clickOn(f, f->Command11);
    EXPECT_TRUE(f->Frame3->isVisible()) << "No keeps the frame open";
    env.answer(MessageBox::Yes);
    clickOn(f, f->Command11);
    EXPECT_EQ(texts(env), QStringList({"ARE YOU SURE TO UPDATE PRICE", "ARE YOU SURE TO UPDATE PRICE",
                                       "PRICE HASEBEEN UPDATED SUCCESSFULLY"}));
    EXPECT_EQ(env.rows(YearEnv::yt("SCHEEM_F"), {"SG_NAME", "PRICE"}),
              QList<QStringList>({{"TEA", "27"}, {"THALI", "110"}}));
    EXPECT_FALSE(f->Frame3->isVisible());
    EXPECT_TRUE(f->txtdt1->hasFocus());
}

TEST_F(SaleRegisterScreen, APaymentSummaryThatFailsSaysSoAndTheScreenStays)
{
    env.exec("DROP TABLE \"4LEDGER\"");
    FRMREG* f = open();
    clickOn(f, f->CMD_HSN);
    ASSERT_EQ(texts(env).size(), 1);
    EXPECT_TRUE(texts(env).first().startsWith("THE PAYMENT SUMMARY COULD NOT BE MADE: "));
    EXPECT_TRUE(forms().isLoaded("frmreg"));
    EXPECT_TRUE(previews().isEmpty());
}

} // namespace frmreg_test

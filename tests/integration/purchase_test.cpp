// The purchase bill from the main menu: Transaction > Purchase > ADD opens a new bill on
// the next number with the focus in the date box; keys take it to an item of the
// year's master, and Esc answered Yes closes it with nothing stored.
#include "billparts.h"
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "db/database.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "masters/trading/frmsc.h"
#include "masters/trading/frmsuba.h"
#include "trading/gst/frmdis.h"
#include "trading/gst/frmprr2.h"
#include "trading/gst/frmpur2.h"
#include "trading/bill/trading_bill.h"
#include "trading/registers/gst_register.h"
#include "workingyear.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <gtest/gtest.h>

TEST(PurchaseMenu, AddOpensANewBillThatTheKeysFill)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    const QString year = QString::number(app().YearCode);
    QSqlQuery q(db::data());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"%1CCAT\"(CC_NAME) VALUES('A'), ('CGST')").arg(year)));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"%1SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, "
                                      "DSGSTP) VALUES('P1', 'PEN', 100, 0, 'PCS', 'PCS', 18, 9, 9)")
                           .arg(year)));
    ASSERT_TRUE(p.choose({"SAL", "PURC", "PURADD"}));
    auto* f = static_cast<FRMPUR2*>(forms().loaded("FRMPUR2"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    EXPECT_EQ(f->handOver(), HandOver{});
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->txtdt->Text(), today());
    ASSERT_TRUE(f->txtdt->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n\ncg\n\n\npe\n2\n"));
    EXPECT_EQ(f->MF2->text(0, 0), "PEN");
    EXPECT_EQ(f->MF2->text(0, 1), "2.00");
    EXPECT_EQ(gst(f)->Label6->text(), "CGST");
    p.env.answer(MessageBox::Yes);
    QTest::keyClick(f->MF2, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMPUR2"));
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1PUR\"").arg(year)) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

namespace {

// An item typed into Master > OTHER CHARGE > ADD by keys alone, from the name box the
// master opens on, with a tax class and the department STATIONERY to pick; then a new
// purchase from the menu.
class ItemByKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        p.start();
        ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"%1CCAT\"(CC_NAME) VALUES('A'), ('CGST')").arg(year())));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO WTM(WT_NAME) VALUES('STATIONERY')")));
    }
    static QString year() { return QString::number(app().YearCode); }
    void typeItem(std::initializer_list<const char*> keys)
    {
        ASSERT_TRUE(p.choose({"MAST", "CS", "CSAD"}));
        auto* master = static_cast<FRMSC*>(forms().loaded("FRMSC"));
        ASSERT_NE(master, nullptr);
        Program::activate(master);
        ASSERT_TRUE(master->TXTNAME->hasFocus());
        for (const char* k : keys)
            ASSERT_TRUE(typeIntoFocus(QLatin1String(k))) << k;
        forms().unload(QStringLiteral("FRMSC"));
    }
    QStringList stored(const char* columns, const char* item)
    {
        QStringList out;
        if (q.exec(QStringLiteral("SELECT %1 FROM \"%2SCHEEM\" WHERE SG_NAME = '%3'")
                       .arg(QLatin1String(columns), year(), QLatin1String(item)))
            && q.next())
            for (int i = 0; i < q.record().count(); ++i)
                out << q.value(i).toString();
        return out;
    }
    FRMPUR2* newPurchase()
    {
        EXPECT_TRUE(p.choose({"SAL", "PURC", "PURADD"}));
        auto* f = static_cast<FRMPUR2*>(forms().loaded("FRMPUR2"));
        if (f) {
            Program::activate(f);
            QTest::mouseClick(f->txtdt, Qt::LeftButton);
        }
        return f;
    }
    Program p;
    QSqlQuery q{db::data()};
};

// An item typed with its code, tax, CGST and SGST percent and HSN code is stored with
// them and reaches the purchase grid with its rates.
TEST_F(ItemByKeys, AnItemMadeByKeysCarriesItsRatesToThePurchase)
{
    // Name, price, group, code, HSN, tax (which proposes CGST and SGST as its halves),
    // CGST, SGST, the units and the factor left empty, SAVE.
    typeItem({"PENCIL\n", "\b10\n", "st\n", "41\n", "9609\n", "\b18\n", "\n", "\n", "\n\n\n", "\n"});
    EXPECT_EQ(stored("SG_CODE, TAX, DCGSTP, DSGSTP, DHSN", "PENCIL"), (QStringList{"41", "18", "9", "9", "9609"}));

    auto* f = newPurchase();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(typeIntoFocus("\n\ncg\n\n\npen\n2\n"));
    EXPECT_EQ(f->MF2->text(0, 0), "PENCIL");
    EXPECT_EQ(f->MF2->text(0, trading::Cgst - 1), "9");
    EXPECT_EQ(f->MF2->text(0, trading::Sgst - 1), "9");
    p.env.answer(MessageBox::Yes);
    QTest::keyClick(f->MF2, Qt::Key_Escape);
    settle();
}

// An item given a second unit by keys (BOX, 10 PCS to a BOX) opens the purchase line's
// "QTY. IN ALTERNATE UNIT" pop-up from its UNIT, by keys alone.
TEST_F(ItemByKeys, AnItemWithASecondUnitMadeByKeysOpensTheAlternateUnitPopUp)
{
    // Name, price, group, no code, no HSN, tax, its halves, the units and the factor, SAVE.
    typeItem({"CHALK\n", "\b10\n", "st\n", "\n", "\n", "\b12\n", "\n\n", "BOX\n", "PCS\n", "10\n", "\n"});
    EXPECT_EQ(stored("DUN, DAUN, DCNVF, DCNV_TY", "CHALK"), (QStringList{"BOX", "PCS", "10", "PCS/BOX"}));

    auto* f = newPurchase();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(typeIntoFocus("\n\ncg\n\n\nchalk\n2\n\n"));
    Form* popUp = forms().loaded("FRMCNV");
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_EQ(popUp->windowTitle(), "QTY. IN ALTERNATE UNIT");
    EXPECT_EQ(popUp->findChild<QLabel*>("LBL1")->text(), "No Of PCS per BOX");
    EXPECT_EQ(popUp->findChild<QLineEdit*>("TXTAQTY")->text(), "20");
    p.env.answer(MessageBox::Yes);
    forms().unload(QStringLiteral("FRMCNV"));
    QTest::keyClick(f->MF2, Qt::Key_Escape);
    settle();
}

} // namespace

// The purchase return as the menu opens it goes by its own name: the price pop-up says
// "PUR. PRICE". Once F3 on the items opened the item master, the screen goes by the
// F3's word and the pop-up says the line's unit price.
TEST(PurchaseMenu, ThePurchaseReturnsPricePopUpSaysPurPriceUntilAnF3)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    const QString year = QString::number(app().YearCode);
    QSqlQuery q(db::data());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"%1CCAT\"(CC_NAME) VALUES('CGST')").arg(year)));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"%1SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, "
                                      "DSGSTP) VALUES('P1', 'PEN', 100, 0, 'PCS', 'PCS', 18, 9, 9)")
                           .arg(year)));
    ASSERT_TRUE(p.choose({"SAL", "PR", "PRADD"}));
    auto* f = static_cast<FRMPRR2*>(forms().loaded("FRMPRR2"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    ASSERT_TRUE(f->txtdt->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n\ncg\n\n\npe\n1\n\n\n"));
    auto* popUp = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->LBL1->text(), "PUR. PRICE");
    Program::activate(popUp);
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    settle();
    ASSERT_EQ(f->MF2->text(0, 0), "PEN");

    Program::activate(f);
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n"));
    ASSERT_EQ(f->MF2->currentRow(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    Form* master = forms().loaded("FRMSC");
    ASSERT_NE(master, nullptr);
    master->Unload();
    settle();
    Program::activate(f);
    ASSERT_TRUE(typeIntoFocus("pe\n1\n\n\n"));
    popUp = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->LBL1->text(), "Price/ PCS");
}

namespace {

// A purchase month from the menu: MEHTA's local bill 1 (SGST) and inter-state bill 2
// (IGST) typed by keys, each PEN 3 at 100.01 and 200 paid from CASH. SGST bill 1 comes
// to 300.03 + 27.00 + 27.00 = 354.03; the same line under IGST to 300.03 + 54.01.
class PurchaseMonth : public ::testing::Test
{
protected:
    PurchaseMonth()
    {
        p.start();
        EXPECT_NE(p.logIn("ADMIN", Program::Password), nullptr);
        exec("INSERT INTO \"%1CCAT\"(CC_NAME) VALUES('IGST PURCHASE'), ('SGST PURCHASE')");
        exec("INSERT INTO \"%1SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP) "
             "VALUES('P1', 'PEN', 100.01, 0, 'PCS', 'PCS', 18, 9, 9)");
        exec("INSERT INTO \"%1ACCOUNT\"(NAME, AC_GROUP) VALUES('MEHTA', 'Sundry Creditors'), ('CASH', 'Cash in Hands')");
        EXPECT_TRUE(p.choose({"SAL", "PURC", "PURADD"}));
        f = static_cast<FRMPUR2*>(forms().loaded("FRMPUR2"));
        EXPECT_NE(f, nullptr);
        Program::activate(f);
    }
    void exec(const char* sql)
    {
        QSqlQuery q(db::data());
        ASSERT_TRUE(q.exec(QString::fromLatin1(sql).arg(app().YearCode))) << q.lastError().text().toStdString();
    }
    QList<QStringList> rows(const char* sql) const
    {
        QSqlQuery q(db::data());
        EXPECT_TRUE(q.exec(QString::fromLatin1(sql).arg(app().YearCode))) << q.lastError().text().toStdString();
        QList<QStringList> all;
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i).toString();
            all << row;
        }
        return all;
    }
    // The class, the CGST and the stored quantity of each line; each bill's net, payment
    // and dues; what MEHTA is owed.
    QList<QStringList> lines() const { return rows("SELECT BILL_NO, DCLASS, D_CGST_AMT, QTY FROM \"%1PUR\" ORDER BY BILL_NO"); }
    QList<QStringList> totals() const
    {
        return rows("SELECT BILL_NO, NET_AMOUNT, PAYMENT, DUES FROM \"%1DPUR\" ORDER BY BILL_NO");
    }
    QString owed() const
    {
        return rows("SELECT TOTAL(CREDIT) - TOTAL(DEBIT) FROM \"%1LEDGER\" WHERE NAME = 'MEHTA'").value(0).value(0);
    }

    // From the date box: Enter on the date and the empty code, the class keys, MEHTA, PEN 3
    // priced in the pop-up as it proposes; F2 twice and Enter to the payment account.
    void typeBill(const QString& classKeys)
    {
        ASSERT_TRUE(typeIntoFocus("\n\n" + classKeys + "\nme\npe\n3\n\n"));
        takePopUp();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        ASSERT_TRUE(typeIntoFocus("\nca\n"));
        Program::typeOver(f->TXTPAYMENT, "200");
        save();
    }
    void takePopUp()
    {
        auto* popUp = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
        ASSERT_NE(popUp, nullptr);
        Program::activate(popUp);
        ASSERT_TRUE(typeIntoFocus("\n\n"));
        settle();
        Program::activate(f);
    }
    // Enter on the payment, Yes to "SAVE INVOICE".
    void save()
    {
        p.env.msgs.clear();
        p.env.answer(MessageBox::Yes);
        ASSERT_TRUE(typeIntoFocus("\n"));
        const QStringList said = p.env.msgs.texts();
        ASSERT_EQ(said.size(), 2) << said.join(" | ").toStdString();
        EXPECT_EQ(said[0], "SAVE INVOICE");
        EXPECT_TRUE(said[1].startsWith("PURCHASE BILL NO. ")) << said[1].toStdString();
    }
    // Up in the date box opens the number box; the number and Enter.
    void reload(const char* number)
    {
        QTest::mouseClick(f->txtdt, Qt::LeftButton);
        QTest::keyClick(f->txtdt, Qt::Key_Up);
        ASSERT_TRUE(f->TXTKOT->hasFocus());
        QTest::keyClick(f->TXTKOT, Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(number) + "\n"));
    }
    // Line 1's quantity made 4 and priced again in the pop-up: 400.04.
    void fourPens()
    {
        clickCell(f->MF2, 0, trading::Qty - 1);
        ASSERT_TRUE(typeIntoFocus("4\n\n"));
        takePopUp();
        ASSERT_EQ(f->MF2->text(0, trading::Amount - 1), "400.04");
    }
    // From the date box, Enter along Date, Code, PUR. TYPE and NAME to the grid.
    void enterAlongTheHead()
    {
        ASSERT_TRUE(f->txtdt->hasFocus());
        ASSERT_TRUE(typeIntoFocus("\n\n"));
        ASSERT_TRUE(gst(f)->txtclp->hasFocus());
        ASSERT_TRUE(typeIntoFocus("\n"));
        ASSERT_TRUE(f->txtname->hasFocus());
        ASSERT_TRUE(typeIntoFocus("\n"));
        ASSERT_TRUE(f->MF2->hasFocus());
    }
    // From the grid: F2 to the sundries, F2 to the party bill number, Enter on it and on
    // the payment account.
    void enterThroughTheFooter()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        ASSERT_TRUE(f->TXTCHQDD->hasFocus());
        ASSERT_TRUE(typeIntoFocus("\n\n"));
        ASSERT_TRUE(f->TXTPAYMENT->hasFocus());
    }

    Program p;
    FRMPUR2* f = nullptr;
};

// A LOADING of 150 made by keys in the sundry master (Master > OTHER CHARGES), its
// effect set to Absolute on the Enter chain, adds 150.00 to the next bill: not 150 %.
TEST_F(PurchaseMonth, ALoadingSavedByKeysAsAbsoluteAddsItsAmountToTheNextBill)
{
    ASSERT_TRUE(p.choose({"MAST", "SNDM", "SDMAD"}));
    auto* master = static_cast<FRMSUBA*>(forms().loaded("FRMSUBA"));
    ASSERT_NE(master, nullptr);
    Program::activate(master);
    ASSERT_TRUE(master->TXTCODE->hasFocus());
    // The code, the name, "a" opens the type list on Additive and Enter takes it and goes
    // on to the effect, Space for Absolute, Enter to the value, 150, Enter to SAVE and on it.
    ASSERT_TRUE(typeIntoFocus("\nLOADING\na\n \n150\n\n"));
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"SUNDRY NAME SAVED: LOADING"});
    EXPECT_EQ(rows("SELECT SU_NAME, SU_TYPE, SU_EF, SU_AMT FROM \"%1SUBM\""),
              (QList<QStringList>{{"LOADING", "Additive", "Absolute", "150"}}));
    forms().unload(QStringLiteral("FRMSUBA"));

    Program::activate(f);
    QTest::mouseClick(f->txtdt, Qt::LeftButton);
    ASSERT_TRUE(typeIntoFocus("\n\nsg\nme\npe\n3\n\n"));
    takePopUp();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(gst(f)->MF6->hasFocus());
    ASSERT_TRUE(typeIntoFocus("lo\n"));
    EXPECT_EQ(gst(f)->MF6->text(0, 0), "LOADING");
    EXPECT_EQ(gst(f)->MF6->text(0, 3), "150.00");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "504.03");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\nca\n"));
    Program::typeOver(f->TXTPAYMENT, "200");
    save();
    EXPECT_EQ(totals(), (QList<QStringList>{{"1", "504.03", "200", "304"}}));
}

// A type taken by Enter on its first letters goes on to the effect, where a value typed
// straight away goes whole into the value box.
TEST_F(PurchaseMonth, AValueTypedRightAfterTheSundryTypeIsTakenIsNotLost)
{
    for (const auto& [name, keys] : {std::pair{"LOADING", "\nLOADING\nAd\n15\n\n"},
                                     std::pair{"CARTAGE", "\nCARTAGE\nsu\n15\n\n"},
                                     std::pair{"OCTROI", "\nOCTROI\n\n\n15\n\n"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(p.choose({"MAST", "SNDM", "SDMAD"}));
        auto* master = static_cast<FRMSUBA*>(forms().loaded("FRMSUBA"));
        ASSERT_NE(master, nullptr);
        Program::activate(master);
        ASSERT_TRUE(master->TXTCODE->hasFocus());
        p.env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QLatin1String(keys)));
        EXPECT_EQ(p.env.msgs.texts(), QStringList{QStringLiteral("SUNDRY NAME SAVED: %1").arg(name)});
        forms().unload(QStringLiteral("FRMSUBA"));
    }
    EXPECT_EQ(rows("SELECT SU_NAME, SU_TYPE, SU_EF, SU_AMT FROM \"%1SUBM\" ORDER BY SU_NO"),
              (QList<QStringList>{{"LOADING", "Additive", "Percentage", "15"},
                                  {"CARTAGE", "Substractive", "Percentage", "15"},
                                  {"OCTROI", "Additive", "Percentage", "15"}}));
}

TEST_F(PurchaseMonth, AnIgstBillViewedThenAnSgstBillReloadedAndSavedKeepsTheClassItsBoxShows)
{
    typeBill("sg");
    // No class of the bill before is proposed on the new one.
    EXPECT_EQ(gst(f)->txtclp->text(), "");
    typeBill("ig");
    ASSERT_EQ(totals(), (QList<QStringList>{{"1", "354.03", "200", "154"}, {"2", "354.04", "200", "154"}}));

    reload("2");
    EXPECT_EQ(gst(f)->txtclp->text(), "IGST PURCHASE");
    EXPECT_EQ(gst(f)->Label6->text(), "IGST");
    reload("1");
    EXPECT_EQ(gst(f)->txtclp->text(), "SGST PURCHASE");
    EXPECT_EQ(gst(f)->Label6->text(), "CGST");
    enterAlongTheHead();
    EXPECT_EQ(gst(f)->txtclp->text(), "SGST PURCHASE");
    fourPens();
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "472.04");
    enterThroughTheFooter();
    EXPECT_EQ(f->TXTPAYMENT->text(), "200.00");
    save();
    EXPECT_EQ(lines(), (QList<QStringList>{{"1", "SGST PURCHASE", "36", "4"}, {"2", "IGST PURCHASE", "0", "3"}}));
    EXPECT_EQ(totals(), (QList<QStringList>{{"1", "472.04", "200", "272"}, {"2", "354.04", "200", "154"}}));

    // The next bill starts afresh, whatever class the bill saved before it had.
    EXPECT_EQ(gst(f)->txtclp->text(), "");
    EXPECT_EQ(gst(f)->Label6->text(), "CGST");
    typeBill("sg");
    EXPECT_EQ(lines().value(2), (QStringList{"3", "SGST PURCHASE", "27", "3"}));
    EXPECT_EQ(totals().value(2), (QStringList{"3", "354.03", "200", "154"}));
}

// Letters typed in the class box and left without Enter take no class: the box shows
// the bill's class again and the bill is stored with it.
TEST_F(PurchaseMonth, LettersLeftInTheClassBoxWithoutEnterTakeNoClass)
{
    typeBill("sg");
    typeBill(QString(13, '\b') + "ig");
    reload("1");
    QTest::mouseClick(gst(f)->txtclp, Qt::LeftButton);
    ASSERT_TRUE(typeIntoFocus(QString(13, '\b') + "i"));
    EXPECT_EQ(gst(f)->txtclp->text(), "i");
    QTest::mouseClick(f->txtname, Qt::LeftButton);
    EXPECT_EQ(gst(f)->txtclp->text(), "SGST PURCHASE");
    EXPECT_FALSE(gst(f)->LIST2->isVisible());
    // A text no class matches is refused at Enter, whatever another list matched last:
    // the keyboard stays in the box, the bill keeps its class, and leaving the box
    // shows that class again.
    clickCell(f->MF2, 1, 0);
    ASSERT_TRUE(typeIntoFocus("p"));
    QTest::mouseClick(gst(f)->txtclp, Qt::LeftButton);
    const int said = p.env.msgs.texts().size();
    ASSERT_TRUE(typeIntoFocus(QString(13, '\b') + "x\n"));
    EXPECT_EQ(p.env.msgs.texts().mid(said).size(), 1);
    EXPECT_TRUE(p.env.msgs.texts().mid(said).value(0).contains("NOT FOUND")) << p.env.msgs.texts().join(" | ").toStdString();
    EXPECT_TRUE(gst(f)->txtclp->hasFocus());
    EXPECT_EQ(gst(f)->taxType(), "SGST PURCHASE");
    QTest::mouseClick(f->txtname, Qt::LeftButton);
    EXPECT_EQ(gst(f)->txtclp->text(), "SGST PURCHASE");
}

// Bill 1 paid 200 of 354.03 is reloaded and changed; 2 typed in the number box and No
// to the question keep it on the screen as it was, and Enter through the footer keeps
// its payment: the supplier's dues stay.
TEST_F(PurchaseMonth, NoToTheNumberBoxQuestionThenEnterThroughTheFooterKeepsThePayment)
{
    typeBill("sg");
    typeBill(QString(13, '\b') + "ig");
    reload("1");
    fourPens();
    const trading::TradingBill shown = gst(f)->bill();
    const QStringList footer{f->TXTPAYMOD->text(), f->TXTPAYMENT->text(), f->TXTDUES->text()};
    // The dues follow the changed line: 472.04 less 200.
    EXPECT_EQ(footer, (QStringList{"CASH", "200.00", "272.00"}));
    p.env.msgs.clear();
    p.env.answer(MessageBox::No);
    reload("2");
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"THE BILL ON THE SCREEN IS NOT SAVED. LOAD BILL NO 2 IN ITS PLACE?"});
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_TRUE(gst(f)->bill() == shown);
    EXPECT_EQ((QStringList{f->TXTPAYMOD->text(), f->TXTPAYMENT->text(), f->TXTDUES->text()}), footer);
    EXPECT_EQ(gst(f)->txtclp->text(), "SGST PURCHASE");

    ASSERT_TRUE(typeIntoFocus("\n"));
    enterAlongTheHead();
    enterThroughTheFooter();
    EXPECT_EQ(f->TXTPAYMENT->text(), "200.00");
    save();
    EXPECT_EQ(totals().value(0), (QStringList{"1", "472.04", "200", "272"}));
    EXPECT_EQ(owed(), QString::number(272 + 154));

    // Another account taken is a change the clerk made: the net is proposed for it.
    exec("INSERT INTO \"%1ACCOUNT\"(NAME, AC_GROUP) VALUES('BANK', 'Bank Accounts')");
    forms().unload("FRMPUR2");
    ASSERT_TRUE(p.choose({"SAL", "PURC", "PURADD"}));
    f = static_cast<FRMPUR2*>(forms().loaded("FRMPUR2"));
    Program::activate(f);
    reload("1");
    QTest::mouseClick(f->TXTPAYMOD, Qt::LeftButton);
    ASSERT_TRUE(typeIntoFocus("\b\b\b\bba\n"));
    EXPECT_EQ(f->TXTPAYMENT->text(), "472.00");
}

// A purchase paid from CASH by keys shows CASH under the GST register's PAY MODE, on
// each of its lines: the register takes the pay mode the bill was saved with.
TEST_F(PurchaseMonth, TheGstRegisterShowsTheAccountACashPurchaseWasPaidFrom)
{
    typeBill("sg");
    trading::RegisterFilter filter;
    filter.from = app().YearStart;
    filter.to = app().YearEnd;
    filter.kind = trading::RegisterKind::Purchase;
    const auto reg = trading::gstRegister(db::data(), app().YearCode, filter);
    ASSERT_TRUE(reg.ok()) << reg.error().toStdString();
    const int payMode = int(reg->headings.indexOf("PAY MODE"));
    ASSERT_GT(payMode, 0);
    EXPECT_EQ(reg->text(1, 2), "MEHTA");
    EXPECT_EQ(reg->text(1, payMode), "CASH");
}


// A bill of a class that begins neither "IGST" nor "SGST" is taxed CGST and SGST: the
// item wise register of its day lists its line under the state rate with the very tax
// the store holds, so the register is not short of the books.
TEST_F(PurchaseMonth, ABillOfAnotherClassStandsInTheItemWiseRegisterWithTheTaxTheBooksHold)
{
    exec("INSERT INTO \"%1CCAT\"(CC_NAME) VALUES('A-EXEMPT')");
    forms().unload("FRMPUR2");
    ASSERT_TRUE(p.choose({"SAL", "PURC", "PURADD"}));
    f = static_cast<FRMPUR2*>(forms().loaded("FRMPUR2"));
    Program::activate(f);
    typeBill("a");
    ASSERT_EQ(lines(), (QList<QStringList>{{"1", "A-EXEMPT", "27", "3"}}));
    trading::RegisterFilter filter;
    filter.from = filter.to = QDate::currentDate();
    filter.kind = trading::RegisterKind::Purchase;
    const auto reg = trading::gstRegister(db::data(), app().YearCode, filter);
    ASSERT_TRUE(reg.ok()) << reg.error().toStdString();
    EXPECT_EQ(reg->headings.mid(6), (QStringList{"CGST Txbl Amt @ 9%", "CGST Tax Amt @ 9%", "SGST Txbl Amt @ 9%",
                                                "SGST Tax Amt @ 9%", "PAY MODE"}));
    EXPECT_EQ(reg->rowTexts(1).mid(6, 4), (QStringList{"300.03", "27.00", "300.03", "27.00"}));
    const QStringList total = reg->rowTexts(3);
    ASSERT_EQ(total.value(0), "TOTAL");
    const QString stored = rows("SELECT TOTAL(D_SGST_AMT) + TOTAL(D_CGST_AMT) FROM \"%1PUR\"").value(0).value(0);
    EXPECT_EQ(total.value(7).toDouble() + total.value(9).toDouble(), stored.toDouble());
    EXPECT_EQ(stored.toDouble(), 54.0);
}

} // namespace

// The VAT bill screen by keys: from the menu's screen a party by its first letters, an
// item by name and one by code, F2 to the footer with discount, CST, freight, a party
// bill, the cash account and a part payment; Enter saves and prints. The bill comes back
// by its number as saved, a GST bill's number is not loaded, REPRINT prints the last
// bill, and the sale and purchase returns are the same screen configured.
#include "moneyshown.h"
#include "accounts/master/account_handback.h"
#include "common/firm/appstate.h"
#include "db/schema.h"
#include "db/tx.h"
#include "formdriver.h"
#include "tradingscreen.h"
#include "stubforms.h"
#include "typedgstbill.h"
#include "yearenv.h"
#include "trading/bill/bill_store.h"
#include "trading/tradingforms.h"
#include "trading/vat/vat_print.h"
#include "billparts.h"
#include "trading/vat/frmprrn.h"
#include "trading/vat/frmpurn.h"
#include "trading/vat/frmsrrn.h"
#include "workingyear.h"

#include "common/grid/entrygrid.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace vatbillform_test {

using namespace trading;

class VatBillScreen : public YearTest
{
protected:
    VatBillScreen()
    {
        startInYearFourWithoutDays();
        registerTradingForms();
        env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP, ADD1, ADD2, ADD3, MOBILE, TIN) "
                 "VALUES('FARMER''S DEPOT', 'Sundry Creditors', 'MAIN ROAD', 'TOWN', 'STATE', '98', 'TIN-9')");
        env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('CASH', 'Cash in Hands')");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('P1', 'PAINT', 500, 5)");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('B1', 'ZINC BRUSH', 1234.56, 12.5)");
        env.printers.addPrinter("PDF");
        env.printers.setDefault("PDF");
        env.useSettings({{"D_KOT_PRINTER", "PDF"}});
    }
    template <class F> F* open()
    {
        auto* f = showActive<F>();
        EXPECT_TRUE(f->txtdt->hasFocus()) << "a new bill takes the keys in its date box";
        return f;
    }
    static void retype(QLineEdit* box, const QString& text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        ASSERT_TRUE(typeIntoFocus(text));
    }
    static QStringList row(const BillScreen* f, int r)
    {
        QStringList cells;
        for (int c = 0; c < VatColumns; ++c)
            cells << f->MF2->text(r, c);
        return cells;
    }
    // Enter in the payment box asks for the save: Yes saves, No to the print.
    void saveByEnterInPayment(BillScreen* f)
    {
        ASSERT_TRUE(f->TXTPAYMENT->hasFocus());
        env.msgs.clear();
        env.answer(MessageBox::Yes);
        env.answer(MessageBox::No);
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_EQ(env.msgs.texts().value(0), vat(f)->kind().askSave);
    }
    // The purchase bill by keys up to the payment box.
    void typeBill(BillScreen* f)
    {
        ASSERT_TRUE(typeIntoFocus("\n\nfa\n"));
        EXPECT_EQ(f->txtname->text(), "FARMER'S DEPOT");
        EXPECT_EQ(f->TXTAD1->text(), "MAIN ROAD");
        ASSERT_TRUE(f->MF2->hasFocus());
        // By name: no quantity, at the item's price, the cursor on the quantity, as on the
        // GST bill, where 2 is typed.
        ASSERT_TRUE(typeIntoFocus("pa\n"));
        EXPECT_EQ(row(f, 0), (QStringList{"PAINT", "", "500.00", "0.00", "5", ""}));
        EXPECT_EQ(f->MF2->currentColumn(), VQty);
        ASSERT_TRUE(typeIntoFocus("2\n"));
        EXPECT_EQ(row(f, 0), (QStringList{"PAINT", "2", "500.00", "1,000.00", "5", ""}));
        ASSERT_TRUE(typeIntoFocus("\n\n\n\n"));
        ASSERT_EQ(f->MF2->currentRow(), 1);
        // By code: the cursor on the quantity; its price keeps its paise, and so does 3 x 1,234.56.
        ASSERT_TRUE(typeIntoFocus("b1\n3\n"));
        EXPECT_EQ(row(f, 1), (QStringList{"ZINC BRUSH", "3", "1,234.56", "3,703.68", "12.5", ""}));
        EXPECT_EQ(vat(f)->lbltot->text(), "4,703.68");
        QTest::keyClick(f->MF2, Qt::Key_F2);
        ASSERT_TRUE(vat(f)->TXTDISP->hasFocus());
        ASSERT_TRUE(typeIntoFocus("10\n"));
        retype(vat(f)->TXTTXP, "2\n");
        retype(vat(f)->TXTFRPM, "+\n");
        ASSERT_TRUE(typeIntoFocus("50\nINV-7\n\nca\n"));
        ASSERT_TRUE(f->TXTPAYMENT->hasFocus());
    }
};

// A text the VAT grid refuses (a quantity of 0 among them, named a quantity as the GST
// grids name it) leaves the cell as it was and the footer with it; the
// bill saved is the one the screen shows.
TEST_F(VatBillScreen, ARefusedCellKeepsItsValueAndTheFooter)
{
    auto* f = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n\nfa\npa\n2\n"));
    EXPECT_EQ(row(f, 0), (QStringList{"PAINT", "2", "500.00", "1,000.00", "5", ""}));
    const QString net = f->LBLNETAMT->text();
    for (const auto& [column, typed, message] :
         {std::tuple{VRate, "-250.00", "RATE CANNOT BE BELOW 0: \"-250.00\" WAS NOT TAKEN"},
          std::tuple{VQty, "abc", "QTY. \"abc\" IS NOT A QUANTITY THIS PROGRAM CAN HOLD"},
          std::tuple{VQty, "0", "QTY. CANNOT BE 0: \"0\" WAS NOT TAKEN"},
          std::tuple{VTax, "-5%", "TAX CANNOT BE BELOW 0: \"-5%\" WAS NOT TAKEN"}}) {
        SCOPED_TRACE(typed);
        QTest::mouseClick(f->MF2->viewport(), Qt::LeftButton, Qt::NoModifier,
                          f->MF2->visualRect(f->MF2->model()->index(0, column)).center());
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(typed) + "\n"));
        EXPECT_EQ(env.msgs.texts(), QStringList{message});
        EXPECT_EQ(row(f, 0), (QStringList{"PAINT", "2", "500.00", "1,000.00", "5", ""}));
        EXPECT_EQ(f->LBLNETAMT->text(), net);
        EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, column)));
    }
}

// The footer's percents and freight read through the cell reader: a figure they cannot
// hold is refused at Enter naming the box and the text, the keyboard kept; "5%" is 5.
TEST_F(VatBillScreen, AFooterFigureIsRefusedAtTheBoxOrTakenAsTyped)
{
    auto* f = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n\nfa\npa\n2\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(vat(f)->TXTDISP->hasFocus());
    for (const auto& [box, typed, message] :
         {std::tuple{vat(f)->TXTTXP, "2x", "VAT % \"2x\" IS NOT A PERCENT THIS PROGRAM CAN HOLD"},
          std::tuple{vat(f)->TXTFREIGHT, "0.125", "FREIGHT \"0.125\" GOES BEYOND THE PAISA: TYPE AT MOST TWO DECIMALS"},
          std::tuple{vat(f)->TXTDISP, "-5", "DISC % CANNOT BE BELOW 0: \"-5\" WAS NOT TAKEN"}}) {
        SCOPED_TRACE(typed);
        env.msgs.clear();
        retype(box, QString::fromLatin1(typed) + "\n");
        EXPECT_EQ(env.msgs.texts(), QStringList{message});
        EXPECT_TRUE(box->hasFocus());
    }
    env.msgs.clear();
    retype(vat(f)->TXTDISP, "5%\n");
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_TRUE(vat(f)->TXTTXP->hasFocus());
    EXPECT_EQ(vat(f)->LBLDISAMT->text(), "50.00");
}

// A freight sign other than + or - is refused at its Enter with the keys kept; left by a
// click it changes no figure, and the save refuses it in the same words.
TEST_F(VatBillScreen, AFreightSignThatIsNeitherPlusNorMinusChangesNoFigure)
{
    auto* f = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n\nfa\npa\n2\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    ASSERT_TRUE(vat(f)->TXTFRPM->hasFocus());
    retype(vat(f)->TXTFRPM, "+\n");
    ASSERT_TRUE(typeIntoFocus("100\n"));
    const QString net = f->LBLNETAMT->text(), dues = f->TXTDUES->text();
    EXPECT_EQ(net, "1,150.00");
    const QString refused = "FREIGHT SIGN \"12x\" IS NOT + OR -: IT WAS NOT TAKEN";
    env.msgs.clear();
    retype(vat(f)->TXTFRPM, "12x\n");
    EXPECT_EQ(env.msgs.texts(), QStringList{refused});
    EXPECT_TRUE(vat(f)->TXTFRPM->hasFocus());
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    EXPECT_EQ(f->LBLNETAMT->text(), net);
    EXPECT_EQ(f->TXTDUES->text(), dues);
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    retype(f->TXTPAYMENT, "\n");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE PURCHASE INVOICE", refused}));
    EXPECT_EQ(env.count("4DPUR"), 0);
}

// Enter from the party's name goes to the item grid, on each VAT screen; the address
// lines it fills are reached by a click and Tab.
TEST_F(VatBillScreen, EnterFromThePartyGoesToTheGridAndAClickToTheAddress)
{
    for (const auto& opening : {std::function<BillScreen*()>([this] { return open<FRMPURN>(); }),
                                std::function<BillScreen*()>([this] { return open<FRMSRRN>(); }),
                                std::function<BillScreen*()>([this] { return open<FRMPRRN>(); })}) {
        BillScreen* f = opening();
        SCOPED_TRACE(vat(f)->kind().form.toStdString());
        ASSERT_TRUE(typeIntoFocus("\n\nfa\n"));
        EXPECT_TRUE(f->MF2->hasFocus());
        EXPECT_EQ(f->MF2->currentColumn(), VDesc);
        EXPECT_EQ(f->Txtad3->text(), "STATE");
        QTest::mouseClick(f->TXTAD1, Qt::LeftButton);
        EXPECT_TRUE(f->TXTAD1->hasFocus());
        EXPECT_EQ(f->TXTAD1->text(), "MAIN ROAD");
        QTest::keyClick(f->TXTAD1, Qt::Key_Tab);
        EXPECT_TRUE(f->TXTAD2->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
        f->Unload();
    }
}

// 4,703.68 less 470.37; VAT 50 + 462.96 (3,703.68 x 12.5 %); CST 2 % of 4,703.68 = 94.07;
// freight + 50: 4,890.34, net 4,890 with 0.34 to ROUND OFF; 1,000 paid, 3,890 due.
TEST_F(VatBillScreen, APurchaseByKeysIsSavedPrintedAndComesBackAsSaved)
{
    auto* f = open<FRMPURN>();
    EXPECT_EQ(f->windowTitle(), "PURCHASE");
    EXPECT_EQ(f->TXTKOT->text(), "1");
    typeBill(f);
    EXPECT_EQ(f->LBLNETAMT->text(), "4,890.00");
    EXPECT_EQ(f->LBLROUND->text(), "-0.34");
    // The VAT of each slab and the CST stand on the screen as the invoice prints them.
    EXPECT_EQ(vat(f)->LBLVATSLABS->text(),
              "Vat on Rs.1,000.00 @5 % Rs.50.00 on Rs. 3,703.68 @12.5 % Rs.462.96    CST on Rs. 4,703.68 @ 2 %");
    EXPECT_EQ(f->TXTPAYMENT->text(), "4,890.00");
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::Yes);
    retype(f->TXTPAYMENT, "1000\n");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE PURCHASE INVOICE", "PRINT INVOICE"}));
    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.printers.jobs[0].title, "RPTVATINV");
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_TRUE(f->txtdt->hasFocus());

    EXPECT_EQ(
        env.rows(YearEnv::yt("PUR"), {"BILL_NO", "SL", "ITEM", "QTY", "RATE", "AMOUNT", "TAX", "WT_NAME", "DFNAME",
                                      "DAD1", "MOBILE", "TIN", "frpm", "framt", "Dsdisp", "d_pty_bill"}),
        (QList<QStringList>{{"1", "1", "PAINT", "2", "500", "1000", "5", "FARMER'S DEPOT", "MAIN ROAD", "TOWN", "98",
                             "TIN-9", "+", "50", "10", "INV-7"},
                            {"1", "2", "ZINC BRUSH", "3", "1234.56", "3703.68", "12.5", "FARMER'S DEPOT", "MAIN ROAD",
                             "TOWN", "98", "TIN-9", "+", "50", "10", "INV-7"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"), {"GROSS", "discount", "sv_amt", "TX_PER", "NET_AMOUNT", "PAY_MODE",
                                             "PAYMENT", "DUES", "DTX1_ON", "DTX1_AMT", "DTX2_ON", "DTX2_AMT", "framt"}),
              (QList<QStringList>{{"4703.68", "470.37", "94.07", "2", "4890.34", "CASH", "1000", "3890", "1000", "50",
                                   "3703.68", "462.96", "50"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"PBILL_NO", "NAME", "DEBIT", "CREDIT", "m_group", "etype"}),
              (QList<QStringList>{{"1", "Purchase Account", "4890.34", "0", "Purchase", "PURCHASE"},
                                  {"1", "CASH", "0", "1000", "Cash in Hands", "PURCHASE"},
                                  {"1", "FARMER'S DEPOT", "0", "3890", "Sundry Creditors", "PURCHASE"},
                                  {"1", "ROUND OFF", "0", "0.34", "Expence (Indirect)", "PURCHASE"}}));

    // F2 in the date box, the number, Enter: the bill as saved, freight included.
    QTest::keyClick(f->txtdt, Qt::Key_F2);
    ASSERT_TRUE(f->TXTKOT->hasFocus());
    retype(f->TXTKOT, "1\n");
    EXPECT_EQ(f->txtname->text(), "FARMER'S DEPOT");
    EXPECT_EQ(row(f, 1), (QStringList{"ZINC BRUSH", "3", "1,234.56", "3,703.68", "12.5", ""}));
    EXPECT_EQ(vat(f)->TXTFRPM->text(), "+");
    EXPECT_EQ(vat(f)->TXTFREIGHT->text(), "50.00");
    EXPECT_EQ(vat(f)->TXTTXP->text(), "2");
    EXPECT_EQ(f->LBLNETAMT->text(), "4,890.00");
    EXPECT_EQ(f->TXTDUES->text(), "3,890.00");
    EXPECT_EQ(f->document().party().PartyTin, "TIN-9");

    // An unchanged re-save writes the same rows; REPRINT prints the loaded bill.
    const auto before = env.rows(YearEnv::yt("LEDGER"), {"PBILL_NO", "NAME", "DEBIT", "CREDIT"});
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    // Leaving the date box leads to the code box first.
    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    ASSERT_TRUE(f->TXTPAYMENT->hasFocus());
    pressEnter(f->TXTPAYMENT);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"PBILL_NO", "NAME", "DEBIT", "CREDIT"}), before);
    EXPECT_EQ(env.count("4PUR"), 2);
    QTest::mouseClick(f->CMDRP, Qt::LeftButton);
    EXPECT_EQ(env.printers.jobs.size(), 2);
}

// The freight sign of a new bill is the one the clerk last typed, "-" until he types one:
// a loaded bill's sign, saved again or left, never passes to the next bill.
TEST_F(VatBillScreen, ANewBillKeepsTheFreightSignTypedNeverALoadedBillsSign)
{
    auto* f = open<FRMPURN>();
    EXPECT_EQ(vat(f)->TXTFRPM->text(), "-");
    typeBill(f);
    saveByEnterInPayment(f);
    ASSERT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(vat(f)->TXTFRPM->text(), "+") << "the clerk's own sign stays for his next bill";

    // Another day's screen: bill 1 loaded shows its "+", and the bill after its save "-".
    forms().unload(f->objectName());
    f = open<FRMPURN>();
    ASSERT_EQ(vat(f)->TXTFRPM->text(), "-");
    QTest::keyClick(f->txtdt, Qt::Key_F2);
    retype(f->TXTKOT, "1\n");
    ASSERT_EQ(vat(f)->TXTFRPM->text(), "+");
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    pressEnter(f->TXTPAYMENT);
    ASSERT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(vat(f)->TXTFRPM->text(), "-");
    EXPECT_EQ(vat(f)->TXTFREIGHT->text(), "");
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"), {"BILL_NO", "framt"}), (QList<QStringList>{{"1", "50"}}));
}

// The invoice printed after a save is the saved bill's, and REPRINT prints the bill as
// storage holds it (here changed by another desk after it was loaded), never the
// screen: its figures and words agree with each other and with the stored rows.
TEST_F(VatBillScreen, TheInvoiceIsTheSavedBillAndReprintReadsTheStoredOne)
{
    auto* f = open<FRMPURN>();
    QList<namedreport::Request> printed;
    vat(f)->sendPrint = [&printed](const namedreport::Request& req) {
        printed << req;
        return Status::success();
    };
    typeBill(f);
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::Yes);
    retype(f->TXTPAYMENT, "1000\n");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(env.printers.jobs.isEmpty());
    const auto footer = [](const namedreport::Request& r) {
        QStringList texts;
        for (const char* c : {"LBLkot", "LBLTOt", "LBLdisam", "LBLsvm", "LBLCSTAM", "LBLFRAM", "LBLRND", "LBLnet",
                              "LBLpayment", "LBLdues", "LBLnump"})
            texts << r.captions.value(QLatin1String(c));
        return texts;
    };
    const auto items = [](const namedreport::Request& r) {
        return QStringList{r.rows.value(0, "ITEM").toString(), r.rows.value(1, "ITEM").toString()};
    };
    // The stored totals: 4,703.68 gross, 470.37 off, VAT 50 + 462.96, CST 94.07,
    // freight 50, 4,890.34 to the whole 4,890; 1,000 paid, 3,890 due.
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"), {"GROSS", "discount", "DTX1_AMT", "DTX2_AMT", "sv_amt", "framt",
                                             "NET_AMOUNT", "PAYMENT", "DUES"}),
              (QList<QStringList>{{"4703.68", "470.37", "50", "462.96", "94.07", "50", "4890.34", "1000", "3890"}}));
    // Every figure with its paise, the total and the dues too.
    const QStringList saved{"1",        "4,703.68", "470.37", "512.96",
                            "94.07",    "50.00",    "-0.34",  "4,890.00",
                            "1,000.00", "3,890.00", "Rupees Four Thousand Eight Hundred Ninety only."};
    EXPECT_EQ(footer(printed[0]), saved);
    EXPECT_EQ(items(printed[0]), (QStringList{"PAINT", "ZINC BRUSH"}));

    QTest::keyClick(f->txtdt, Qt::Key_F2);
    retype(f->TXTKOT, "1\n");
    ASSERT_EQ(f->LBLNETAMT->text(), "4,890.00");
    env.exec("UPDATE \"4PUR\" SET ITEM = 'ZINC ROLLER' WHERE SL = 2");
    QTest::mouseClick(f->CMDRP, Qt::LeftButton);
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(footer(printed[1]), saved);
    EXPECT_EQ(items(printed[1]), (QStringList{"PAINT", "ZINC ROLLER"}));
}

// The payment is the bill's as its box shows it: typed and left for a footer box, it
// stays, the dues follow it, and the bill saved is the one on the screen.
TEST_F(VatBillScreen, APaymentTypedAndLeftStaysInTheBillAndItsDues)
{
    auto* f = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n\nfa\npa\n2\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n\nca\n"));
    ASSERT_TRUE(f->TXTPAYMENT->hasFocus());
    retype(f->TXTPAYMENT, "400");
    retype(vat(f)->TXTDISP, "10\n");
    EXPECT_EQ(f->TXTPAYMENT->text(), "400");
    EXPECT_EQ(f->LBLNETAMT->text(), "950.00");
    EXPECT_EQ(f->TXTDUES->text(), "550.00");
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"), {"PAYMENT", "DUES"}), (QList<QStringList>{{"400", "550"}}));
}

// No to SAVE PURCHASE INVOICE gives the keyboard back to the payment; the part payment
// typed there stays when the keys come back through the footer and its account, and the
// dues are the net less it.
TEST_F(VatBillScreen, NoToTheSaveKeepsThePaymentTypedAndItsBox)
{
    auto* f = open<FRMPURN>();
    typeBill(f);
    ASSERT_EQ(f->LBLNETAMT->text(), "4,890.00");
    env.msgs.clear();
    env.answer(MessageBox::No);
    retype(f->TXTPAYMENT, "3000\n");
    EXPECT_EQ(env.msgs.texts(), QStringList{"SAVE PURCHASE INVOICE"});
    EXPECT_TRUE(f->TXTPAYMENT->hasFocus()) << "not the bill's date box";
    EXPECT_EQ(env.count("4DPUR"), 0);
    // Back to the grid, and by Enter along the footer to the payment again.
    clickCell(f->MF2, 0, VQty);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(vat(f)->TXTDISP->hasFocus());
    for (int i = 0; i < 10 && !f->TXTPAYMENT->hasFocus(); ++i)
        ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_TRUE(f->TXTPAYMENT->hasFocus());
    EXPECT_EQ(f->TXTPAYMENT->text(), "3,000.00");
    EXPECT_EQ(f->TXTDUES->text(), "1,890.00");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"), {"PAYMENT", "DUES"}), (QList<QStringList>{{"3000", "1890"}}));
}

// A bill holds four VAT rates: the quantity that would bring a fifth into the bill is
// refused at its cell, in the words the save uses, and the footer names every slab the
// net counts.
TEST_F(VatBillScreen, TheQuantityOfAFifthVatRateIsRefusedAtItsCell)
{
    for (const char* item : {"('A1', 'ACID', 100, 0)", "('C1', 'CEMENT', 100, 18)", "('G1', 'GLASS', 100, 28)"})
        env.exec(QStringLiteral("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES") + QLatin1String(item));
    auto* f = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n\nfa\n"));
    for (const char* letters : {"pa", "zi", "ac", "ce"}) {
        SCOPED_TRACE(letters);
        ASSERT_TRUE(typeIntoFocus(QLatin1String(letters) + QStringLiteral("\n1\n\n\n\n\n")));
    }
    ASSERT_EQ(f->MF2->currentRow(), 4);
    const QString net = f->LBLNETAMT->text();
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("gl\n1\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"LINE 5: ONLY FOUR TAX RATES IN ONE BILL"});
    EXPECT_EQ(row(f, 4).mid(0, 4), (QStringList{"GLASS", "", "100.00", "0.00"}));
    EXPECT_EQ(f->LBLNETAMT->text(), net);
    EXPECT_EQ(vat(f)->LBLVATSLABS->text(),
              "Vat on Rs.500.00 @5 % Rs.25.00 on Rs. 1,234.56 @12.5 % Rs.154.32 on Rs. 100.00 @0 % Rs.0.00 on Rs. "
              "100.00 @18 % Rs.18.00");
}

// Up in the discount, the footer's first box, goes back to the grid's line on each VAT
// bill, not to the address above.
TEST_F(VatBillScreen, UpInTheDiscountGoesBackToTheGrid)
{
    const auto upFromDiscount = [&](BillScreen* f) {
        ASSERT_TRUE(typeIntoFocus("\n\nfa\npa\n2\n"));
        QTest::keyClick(f->MF2, Qt::Key_F2);
        ASSERT_TRUE(vat(f)->TXTDISP->hasFocus());
        QTest::keyClick(vat(f)->TXTDISP, Qt::Key_Up);
        EXPECT_TRUE(f->MF2->hasFocus()) << f->windowTitle().toStdString();
        EXPECT_EQ(f->MF2->currentRow(), 0);
        EXPECT_FALSE(f->Txtad3->hasFocus());
        f->close();
        settle();
    };
    upFromDiscount(open<FRMPURN>());
    upFromDiscount(open<FRMSRRN>());
    upFromDiscount(open<FRMPRRN>());
}

// The party bill's DATE takes only a day of the calendar: 31/02 is refused at Enter with
// the date boxes' words and the keys kept in the box; left by a click, the save refuses
// it the same way and stores nothing.
TEST_F(VatBillScreen, AnImpossiblePartyBillDateIsRefusedAtTheBoxAndAtTheSave)
{
    auto* f = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n\nfa\npa\n2\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n\n\n\nINV-7\n"));
    ASSERT_TRUE(vat(f)->TXTBKDT->hasFocus());
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("31/02/2027\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATE IS NOT VALIED"});
    EXPECT_TRUE(vat(f)->TXTBKDT->hasFocus());

    env.msgs.clear();
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    env.answer(MessageBox::Yes);
    retype(f->TXTPAYMENT, "\n");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE PURCHASE INVOICE", "DATE IS NOT VALIED"}));
    EXPECT_EQ(env.count("4PUR"), 0);
    EXPECT_EQ(env.count("4DPUR"), 0);

    retype(vat(f)->TXTBKDT, "28/02/2027\n");
    EXPECT_TRUE(f->TXTPAYMOD->hasFocus());
}

// A name changed by hand after an account was taken is a party of that name alone: the
// bill stores none of the account's values (its mobile, its TIN) under another name.
TEST_F(VatBillScreen, ANameChangedOverATakenAccountKeepsNoneOfItsValues)
{
    auto* f = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n\nfa\npa\n2\n"));
    ASSERT_EQ(f->document().party().PartyTin, "TIN-9");
    QTest::mouseClick(f->txtname, Qt::LeftButton);
    QTest::keyClick(f->txtname, Qt::Key_Backspace);
    const QString typed = f->txtname->text();
    ASSERT_NE(typed, "FARMER'S DEPOT");
    QTest::mouseClick(f->MF2->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f->MF2->visualRect(f->MF2->model()->index(0, VQty)).center());
    EXPECT_EQ(f->document().party().name, typed);
    EXPECT_TRUE(f->document().party().PartyTin.isEmpty());
    EXPECT_TRUE(f->document().party().PartyMobile.isEmpty());
    EXPECT_EQ(f->document().party().add1, "MAIN ROAD"); // the boxes' address stays as shown
}

// A party code that cannot be read says why, with the same words on every trading bill.
// "zzz" in an item cell matches no item: refused there with the screen's not-found text,
// the line left empty and the cursor on it; the highlighted item is never billed.
TEST_F(VatBillScreen, AnItemNameNoItemBeginsWithIsRefusedNotSwapped)
{
    auto* f = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n\nfa\npa\n2\n"));
    ASSERT_EQ(row(f, 0).value(0), "PAINT");
    QTest::mouseClick(f->MF2->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f->MF2->visualRect(f->MF2->model()->index(1, VDesc)).center());
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("zzz"));
    EXPECT_TRUE(f->List1->isVisible());
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRODUCT NOT FOUND: \"zzz\" IS NOT IN THE LIST"});
    EXPECT_EQ(row(f, 1).value(0), "");
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(1, VDesc)));
    EXPECT_TRUE(f->MF2->hasFocus());
}

// 31/02 is refused in the date box at Enter, the keyboard kept there; the next date
// typed goes on to the party code.
TEST_F(VatBillScreen, AnImpossibleDateIsRefusedAtItsBox)
{
    auto* f = open<FRMPURN>();
    retype(f->txtdt, "31022025");
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATE IS NOT VALIED"});
    EXPECT_TRUE(f->txtdt->hasFocus());
    retype(f->txtdt, "28022025");
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(f->TXTCODE->hasFocus());
}

// A save refused for a line puts the keyboard on that line's QTY, one refused for the
// bill's date back in the date box; nothing is stored. A line keeps its amount in step
// with its quantity and rate, so the refused line is one an earlier build stored without
// its quantity, put right by keys.
TEST_F(VatBillScreen, ARefusedSavePutsTheKeyboardOnTheBoxItNames)
{
    setWorkingYear();
    auto* f = open<FRMPURN>();
    retype(f->txtdt, "02052025");
    ASSERT_TRUE(typeIntoFocus("\n\nfa\npa\n2\n\n\n\n\nb1\n1\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    retype(f->TXTPAYMENT, "\n");
    ASSERT_EQ(env.count("4PUR"), 2);
    env.exec("UPDATE \"4PUR\" SET QTY = 0 WHERE SL = 2");
    env.msgs.clear();
    QTest::keyClick(f->txtdt, Qt::Key_F2);
    retype(f->TXTKOT, "1\n");
    ASSERT_EQ(row(f, 1), (QStringList{"ZINC BRUSH", "0", "1,234.56", "1,234.56", "12.5", ""}));
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    env.answer(MessageBox::Yes);
    retype(f->TXTPAYMENT, "\n");
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{"SAVE PURCHASE INVOICE", "LINE 2: QTY. CANNOT BE 0: \"0\" WAS NOT TAKEN"}));
    EXPECT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(1, VQty)));
    ASSERT_TRUE(typeIntoFocus("1\n"));
    EXPECT_EQ(row(f, 1), (QStringList{"ZINC BRUSH", "1", "1,234.56", "1,234.56", "12.5", ""}));

    env.msgs.clear();
    retype(f->txtdt, "01012020");
    // Leaving the date box leads to the code box first.
    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    env.answer(MessageBox::Yes);
    retype(f->TXTPAYMENT, "\n");
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{"SAVE PURCHASE INVOICE", "THE PURCHASE BILL IS DATED 01/01/2020, OUTSIDE THE WORKING "
                                                    "YEAR 01/04/2025 TO 31/03/2026: NOTHING WAS SAVED"}));
    EXPECT_TRUE(f->txtdt->hasFocus());
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), {"SL", "QTY", "AMOUNT"}),
              (QList<QStringList>{{"1", "2", "1000"}, {"2", "0", "1234.56"}}));

    // One refused for the party bill's date puts the keyboard in that box, not in the
    // payment whose Enter asked for the save.
    retype(f->txtdt, "02052025");
    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    retype(vat(f)->TXTBKDT, "31/02/2027");
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    retype(f->TXTPAYMENT, "\n");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE PURCHASE INVOICE", "DATE IS NOT VALIED"}));
    EXPECT_TRUE(vat(f)->TXTBKDT->hasFocus());
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), {"SL", "QTY", "AMOUNT"}),
              (QList<QStringList>{{"1", "2", "1000"}, {"2", "0", "1234.56"}}));
}

TEST_F(VatBillScreen, ACodeThatCannotBeReadSaysWhy)
{
    auto* f = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_TRUE(f->TXTCODE->hasFocus());
    env.exec("ALTER TABLE \"4ACCOUNT\" RENAME TO \"4ACCOUNT_AWAY\"");
    ASSERT_TRUE(typeIntoFocus("fa\n"));
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.texts()[0].startsWith("ERROR ")) << env.msgs.texts()[0].toStdString();
    EXPECT_GT(env.msgs.texts()[0].size(), 6);
    EXPECT_TRUE(f->TXTCODE->hasFocus());
    env.exec("ALTER TABLE \"4ACCOUNT_AWAY\" RENAME TO \"4ACCOUNT\"");
}

TEST_F(VatBillScreen, AGstBillsNumberIsNotFoundAndStaysUntouched)
{
    testbills::TypedGstBill gst;
    gst.proposedNo = 1;
    gst.date = QDate(2025, 5, 6);
    gst.bill.party.name = QStringLiteral("FARMER'S DEPOT");
    gst.bill.items[0].cell[Description] = QStringLiteral("GST LINE");
    gst.bill.items[0].cell[Qty] = QStringLiteral("1");
    gst.bill.items[0].cell[Rate] = gst.bill.items[0].cell[Amount] = QStringLiteral("100");
    {
        db::Tx tx(env.db());
        ASSERT_TRUE(saveTradingBill(tx, 4, testbills::read(gst, GstPurchase), {}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    auto* f = open<FRMPURN>();
    EXPECT_EQ(f->TXTKOT->text(), "2");
    QTest::keyClick(f->txtdt, Qt::Key_Up);
    retype(f->TXTKOT, "1\n");
    EXPECT_EQ(env.msgs.texts(), QStringList{"PURCHASE BILL_NO NOT FOUND  "});
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->MF2->text(0, VDesc), "");
    // REPRINT with nothing saved or loaded says so.
    QTest::mouseClick(f->CMDRP, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts().last(), NoBillToPrint);
    EXPECT_TRUE(env.printers.jobs.isEmpty());
}

// Only a text that is wholly a number names a stored bill: "1abc" is no bill and leaves
// the new bill's number in the box; "1" loads bill 1.
TEST_F(VatBillScreen, OnlyAWholeNumberNamesAStoredBill)
{
    BillDocument b = testbills::vatBill();
    b.proposedNo = 1;
    b.date = QDate(2025, 5, 2);
    b.party().name = QStringLiteral("FARMER'S DEPOT");
    testbills::setItems(b, vatItems({{"PAINT", "2", "500.00", "1,000.00", "5", ""}}));
    testbills::setEntry(b, testbills::VatTexts{"", "", "+", "", 0, 0});
    {
        db::Tx tx(env.db());
        ASSERT_TRUE(saveTradingBill(tx, 4, b, {}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    auto* f = open<FRMPURN>();
    struct Case
    {
        const char* typed;
        QStringList said;
        const char* box;
        const char* party;
    } cases[] = {
        {"1abc", {"PURCHASE BILL_NO NOT FOUND  "}, "2", ""},
        {"1.5", {"PURCHASE BILL_NO NOT FOUND  "}, "2", ""},
        {"1", {}, "1", "FARMER'S DEPOT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        env.msgs.clear();
        QTest::mouseClick(f->txtdt, Qt::LeftButton);
        QTest::keyClick(f->txtdt, Qt::Key_Up);
        retype(f->TXTKOT, QString::fromLatin1(c.typed) + "\n");
        EXPECT_EQ(env.msgs.texts(), c.said);
        EXPECT_EQ(f->TXTKOT->text(), c.box);
        EXPECT_EQ(f->txtname->text(), c.party);
    }
    EXPECT_EQ(f->MF2->text(0, VDesc), "PAINT");
}

TEST_F(VatBillScreen, RefusalsKeepTheBillOnTheScreen)
{
    auto* f = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n\nfa\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    env.answer(MessageBox::Yes);
    retype(f->TXTPAYMENT, "\n");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE PURCHASE INVOICE", NoBillLine}));
    clickCell(f->MF2, 0, VDesc);
    ASSERT_TRUE(typeIntoFocus("pa\n2\n"));
    env.answer(MessageBox::Yes);
    retype(f->TXTPAYMENT, "500\n");
    EXPECT_EQ(env.msgs.texts().last(), NoPaymentMode);
    EXPECT_EQ(env.count("4PUR") + env.count("4DPUR") + env.count("4LEDGER"), 0);
    EXPECT_EQ(f->MF2->text(0, VDesc), "PAINT");
}

// The masters hand their new records back to this screen: an account from F3 in the name
// box, an item saved after F3 in the grid, taken once with quantity 1. Leaving the date
// box for another box leads to the code box.
TEST_F(VatBillScreen, TheMastersHandBackToThisScreen)
{
    auto* f = open<FRMPURN>();
    clickCell(f->MF2, 0, VDesc);
    EXPECT_TRUE(f->TXTCODE->hasFocus());
    ASSERT_TRUE(accounts::handBack(CallerTag::VAT_PURCHASE,
                                   {QStringLiteral("NEW SUPPLIER"), {"LANE 1", "CITY", ""}, QStringLiteral("LST-1")}));
    EXPECT_EQ(f->txtname->text(), "NEW SUPPLIER");
    EXPECT_EQ(f->TXTAD2->text(), "CITY");
    EXPECT_EQ(f->document().party().PartyLst, "LST-1");

    clickCell(f->MF2, 0, VDesc);
    {
        StubForms master({"FRMSC"});
        QTest::keyClick(f->MF2, Qt::Key_F3);
        ASSERT_TRUE(masterSaves("FRMSC", "ZINC BRUSH"));
    }
    QTest::mouseClick(f->TXTAD1, Qt::LeftButton);
    clickCell(f->MF2, 0, VDesc);
    EXPECT_EQ(row(f, 0), (QStringList{"ZINC BRUSH", "1", "1,234.56", "1,234.56", "12.5", ""}));
    QTest::mouseClick(f->TXTAD1, Qt::LeftButton);
    clickCell(f->MF2, 1, VDesc);
    EXPECT_EQ(f->MF2->text(1, VDesc), "");
}

// The sale return is the same screen: its tables, accounts and words, an item by code
// taken as one piece; a payment above the net is refused, the net paid saves.
TEST_F(VatBillScreen, TheSaleReturnIsTheSameScreenConfigured)
{
    auto* f = open<FRMSRRN>();
    EXPECT_EQ(f->windowTitle(), "SALE RETURN");
    // The sale return's footer names no F7 hint.
    EXPECT_FALSE(f->findChild<QLabel*>("Label12")->isVisible());
    ASSERT_TRUE(typeIntoFocus("\n\nfa\np1\n"));
    EXPECT_EQ(row(f, 0), (QStringList{"PAINT", "1", "500.00", "500.00", "5", ""}));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n\nca\n"));
    // Refused at the box, before the question, in the words the save refuses it in.
    retype(f->TXTPAYMENT, "600\n");
    EXPECT_EQ(env.msgs.texts(), (QStringList{PaymentAboveNet}));
    EXPECT_TRUE(f->TXTPAYMENT->hasFocus());
    EXPECT_EQ(env.count("4SRR"), 0);
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    retype(f->TXTPAYMENT, "525\n");
    EXPECT_EQ(env.msgs.texts().first(), "SAVE SALES RETURN INVOICE");
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"SRBILL_NO", "NAME", "DEBIT", "CREDIT", "etype"}),
              (QList<QStringList>{{"1", "Sales Return", "525", "0", "SALES RETURN"},
                                  {"1", "CASH", "0", "525", "SALES RETURN"}}));
    EXPECT_EQ(env.count("4SRR"), 1);
    EXPECT_EQ(env.count("4DSRR"), 1);

    // The reloaded return reprints as the invoice every VAT bill prints.
    QTest::keyClick(f->txtdt, Qt::Key_Up);
    retype(f->TXTKOT, "1\n");
    QTest::mouseClick(f->CMDRP, Qt::LeftButton);
    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.printers.jobs[0].title, "RPTVATINV");
}

// The footer follows every change to the lines: an item picked by its code at quantity
// 1, then a second line, show TOTAL, the round-off and NET at once. 234.50 at 5 % is
// 246.23, the net 246; with 691.34 at 18 % (124.44) 1,062.01, the net 1,062.
TEST_F(VatBillScreen, TheFooterFollowsAPickAtOneAndANewLine)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('I1', 'INSULIN', 234.50, 5)");
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('G1', 'GLOVES', 691.34, 18)");
    auto* f = open<FRMSRRN>();
    ASSERT_TRUE(typeIntoFocus("\n\nfa\ni1\n"));
    EXPECT_EQ(row(f, 0), (QStringList{"INSULIN", "1", "234.50", "234.50", "5", ""}));
    EXPECT_EQ((QStringList{vat(f)->lbltot->text(), f->LBLROUND->text(), f->LBLNETAMT->text()}),
              (QStringList{"234.50", "-0.23", "246.00"}));
    clickCell(f->MF2, 1, VDesc);
    ASSERT_TRUE(typeIntoFocus("g1\n"));
    EXPECT_EQ((QStringList{vat(f)->lbltot->text(), f->LBLROUND->text(), f->LBLNETAMT->text()}),
              (QStringList{"925.84", "-0.01", "1,062.00"}));
    EXPECT_DOUBLE_EQ(vat(f)->figures().items.taxTotal.rupees(), 136.17);
}

// Each VAT screen by keys: 234.50 at 5 % and 1,382.68 at 18 % (the sale return with a
// 0 % line of 50 more), 5 % off, 1,000 paid from CASH. The tax of each slab is kept to the
// paisa, the net alone is whole rupees and ROUND OFF takes the difference on the side
// that balances; reloaded and saved unchanged, the bill writes the same rows.
TEST_F(VatBillScreen, EachKindSavesToThePaisaWithRoundOffAndReSavesTheSameRows)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('I1', 'INSULIN', 234.50, 5)");
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('G1', 'GLOVES', 1382.68, 18)");
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('C0', 'COTTON', 50, 0)");
    using Rows = QList<QStringList>;
    const QString P = QStringLiteral("FARMER'S DEPOT");
    struct Case
    {
        std::function<BillScreen*()> open;
        QStringList codes;
        QString round, net;
        Rows ledger; // NAME, DEBIT, CREDIT
    };
    const Case cases[] = {
        {[this] { return open<FRMPURN>(); }, {"i1", "g1"}, "+0.07", "1,797.00",
         {{"Purchase Account", "1796.93", "0"}, {"CASH", "0", "1000"}, {P, "0", "797"}, {"ROUND OFF", "0.07", "0"}}},
        {[this] { return open<FRMPRRN>(); }, {"i1", "g1"}, "+0.07", "1,797.00",
         {{"Purchase Return", "0", "1796.93"}, {"CASH", "1000", "0"}, {P, "797", "0"}, {"ROUND OFF", "0", "0.07"}}},
        // 1,667.18 - 83.36 + 260.61 = 1,844.43.
        {[this] { return open<FRMSRRN>(); }, {"i1", "g1", "c0"}, "-0.43", "1,844.00",
         {{"Sales Return", "1844.43", "0"}, {"CASH", "0", "1000"}, {P, "0", "844"}, {"ROUND OFF", "0", "0.43"}}},
    };
    for (const Case& c : cases) {
        BillScreen* f = c.open();
        SCOPED_TRACE(vat(f)->kind().form.toStdString());
        ASSERT_TRUE(typeIntoFocus("\n\nfa\n"));
        for (int i = 0; i < c.codes.size(); ++i) {
            clickCell(f->MF2, i, VDesc);
            ASSERT_TRUE(typeIntoFocus(c.codes[i] + "\n"));
            if (vat(f)->kind().codeQuantity == 0) {
                ASSERT_TRUE(typeIntoFocus("1\n"));
            }
            ASSERT_EQ(f->MF2->text(i, VQty), "1");
        }
        QTest::keyClick(f->MF2, Qt::Key_F2);
        ASSERT_TRUE(typeIntoFocus("5\n\n\n\n\n\nca\n"));
        ASSERT_TRUE(f->TXTPAYMENT->hasFocus());
        EXPECT_EQ(f->LBLROUND->text(), c.round);
        EXPECT_EQ(f->LBLNETAMT->text(), c.net);
        env.answer(MessageBox::Yes);
        env.answer(MessageBox::No);
        retype(f->TXTPAYMENT, "1000\n");
        const QString number = vat(f)->kind().store.numberColumn;
        const auto ledger = [&] {
            return env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"},
                            QStringLiteral("WHERE %1 = 1").arg(number));
        };
        EXPECT_EQ(ledger(), c.ledger);
        EXPECT_EQ(money::paise(env.scalar(QStringLiteral("SELECT SUM(DEBIT) - SUM(CREDIT) FROM %1")
                                              .arg(YearEnv::yt("LEDGER")))
                                   .toDouble()),
                  0);
        // Saved earlier in the day: the re-save keeps the time the bill was made at.
        for (const QString& base : {vat(f)->kind().store.linesTable, vat(f)->kind().store.totalsTable})
            env.exec(QStringLiteral("UPDATE %1 SET TIME = '09:15:00'").arg(YearEnv::yt(base.toLatin1().constData())));
        const auto all = [&](const QString& base) { return env.rows(YearEnv::yt(base.toLatin1().constData())); };
        const auto dump = [&] {
            return QList<Rows>{all(vat(f)->kind().store.linesTable), all(vat(f)->kind().store.totalsTable), ledger()};
        };
        const auto before = dump();

        // Bill 1 again by its number, then Enter in the payment box: saved unchanged.
        QTest::keyClick(f->txtdt, Qt::Key_F2);
        retype(f->TXTKOT, "1\n");
        ASSERT_EQ(f->txtname->text(), P);
        EXPECT_EQ(f->LBLROUND->text(), c.round);
        ASSERT_TRUE(typeIntoFocus("\n"));
        QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
        saveByEnterInPayment(f);
        EXPECT_EQ(dump(), before);
        f->Unload();
    }
}

// The purchase return's entry screen: slabs of 5, 12.5, 5 and 4 %, F7, refused
// characters in the payment account box.
TEST_F(VatBillScreen, ThePurchaseReturnScreenTakesLinesFooterAndPayment)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('C1', 'CEMENT', 250, 4)");
    auto* f = open<FRMPRRN>();
    EXPECT_EQ(f->windowTitle(), "PURCHASE RETURN");
    ASSERT_TRUE(typeIntoFocus("\n\nfa\npa\n1\n\n\n\n\nzi\n3\n\n\n\n\npa\n2\n\n\n\n\nce\n4\n"));
    EXPECT_EQ(vat(f)->figures().items.rates[0].taxable, money::Paise::fromRupees(1500));
    EXPECT_EQ(vat(f)->figures().items.rates[1].taxable, money::Paise::fromRupees(3703.68));
    EXPECT_EQ(vat(f)->figures().items.rates[2].rate, 4);
    EXPECT_DOUBLE_EQ(vat(f)->figures().items.taxTotal.rupees(), 75 + 462.96 + 40);
    // F7 on the second line: the lines below move up.
    clickCell(f->MF2, 1, VQty);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    EXPECT_EQ(f->MF2->text(1, VDesc), "PAINT");
    EXPECT_EQ(f->MF2->text(1, VAmount), "1000");
    EXPECT_EQ(f->MF2->text(2, VDesc), "CEMENT");
    EXPECT_EQ(f->MF2->text(3, VDesc), "");
    EXPECT_EQ(vat(f)->lbltot->text(), "2,500.00");
    // In the payment account box a text no account begins with is refused at Enter.
    QTest::mouseClick(f->TXTPAYMOD, Qt::LeftButton);
    ASSERT_TRUE(typeIntoFocus("cx"));
    EXPECT_EQ(f->TXTPAYMOD->text(), "cx");
    env.answer(MessageBox::Ok);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.last(), "ACCOUNT NOT FOUND: \"cx\" IS NOT IN THE LIST");
    EXPECT_EQ(f->TXTPAYMOD->text(), "cx");
    ASSERT_TRUE(typeIntoFocus("\b\n"));
    EXPECT_EQ(f->TXTPAYMOD->text(), "CASH");
    EXPECT_EQ(f->TXTPAYMENT->text(), "2,615.00");
}

// A quantity or a rate whose line would be past the largest amount a line holds is
// refused at its cell, which keeps what it held.
TEST_F(VatBillScreen, ALinePastTheLimitIsRefusedAtItsCell)
{
    auto* f = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n\nfa\npa\n2\n"));
    ASSERT_EQ(f->MF2->currentColumn(), VRate);
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("9,99,99,99,99,999\n"));
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"QTY. x RATE IS TOO LARGE FOR ONE LINE: \"9,99,99,99,99,999\" WAS NOT TAKEN"});
    EXPECT_EQ(row(f, 0), (QStringList{"PAINT", "2", "500.00", "1,000.00", "5", ""}));
    EXPECT_EQ(f->MF2->currentColumn(), VRate);
    EXPECT_EQ(vat(f)->lbltot->text(), "1,000.00");
}

// A line of 99,99,99,999.99: the grid, the footer and the dues in the one money form,
// each whole in its box.
TEST_F(VatBillScreen, EveryFigureShowsWholeInTheOneMoneyForm)
{
    auto* f = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n\nfa\n\n\n\npa\n1\n"));
    ASSERT_EQ(f->MF2->currentColumn(), VRate);
    ASSERT_TRUE(typeIntoFocus("99,99,99,999.99\n"));
    EXPECT_EQ(row(f, 0), (QStringList{"PAINT", "1", "99,99,99,999.99", "99,99,99,999.99", "5", ""}));
    EXPECT_EQ((QStringList{vat(f)->lbltot->text(), f->LBLNETAMT->text(), f->TXTDUES->text()}),
              (QStringList{"99,99,99,999.99", "1,05,00,00,000.00", "1,05,00,00,000.00"}));
    for (const char* figure : {"lbltot", "LBLDISAMT", "LBLNETAMT"})
        EXPECT_TRUE(moneyshown::marked(f).contains(QLatin1String(figure))) << figure;
    EXPECT_EQ(moneyshown::faults(f) + moneyshown::faults({f->TXTDUES}, {{f->MF2, 0, VRate}, {f->MF2, 0, VAmount}}),
              QStringList());
}

// A tax typed with its percent sign is the rate it names in the footer's VAT, the
// stored slab and the line alike: "5%" on 1,000 is VAT 50.
TEST_F(VatBillScreen, ATaxTypedWithAPercentSignIsTaxedAtThatRate)
{
    auto* f = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n\nfa\npa\n2\n\n\n"));
    ASSERT_EQ(f->MF2->currentColumn(), VTax);
    ASSERT_TRUE(typeIntoFocus("5%\n"));
    EXPECT_EQ(row(f, 0), (QStringList{"PAINT", "2", "500.00", "1,000.00", "5%", ""}));
    EXPECT_EQ(f->LBLNETAMT->text(), "1,050.00");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n\nca\n"));
    retype(f->TXTPAYMENT, "1050\n");
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), {"AMOUNT", "TAX"}), (QList<QStringList>{{"1000", "5"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"), {"DTX1_ON", "DTX1_PER", "DTX1_AMT", "NET_AMOUNT"}),
              (QList<QStringList>{{"1000", "5", "50", "1050"}}));
}

TEST_F(VatBillScreen, ANextNumberThatCannotBeReadIsSaidAndNotGuessed)
{
    // The year's purchase tables cannot be read: a guess of 1 could name a stored bill.
    env.exec("DROP TABLE \"4PUR\"");
    env.exec("DROP TABLE \"4DPUR\"");
    env.msgs.clear();
    auto* f = showActive<FRMPURN>();
    ASSERT_EQ(env.msgs.texts().size(), 1) << env.msgs.texts().join(" | ").toStdString();
    const QString shown = env.msgs.texts().first();
    EXPECT_TRUE(shown.startsWith("THE NEXT BILL NUMBER COULD NOT BE READ: ")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("4PUR")) << "the database's reason names the table: " << shown.toStdString();
    EXPECT_EQ(f->TXTKOT->text(), "");
}



// A row that holds no line (an item of no VAT at quantity 0) is not stored. The line
// under it keeps its grid row as its SL on the purchase, whose lines keep their gaps,
// and is line 1 on the returns, whose lines run from 1; each comes back on the row of
// the SL it was stored under.
TEST_F(VatBillScreen, ARowWithNoLineLeavesAGapOnThePurchaseAndTheReturnsCountFromOne)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('C0', 'COTTON', 50, 0)");
    const struct
    {
        std::function<BillScreen*()> open;
        const char* sl;
        int shownOn;
    } cases[] = {
        {[this] { return open<FRMPURN>(); }, "2", 1},
        {[this] { return open<FRMSRRN>(); }, "1", 0},
        {[this] { return open<FRMPRRN>(); }, "1", 0},
    };
    for (const auto& c : cases) {
        BillScreen* f = c.open();
        const TradingKind& kind = vat(f)->kind().store;
        SCOPED_TRACE(vat(f)->kind().form.toStdString());
        ASSERT_TRUE(typeIntoFocus("\n\nfa\nco\n"));
        ASSERT_EQ(row(f, 0), (QStringList{"COTTON", "", "50.00", "0.00", "0", ""}));
        clickCell(f->MF2, 1, VDesc);
        ASSERT_TRUE(typeIntoFocus("p1\n"));
        if (vat(f)->kind().codeQuantity == 0) {
            ASSERT_TRUE(typeIntoFocus("1\n"));
        }
        QTest::keyClick(f->MF2, Qt::Key_F2);
        ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n\nca\n"));
        saveByEnterInPayment(f);
        EXPECT_EQ(env.rows(YearEnv::yt(kind.linesTable.toLatin1().constData()), {"SL", "ITEM", "QTY"}),
                  (QList<QStringList>{{c.sl, "PAINT", "1"}}));

        QTest::keyClick(f->txtdt, Qt::Key_F2);
        retype(f->TXTKOT, "1\n");
        EXPECT_EQ(f->MF2->text(c.shownOn, VDesc), "PAINT");
        EXPECT_EQ(f->MF2->text(c.shownOn, VQty), "1");
        f->Unload();
    }
}

// A discount takes at most the whole total. On every VAT screen Disc % above 100 is
// refused by the discount reader at Enter, at Tab and at a click elsewhere, the keyboard
// kept in it and no discount worked out from it; 100 is taken.
TEST_F(VatBillScreen, ADiscountAboveTheWholeTotalIsRefusedHoweverItsBoxIsLeft)
{
    const QString above = "DISC % \"150\" IS ABOVE 100: A DISCOUNT TAKES AT MOST THE WHOLE TOTAL";
    const std::function<BillScreen*()> screens[] = {[this] { return open<FRMPURN>(); },
                                                     [this] { return open<FRMSRRN>(); },
                                                     [this] { return open<FRMPRRN>(); }};
    for (const auto& openScreen : screens) {
        BillScreen* f = openScreen();
        SCOPED_TRACE(vat(f)->kind().form.toStdString());
        ASSERT_TRUE(typeIntoFocus("\n\nfa\np1\n"));
        if (vat(f)->kind().codeQuantity == 0) {
            ASSERT_TRUE(typeIntoFocus("2\n"));
        }
        QTest::keyClick(f->MF2, Qt::Key_F2);
        QLineEdit* disc = vat(f)->TXTDISP;
        ASSERT_TRUE(disc->hasFocus());
        const QString none = vat(f)->LBLDISAMT->text();
        const QString net = f->LBLNETAMT->text();
        const std::function<void()> ways[] = {[] { ASSERT_TRUE(typeIntoFocus("150\n")); },
                                              [disc] { QTest::keyClick(disc, Qt::Key_Tab); },
                                              [f] { QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton); }};
        for (const auto& leave : ways) {
            env.msgs.clear();
            leave();
            EXPECT_EQ(env.msgs.texts(), QStringList{above});
            EXPECT_TRUE(disc->hasFocus());
            EXPECT_EQ(disc->text(), "150");
            EXPECT_EQ(vat(f)->LBLDISAMT->text(), none);
            EXPECT_EQ(f->LBLNETAMT->text(), net);
        }
        env.msgs.clear();
        retype(disc, "100\n");
        EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(" | ").toStdString();
        EXPECT_TRUE(vat(f)->TXTTXP->hasFocus());
        forms().unload(vat(f)->kind().form);
    }
}

// SAVE refuses what the boxes refuse and puts the keyboard on the box that made the
// refusal: a freight that takes the net below 0 proposes no payment and is refused in
// FREIGHT; a bill stored with a discount above 100 is refused in Disc %, in the words
// its Enter uses.
TEST_F(VatBillScreen, ARefusedDiscountOrNetPutsTheKeyboardOnTheBoxThatMadeIt)
{
    setWorkingYear();
    auto* f = open<FRMPURN>();
    retype(f->txtdt, "02052025");
    ASSERT_TRUE(typeIntoFocus("\n\nfa\npa\n2\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n\n\n2,000\n\n\nca\n"));
    // The net below 0 proposes no payment: the box keeps the 0 it showed.
    ASSERT_TRUE(f->TXTPAYMENT->hasFocus());
    EXPECT_EQ(f->TXTPAYMENT->text(), "0.00");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE PURCHASE INVOICE", NetBelowZero}));
    EXPECT_TRUE(vat(f)->TXTFREIGHT->hasFocus());
    EXPECT_EQ(env.count("4PUR"), 0);

    retype(vat(f)->TXTFREIGHT, "\n");
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    saveByEnterInPayment(f);
    ASSERT_EQ(env.count("4DPUR"), 1);
    env.exec("UPDATE \"4DPUR\" SET discp = 150");
    QTest::keyClick(f->txtdt, Qt::Key_F2);
    retype(f->TXTKOT, "1\n");
    ASSERT_EQ(vat(f)->TXTDISP->text(), "150");
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    retype(f->TXTPAYMENT, "\n");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE PURCHASE INVOICE",
                                             "DISC % \"150\" IS ABOVE 100: A DISCOUNT TAKES AT MOST THE WHOLE TOTAL"}));
    EXPECT_TRUE(vat(f)->TXTDISP->hasFocus());
    EXPECT_EQ(env.scalar("SELECT discp FROM \"4DPUR\"").toDouble(), 150);
}

// An item picked by its name proposes no quantity (0 would be refused by the cell's own
// reader); Enter on the empty quantity asks for one, as SAVE would: the cursor stays on
// the quantity until one is typed.
TEST_F(VatBillScreen, TheProposedQuantityOfAPickIsReadAtEnterAsATypedOne)
{
    auto* f = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n\nfa\npa\n"));
    ASSERT_EQ(row(f, 0), (QStringList{"PAINT", "", "500.00", "0.00", "5", ""}));
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"LINE 1 HAS NO QTY.: TYPE ITS QUANTITY"});
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, VQty)));
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("2\n"));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(row(f, 0), (QStringList{"PAINT", "2", "500.00", "1,000.00", "5", ""}));
    EXPECT_EQ(f->MF2->currentColumn(), VRate);
    // Every VAT screen's payment box is captioned beside it.
    const QLabel* caption = f->findChild<QLabel*>("LabelPayment");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "PAYMENT");
    EXPECT_TRUE(caption->isVisible());
    EXPECT_LT(caption->geometry().right(), f->TXTPAYMENT->geometry().left());
    EXPECT_TRUE(caption->geometry().top() < f->TXTPAYMENT->geometry().bottom()
                && caption->geometry().bottom() > f->TXTPAYMENT->geometry().top());
}

} // namespace vatbillform_test

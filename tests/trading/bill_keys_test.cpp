// The trading bill screens' keys, clicks, messages and lists, each by the keys that
// failed: Esc on the VAT bills, the CST box, the code box's Up, F3 from the item editor
// and list, the entry-mode clicks, a freely typed party, the tax class type-ahead, the
// captions and the summary, the grids' cursor colour, the lists read afresh, the counter
// sale's preview and the quit question before typed lines go.
#include "common/firm/appstate.h"
#include "common/form/keys/callertag.h"
#include "previews.h"
#include "common/grid/entrygrid.h"
#include "formdriver.h"
#include "stubforms.h"
#include "db/tx.h"
#include "masters/trading/frmsc.h"
#include "masters/trading/item_store.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "trading/counter/fmsale.h"
#include "trading/gst/frmdis.h"
#include "trading/counter/frmkot.h"
#include "trading/gst/frmprr2.h"
#include "trading/counter/frmprrad.h"
#include "trading/gst/frmpur2.h"
#include "trading/gst/frmsrr2.h"
#include "trading/counter/frmprrad.h"
#include "billparts.h"
#include "trading/vat/frmprrn.h"
#include "trading/vat/frmpurn.h"
#include "trading/vat/frmsrrn.h"
#include "tradingscreen.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace bill_keys_test {

using namespace trading;

const QString Quit = QStringLiteral("DO WANT TO QUIT ");

class BillKeys : public ::testing::Test
{
public:
    BillKeys()
    {
        tradingscreen::seedYear(env);
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP) "
                 "VALUES('P1', 'PEN', 100, 0, 'PCS', 'PCS', 18, 9, 9)");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP) "
                 "VALUES('Z1', 'ZINC BRUSH', 50, 0, 'PCS', 'PCS', 12, 6, 6)");
        env.exec("INSERT INTO \"4SUBM\"(SU_NO, SU_NAME, SU_TYPE, SU_EF, SU_AMT) VALUES(1, 'PACKING', 'Additive', 'Percentage', 5)");
    }
    // Shown as the menu shows it, handed what the menu hands it; the clerk clicks into
    // the date box.
    template <class F> static F* open(const HandOver& handOver = {})
    {
        auto* f = forms().show<F>(handOver);
        activate(f);
        QTest::mouseClick(f->txtdt, Qt::LeftButton);
        return f;
    }
    static void click(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        EXPECT_TRUE(w->hasFocus()) << w->objectName().toStdString();
    }
    static QColor cellBack(EntryGrid* g) { return g->item(g->currentRow(), g->currentColumn())->background().color(); }
    YearEnv env;
};

struct VatScreen
{
    const char* name;
    std::function<BillScreen*()> open;
    const char* firstNotFound;
    const char* listNotFound;
};

const QList<VatScreen> VatScreens{
    {"FRMPURN", [] { return BillKeys::open<FRMPURN>(); }, "PRODUCT NOT FOUND", "PRODUCT NOT FOUND"},
    {"FRMSRRN", [] { return BillKeys::open<FRMSRRN>(); }, "OTHER CHARGES NOT FOUND HEAR", "ITEM NOT FOUND"},
    {"FRMPRRN", [] { return BillKeys::open<FRMPRRN>(); }, "OTHER CHARGES NOT FOUND HEAR", "ITEM NOT FOUND"},
};

// Esc does nothing in the address lines, the footer's four boxes and the item list; in
// the other boxes it closes the screen, after asking while a typed bill is on it.
TEST_F(BillKeys, EscOnAVatBillKeepsTheTypedBillOrAsksBeforeDroppingIt)
{
    for (const VatScreen& s : VatScreens) {
        SCOPED_TRACE(s.name);
        env.msgs.clear();
        BillScreen* f = s.open();
        ASSERT_TRUE(typeIntoFocus("\n\nac\n"));
        ASSERT_TRUE(f->MF2->hasFocus());
        ASSERT_TRUE(typeIntoFocus("pe\n2\n\n\n\n\nzi"));
        ASSERT_TRUE(f->List1->isVisible());
        QTest::keyClick(f->Text2, Qt::Key_Down);
        ASSERT_TRUE(f->List1->hasFocus());
        QTest::keyClick(f->List1, Qt::Key_Escape);
        EXPECT_TRUE(f->isVisible());
        for (QLineEdit* box : {f->TXTAD1, f->TXTAD2, f->Txtad3, vat(f)->TXTDISP, vat(f)->TXTTXP, vat(f)->TXTFRPM, vat(f)->TXTFREIGHT}) {
            click(box);
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_TRUE(f->isVisible()) << box->objectName().toStdString();
        }
        EXPECT_EQ(f->MF2->text(0, VDesc), "PEN");
        EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();

        click(f->txtname);
        env.answer(MessageBox::No);
        QTest::keyClick(f->txtname, Qt::Key_Escape);
        EXPECT_EQ(env.msgs.texts(), QStringList{Quit});
        ASSERT_TRUE(f->isVisible());
        env.answer(MessageBox::Yes);
        QTest::keyClick(f->txtname, Qt::Key_Escape);
        EXPECT_FALSE(forms().isLoaded(s.name));

        // Nothing typed: Esc closes at once.
        env.msgs.clear();
        f = s.open();
        QTest::keyClick(f->txtdt, Qt::Key_Escape);
        EXPECT_FALSE(forms().isLoaded(s.name));
        EXPECT_TRUE(env.msgs.texts().isEmpty());
    }
}

// Esc on a GST bill asks "DO WANT TO QUIT " even with nothing typed, and No keeps the
// screen; a figure typed in a footer box alone (the payment) is kept by No as well.
TEST_F(BillKeys, EscOnAGstBillAlwaysAsksAndNoKeepsTheTypedWork)
{
    const struct
    {
        const char* name;
        std::function<BillScreen*()> open;
    } screens[] = {{"FRMPUR2", [] { return BillKeys::open<FRMPUR2>(); }},
                   {"FRMSRR2", [] { return BillKeys::open<FRMSRR2>(); }},
                   {"FRMPRR2", [] { return BillKeys::open<FRMPRR2>(); }}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        env.msgs.clear();
        BillScreen* f = s.open();
        env.answer(MessageBox::No);
        QTest::keyClick(f->txtdt, Qt::Key_Escape);
        EXPECT_EQ(env.msgs.texts(), QStringList{Quit});
        ASSERT_TRUE(forms().isLoaded(s.name));
        env.answer(MessageBox::Yes);
        QTest::keyClick(f->txtdt, Qt::Key_Escape);
        EXPECT_FALSE(forms().isLoaded(s.name));

        env.msgs.clear();
        f = s.open();
        click(f->TXTPAYMENT);
        QTest::keyClicks(f->TXTPAYMENT, "100");
        env.answer(MessageBox::No);
        QTest::keyClick(f->TXTPAYMENT, Qt::Key_Escape);
        EXPECT_EQ(env.msgs.texts(), QStringList{Quit});
        ASSERT_TRUE(forms().isLoaded(s.name));
        EXPECT_EQ(f->TXTPAYMENT->text(), "100");
        env.answer(MessageBox::Yes);
        QTest::keyClick(f->TXTPAYMENT, Qt::Key_Escape);
        EXPECT_FALSE(forms().isLoaded(s.name));
    }
}

TEST_F(BillKeys, TheVatCstBoxNeverStartsWithThePercentTheCounterSaleLeft)
{
    // The older purchase return proposes the settings' VAT percent; the VAT return
    // opened after it proposes none.
    env.exec("UPDATE RPT SET VATP = 4");
    auto* older = showActive<FRMPRRAD>();
    ASSERT_EQ(older->TXTTXP->text(), "4");
    older->close();
    settle();
    env.printers.addPrinter("PDF");
    env.printers.setDefault("PDF");
    auto* f = open<FRMSRRN>();
    EXPECT_EQ(vat(f)->TXTTXP->text(), "");
    ASSERT_TRUE(typeIntoFocus("\n\nac\np1\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(vat(f)->TXTDISP->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n\nca\n"));
    ASSERT_TRUE(f->TXTPAYMENT->hasFocus());
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    pressEnter(f->TXTPAYMENT);
    EXPECT_EQ(env.rows(YearEnv::yt("DSRR"), {"GROSS", "TX_PER", "sv_amt"}), (QList<QStringList>{{"100", "0", "0"}}));
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(vat(f)->TXTTXP->text(), "");
}

// An item gone from the master since the screen opened, taken from the item list: by
// the second Enter on the empty item cell, which takes the entry the first one showed
// current, and by Enter in the list. Each is named as the screen names it, and the
// line stays empty.
TEST_F(BillKeys, AnItemNotFoundIsNamedAsEachVatScreenNamesIt)
{
    for (const VatScreen& s : VatScreens) {
        SCOPED_TRACE(s.name);
        BillScreen* f = s.open();
        env.exec("DELETE FROM \"4SCHEEM\" WHERE SG_NAME = 'PEN'");
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus("\n\nac\n\n"));
        ASSERT_TRUE(f->List1->isVisible());
        ASSERT_EQ(f->List1->currentItem()->text(), "PEN");
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_EQ(env.msgs.texts(), (QStringList{s.firstNotFound}));
        env.msgs.clear();
        EXPECT_EQ(f->MF2->currentColumn(), VDesc);
        EXPECT_TRUE(f->MF2->text(0, VDesc).isEmpty());
        ASSERT_TRUE(typeIntoFocus("pe"));
        QTest::keyClick(f->Text2, Qt::Key_Down);
        ASSERT_TRUE(f->List1->hasFocus());
        pressEnter(f->List1);
        EXPECT_EQ(env.msgs.texts(), (QStringList{s.listNotFound}));
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('P1', 'PEN', 100, 18)");
        f->Unload();
    }
}

TEST_F(BillKeys, AVatInvoiceWithoutAPrinterOpensInThePreview)
{
    auto* f = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n\nac\npe\n2\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n\nca\n"));
    ASSERT_TRUE(f->TXTPAYMENT->hasFocus());
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::Yes);
    pressEnter(f->TXTPAYMENT);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE PURCHASE INVOICE", "PRINT INVOICE"}));
    EXPECT_TRUE(env.printers.jobs.isEmpty());
    ASSERT_EQ(openPreviews().size(), 1);
    EXPECT_TRUE(openPreviews()[0]->windowTitle().startsWith("VAT INVOICE - "));
    EXPECT_EQ(missingPrinterNote(openPreviews()[0]), "NO PRINTER IS INSTALLED: PRINT OR SAVE AS PDF FROM HERE");
}

// Every trading bill's date box takes only a day of the calendar: 31/02 is refused at
// Enter with the date boxes' words and the keys stay in the box.
TEST_F(BillKeys, EveryBillsDateBoxRefusesADayThatIsNone)
{
    for (const auto& [name, open] : QList<std::pair<const char*, std::function<Form*()>>>{
             {"FRMPUR2", [] { return BillKeys::open<FRMPUR2>(); }},
             {"FRMPRR2", [] { return BillKeys::open<FRMPRR2>(); }},
             {"FRMSRR2", [] { return BillKeys::open<FRMSRR2>(); }},
             {"FRMPURN", [] { return BillKeys::open<FRMPURN>(); }},
             {"FRMSRRN", [] { return BillKeys::open<FRMSRRN>(); }},
             {"FRMPRRN", [] { return BillKeys::open<FRMPRRN>(); }}}) {
        SCOPED_TRACE(name);
        Form* f = open();
        auto* date = f->findChild<DateBox*>("txtdt");
        ASSERT_NE(date, nullptr);
        ASSERT_TRUE(date->hasFocus());
        env.msgs.clear();
        QTest::keyClick(date, Qt::Key_Home);
        ASSERT_TRUE(typeIntoFocus("31022026\n"));
        EXPECT_EQ(env.msgs.texts(), QStringList{"DATE IS NOT VALIED"});
        EXPECT_TRUE(date->hasFocus());
        f->Unload();
    }
}

// Up in the code box of a new bill unlocks the number box and moves there.
TEST_F(BillKeys, UpInTheCodeBoxOpensTheNumberBox)
{
    for (const auto& [name, open] : QList<std::pair<const char*, std::function<Form*()>>>{
             {"FRMPUR2", [] { return BillKeys::open<FRMPUR2>(); }}, {"FRMPURN", [] { return BillKeys::open<FRMPURN>(); }}}) {
        SCOPED_TRACE(name);
        Form* f = open();
        auto* number = f->findChild<QLineEdit*>("TXTKOT");
        auto* code = f->findChild<QLineEdit*>("TXTCODE");
        EXPECT_FALSE(number->isEnabled());
        ASSERT_TRUE(typeIntoFocus("\n"));
        ASSERT_TRUE(code->hasFocus());
        QTest::keyClick(code, Qt::Key_Up);
        EXPECT_TRUE(number->isEnabled());
        EXPECT_TRUE(number->hasFocus());
    }
}

TEST_F(BillKeys, F3InThePurchaseItemEditorAndItemListOpensTheItemMaster)
{
    auto* f = open<FRMPUR2>();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\n"));
    ASSERT_TRUE(f->MF2->hasFocus());
    ASSERT_TRUE(typeIntoFocus("zi"));
    ASSERT_TRUE(f->Text2->hasFocus());
    QTest::keyClick(f->Text2, Qt::Key_F3);
    ASSERT_TRUE(forms().isLoaded("FRMSC"));
    EXPECT_EQ(forms().loaded("FRMSC")->handOver().caller, CallerTag::PURCHASE);
    forms().unload("FRMSC");

    activate(f);
    ASSERT_TRUE(f->Text2->hasFocus());
    ASSERT_TRUE(typeIntoFocus("n"));
    QTest::keyClick(f->Text2, Qt::Key_Down);
    ASSERT_TRUE(f->List1->hasFocus());
    QTest::keyClick(f->List1, Qt::Key_F3);
    ASSERT_TRUE(forms().isLoaded("FRMSC"));
    EXPECT_EQ(forms().loaded("FRMSC")->handOver().caller, CallerTag::PURCHASE);
}

// "Manual" goes on to the item cell at once, "Barcode" once a party came from its list;
// in "Manual" the first character typed on a sundry name is kept and finds the sundry.
TEST_F(BillKeys, TheEntryModeClicksGoOnToTheItemCellAndManualKeepsTheFirstSundryCharacter)
{
    auto* f = open<FRMPUR2>();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\n"));
    ASSERT_TRUE(f->txtname->hasFocus());
    QTest::mouseClick(gst(f)->Option2, Qt::LeftButton);
    EXPECT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ(f->MF2->currentRow(), 0);
    EXPECT_EQ(f->MF2->currentColumn(), Description - 1);

    QTest::mouseClick(gst(f)->Option1, Qt::LeftButton);
    EXPECT_FALSE(f->MF2->hasFocus());
    click(f->txtname);
    ASSERT_TRUE(typeIntoFocus("ac"));
    QTest::keyClick(f->txtname, Qt::Key_Down);
    ASSERT_TRUE(f->wlist->hasFocus());
    QTest::keyClick(f->wlist, Qt::Key_Up);
    pressEnter(f->wlist);
    EXPECT_EQ(f->txtname->text(), "ACME TRADERS");
    click(f->txtname);
    QTest::mouseClick(gst(f)->Option1, Qt::LeftButton);
    EXPECT_TRUE(f->MF2->hasFocus());

    QTest::mouseClick(gst(f)->Option2, Qt::LeftButton);
    ASSERT_TRUE(f->MF2->hasFocus());
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(gst(f)->MF6->hasFocus());
    ASSERT_TRUE(typeIntoFocus("p"));
    EXPECT_EQ(gst(f)->TEXT6->text(), "p");
    EXPECT_TRUE(gst(f)->SUNDLIST->isVisible());
    ASSERT_NE(gst(f)->SUNDLIST->currentItem(), nullptr);
    EXPECT_EQ(gst(f)->SUNDLIST->currentItem()->text(), "PACKING");
}

TEST_F(BillKeys, ANameTypedUnderOthersCarriesNoAccountsGstinOrMobile)
{
    auto* f = open<FRMPUR2>();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\n"));
    ASSERT_EQ(gst(f)->bill().party.PartyLst, "GSTIN-ACME");
    QTest::mouseClick(gst(f)->Option4, Qt::LeftButton);
    click(f->txtname);
    ASSERT_TRUE(typeIntoFocus("WALK IN"));
    QTest::keyClick(f->txtname, Qt::Key_Tab);
    EXPECT_FALSE(f->txtname->hasFocus());
    const Party p = gst(f)->bill().party;
    EXPECT_EQ(p.name, "WALK IN");
    EXPECT_EQ(p.PartyLst, "");
    EXPECT_EQ(p.PartyMobile, "");

    // Under "Account" a name left by Tab that is not the account's keeps none either.
    QTest::mouseClick(gst(f)->Option3, Qt::LeftButton);
    click(f->txtname);
    ASSERT_TRUE(typeIntoFocus("ac\n"));
    ASSERT_EQ(gst(f)->bill().party.PartyMobile, "98");
    click(f->txtname);
    QTest::keyClick(f->txtname, Qt::Key_Backspace);
    QTest::keyClick(f->txtname, Qt::Key_Tab);
    EXPECT_NE(gst(f)->bill().party.name, "ACME TRADERS");
    EXPECT_EQ(gst(f)->bill().party.PartyMobile, "");
}

TEST_F(BillKeys, TheTaxClassTypeAheadReachesTheFirstClassOfItsList)
{
    env.exec("DELETE FROM \"4CCAT\"");
    for (const char* c : {"CGST SALE", "IGST SALE"})
        env.exec("INSERT INTO \"4CCAT\"(CC_NAME) VALUES(?)", {c});
    auto* f = open<FRMSRR2>(HandOver{.caller = CallerTag::FRMSRR2}); // as the menu opens a new sales return
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    ASSERT_TRUE(gst(f)->txtclp->hasFocus());
    ASSERT_TRUE(typeIntoFocus("c"));
    EXPECT_EQ(gst(f)->txtclp->text(), "c");
    ASSERT_NE(gst(f)->LIST2->currentItem(), nullptr);
    EXPECT_EQ(gst(f)->LIST2->currentItem()->text(), "CGST SALE");
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(gst(f)->txtclp->text(), "CGST SALE");
}

// A year without any tax class (a new database): the bill says where classes are
// added and opens that master on Yes.
TEST_F(BillKeys, AYearWithoutTaxClassesSaysWhereTheyAreAddedAndOpensIt)
{
    env.exec("DELETE FROM \"4CCAT\"");
    auto* f = open<FRMPUR2>();
    ASSERT_EQ(gst(f)->LIST2->count(), 0);
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(typeIntoFocus("\n\n\n\nSGST\n"));
    ASSERT_FALSE(env.msgs.shown.empty());
    EXPECT_EQ(env.msgs.last(),
              "PUR. TYPE NOT FOUND\nTAX CLASSES ARE ADDED IN MASTER > CAST CATEGORY > ADD. ADD ONE NOW?");
    EXPECT_EQ(env.msgs.shown.back().buttons, MessageBox::YesNo);
    EXPECT_TRUE(forms().isLoaded("FRMCC"));
}

// A class a master added while the bill was open is offered once the bill is active
// again; a class gone from the master is named, and the focus stays for another.
TEST_F(BillKeys, TheTaxClassListIsReadAfreshWhenTheBillComesBack)
{
    auto* f = open<FRMPUR2>();
    env.exec("DELETE FROM \"4CCAT\" WHERE CC_NAME = 'A-EXEMPT'");
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"PUR. TYPE NOT FOUND"});
    EXPECT_TRUE(gst(f)->txtclp->hasFocus());

    // The class master (any other screen) comes up, a class is added, the bill comes back.
    showActive<FRMSC>();
    env.exec("INSERT INTO \"4CCAT\"(CC_NAME) VALUES('SGST PURCHASE')");
    forms().show("FRMPUR2");
    activate(f);
    click(gst(f)->txtclp);
    ASSERT_TRUE(typeIntoFocus("s\n"));
    EXPECT_EQ(gst(f)->txtclp->text(), "SGST PURCHASE");
    EXPECT_TRUE(f->txtname->hasFocus());
}

// An item saved in the item master has an account of its name: no party list offers
// it. The GST purchase offers the accounts outside "Income(Revenue)", the VAT purchase
// every account.
TEST_F(BillKeys, ThePartyListsOfferAccountsAndNoItem)
{
    {
        db::Tx tx(env.db());
        ASSERT_TRUE(masters::saveItem(tx, 4, {" ", "PENCIL", "", 10, 18}, {9, 9, ""}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('RENT RECEIVED', 'Income(Revenue)')");
    const auto shown = [](QListWidget* list) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        return entries;
    };
    auto* gst = open<FRMPUR2>();
    click(gst->txtname);
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_TRUE(gst->wlist->isVisible());
    EXPECT_EQ(shown(gst->wlist), (QStringList{"ACME TRADERS", "CASH"}));
    auto* vat = open<FRMPURN>();
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    ASSERT_TRUE(vat->txtname->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_TRUE(vat->wlist->isVisible());
    EXPECT_EQ(shown(vat->wlist), (QStringList{"ACME TRADERS", "CASH", "RENT RECEIVED"}));
}

TEST_F(BillKeys, ATableAndADepartmentAddedMeanwhileAreOfferedWhenTheirScreenComesBack)
{
    env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(3, 'T3', 0)");
    auto* kot = showActive<FRMKOT>();
    env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(4, 'T4', 0)");
    EXPECT_TRUE(kot->tlist->findItems("T4", Qt::MatchExactly).isEmpty());
    auto* item = showActive<FRMSC>();
    env.exec("INSERT INTO WTM(WT_NO, WT_NAME) VALUES(7, 'STATIONERY')");
    EXPECT_TRUE(item->List1->findItems("STATIONERY", Qt::MatchExactly).isEmpty());

    forms().show("FRMKOT");
    EXPECT_FALSE(kot->tlist->findItems("T4", Qt::MatchExactly).isEmpty());
    EXPECT_EQ(kot->tcombo->text(), "");
    forms().show("FRMSC");
    EXPECT_EQ(item->List1->findItems("STATIONERY", Qt::MatchExactly).size(), 1);
}

TEST_F(BillKeys, ThePricePopUpAndThePaymentBoxFollowTheirScreen)
{
    // The menu names the purchase return when it opens a new one.
    auto* r = open<FRMPRR2>(HandOver{.caller = CallerTag::FRMPRR2});
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\npe\n1\n\n\n"));
    ASSERT_TRUE(forms().isLoaded("FRMDIS"));
    EXPECT_EQ(forms().get<FRMDIS>()->LBL1->text(), "PUR. PRICE");
    forms().unload("FRMDIS");
    activate(r);
    click(r->TXTPAYMENT);
    QTest::keyClick(r->TXTPAYMENT, Qt::Key_Up);
    EXPECT_TRUE(r->TXTPAYMENT->hasFocus());

    auto* p = open<FRMPUR2>();
    click(p->TXTPAYMENT);
    QTest::keyClick(p->TXTPAYMENT, Qt::Key_Up);
    EXPECT_TRUE(p->TXTPAYMOD->hasFocus());
}

// Once an F3 of the screen opened a master, the screen goes by the F3's word: the price
// pop-up shows the line's own unit caption.
TEST_F(BillKeys, AfterAnF3ThePricePopUpShowsTheLinesUnitCaption)
{
    const struct
    {
        const char* before;
        const char* master;
        const char* after;
    } cases[] = {
        {"\n\ncg\nac\n", "FRMSC", "pe\n1\n\n\n"},
        {"\n\ncg\n", "FRMACN", "ac\npe\n1\n\n\n"},
    };
    const StubForms accountMaster({"FRMACN"}, Form::Kind::TopLevel);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.master);
        auto* r = open<FRMPRR2>(HandOver{.caller = CallerTag::FRMPRR2});
        ASSERT_TRUE(typeIntoFocus(QLatin1String(c.before)));
        QWidget* at = QApplication::focusWidget();
        ASSERT_TRUE(at);
        QTest::keyClick(at, Qt::Key_F3);
        ASSERT_TRUE(forms().isLoaded(QLatin1String(c.master)));
        forms().unload(QLatin1String(c.master));
        settle();
        activate(r);
        ASSERT_TRUE(typeIntoFocus(QLatin1String(c.after)));
        ASSERT_TRUE(forms().isLoaded("FRMDIS"));
        EXPECT_EQ(forms().get<FRMDIS>()->LBL1->text(), "Price/ PCS");
        forms().unload("FRMDIS");
        r->Unload();
        settle();
    }
}

// Enter on the empty line after the last one goes on to the sundry grid, no item taken;
// Down there shows the item list, and F2 from the open list goes on as F2 on the grid
// does, with no item taken either.
TEST_F(BillKeys, EnterOnTheEmptyLineAfterTheLinesGoesOnAndDownShowsTheList)
{
    auto* r = open<FRMPRR2>(HandOver{.caller = CallerTag::FRMPRR2});
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\npe\n1\n\n\n"));
    ASSERT_TRUE(forms().isLoaded("FRMDIS"));
    ASSERT_TRUE(tradingscreen::typeInto(forms().loaded("FRMDIS"), "\n\n"));
    activate(r);
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n"));
    ASSERT_EQ(r->MF2->currentRow(), 1);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_TRUE(gst(r)->MF6->hasFocus());
    EXPECT_FALSE(r->List1->isVisible());
    EXPECT_TRUE(r->MF2->text(1, 0).isEmpty());
    clickCell(r->MF2, 1, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(r->List1->isVisible());
    EXPECT_EQ(r->List1->currentRow(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    EXPECT_TRUE(gst(r)->MF6->hasFocus());
    EXPECT_FALSE(r->List1->isVisible());
    EXPECT_EQ(r->MF2->text(0, 0), "PEN");
    EXPECT_TRUE(r->MF2->text(1, 0).isEmpty());
}

TEST_F(BillKeys, TheSalesReturnShowsItsOwnCaptionsAndNoSummaryBeforeALine)
{
    env.exec("INSERT INTO \"4CCAT\"(CC_NAME) VALUES('IGST SALE')");
    auto* f = open<FRMSRR2>();
    const auto label = [f](const char* name) { return f->findChild<QLabel*>(name); };
    EXPECT_FALSE(label("Label12")->isVisible());
    EXPECT_FALSE(label("Label15")->isVisible());
    EXPECT_TRUE(label("Label8")->isVisible());
    QLabel* payMode = label("Label18");
    EXPECT_EQ(payMode->text(), "PAYMENT MODE");
    EXPECT_GE(payMode->width(), payMode->sizeHint().width());
    QLabel* rate = label("LBLTXP1");
    EXPECT_EQ(rate->text(), "");
    ASSERT_TRUE(typeIntoFocus("\n\nigst s\n"));
    EXPECT_EQ(gst(f)->txtclp->text(), "IGST SALE");
    EXPECT_EQ(rate->text(), "");
    EXPECT_EQ(label("LBLTOT")->text(), "");
    ASSERT_TRUE(typeIntoFocus("ac\npe\n1\n\n\n"));
    ASSERT_TRUE(forms().isLoaded("FRMDIS"));
    ASSERT_TRUE(tradingscreen::typeInto(forms().loaded("FRMDIS"), "\n\n"));
    EXPECT_EQ(f->MF2->text(0, Description - 1), "PEN");
    EXPECT_EQ(rate->text(), "18");

    auto* p = open<FRMPUR2>();
    EXPECT_TRUE(p->findChild<QLabel*>("Label15")->isVisible());
}

// The cursor cell is red while its grid has the focus and white once the focus left it.
TEST_F(BillKeys, AGridsCursorCellTurnsWhiteWhenTheGridLosesTheFocus)
{
    const QColor red(255, 100, 100);
    auto* f = open<FRMPUR2>();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\n"));
    ASSERT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ(cellBack(f->MF2), red);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(gst(f)->MF6->hasFocus());
    EXPECT_EQ(cellBack(f->MF2), QColor(Qt::white));
    EXPECT_EQ(cellBack(gst(f)->MF6), red);
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    EXPECT_FALSE(gst(f)->MF6->hasFocus());
    EXPECT_EQ(cellBack(gst(f)->MF6), QColor(Qt::white));
}

class CounterKeys : public BillKeys
{
protected:
    CounterKeys()
    {
        env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('RAM TRADERS', 'Sundry Debtors')");
        env.printers.addPrinter("BILLPRN");
        env.printers.setDefault("BILLPRN");
    }
    // Number, date (and on the counter sale the table, left empty), the party, a line.
    static void typeLines(CounterForm* f)
    {
        ASSERT_TRUE(typeIntoFocus(qobject_cast<fmsale*>(f) ? "\n\n\nra\n" : "\n\nra\n"));
        ASSERT_TRUE(f->MF2->hasFocus());
        ASSERT_TRUE(typeIntoFocus("pe\n2\n"));
        ASSERT_EQ(f->MF2->text(0, CounterForm::ITEM), "PEN");
    }
};

// PRINT INVOICE and REPRINT preview the bill as every other bill does; nothing goes
// straight to the printer.
TEST_F(CounterKeys, TheCounterSalePreviewsItsBill)
{
    auto* f = showActive<fmsale>();
    typeLines(f);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_TRUE(f->TXTTXP->hasFocus());
    const auto before = QApplication::topLevelWidgets().size();
    env.answer(MessageBox::Yes);
    pressEnter(f->TXTTXP);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT INVOICE"});
    EXPECT_GT(QApplication::topLevelWidgets().size(), before);
    EXPECT_TRUE(env.printers.jobs.isEmpty());

    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    const auto shown = QApplication::topLevelWidgets().size();
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT INVOICE"});
    EXPECT_GT(QApplication::topLevelWidgets().size(), shown);
    EXPECT_TRUE(env.printers.jobs.isEmpty());
}

// EXIT and Esc ask before typed lines go; No keeps them on the screen.
TEST_F(CounterKeys, LeavingACounterScreenWithTypedLinesAsksFirst)
{
    auto* f = showActive<fmsale>();
    typeLines(f);
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{Quit});
    EXPECT_TRUE(forms().isLoaded("fmsale"));
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    EXPECT_FALSE(forms().isLoaded("fmsale"));

    env.msgs.clear();
    auto* ret = showActive<OlderSalesReturnForm>();
    typeLines(ret);
    click(ret->txtdt);
    env.answer(MessageBox::No);
    QTest::keyClick(ret->txtdt, Qt::Key_Escape);
    EXPECT_EQ(env.msgs.texts(), QStringList{Quit});
    EXPECT_TRUE(forms().isLoaded("r"));
}

} // namespace bill_keys_test

// The GST register's drill-down by keys: Enter on a VAT purchase's row shows that bill in
// the VAT purchase screen, Enter on a GST purchase's row (of a class that begins neither
// "IGST" nor "SGST") in the GST purchase screen; the handed-over number loads once, and
// never over the VAT screen's unsaved edits.
#include "typedgstbill.h"
#include "common/firm/appstate.h"
#include "common/document/billload.h"
#include "db/tx.h"
#include "formdriver.h"
#include "platform/forms/messagebox.h"
#include "trading/gst/frmpur2.h"
#include "trading/registers/frmslr15.h"
#include "trading/bill/bill_store.h"
#include "trading/registers/register_filter.h"
#include "typedvatbill.h"
#include "billparts.h"
#include "trading/vat/frmprrn.h"
#include "trading/vat/frmpurn.h"
#include "trading/vat/frmsrrn.h"
#include "saleregister.h"
#include "tradingscreen.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace vat_register_open_test {

using namespace trading;

class RegisterOpensVat : public ::testing::Test
{
protected:
    RegisterOpensVat()
    {
        tradingscreen::seedYear(env);
        saveVatBill();
        saveGstBill();
    }
    ~RegisterOpensVat() override
    {
        forms().unloadAll();
        clearSharedRegisterFilter();
    }
    // VAT purchase 1: two lines from ACME TRADERS.
    void saveVatBill()
    {
        BillDocument b = testbills::vatBill();
        b.proposedNo = 1;
        b.date = QDate(2025, 5, 2);
        b.party().name = QStringLiteral("ACME TRADERS");
        b.party().add1 = QStringLiteral("MAIN ROAD");
        testbills::setItems(b, vatItems(
            {{"PAINT", "2", "500.00", "1,000.00", "5", ""}, {"BRUSH", "1", "200.00", "200.00", "12.5", ""}}));
        testbills::setEntry(b, testbills::VatTexts{"", "", "+", "", 0, 0});
        db::Tx tx(env.db());
        const auto saved = saveTradingBill(tx, 4, b, {});
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        ASSERT_TRUE(tx.commit().ok());
    }
    // GST purchase 2 of class "CGST PURCHASE" from O'HARA.
    void saveGstBill()
    {
        testbills::TypedGstBill b;
        b.proposedNo = 2;
        b.date = QDate(2025, 5, 3);
        b.bill.taxClass = QStringLiteral("CGST PURCHASE");
        b.bill.party = Party{"O'HARA", "MAIN ROAD", "TOWN", "", "033", "", "98", "", "GSTIN-9", "", ""};
        tradingscreen::storedLine(b.bill.items[0], "PEN", "1,000.00", 9);
        db::Tx tx(env.db());
        const auto saved = saveTradingBill(tx, 4, testbills::read(b, trading::GstPurchase), {});
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        ASSERT_TRUE(tx.commit().ok());
    }
    // Enter on the register's row of that party, as a clerk presses it.
    static void enterOnParty(FRMSLR15* f, const QString& party)
    {
        activate(f);
        ReportGrid* g = f->MF2;
        for (int row = 0; row < g->rowCount(); ++row)
            if (g->text(row, 2) == party) {
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                                  g->visualRect(g->model()->index(row, 0)).center());
                QTest::keyClick(g, Qt::Key_Return);
                return;
            }
        ADD_FAILURE() << "no row of " << party.toStdString();
    }
    YearEnv env;
};

TEST_F(RegisterOpensVat, EachBillOpensInItsOwnFormOnceAndNeverOverUnsavedEdits)
{
    // May's purchases on the sale register, then ITEM WISE.
    FRMREG* sale = saleregister::openOver("01052025", "31052025");
    saleregister::clickOn(sale, sale->Option7);
    saleregister::clickOn(sale, sale->Command1);
    auto* reg = static_cast<FRMSLR15*>(forms().loaded("FRMSLR15"));
    ASSERT_TRUE(reg && reg->isVisible());

    enterOnParty(reg, "ACME TRADERS");
    auto* vat = forms().get<FRMPURN>();
    ASSERT_TRUE(vat && vat->isVisible());
    EXPECT_EQ(vat->TXTKOT->text(), "1");
    EXPECT_EQ(vat->txtname->text(), "ACME TRADERS");
    EXPECT_EQ(vat->MF2->text(0, 0), "PAINT");
    EXPECT_EQ(vat->MF2->text(1, 0), "BRUSH");
    EXPECT_EQ(::vat(vat)->lbltot->text(), "1,200.00");
    EXPECT_EQ(vat->handOver(), (HandOver{.number = 1, .fromList = true}));

    enterOnParty(reg, "O'HARA");
    auto* gst = forms().get<FRMPUR2>();
    ASSERT_TRUE(gst && gst->isVisible());
    EXPECT_EQ(gst->TXTKOT->text(), "2");
    EXPECT_EQ(gst->txtname->text(), "O'HARA");
    EXPECT_EQ(gst->MF2->text(0, 0), "PEN");
    EXPECT_EQ(gst->handOver(), (HandOver{.number = 2, .fromList = true}));
    EXPECT_TRUE(env.msgs.shown.empty()) << env.msgs.last().toStdString();

    // Coming back to the VAT screen reads no hand-over again. Leaving the date box leads
    // to the code box first.
    activate(vat);
    QTest::mouseClick(vat->TXTCODE, Qt::LeftButton);
    retype(vat->TXTAD2, "CHANGED");
    activate(reg);
    activate(vat);
    EXPECT_EQ(vat->TXTAD2->text(), "CHANGED");

    // A second drill-down asks over the edit; No keeps it.
    env.answer(MessageBox::No);
    enterOnParty(reg, "ACME TRADERS");
    EXPECT_EQ(env.msgs.texts(), QStringList{billload::LoadOverUnsaved.arg(1)});
    EXPECT_EQ(vat->TXTAD2->text(), "CHANGED");
    EXPECT_EQ(vat->TXTKOT->text(), "1");
    // Spent: coming back asks nothing again.
    env.msgs.clear();
    activate(vat);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

} // namespace vat_register_open_test

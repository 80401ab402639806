// The ledger with item lines on screen: built from what its opener handed over, and
// Enter on a row opening the row's document by the ledger's own table.
#include "accounts/accountsforms.h"
#include "accounts/ledgers/frmledger.h"
#include "accounts/ledgers/ledger_items.h"
#include "../accountsenv.h"
#include "common/grid/entrygrid.h"
#include "db/sql.h"
#include "db/tx.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "workingyear.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE returns from the function it stands in, so this one must be void, and a failed
// insert or commit marks the test failed without stopping the caller. Each row commits in a
// transaction of its own.
void putItemRow(QSqlDatabase db, const db::TableRef& t, const db::Values& values)
{
    db::Tx tx(db);
    ASSERT_TRUE(db::insert(tx, t, values).ok());
    ASSERT_TRUE(tx.commit().ok());
}

} // namespace

// Year 4 is written out in every year table reference here and in the itemLedgerDocument calls;
// rows put under another year would not be the ones looked up.
class ItemLedgerScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAccountsForms();
        setWorkingYear();
        storeInYearRecord({{"COMP_N", "CITY HOSPITAL"}});
        // These two postings become grid rows 0 and 1, and the tests below click them by position.
        // Adding or reordering a CASH posting in April moves those rows and changes the totals.
        post(QDate(2025, 4, 2), "PAYMENT", 9, 0, 1500);
        post(QDate(2025, 4, 3), "RECEIVE", 4, 200, 0);
        // A receipt voucher has its rows alone; a receipt against bills its header too.
        putItemRow(env.db(), db::TableRef::year(4, "RECEIVE"), {{"BILL_NO", 4}, {"ac_NAME", "CASH"}});
        putItemRow(env.db(), db::TableRef::year(4, "RECEIVE"), {{"BILL_NO", 5}, {"ITEM", "BILL 17"}});
        putItemRow(env.db(), db::TableRef::year(4, "DREC"), {{"BILL_NO", 5}});
    }
    // Writes two rows with the amounts swapped, so each voucher balances: PAYMENT 9 with dr 0 and
    // cr 1500 credits CASH 1500 and debits RENT 1500. Only dr and cr as passed are CASH's own
    // side.
    void post(const QDate& date, const char* type, int voucher, double dr, double cr)
    {
        putItemRow(env.db(), db::TableRef::year(4, "LEDGER"),
                   {{"LRDATE", date}, {"NAME", "CASH"}, {"etype", QLatin1String(type)}, {"VOUCHER", voucher},
                    {"ac_name1", "RENT"}, {"DEBIT", dr}, {"CREDIT", cr}, {"DESCRIPTION", "APRIL"}});
        // The document's other side.
        putItemRow(env.db(), db::TableRef::year(4, "LEDGER"),
                   {{"LRDATE", date}, {"NAME", "RENT"}, {"etype", QLatin1String(type)}, {"VOUCHER", voucher},
                    {"ac_name1", "CASH"}, {"DEBIT", cr}, {"CREDIT", dr}, {"DESCRIPTION", "APRIL"}});
    }
    FRMLEDGER* opened()
    {
        // Shown as the ledger dialog's OK shows it: handed the account, the dialog's dates
        // and the account's opening.
        auto* f = forms().show<FRMLEDGER>(
            HandOver{.name = "CASH",
                     .from = QDate(2025, 4, 1),
                     .to = QDate(2025, 4, 30),
                     .openDr = money::Paise::wholeRupees(2000)});
        activate(f);
        return f;
    }

    AccountsEnv env;
};

TEST_F(ItemLedgerScreen, ItIsBuiltFromTheHandOver)
{
    // The opening of 2000 Dr. less the payment of 1500 gives 500 Dr. on row 0; the receipt of 200
    // then brings the closing to 700 Dr.
    FRMLEDGER* f = opened();
    EXPECT_TRUE(f->label("LBLHD2")->text().startsWith(" ACCOUNT : CASH" + QString(150, ' ') + "FROM 01/04/2025 TO 30/04/2025"));
    EXPECT_EQ(f->label("LBLHD3")->text(), QString(190, ' ') + "OPENING BALANCE 2,000.00 Dr.");
    EXPECT_EQ(f->label("LBLHD4")->text(), QString(190, ' ') + "CLOSING BALANCE 700.00 Dr.");
    // The two total labels hold the period's postings alone: the opening of 2000 is not in the
    // debit total.
    EXPECT_EQ(f->LBLDBTOT->text(), "200.00");
    EXPECT_EQ(f->LBLCBTOT->text(), "1,500.00");
    EXPECT_EQ(f->MF2->text(0, 1), "PAYMENT");
    EXPECT_EQ(f->MF2->text(0, 10), "500.00 Dr.");
    EXPECT_EQ(f->MF2->text(2, 0), "END");
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(ItemLedgerScreen, EnterOnARowOpensItsDocumentAndEscClosesTheLedger)
{
    FRMLEDGER* f = opened();
    clickCell(f->MF2, 0, 3);
    QTest::keyClick(f->MF2, Qt::Key_Return);
    // An assertion rather than an expectation, because the next line dereferences the loaded form.
    ASSERT_TRUE(forms().isLoaded("FRMPAY"));
    EXPECT_EQ(forms().loaded("FRMPAY")->findChild<QLineEdit*>("TXTKOT")->text(), "9");
    // Opened for the stored voucher, as from the cash ledger.
    EXPECT_EQ(forms().loaded("FRMPAY")->handOver(), (HandOver{.number = 9, .fromList = true}));

    // A receipt voucher's number opens the receipt voucher, not the receipts.
    activate(f);
    // Row 1 is RECEIVE 4, which SetUp gave no DREC row; that absence selects FRMREC over FRMNKOTR.
    clickCell(f->MF2, 1, 3);
    QTest::keyClick(f->MF2, Qt::Key_Return);
    ASSERT_TRUE(forms().isLoaded("FRMREC"));
    EXPECT_EQ(forms().loaded("FRMREC")->findChild<QLineEdit*>("TXTKOT")->text(), "4");
    EXPECT_FALSE(forms().isLoaded("FRMNKOTR"));

    activate(f);
    QTest::keyClick(f->MF2, Qt::Key_Escape);
    EXPECT_FALSE(forms().isLoaded("FRMLEDGER"));
}

TEST_F(ItemLedgerScreen, EachTypeWordOpensItsOwnFormAndNoWholeNumberOpensNothing)
{
    // These rows decide the look-ups below: SALES 31 finds its NFEE row and opens a form, while
    // SALES 32 has none and gives nothing. PAYMENT and CONTRA open with no document row stored at
    // all.
    putItemRow(env.db(), db::TableRef::year(4, "NFEE"), {{"BILL_NO", 31}});
    putItemRow(env.db(), db::TableRef::fixed("PRR"), {{"BILL_NO", 8}});
    putItemRow(env.db(), db::TableRef::fixed("SRR"), {{"BILL_NO", 7}});
    // The type must match in letter case, so "Payment" gives nothing, and the number must be whole
    // and above zero: "0", "2.5", "12a" and an empty text are all refused.
    const struct
    {
        const char* type;
        const char* number;
        const char* form; // "" for nothing
    } cases[] = {
        {"SALES", "31", "FRMNKOT"},   {"SALES", "32", ""},        {"PAYMENT", "12", "FRMPAY"},
        {"RECEIVE", "4", "FRMREC"},   {"RECEIVE", "5", "FRMNKOTR"}, {"CONTRA", "3", "FRMCNADD"},
        {"PURC RET", "8", "FRMPRRAD"}, {"PURC RET", "9", ""},      {"Payment", "12", ""},
        {"JOURNAL", "2", ""},         {"PURCHASE", "2", ""},      {"SALES RET", "2", ""},
        {"SALES RET", "7", "r"},
        {"PAYMENT", "", ""},          {"PAYMENT", "12a", ""},     {"PAYMENT", "0", ""},
        {"PAYMENT", "2.5", ""},       {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.number);
        const auto d = accounts::itemLedgerDocument(env.db(), 4, c.type, c.number);
        // No document turns into a null QString, which compares equal to the empty form name in
        // the table.
        EXPECT_EQ(d ? d->form : QString(), QLatin1String(c.form));
    }
    // 40000 is beyond a signed 16-bit integer (32767), so this fails if the number is ever
    // narrowed on its way through.
    EXPECT_EQ(accounts::itemLedgerDocument(env.db(), 4, "PAYMENT", "40000")->number, 40000);
}

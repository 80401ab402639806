// The voucher list: a three-line voucher under one date and number, the separator row
// before the next voucher and none before the first, the period's ends included, the
// totals, the month-first period hand-over, and Enter handing over a first line's number
// and the kind's flag while any other row opens nothing.
#include "accounts/accountsforms.h"
#include "accounts/lists/frmpaylist.h"
#include "accounts/lists/voucher_list.h"
#include "../accountsenv.h"
#include "common/form/keys/callertag.h"
#include "formdriver.h"
#include "perioddialogs.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "stubforms.h"
#include "workingyear.h"
#include "looks.h"

#include <QLabel>
#include <QTest>
#include <optional>

// Stores vouchers line by line in the year's tables, opens the one list screen FRMPAYLIST under
// different caller tags, and checks its grid, totals and what Enter hands on. The tag decides
// which table is read, which heading is shown and which form opens. The period is read from a
// ListPeriodDialog, so that dialog must be filled before the list is shown. StubForms takes the
// place of the voucher forms and records which were shown, and the registry keeps the hand-over
// each received.
class VoucherList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAccountsForms();
        // The real forms are registered under these names by the call above, so they are removed
        // before the stubs take the names over.
        for (const char* name : {"FRMPAY", "FRMJVNAD", "FRMCNAD", "FRMREC"})
            forms().remove(QLatin1String(name));
        // Made here and not as a plain member, because the stubs must come after the real forms
        // have been registered and removed.
        stubs.emplace(QStringList{"FRMPAY", "FRMJVNAD", "FRMCNAD", "FRMREC"});
        stubs->add<ListPeriodDialog>();
        setWorkingYear();
        setListPeriod();
        // Journal 7 on the first day, of three lines stored credit first; journal 8 on
        // the last day; journal 9 after the period.
        line("JOURNAL", 7, "2025-04-01", "Rent", 0, 1500.5, "R-1", "april rent");
        // Stored after the credit line but expected above it: the list puts a voucher's debit
        // lines first.
        line("JOURNAL", 7, "2025-04-01", "Cash", 1000, 0, {}, "april rent");
        line("JOURNAL", 7, "2025-04-01", "Bank", 500.5, 0, "CHQ 12", "april rent");
        line("JOURNAL", 8, "2026-03-31", "Cash", 0.5, 0, {}, "");
        line("JOURNAL", 8, "2026-03-31", "Rent", 0, 0.5, {}, "");
        // One day past the period's end. Its 99 must show neither in the grid nor in the totals.
        line("JOURNAL", 9, "2026-04-01", "Cash", 99, 0, {}, "");
    }
    // Forms are unloaded while the stubs and the environment still exist.
    void TearDown() override { forms().unloadAll(); }

    // Fills the dialog the list takes its dates from. It has to be called again whenever the forms
    // have been unloaded.
    static void setListPeriod()
    {
        auto* dialog = forms().get<ListPeriodDialog>();
        dialog->txtdt1->setText("01/04/2025");
        dialog->TXTDT2->setText("31/03/2026");
    }

    // Adds one line, not a whole voucher: lines with the same number and date make up one voucher
    // in the list. A reference given as {} is bound as an invalid QVariant.
    void line(const char* table, int no, const char* date, const char* account, double debit, double credit,
              const QVariant& reference, const char* narration)
    {
        env.exec("INSERT INTO " + AccountsEnv::yt(table)
                     + " (BILL_NO, BILL_DT, ac_NAME, DEBIT, CREDIT, M_VOUCHER, sh_nar) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {no, QLatin1String(date), QLatin1String(account), debit, credit, reference,
                  QLatin1String(narration)});
    }

    AccountsEnv env;
    std::optional<StubForms> stubs;
};

TEST_F(VoucherList, AVoucherShowsItsDateAndNumberOnItsFirstLineAndASeparatorStandsBeforeTheNext)
{
    auto* f = showActive<FRMPAYLIST>(HandOver{.caller = CallerTag::FRMJVMLIST});
    // A line without a reference shows a single space in that column, while an empty narration
    // stays empty. The separator is a grid row of its own, so voucher 8 starts at row 4.
    EXPECT_EQ(gridTexts(f->MF2),
              (QList<QStringList>{
                  {"01-04-2025", "7", "Cash", "1,000.00", "0.00", " ", "april rent"},
                  {"", "", "Bank", "500.50", "0.00", "CHQ 12", "april rent"},
                  {"", "", "Rent", "0.00", "1,500.50", "R-1", "april rent"},
                  {"", "", "", "", "", "", ""},
                  {"31-03-2026", "8", "Cash", "0.50", "0.00", " ", ""},
                  {"", "", "Rent", "0.00", "0.50", " ", ""},
              }));
    EXPECT_EQ(f->MF2->table().rows.at(3).kind, reporttable::RowKind::Separator);
    EXPECT_EQ(cellBackground(f->MF2, 3, 2), QColor(112, 146, 150));
    EXPECT_EQ(f->LBLHD1->text(), "LIST OF JOURNAL VOUCHER");
    EXPECT_EQ(f->LBLHD2->text(), "FROM 01/04/2025 TO 31/03/2026");
    // 1000 + 500.50 from voucher 7 and 0.50 from voucher 8 make 1,501.00, the same on both sides.
    EXPECT_EQ(f->LBLDBTOT->text(), "1,501.00");
    EXPECT_EQ(f->LBLCBTOT->text(), "1,501.00");

    // The cursor crossing the separator leaves its colour; a data cell it leaves turns white.
    clickCell(f->MF2, 3, 2);
    clickCell(f->MF2, 4, 2);
    EXPECT_EQ(cellBackground(f->MF2, 3, 2), QColor(112, 146, 150));
    EXPECT_EQ(cellBackground(f->MF2, 4, 2), QColor(255, 100, 100));
    clickCell(f->MF2, 5, 2);
    EXPECT_EQ(cellBackground(f->MF2, 4, 2), QColor(Qt::white));
}

TEST_F(VoucherList, EnterOnAFirstLineOpensTheFormForItsVoucherAndAnyOtherRowOpensNothing)
{
    auto* f = showActive<FRMPAYLIST>(HandOver{.caller = CallerTag::FRMJVMLIST});
    // A later line, the separator row: nothing opens.
    for (int row : {1, 3}) {
        // Row 1 is the second line of voucher 7 and row 3 the separator; neither carries a number
        // in column 1.
        clickCell(f->MF2, row, 3);
        QTest::keyClick(f->MF2, Qt::Key_Return);
        EXPECT_FALSE(forms().isLoaded("FRMJVNAD")) << row;
        EXPECT_TRUE(stubs->shown().isEmpty()) << row;
    }
    // Starts in column 5 to show that Enter moves the cursor to the number column of the same row
    // before the form opens.
    clickCell(f->MF2, 4, 5);
    QTest::keyClick(f->MF2, Qt::Key_Return);
    EXPECT_EQ(f->MF2->currentIndex().column(), 1);
    EXPECT_EQ(stubs->shown(), QStringList{"FRMJVNAD"});
    // The whole hand-over is compared, so a field set beyond the number, 8 here, and the flag
    // would fail too.
    EXPECT_EQ(forms().loaded("FRMJVNAD")->handOver(),
              (HandOver{.number = f->MF2->text(4, 1).toLongLong(), .fromList = true}));
}

TEST_F(VoucherList, EachKindReadsItsOwnTableAndOpensItsOwnForm)
{
    line("PAYMENT", 3, "2025-05-01", "Cash", 0, 10, {}, "");
    line("CONTRA", 4, "2025-05-01", "Bank", 10, 0, {}, "");
    line("RECEIVE", 5, "2025-05-01", "Cash", 10, 0, {}, "");
    // A receipt against a bill shares the receive table and has no account: not a voucher.
    env.exec("INSERT INTO " + AccountsEnv::yt("RECEIVE") + " (BILL_NO, BILL_DT, WT_NAME, AMOUNT) "
             "VALUES (6, '2025-05-01', 'A PATIENT', 100)");
    struct Case
    {
        CallerTag tag;
        const char* number;
        const char* target;
        bool fromList;
    };
    // The receipt form is the one that gets its number without the list flag.
    for (const Case& c : {Case{CallerTag::FRMPAYLIST, "3", "FRMPAY", true},
                          Case{CallerTag::FRMCNLIST, "4", "FRMCNAD", true},
                          Case{CallerTag::FRMRECLIST, "5", "FRMREC", false}}) {
        SCOPED_TRACE(callertag::word(c.tag).data());
        auto* f = showActive<FRMPAYLIST>(HandOver{.caller = c.tag});
        // RECEIVE holds two rows for this day, but the one without an account is left out, so one
        // row is right for the receipts as well.
        ASSERT_EQ(f->MF2->rowCount(), 1);
        EXPECT_EQ(f->MF2->text(0, 1), c.number);
        // No cell is clicked first: the cursor already stands on the first row when the list
        // opens.
        QTest::keyClick(f->MF2, Qt::Key_Return);
        EXPECT_EQ(stubs->shown(), QStringList{c.target});
        EXPECT_EQ(forms().loaded(c.target)->handOver(), (HandOver{.number = QString(c.number).toLongLong(),
                                                                  .fromList = c.fromList}));
        stubs->unloadAll();
        // Unloading everything also takes the period dialog, so the dates are set again for the
        // next kind.
        forms().unloadAll();
        setListPeriod();
    }
}

TEST_F(VoucherList, APeriodWithoutVouchersShowsNoLinesAndZeroTotals)
{
    // SetUp stores journals only, so the payment table is empty for the same period.
    auto* f = showActive<FRMPAYLIST>(HandOver{.caller = CallerTag::FRMPAYLIST});
    EXPECT_EQ(f->MF2->rowCount(), 0);
    EXPECT_EQ(f->LBLDBTOT->text(), "0.00");
    EXPECT_EQ(f->LBLCBTOT->text(), "0.00");
    // isVisibleTo tells whether the button itself is hidden within the form, whatever the state of
    // the window.
    EXPECT_FALSE(f->Command1->isVisibleTo(f));
    EXPECT_FALSE(f->Command2->isVisibleTo(f));
}

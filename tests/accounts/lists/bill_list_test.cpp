// The bill list: a three-line bill under one date, number and name, the separator row
// before the next bill and none before the first, the number texts, each kind's table
// and form, Enter handing a first line's number over while any other row opens nothing,
// a refill that drops what an earlier fill showed, and a list that cannot be read.
#include "accounts/accountsforms.h"
#include "accounts/lists/bill_list.h"
#include "accounts/lists/frmsllist.h"
#include "../accountsenv.h"
#include "common/form/keys/callertag.h"
#include "formdriver.h"
#include "perioddialogs.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "stubforms.h"
#include "workingyear.h"
#include "looks.h"
#include "moneyshown.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <optional>

namespace {

// A bill form as the list reaches it: its number box.
template <const char* FormName> class BillListTarget : public Form
{
public:
    static constexpr const char* Name = FormName;
    BillListTarget() : Form(QString::fromLatin1(FormName), Kind::TopLevel), TXTKOT(new QLineEdit(this))
    {
        TXTKOT->setObjectName(QStringLiteral("TXTKOT"));
    }
    QLineEdit* TXTKOT;
};

constexpr char OpdBillForm[] = "FRMNKOTO";
constexpr char PurchaseForm[] = "FRMPUR2";
constexpr char PurchaseReturnForm[] = "FRMPRR2";
constexpr char SalesReturnForm[] = "FRMSRR2";

QString handedNumber(const char* form)
{
    Form* f = forms().loaded(QLatin1String(form));
    return f ? f->findChild<QLineEdit*>(QStringLiteral("TXTKOT"))->text() : QStringLiteral("<not loaded>");
}

// What the list handed the bill form it opened.
HandOver handedTo(const char* form)
{
    Form* f = forms().loaded(QLatin1String(form));
    return f ? f->handOver() : HandOver{.name = "<not loaded>"};
}

} // namespace

class BillList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAccountsForms();
        stubs.emplace();
        stubs->add<ListPeriodDialog>();
        stubs->add<BillListTarget<OpdBillForm>>();
        stubs->add<BillListTarget<PurchaseForm>>();
        stubs->add<BillListTarget<PurchaseReturnForm>>();
        stubs->add<BillListTarget<SalesReturnForm>>();
        setWorkingYear();
        setBillListPeriod("01/04/2025", "31/03/2026");
        // Bill 7 on the first day, of three lines stored out of their line order; bill 8
        // on the last day, cancelled; bill 3 with a large quantity and rate and no unit;
        // bill 9 after the period.
        line("SALES", 7, "2025-04-01", 2, {}, "RAM LAL", "DRESSING", 1, "", 150);
        line("SALES", 7, "2025-04-01", 1, {}, "RAM LAL", "CONSULTANCY", 2, "unit", 0);
        line("SALES", 7, "2025-04-01", 3, {}, "RAM LAL", "ECG", 1, "test", 200);
        line("SALES", 8, "2026-03-31", 1, "CANCEL", "HARI", "ECG", 1, "test", 200);
        line("SALES", 3, "2025-05-01", 1, {}, "SITA", "X-RAY", 1500.5, {}, 1234567.5);
        line("SALES", 9, "2026-04-01", 1, {}, "LATE", "ECG", 1, "test", 200);
    }
    void TearDown() override { forms().unloadAll(); }

    static void setBillListPeriod(const QString& from, const QString& to)
    {
        auto* dialog = forms().get<ListPeriodDialog>();
        dialog->txtdt1->setText(from);
        dialog->TXTDT2->setText(to);
    }

    void line(const char* table, int no, const char* date, int sl, const QVariant& remark, const char* name,
              const char* item, double qty, const QVariant& unit, const QVariant& rate)
    {
        env.exec("INSERT INTO " + AccountsEnv::yt(table)
                     + " (BILL_NO, BILL_DT, SL, BL_REM, WT_NAME, ITEM, QTY, dist_unit, RATE)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {no, QLatin1String(date), sl, remark, QLatin1String(name), QLatin1String(item), qty, unit, rate});
    }

    AccountsEnv env;
    std::optional<StubForms> stubs;
};

TEST_F(BillList, ABillShowsItsDateNumberAndNameOnItsFirstLineAndASeparatorStandsBeforeTheNext)
{
    auto* f = showActive<FRMSLLIST>(HandOver{.caller = CallerTag::FRMSLLIST});
    const QStringList separator(6, QString());
    EXPECT_EQ(gridTexts(f->MF2), (QList<QStringList>{
                                   {"01-05-2025", "    3", "SITA", "X-RAY", "1,500.50 ", "12,34,567.50"},
                                   separator,
                                   {"01-04-2025", "    7", "RAM LAL", "CONSULTANCY", "2.00 unit", "0.00"},
                                   {"", "", "", "DRESSING", "1.00 ", "150.00"},
                                   {"", "", "", "ECG", "1.00 test", "200.00"},
                                   separator,
                                   {"31-03-2026", "CANCEL   8", "HARI", "ECG", "1.00 test", "200.00"},
                               }));
    // The price column is marked as money: each price in the one money text, whole.
    EXPECT_EQ(moneyshown::marked(f).filter("MF2:"), QStringList{"MF2:5"});
    EXPECT_EQ(moneyshown::faults(f) + moneyshown::plainFigures(f), QStringList());
    for (int row : {1, 5})
        EXPECT_EQ(f->MF2->table().rows.at(row).kind, reporttable::RowKind::Separator) << row;
    EXPECT_EQ(cellBackground(f->MF2, 1, 3), QColor(112, 146, 150));
    EXPECT_EQ(f->windowTitle(), "REPORT");
    EXPECT_EQ(f->LBLHD1->text(), "LIST OF OPD PATIENT");
    EXPECT_EQ(f->LBLHD2->text(), "FROM 01-Apr-2025 TO 31-Mar-2026");
    EXPECT_EQ(f->LBLDBTOT->text(), "");
    EXPECT_EQ(f->LBLCBTOT->text(), "");

    // The cursor crossing the separator leaves its colour; a data cell it leaves turns white.
    clickCell(f->MF2, 1, 2);
    clickCell(f->MF2, 2, 2);
    EXPECT_EQ(cellBackground(f->MF2, 1, 2), QColor(112, 146, 150));
    EXPECT_EQ(cellBackground(f->MF2, 2, 2), QColor(255, 100, 100));
    clickCell(f->MF2, 3, 2);
    EXPECT_EQ(cellBackground(f->MF2, 2, 2), QColor(Qt::white));
}

TEST_F(BillList, EnterOnAFirstLineOpensTheBillAndAnyOtherRowOpensNothing)
{
    auto* f = showActive<FRMSLLIST>(HandOver{.caller = CallerTag::FRMSLLIST});
    // A later line, the separator row, a cancelled bill's first line: nothing opens.
    for (int row : {3, 1, 6}) {
        clickCell(f->MF2, row, 3);
        QTest::keyClick(f->MF2, Qt::Key_Return);
        EXPECT_TRUE(stubs->shown().filter("FRMNKOTO").isEmpty()) << row;
    }
    clickCell(f->MF2, 2, 5);
    QTest::keyClick(f->MF2, Qt::Key_Return);
    EXPECT_EQ(f->MF2->currentIndex().column(), 1);
    EXPECT_EQ(handedTo("FRMNKOTO"), (HandOver{.number = 7, .fromList = true}));
    EXPECT_EQ(handedNumber("FRMNKOTO"), "7");
    EXPECT_TRUE(forms().loaded("FRMNKOTO")->isVisible());
}

TEST_F(BillList, EachKindReadsItsOwnTableAndOpensItsOwnFormAndAnotherTagListsNothing)
{
    // The purchase table keeps its rates as the grid's texts.
    line("PUR", 4, "2025-06-01", 1, {}, "ACME", "GLOVES", 10, "box", "1,200.00");
    line("PRR", 5, "2025-06-01", 1, {}, "ACME", "GLOVES", 1, "box", 120);
    line("SRR", 6, "2025-06-01", 1, {}, "SITA", "SYRUP", 1, "btl", 45);
    // Each table also holds a VAT bill (its rows marked in frpm), which the GST forms
    // these lists open do not show: the lists leave them out.
    for (const char* table : {"PUR", "PRR", "SRR"}) {
        line(table, 11, "2025-06-02", 1, {}, "VATPARTY", "SOAP", 1, "pcs", 10);
        env.exec("UPDATE " + AccountsEnv::yt(table) + " SET frpm = '-' WHERE BILL_NO = 11");
    }
    struct Case
    {
        CallerTag tag;
        const char* title;
        QStringList firstRow;
        const char* target;
    };
    for (const Case& c :
         {Case{CallerTag::FRMPULIST, "LIST OF PURCHASE VOUCHER",
               {"01-06-2025", "    4", "ACME", "GLOVES", "10.00 box", "1,200.00"}, PurchaseForm},
          Case{CallerTag::FRMPRLIST, "LIST OF PURCHASE RETURN  VOUCHER",
               {"01-06-2025", "    5", "ACME", "GLOVES", "1.00 box", "120.00"}, PurchaseReturnForm},
          Case{CallerTag::FRMSRLIST, "LIST OF SALES RETURN VOUCHER",
               {"01-06-2025", "    6", "SITA", "SYRUP", "1.00 btl", "45.00"}, SalesReturnForm}}) {
        SCOPED_TRACE(callertag::word(c.tag).data());
        auto* f = showActive<FRMSLLIST>(HandOver{.caller = c.tag});
        EXPECT_EQ(f->LBLHD1->text(), c.title);
        EXPECT_EQ(gridTexts(f->MF2), QList<QStringList>{c.firstRow});
        // A trading list is headed for its bills: number, party, item, quantity, rate.
        QStringList heads;
        for (int c = 0; c < 6; ++c)
            heads << headingText(f->MF2, c);
        EXPECT_EQ(heads, (QStringList{"DATE", "BILL NO", "PARTY NAME", "ITEM", "QTY", "RATE"}));
        QTest::keyClick(f->MF2, Qt::Key_Return);
        EXPECT_EQ(stubs->shown(), QStringList{c.target});
        EXPECT_EQ(handedTo(c.target), (HandOver{.number = c.firstRow[1].trimmed().toLongLong(), .fromList = true}));
        EXPECT_EQ(handedNumber(c.target), c.firstRow[1].trimmed());
        stubs->unloadAll();
        forms().unloadAll();
        setBillListPeriod("01/04/2025", "31/03/2026");
    }

    // No tag, or a tag of no kind: no title, no lines, Enter opens nothing.
    for (const CallerTag tag : {CallerTag::None, CallerTag::FRMPAYLIST}) {
        SCOPED_TRACE(callertag::word(tag).data());
        auto* f = showActive<FRMSLLIST>(HandOver{.caller = tag});
        EXPECT_EQ(f->LBLHD1->text(), "");
        EXPECT_EQ(f->LBLHD2->text(), "FROM 01-Apr-2025 TO 31-Mar-2026");
        EXPECT_EQ(f->MF2->rowCount(), 0);
        QTest::keyClick(f->MF2, Qt::Key_Return);
        EXPECT_TRUE(stubs->shown().isEmpty());
        forms().unloadAll();
        setBillListPeriod("01/04/2025", "31/03/2026");
    }
}

TEST_F(BillList, EachFillShowsTheTablesAsTheyNowStandAndNothingOfAnEarlierFill)
{
    auto* f = showActive<FRMSLLIST>(HandOver{.caller = CallerTag::FRMSLLIST});
    ASSERT_EQ(f->MF2->rowCount(), 7);
    // Bill 3 goes and bill 8 loses its remark: no row of the earlier list stays, and the
    // row where a separator stood shows a line in the line colours.
    env.exec("DELETE FROM " + AccountsEnv::yt("SALES") + " WHERE BILL_NO = 3");
    env.exec("UPDATE " + AccountsEnv::yt("SALES") + " SET BL_REM = NULL WHERE BILL_NO = 8");
    f->fill_fields();
    ASSERT_EQ(f->MF2->rowCount(), 5);
    EXPECT_EQ(f->MF2->text(0, 1), "    7");
    EXPECT_EQ(f->MF2->text(1, 3), "DRESSING");
    EXPECT_EQ(cellBackground(f->MF2, 1, 3), QColor(Qt::white));
    EXPECT_EQ(f->MF2->text(4, 1), "    8");

    // A period box that holds no date lists nothing and stands in the period line as typed.
    setBillListPeriod("31/02/2025", "31/03/2026");
    f->fill_fields();
    EXPECT_EQ(f->LBLHD2->text(), "FROM 31/02/2025 TO 31-Mar-2026");
    EXPECT_EQ(f->MF2->rowCount(), 0);
    EXPECT_TRUE(env.msgs.texts().isEmpty());

    // A working year whose bill table is missing says so and shows no lines of the
    // earlier fill.
    setBillListPeriod("01/04/2025", "31/03/2026");
    f->fill_fields();
    ASSERT_EQ(f->MF2->rowCount(), 5);
    env.exec("ALTER TABLE " + AccountsEnv::yt("SALES") + " RENAME TO AWAY");
    f->fill_fields();
    EXPECT_EQ(f->MF2->rowCount(), 0);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.texts().first().startsWith("THE REPORT WAS NOT READ")) << env.msgs.texts().first().toStdString();
    QTest::keyClick(f->MF2, Qt::Key_Return);
    EXPECT_TRUE(stubs->shown().filter("FRMNKOTO").isEmpty());
}

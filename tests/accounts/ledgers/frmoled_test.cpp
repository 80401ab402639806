// The account ledger statement and the bank reconciliation on screen: the handed-over
// opening and period, the TOTAL and END rows, the refill after a drill-down, amounts
// the grouping cannot show, the print and the export of what is shown.
#include "accounts/accountsforms.h"
#include "accounts/ledgers/frmbk.h"
#include "accounts/ledgers/frmledger.h"
#include "accounts/ledgers/frmoled.h"
#include "../accountsenv.h"
#include "common/form/keys/callertag.h"
#include "common/grid/entrygrid.h"
#include "db/sql.h"
#include "db/tx.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "stubforms.h"
#include "workingyear.h"
#include "xlsxreader.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The two period dialogs, as far as the statements read them: their date boxes.
class PeriodStub : public Form
{
public:
    explicit PeriodStub(const char* name) : Form(QLatin1String(name), Kind::TopLevel)
    {
        for (const char* box : {"txtdt1", "TXTDT2"})
            (new DateBox(this))->setObjectName(QLatin1String(box));
    }
    void setPeriod(const QString& from, const QString& to)
    {
        findChild<DateBox*>("txtdt1")->setText(from);
        findChild<DateBox*>("TXTDT2")->setText(to);
    }
};
struct LedgerDialogStub : PeriodStub
{
    static constexpr const char* Name = "FRMRPL";
    LedgerDialogStub() : PeriodStub(Name) {}
};
struct DateRangeStub : PeriodStub
{
    static constexpr const char* Name = "FRMDT";
    DateRangeStub() : PeriodStub(Name) {}
};

void putStatementRow(QSqlDatabase db, const db::TableRef& t, const db::Values& values)
{
    db::Tx tx(db);
    ASSERT_TRUE(db::insert(tx, t, values).ok());
    ASSERT_TRUE(tx.commit().ok());
}

QStringList statementCells(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

} // namespace

class StatementScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAccountsForms();
        stubs.add<LedgerDialogStub>();
        stubs.add<DateRangeStub>();
        setWorkingYear();
        storeInYearRecord({{"COMP_N", "CITY HOSPITAL"}});
        forms().get<LedgerDialogStub>()->setPeriod("01/04/2025", "30/04/2025");
        forms().get<DateRangeStub>()->setPeriod("01/05/2025", "31/05/2025");
    }
    void TearDown() override { forms().unloadAll(); }

    void post(const QDate& date, const char* account, const char* type, int voucher, double dr, double cr,
              const char* group = " ")
    {
        putStatementRow(env.db(), db::TableRef::year(4, "LEDGER"),
                        {{"LRDATE", date},
                         {"NAME", QLatin1String(account)},
                         {"etype", QLatin1String(type)},
                         {"VOUCHER", voucher},
                         {"ac_name1", "RENT"},
                         {"DEBIT", dr},
                         {"CREDIT", cr},
                         {"DESCRIPTION", "APRIL"},
                         {"m_group", QLatin1String(group)}});
        // The document's other side.
        putStatementRow(env.db(), db::TableRef::year(4, "LEDGER"),
                        {{"LRDATE", date},
                         {"NAME", "RENT"},
                         {"etype", QLatin1String(type)},
                         {"VOUCHER", voucher},
                         {"ac_name1", QLatin1String(account)},
                         {"DEBIT", cr},
                         {"CREDIT", dr},
                         {"DESCRIPTION", "APRIL"}});
    }
    // The ledger dialog's OK: the show handed the dialog as the opener, the account and
    // its opening.
    FRMOLED* openFromLedgerDialog(const char* account, qint64 openDr)
    {
        auto* f = forms().show<FRMOLED>(HandOver{.caller = CallerTag::FRMRPL,
                                                 .name = QLatin1String(account),
                                                 .openDr = money::Paise::wholeRupees(openDr)});
        activate(f);
        return f;
    }

    AccountsEnv env;
    StubForms stubs;
};

TEST_F(StatementScreen, TheStatementRunsFromTheOpeningThroughItsPostingsToTotalAndEnd)
{
    post({2025, 3, 31}, "CASH", "PAYMENT", 1, 0, 200);
    post({2025, 4, 1}, "CASH", "PAYMENT", 5, 0, 1500);
    post({2025, 4, 1}, "CASH", "OPD", 3, 400, 0);
    post({2025, 4, 30}, "CASH", "OPD", 8, 250, 0);
    post({2025, 5, 1}, "CASH", "OPD", 9, 999, 0);
    FRMOLED* f = openFromLedgerDialog("CASH", 1000);

    EXPECT_EQ(f->label("LBLHD3")->text(), QString(190, ' ') + "OPENING BALANCE 800.00 Dr.");
    EXPECT_TRUE(f->label("LBLHD2")->text().endsWith("FROM 01-Apr-2025 TO 30-Apr-2025"));
    const QList<QStringList> expected{
        // A day's rows in the order they were written, whatever their numbers.
        statementCells({"01-04-2025", "PAYMENT", "5", "RENT", "0.00", "1,500.00", "700.00 Cr.", "APRIL"}),
        statementCells({"01-04-2025", "OPD", "3", "RENT", "400.00", "0.00", "300.00 Cr.", "APRIL"}),
        statementCells({"30-04-2025", "OPD", "8", "RENT", "250.00", "0.00", "50.00 Cr.", "APRIL"}),
        QStringList(8),
        statementCells({"", "", "", "TOTAL", "1,650.00", "1,700.00", "", "OPENING BALANCE INCLUDED"}),
        statementCells({"END", "", "", "", "", "", "", ""}),
    };
    const QList<QStringList> shown = f->gridRows().mid(0, expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(shown[i].join('|'), expected[i].join('|')) << "row " << i;
    EXPECT_EQ(f->LBLDBTOT->text(), "650.00");
    EXPECT_EQ(f->LBLCBTOT->text(), "1,500.00");
    EXPECT_EQ(f->label("LBLHD4")->text(), QString(190, ' ') + "CLOSING BALANCE 50.00 Cr.");
    // The balances stay in sight: a line wider than its box loses leading blanks only.
    for (const char* line : {"LBLHD3", "LBLHD4"}) {
        const QLabel* l = f->label(line);
        EXPECT_TRUE(l->alignment() & Qt::AlignRight) << line;
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text().trimmed()), l->width()) << line;
    }
    // Enter at once stands on END and opens nothing.
    QTest::keyClick(f->MF2, Qt::Key_Return);
    EXPECT_FALSE(forms().isLoaded("FRMPAY"));
}

TEST_F(StatementScreen, ComingBackFromADocumentRefillsFromTheSameOpeningWithItsNewRows)
{
    post({2025, 4, 2}, "CASH", "PAYMENT", 12, 0, 300);
    FRMOLED* f = openFromLedgerDialog("CASH", 1000);
    clickCell(f->MF2, 0, 2);
    QTest::keyClick(f->MF2, Qt::Key_Return);
    ASSERT_TRUE(forms().isLoaded("FRMPAY"));
    EXPECT_EQ(forms().loaded("FRMPAY")->findChild<QLineEdit*>("TXTKOT")->text(), "12");
    EXPECT_EQ(forms().loaded("FRMPAY")->handOver(), (HandOver{.number = 12, .fromList = true}));

    // A document was posted meanwhile.
    post({2025, 4, 3}, "CASH", "OPD", 4, 100, 0);
    activate(f);
    EXPECT_EQ(f->label("LBLHD3")->text(), QString(190, ' ') + "OPENING BALANCE 1,000.00 Dr.");
    EXPECT_EQ(f->MF2->text(1, 1), "OPD");
    EXPECT_EQ(f->MF2->text(3, 3), "TOTAL");
    EXPECT_EQ(f->label("LBLHD4")->text(), QString(190, ' ') + "CLOSING BALANCE 800.00 Dr.");
}

TEST_F(StatementScreen, ALaterOpenerTakesItsOwnDialogsPeriodAndPrintAndExportNameWhatIsShown)
{
    post({2025, 5, 2}, "BANK", "PAYMENT", 2, 0, 40);
    post({2025, 5, 3}, "BANK", "OPD", 3, -50, 0);
    post({2025, 5, 4}, "BANK", "OPD", 4, 150000000, 0);
    openFromLedgerDialog("CASH", 0);
    // From another window the one-group trial balance opens BANK: the date-range
    // dialog's period.
    activate(forms().show<DateRangeStub>());
    FRMOLED::openHandedOver("BANK", {}, {});
    auto* f = static_cast<FRMOLED*>(forms().loaded("FRMOLED"));
    EXPECT_TRUE(f->label("LBLHD2")->text().endsWith("FROM 01-May-2025 TO 31-May-2025"));
    // Amounts the Indian grouping has no form for keep their sign and digits.
    EXPECT_EQ(f->MF2->text(1, 4), "-50");
    EXPECT_EQ(f->MF2->text(2, 4), "150000000");

    // Another report is handed another account; the print and the export keep BANK.
    forms().show<FRMLEDGER>(HandOver{.name = "SOMEONE ELSE"});
    const QString path = f->PRT();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.endsWith("LEDGER.txt"));
    EXPECT_EQ(TestEnv::launches().opened.value(0), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.contains("ACCOUNT : BANK" + QString(92, ' ') + "From 01/05/2025 to 31/05/2025"));

    const QString book = f->EXPORT();
    ASSERT_FALSE(book.isEmpty());
    const auto sheet = readFirstSheet(book);
    EXPECT_EQ(sheet.value("C2"), QString(18, ' ') + "CITY HOSPITAL");
    EXPECT_EQ(sheet.value("C3"), "   ACCOUNT STATEMENT FROM  01/05/2025 TO 31/05/2025");
    EXPECT_EQ(sheet.value("C4"), QString(22, ' ') + "ACCOUNT : BANK");
    EXPECT_EQ(sheet.value("A6"), " DATE");
    EXPECT_EQ(sheet.value("A7"), " 02-05-2025");
    EXPECT_EQ(sheet.value("D11"), "TOTAL");
    EXPECT_FALSE(sheet.contains("A12"));
    // The workbook is named for its report; BALANCE is a number (the file holds its
    // digits, not the grid's "40.00 Cr."), its side in the column beside it.
    EXPECT_TRUE(book.endsWith("/ACCOUNT_LEDGER.xlsx")) << book.toStdString();
    const QStringList balances{sheet.value("G6"), sheet.value("H6"), sheet.value("G7"), sheet.value("H7"),
                               sheet.value("G8"), sheet.value("H8"), sheet.value("G9"), sheet.value("H9")};
    EXPECT_EQ(balances, (QStringList{"BALANCE", "Dr./Cr.", "40", "Cr.", "90", "Cr.", "149999910", "Dr."}));
    EXPECT_EQ(sheet.value("E8"), "-50");
    EXPECT_EQ(sheet.value("I7"), "APRIL");
}

// The trial balance opens CASH for May, then CASH again for June while the statement
// is open: June's. A return with no hand-over since keeps June, whatever account name
// or dates other screens left meanwhile.
TEST_F(StatementScreen, TheSameAccountHandedOverAgainWithOtherDatesShowsThemAndAReturnKeepsThem)
{
    post({2025, 5, 2}, "CASH", "OPD", 2, 100, 0);
    post({2025, 6, 3}, "CASH", "OPD", 3, 40, 0);
    auto handOver = [](const char* from, const char* to, qint64 openDr) {
        auto* dialog = forms().show<DateRangeStub>();
        activate(dialog);
        dialog->setPeriod(QLatin1String(from), QLatin1String(to));
        FRMOLED::openHandedOver("CASH", money::Paise::wholeRupees(openDr), {});
        return static_cast<FRMOLED*>(forms().loaded("FRMOLED"));
    };
    FRMOLED* f = handOver("01/05/2025", "31/05/2025", 10);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->label("LBLHD2")->text().endsWith("FROM 01-May-2025 TO 31-May-2025"));
    EXPECT_EQ(f->MF2->text(0, 2), "2");

    f = handOver("01/06/2025", "30/06/2025", 20);
    EXPECT_TRUE(f->label("LBLHD2")->text().endsWith("FROM 01-Jun-2025 TO 30-Jun-2025"));
    EXPECT_EQ(f->label("LBLHD3")->text(), QString(190, ' ') + "OPENING BALANCE 120.00 Dr.");
    EXPECT_EQ(f->MF2->text(0, 2), "3");

    // Another screen is handed another name, the dialog holds other dates; the clerk
    // comes back to the statement.
    activate(forms().show<DateRangeStub>());
    forms().get<DateRangeStub>()->setPeriod("01/07/2025", "31/07/2025");
    forms().show<FRMLEDGER>(HandOver{.name = "IPD/7"});
    activate(f);
    EXPECT_TRUE(f->label("LBLHD2")->text().contains(" ACCOUNT : CASH "));
    EXPECT_TRUE(f->label("LBLHD2")->text().endsWith("FROM 01-Jun-2025 TO 30-Jun-2025"));
    EXPECT_EQ(f->label("LBLHD3")->text(), QString(190, ' ') + "OPENING BALANCE 120.00 Dr.");
}

TEST_F(StatementScreen, TheBankReconciliationStampsGroupsFirstAndStartsFromTheBankAccountsOpenings)
{
    env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP, OP_BAL, ADC) VALUES (?, ?, ?, ?)",
             {"SBI", "Bank Accounts", 5000, "D"});
    env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP, OP_BAL, ADC) VALUES (?, ?, ?, ?)",
             {"PNB", "Bank Accounts", 1000, "C"});
    // Rows whose group was never stamped still belong to the statement.
    post({2025, 5, 2}, "PNB", "RECEIVE", 3, 200, 0, "Bank Accounts");
    post({2025, 5, 2}, "SBI", "PAYMENT", 7, 0, 6000, " ");
    post({2025, 5, 2}, "CASH", "OPD", 1, 999, 0, " ");
    FRMBK* f = showActive<FRMBK>(HandOver{.caller = CallerTag::FRMBK});
    EXPECT_EQ(f->label("LBLHD3")->text(), QString(190, ' ') + "OPENING BALANCE 4,000.00 Dr.");
    const QList<QStringList> expected{
        statementCells({"02-05-2025", "RECEIVE", "3", "RENT", "200.00", "0.00", "4,200.00 Dr.", "PNB"}),
        statementCells({"02-05-2025", "PAYMENT", "7", "RENT", "0.00", "6,000.00", "1,800.00 Cr.", "SBI"}),
    };
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(f->gridRows().value(i).join('|'), expected[i].join('|')) << "row " << i;
    EXPECT_TRUE(f->MF2->text(2, 0).isEmpty());
    EXPECT_EQ(f->label("LBLHD4")->text(), QString(190, ' ') + "CLOSING BALANCE 1,800.00 Cr.");

    // Enter at once acts on the last posting: the payment voucher, opened for the stored
    // voucher as from the cash ledger.
    QTest::keyClick(f->MF2, Qt::Key_Return);
    ASSERT_TRUE(forms().isLoaded("FRMPAY"));
    EXPECT_EQ(forms().loaded("FRMPAY")->findChild<QLineEdit*>("TXTKOT")->text(), "7");
    EXPECT_EQ(forms().loaded("FRMPAY")->handOver(), (HandOver{.number = 7, .fromList = true}));

    const QString path = f->PRT();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.contains("BANK RECONCILLATION"));
    EXPECT_TRUE(text.contains("ACCOUNT : Bank Accounts" + QString(92, ' ') + "From 01/05/2025 to 31/05/2025"));
}

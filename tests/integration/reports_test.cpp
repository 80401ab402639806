// Report > Trail Balance: the clerk types the period over the dates the dialog proposes,
// and the trial balance of the year shows the posted groups and opens a group's accounts.
#include "common/document/billload.h"
#include "accounts/vouchers/frmcnad.h"
#include "accounts/ledgers/frmoled.h"
#include "app/frmd.h"
#include "app/frmdt.h"
#include "app/frmmm.h"
#include "app/picturebutton.h"
#include "common/firm/appstate.h"
#include "common/form/keys/callertag.h"
#include "common/grid/entrygrid.h"
#include "common/form/dialogs/perioddialog.h"
#include "common/reportform/reportform.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"
#include "hospital/opd/frmnkoto.h"
#include "hospital/opd/opd_save.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "formdriver.h"
#include "program.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

TEST(ReportPeriod, ThePeriodTypedOverTheProposedDatesIsTheOneTheDialogHolds)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_TRUE(p.choose({"RPT", "trb"}));
    auto* f = static_cast<FRMDT*>(forms().loaded("FRMDT"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    ASSERT_TRUE(f->txtdt1->hasFocus());
    EXPECT_TRUE(f->txtdt1->date().isValid()); // a proposed date
    EXPECT_EQ(f->handOver().caller, CallerTag::FRMTRIAL);

    const QDate from = Program::yearStartOf(QDate::currentDate()).addMonths(1);
    const QDate to = from.addDays(30);
    QTest::keyClicks(f->txtdt1, from.toString("ddMMyyyy"));
    Program::enter(f->txtdt1);
    ASSERT_TRUE(f->TXTDT2->hasFocus());
    QTest::keyClicks(f->TXTDT2, to.toString("ddMMyyyy"));
    Program::enter(f->TXTDT2);
    ASSERT_TRUE(f->Command1->hasFocus());
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
    // The report reads the period from the boxes.
    EXPECT_EQ(f->txtdt1->date(), from);
    EXPECT_EQ(f->TXTDT2->date(), to);
}

namespace {

QString trialYearTable(const char* base) { return schema::quoted(schema::yearName(app().YearCode, QLatin1String(base))); }

void reportOverTheYear(Program& p, const char* item) { p.chooseOverTheYear({"RPT", QLatin1String(item)}, "FRMDT"); }

void listOverTheYear(Program& p, const QStringList& path) { p.chooseOverTheYear(path, "FRMLIST"); }

QStringList trialRow(const ReportForm* f, int row)
{
    return {f->MF2->text(row, 0), f->MF2->text(row, 1), f->MF2->text(row, 2)};
}

// Accounts of the working year, by name and group.
void putAccounts(Program& p, std::initializer_list<std::pair<const char*, const char*>> accounts)
{
    for (const auto& [name, group] : accounts)
        p.env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES (?, ?)").arg(trialYearTable("ACCOUNT")),
                   {QLatin1String(name), QLatin1String(group)});
}

// Postings of the working year: day (ISO), account, debit, credit.
void putPostings(Program& p, std::initializer_list<std::tuple<QString, const char*, double, double>> rows)
{
    for (const auto& [day, name, debit, credit] : rows)
        p.env.exec(QStringLiteral("INSERT INTO %1 (LRDATE, NAME, DEBIT, CREDIT) VALUES (?, ?, ?, ?)")
                       .arg(trialYearTable("LEDGER")),
                   {day, QLatin1String(name), debit, credit});
}

} // namespace

TEST(ReportPeriod, TheTrialBalanceOfTheYearShowsEachPostedGroupAndEnterListsAGroupsAccounts)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    // An OPD bill of 600 taken in cash and a payment of 250 to a supplier, as posted.
    putAccounts(p, {{"CASH", "Cash in Hands"}, {"OPD INCOME", "Income(Indirect)"}, {"MEDI SUPPLY", "Sundry Creditors"}});
    const QString day = app().YearStart.addDays(3).toString(Qt::ISODate);
    putPostings(p,
                {{day, "CASH", 600, 0}, {day, "OPD INCOME", 0, 600}, {day, "MEDI SUPPLY", 250, 0}, {day, "CASH", 0, 250}});

    ASSERT_NO_FATAL_FAILURE(reportOverTheYear(p, "trb"));

    auto* trial = static_cast<ReportForm*>(forms().loaded("FRMTRIAL"));
    ASSERT_NE(trial, nullptr);
    ASSERT_TRUE(trial->isVisible());
    Program::activate(trial);
    EXPECT_EQ(trialRow(trial, 0), (QStringList{"Cash in Hands", "350.00", ""}));
    EXPECT_EQ(trialRow(trial, 1), (QStringList{"Income(Indirect)", "", "600.00"}));
    EXPECT_EQ(trialRow(trial, 2), (QStringList{"Sundry Creditors", "250.00", ""}));
    EXPECT_EQ(trialRow(trial, 3), (QStringList{"", "", ""}));
    EXPECT_EQ(trialRow(trial, 4), (QStringList{"END", "", ""}));
    EXPECT_EQ(trial->LBLDBTOT->text(), "600.00");
    EXPECT_EQ(trial->LBLCBTOT->text(), "600.00");

    // The letter search, then Enter on the group under the cursor.
    QTest::keyClicks(trial->MF2, "I");
    EXPECT_EQ(trial->MF2->currentRow(), 1);
    QTest::keyClicks(trial->MF2, "C");
    ASSERT_EQ(trial->MF2->currentRow(), 0);
    QTest::keyClick(trial->MF2, Qt::Key_Return);
    auto* group = static_cast<ReportForm*>(forms().loaded("FRMTRIALEN"));
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(group->isVisible());
    Program::activate(group);
    EXPECT_EQ(trialRow(group, 0), (QStringList{"CASH", "350.00", ""}));
    EXPECT_EQ(trialRow(group, 2), (QStringList{"END", "", ""}));
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();

    // Enter on the account opens its ledger over the same period: both postings and the
    // closing balance.
    clickCell(group->MF2, 0, 0);
    QTest::keyClick(group->MF2, Qt::Key_Return);
    auto* ledger = static_cast<FRMOLED*>(forms().loaded("FRMOLED"));
    ASSERT_NE(ledger, nullptr);
    ASSERT_TRUE(ledger->isVisible());
    Program::activate(ledger);
    EXPECT_EQ(ledger->handOver().name, "CASH");
    EXPECT_EQ(ledger->MF2->text(0, 4).trimmed(), "600.00");
    EXPECT_EQ(ledger->MF2->text(1, 5).trimmed(), "250.00");
    EXPECT_TRUE(ledger->label("LBLHD4")->text().endsWith("CLOSING BALANCE 350.00 Dr."))
        << ledger->label("LBLHD4")->text().toStdString();

    // The trial balance stamped every posting with its account's group.
    EXPECT_EQ(p.env.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 l JOIN %2 a ON a.NAME = l.NAME "
                                          "WHERE l.m_group IS NOT a.AC_GROUP")
                               .arg(trialYearTable("LEDGER"), trialYearTable("ACCOUNT")))
                  .toInt(),
              0);
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
}

// An account whose group names no group of the list (a supplier under "Sundry Credtors")
// and a group whose accounts stand on both sides (a supplier paid in advance beside
// one owed): the group view lists the stray group as a line of its own, nets the other,
// and its footers are the sums of its lines, with no difference.
TEST(ReportPeriod, AnAccountOfAGroupNotInTheListIsALineOfItsOwnAndTheFootersAddTheLines)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    putAccounts(p, {{"CASH", "Cash in Hands"}, {"YAMUNA", "Sundry Creditors"}, {"GANGA", "Sundry Creditors"},
                    {"PURCHASE", "Purchse Accounts"}});
    const QString day = app().YearStart.addDays(3).toString(Qt::ISODate);
    // A purchase of 1,000.50 on credit from GANGA; YAMUNA paid 335 in advance.
    putPostings(p, {{day, "PURCHASE", 1000.5, 0}, {day, "GANGA", 0, 1000.5}, {day, "YAMUNA", 335, 0},
                    {day, "CASH", 0, 335}});

    ASSERT_NO_FATAL_FAILURE(reportOverTheYear(p, "trb"));
    auto* trial = static_cast<ReportForm*>(forms().loaded("FRMTRIAL"));
    ASSERT_NE(trial, nullptr);
    Program::activate(trial);
    EXPECT_EQ(trialRow(trial, 0), (QStringList{"Cash in Hands", "", "335.00"}));
    EXPECT_EQ(trialRow(trial, 1), (QStringList{"Purchse Accounts", "1,000.50", ""}));
    EXPECT_EQ(trialRow(trial, 2), (QStringList{"Sundry Creditors", "", "665.50"}));
    EXPECT_EQ(trialRow(trial, 3), (QStringList{"", "", ""}));
    EXPECT_EQ(trialRow(trial, 4), (QStringList{"END", "", ""}));
    EXPECT_EQ(trial->LBLDBTOT->text(), "1,000.50");
    EXPECT_EQ(trial->LBLCBTOT->text(), "1,000.50");

    // Enter on the stray group lists its account.
    clickCell(trial->MF2, 1, 0);
    QTest::keyClick(trial->MF2, Qt::Key_Return);
    auto* group = static_cast<ReportForm*>(forms().loaded("FRMTRIALEN"));
    ASSERT_NE(group, nullptr);
    Program::activate(group);
    EXPECT_EQ(trialRow(group, 0), (QStringList{"PURCHASE", "1,000.50", ""}));
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
}

// A period that ends after the middle of a month: an account whose only posting comes
// after the period's end holds nothing in it and is no line of either view, nor is its
// group.
TEST(ReportPeriod, AnAccountPostedOnlyAfterThePeriodIsNoLineOfTheTrialBalance)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    putAccounts(p, {{"CASH", "Cash in Hands"}, {"OPD INCOME", "Income(Indirect)"}, {"MEDI SUPPLY", "Sundry Creditors"}});
    const QDate month = app().YearStart.addMonths(1);
    const QString billed = month.addDays(2).toString(Qt::ISODate);
    const QString paidLater = month.addDays(24).toString(Qt::ISODate);
    putPostings(p, {{billed, "CASH", 600, 0}, {billed, "OPD INCOME", 0, 600}, {paidLater, "MEDI SUPPLY", 250, 0},
                    {paidLater, "CASH", 0, 250}});

    ASSERT_TRUE(p.choose({"RPT", "trb"}));
    auto* dialog = static_cast<FRMDT*>(forms().loaded("FRMDT"));
    ASSERT_NE(dialog, nullptr);
    Program::activate(dialog);
    QTest::keyClicks(dialog->txtdt1, app().YearStart.toString("ddMMyyyy"));
    Program::enter(dialog->txtdt1);
    QTest::keyClicks(dialog->TXTDT2, month.addDays(19).toString("ddMMyyyy"));
    Program::enter(dialog->TXTDT2);
    Program::enter(dialog->Command1);

    auto* trial = static_cast<ReportForm*>(forms().loaded("FRMTRIAL"));
    ASSERT_NE(trial, nullptr);
    Program::activate(trial);
    EXPECT_EQ(trialRow(trial, 0), (QStringList{"Cash in Hands", "600.00", ""}));
    EXPECT_EQ(trialRow(trial, 1), (QStringList{"Income(Indirect)", "", "600.00"}));
    EXPECT_EQ(trialRow(trial, 2), (QStringList{"", "", ""}));
    EXPECT_EQ(trialRow(trial, 3), (QStringList{"END", "", ""}));

    QTest::keyClick(trial->MF2, Qt::Key_F2);
    auto* accounts = static_cast<ReportForm*>(forms().loaded("FRMTRIALDET"));
    ASSERT_NE(accounts, nullptr);
    Program::activate(accounts);
    EXPECT_EQ(trialRow(accounts, 0), (QStringList{"CASH", "600.00", ""}));
    EXPECT_EQ(trialRow(accounts, 1), (QStringList{"OPD INCOME", "", "600.00"}));
    EXPECT_EQ(trialRow(accounts, 2), (QStringList{"", "", ""}));
    EXPECT_EQ(trialRow(accounts, 3), (QStringList{"END", "", ""}));
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
}

// Enter opens the voucher of the row, also when the voucher form is already open on
// another, and the form comes to the front with the keyboard: the test activates no
// window itself after Enter.
TEST(VoucherListByKeys, ContraListOfTheYearShowsTheVouchersWithTotalsAndEnterOpensOne)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    const QString day = app().YearStart.addDays(5).toString(Qt::ISODate);
    for (const auto& [no, name, debit, credit] : {std::tuple{1, "BANK", 300, 0}, {1, "BANK", 200, 0},
                                                  {1, "CASH", 0, 500}, {2, "BANK", 70, 0}, {2, "CASH", 0, 70}})
        p.env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, ac_NAME, DEBIT, CREDIT, dsl) VALUES (?, ?, ?, ?, ?, ?)")
                       .arg(trialYearTable("CONTRA")),
                   {no, day, QLatin1String(name), debit, credit, credit > 0 ? 2 : 1});

    ASSERT_NO_FATAL_FAILURE(listOverTheYear(p, {"SAL", "CN", "CNLIST"}));

    auto* list = static_cast<ReportForm*>(forms().loaded("FRMPAYLIST"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    Program::activate(list);
    EXPECT_EQ(list->LBLHD1->text(), "LIST OF CONTRA VOUCHER");
    ASSERT_EQ(list->MF2->rowCount(), 6);
    EXPECT_EQ(list->MF2->text(0, 1), "1");
    EXPECT_EQ(list->MF2->text(2, 2), "CASH");
    EXPECT_EQ(list->MF2->text(4, 1), "2");
    EXPECT_EQ(list->LBLDBTOT->text(), "570.00");
    EXPECT_EQ(list->LBLCBTOT->text(), "570.00");

    clickCell(list->MF2, 4, 1);
    QTest::keyClick(list->MF2, Qt::Key_Return);
    settle();
    auto* contra = static_cast<FRMCNAD*>(forms().loaded("FRMCNAD"));
    ASSERT_NE(contra, nullptr);
    EXPECT_TRUE(contra->isVisible());
    EXPECT_EQ(contra->TXTKOT->text(), "2");
    EXPECT_EQ(contra->LBLDRTOT->text(), "70.00");
    // In front, with the keyboard.
    EXPECT_EQ(QApplication::activeWindow(), contra->window());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(contra->isAncestorOf(QApplication::focusWidget()));

    // Back to the list, Enter on voucher 1 while the form still shows 2.
    Program::activate(list);
    clickCell(list->MF2, 0, 1);
    QTest::keyClick(list->MF2, Qt::Key_Return);
    settle();
    EXPECT_EQ(contra->TXTKOT->text(), "1");
    EXPECT_EQ(contra->LBLDRTOT->text(), "500.00");
    EXPECT_EQ(contra->handOver(), (HandOver{.number = 1, .fromList = true}));
    EXPECT_EQ(QApplication::activeWindow(), contra->window());
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
}

TEST(BillListByKeys, OpdListOfTheYearShowsTheBillsAndEnterOpensOneOnTheOpdBill)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    db::exec(db::data(), QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('CASH', 'Cash in Hands')")
                             .arg(trialYearTable("ACCOUNT")));
    // Two bills through the real save: one of two lines, one of one.
    {
        db::Tx tx(db::data());
        for (const auto& [no, name, lines] :
             {std::tuple{"1", "SITA DEVI", QList<hospital::OpdLine>{{"CONSULTANCY", "1", "300", "300", ""},
                                                                    {"ECG", "2", "100", "200", ""}}},
              std::tuple{"2", "RAM LAL", QList<hospital::OpdLine>{{"DRESSING", "1", "150", "150", ""}}}}) {
            hospital::OpdBill b;
            b.billNo = billload::typedNumber(no);
            b.date = app().YearStart.addDays(3);
            b.name = name;
            b.lines = lines;
            b.paid = money::Paise::wholeRupees(no == QLatin1String("1") ? 500 : 150);
            b.payMode = "CASH";
            ASSERT_TRUE(hospital::saveOpdBill(tx, app().YearCode, b, billnumber::LoadedFrom()).ok());
        }
        ASSERT_TRUE(tx.commit().ok());
    }

    ASSERT_NO_FATAL_FAILURE(listOverTheYear(p, {"SAL", "Bill", "SL3"}));
    auto* list = static_cast<ReportForm*>(forms().loaded("FRMSLLIST"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    Program::activate(list);
    EXPECT_EQ(list->LBLHD1->text(), "LIST OF OPD PATIENT");
    const QString day = app().YearStart.addDays(3).toString("dd-MM-yyyy");
    ASSERT_EQ(list->MF2->rowCount(), 4);
    auto row = [list](int r) {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << list->MF2->text(r, c);
        return cells;
    };
    EXPECT_EQ(row(0), (QStringList{day, "    1", "SITA DEVI", "CONSULTANCY", "1.00 ", "300.00"}));
    EXPECT_EQ(row(1), (QStringList{"", "", "", "ECG", "2.00 ", "100.00"}));
    EXPECT_EQ(row(3), (QStringList{day, "    2", "RAM LAL", "DRESSING", "1.00 ", "150.00"}));

    // Enter on the second bill's first line: the OPD bill shows that bill.
    clickCell(list->MF2, 3, 3);
    QTest::keyClick(list->MF2, Qt::Key_Return);
    auto* bill = static_cast<FRMNKOTO*>(forms().loaded("FRMNKOTO"));
    ASSERT_NE(bill, nullptr);
    ASSERT_TRUE(bill->isVisible());
    Program::activate(bill);
    EXPECT_EQ(bill->TXTKOT->text(), "2");
    EXPECT_EQ(bill->txtname->text(), "RAM LAL");
    EXPECT_EQ(bill->MF2->text(0, FRMNKOTO::DESCRIPTION), "DRESSING");
    EXPECT_EQ(bill->handOver(), (HandOver{.number = 2, .fromList = true}));
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
}

TEST(ReportPeriod, TheProfitAndLossOfTheYearShowsTheBillsIncomeAndPrintsAndExportsTheStatement)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    Program::billAndRentPayment(app().YearStart.addDays(10));

    ASSERT_NO_FATAL_FAILURE(reportOverTheYear(p, "APL"));

    auto* pl = static_cast<ReportForm*>(forms().loaded("FRMPL"));
    ASSERT_NE(pl, nullptr);
    ASSERT_TRUE(pl->isVisible());
    Program::activate(pl);
    auto line = [pl](int row) {
        return QStringList{pl->MF2->text(row, 0).simplified(), pl->MF2->text(row, 1).simplified()};
    };
    ASSERT_EQ(pl->MF2->rowCount(), 13);
    EXPECT_EQ(line(8), (QStringList{"Expence (Indirect) 300.00", "Income (indirect) 500.00"}));
    EXPECT_EQ(line(9), (QStringList{"Nett Profit 200.00", ""}));
    EXPECT_EQ(line(11), (QStringList{"Total 500.00", "Total 500.00"}));
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();

    // PRINT writes the whole statement to TRAIL.txt; the export opens a workbook.
    QTest::mouseClick(pl->Command1, Qt::LeftButton);
    ASSERT_FALSE(TestEnv::launches().opened.isEmpty());
    EXPECT_TRUE(TestEnv::launches().opened.last().endsWith("TRAIL.txt"));
    QTest::mouseClick(pl->Command2, Qt::LeftButton);
    EXPECT_TRUE(TestEnv::launches().opened.last().endsWith(".xlsx", Qt::CaseInsensitive))
        << TestEnv::launches().opened.last().toStdString();

    // F2 lists every account.
    Program::activate(pl);
    clickCell(pl->MF2, 0, 0);
    QTest::keyClick(pl->MF2, Qt::Key_F2);
    ASSERT_TRUE(forms().isLoaded("FRMTRIALDET"));
    EXPECT_TRUE(forms().loaded("FRMTRIALDET")->isVisible());
}

// The stock reports as the desktop's Bulk SMS button opens them: Esc leaves the period
// dialog REPORT OPTION, the chooser STOCK STATUS and its options form, from wherever the
// keyboard stands, the options after the quit question (No keeps them).
TEST(StockWindows, EscLeavesThePeriodTheChooserAndTheOptions)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    auto openPeriod = [&] {
        QTest::mouseClick(p.desk()->button("Command14"), Qt::LeftButton);
        settle();
        auto* period = forms().loaded("FRMLIST");
        EXPECT_NE(period, nullptr);
        if (period)
            Program::activate(period);
        return period;
    };
    ASSERT_NE(openPeriod(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMLIST"));

    // Enter through both dates to OK, Esc there.
    ASSERT_NE(openPeriod(), nullptr);
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMLIST"));

    ASSERT_NE(openPeriod(), nullptr);
    ASSERT_TRUE(typeIntoFocus("\n\n\n"));
    auto* chooser = forms().loaded("FRMRPD");
    ASSERT_NE(chooser, nullptr);
    Program::activate(chooser);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMRPD"));

    ASSERT_NE(openPeriod(), nullptr);
    ASSERT_TRUE(typeIntoFocus("\n\n\n"));
    chooser = forms().loaded("FRMRPD");
    ASSERT_NE(chooser, nullptr);
    Program::activate(chooser);
    ASSERT_TRUE(typeIntoFocus(" "));
    auto* options = forms().loaded("FRMST_RP");
    ASSERT_NE(options, nullptr);
    Program::activate(options);
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n"));
    p.env.msgs.clear();
    p.env.answer(MessageBox::No);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_TRUE(forms().isLoaded("FRMST_RP"));
    p.env.answer(MessageBox::Yes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMST_RP"));
}

namespace {

// The form that holds the keyboard, or the active window's form.
Form* formInFront()
{
    if (QWidget* focus = QApplication::focusWidget())
        return Form::of(focus);
    return Form::of(QApplication::activeWindow());
}

} // namespace

// Every report the Report menu opens through its period dialog: after OK the dialog goes
// from sight, and Esc closes the report (and the dialog with it) wherever the keyboard
// stands, on the grid it starts on and on the next control Tab reaches.
TEST(ReportWindows, EscClosesEveryReportAndItsDialogIsGoneFromSightAfterOk)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    for (const char* item : {"DBK", "RDCR", "trb", "APL", "ABL", "BR"}) {
        for (const bool tabbed : {false, true}) {
            SCOPED_TRACE(std::string(item) + (tabbed ? " after Tab" : " from its first focus"));
            reportOverTheYear(p, item);
            settle();
            Form* report = formInFront();
            ASSERT_NE(report, nullptr);
            ASSERT_NE(report->formName(), "FRMDT") << "OK opened no report";
            EXPECT_FALSE(forms().loaded("FRMDT")->isVisible()) << "the dialog stays in sight over " << report->formName().toStdString();
            if (tabbed)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString name = report->formName();
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            // A pick list the keyboard opened closes first, the report staying, the keys in
            // its box; the next Esc closes the report.
            QPointer<QListWidget> shownList;
            for (QListWidget* l : report->findChildren<QListWidget*>())
                if (l->isVisible())
                    shownList = l;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            settle();
            if (forms().isLoaded(name)) {
                ASSERT_FALSE(shownList.isNull()) << name.toStdString() << " stayed on Esc with no list in sight";
                EXPECT_FALSE(shownList->isVisible()) << "the list stayed in sight on Esc";
                ASSERT_NE(QApplication::focusWidget(), nullptr) << "after the list closed the keys go nowhere";
            }
            if (forms().isLoaded(name)) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                settle();
            }
            EXPECT_FALSE(forms().isLoaded(name)) << name.toStdString() << " stayed on Esc";
            EXPECT_FALSE(forms().isLoaded("FRMDT")) << "the dialog stayed after its report closed";
            if (forms().isLoaded(name))
                forms().unload(name);
        }
    }
}

// Report > DEPARTMENT SUMERY and the GRAPH it opens close on Esc from any of their controls.
TEST(ReportWindows, EscClosesTheSaleRegisterAndItsGraph)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    for (int tabs : {0, 1, 3}) {
        SCOPED_TRACE("Tab " + std::to_string(tabs) + " times");
        ASSERT_TRUE(p.choose({"RPT", "rptst"}));
        settle();
        ASSERT_TRUE(forms().isLoaded("frmreg"));
        // The menu's popup closed, the main window holds the keyboard again.
        Program::activate(p.main());
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        const std::string at = QApplication::focusWidget()->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        EXPECT_FALSE(forms().isLoaded("frmreg")) << "Esc on " << at;
        if (forms().isLoaded("frmreg"))
            forms().unload("frmreg");
    }

    ASSERT_TRUE(p.choose({"RPT", "rptst"}));
    settle();
    Program::activate(p.main());
    auto* reg = forms().loaded("frmreg");
    ASSERT_NE(reg, nullptr);
    QTest::mouseClick(reg->findChild<QPushButton*>("Command6"), Qt::LeftButton);
    settle();
    Form* graph = forms().loaded("FRM_GRAPH");
    ASSERT_NE(graph, nullptr);
    Program::activate(graph);
    for (int tabs : {0, 1}) {
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : graph, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : graph, Qt::Key_Escape);
        settle();
        EXPECT_FALSE(forms().isLoaded("FRM_GRAPH")) << "after Tab " << tabs << " times";
        if (tabs == 0) {
            QTest::mouseClick(reg->findChild<QPushButton*>("Command6"), Qt::LeftButton);
            settle();
            graph = forms().loaded("FRM_GRAPH");
            ASSERT_NE(graph, nullptr);
            Program::activate(graph);
        }
    }
}

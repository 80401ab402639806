// A new installation takes money from an admitted patient and writes the patient's
// discharge summary, both reached from the desktop and driven by keys: the receipt is
// stored, posted and printed and the patient's IPD bill counts it as paid; the summary
// is saved and printed. The receipt list of the year, reached by the menu, narrows to
// one payer and opens a receipt.
#include "app/frmd.h"
#include "app/picturebutton.h"
#include "common/firm/appstate.h"
#include "common/billfoot/billfooter.h"
#include "common/grid/entrygrid.h"
#include "db/schema.h"
#include "formdriver.h"
#include "hospital/admission/frmhist.h"
#include "hospital/receipts/frmnkotr.h"
#include "hospital/receipts/frmreclist.h"
#include "hospital/ipd/ipd_save.h"
#include "platform/forms/formregistry.h"
#include "ipdstay.h"
#include "program.h"
#include "settings/frm_confo.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

QString yearTable(const char* base) { return schema::quoted(schema::yearName(app().YearCode, QLatin1String(base))); }

// A new user on a new installation, with one admitted patient, the cash account, a
// payment type and a report printer.
void admitOnePatient(Program& p)
{
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    p.env.exec(QStringLiteral("INSERT INTO %1 (ADNO, NAME, ADD1, ADATE) VALUES ('1', 'SITA DEVI', 'LAKE ROAD', ?)")
                   .arg(yearTable("AGEN")),
               {QDate::currentDate()});
    p.env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('CASH', 'Cash in Hands')")
                   .arg(yearTable("ACCOUNT")));
    p.env.exec(QStringLiteral("INSERT INTO %1 (UN_NAME) VALUES ('ADVANCE')").arg(yearTable("SAMPS")));
    p.env.printers.addPrinter("FRONT DESK");
    // The plain layout, without the letterhead, set on the configuration screen.
    ASSERT_TRUE(p.choose({"MAST", "CNFG"}));
    auto* config = static_cast<FRM_CONFO*>(forms().loaded("FRM_CONFO"));
    ASSERT_NE(config, nullptr);
    Program::activate(config);
    Program::typeOver(config->box("TXT_PRINT_PLAIN"), "0");
    QTest::mouseClick(config->Command7, Qt::LeftButton);
    ASSERT_EQ(p.env.msgs.texts(), QStringList{"DATA UPDATED SUCESSFULLY"});
    ASSERT_EQ(app().Rpt.D_RPT_TY, 0);
    ASSERT_TRUE(closeWindow(config));
    p.env.msgs.clear();
    p.setUpReportPrinter("FRONT DESK");
    ASSERT_EQ(app().Rpt.D_KOT_PRINTER, "FRONT DESK");
}

// On the receipt screen from the desktop: the admitted patient picked from the list that
// opens with it, an advance line (the type by its first letter, then the amount: the
// first key opens the cell, the rest follow), the cash account by type-ahead and the
// amount received typed in the payment box, which then has the keyboard.
void keyAdvance(FRMNKOTR* f, const char* firstKey, const char* rest, const char* received)
{
    clickCell(f->MF4, 0, 0);
    pressEnter(f->MF4);
    EXPECT_EQ(f->txtname->text(), "SITA DEVI");
    ASSERT_EQ(QApplication::focusWidget(), f->MF2);
    QTest::keyClicks(f->MF2, "a");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    QTest::keyClicks(f->MF2, firstKey);
    QTest::keyClicks(f->Text2, rest);
    QTest::keyClick(f->Text2, Qt::Key_Return);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_EQ(QApplication::focusWidget(), f->footer->TXTPAYMOD);
    QTest::keyClicks(f->footer->TXTPAYMOD, "c");
    pressEnter(f->footer->TXTPAYMOD);
    retype(f->footer->TXTPAYMENT, received);
}

} // namespace

TEST(FrontDesk, AnAdvanceFromTheDesktopIsStoredPostedPrintedAndPaysTheIpdBill)
{
    Program p;
    admitOnePatient(p);
    QTest::mouseClick(p.desk()->button("Command10"), Qt::LeftButton);
    auto* f = static_cast<FRMNKOTR*>(forms().loaded("FRMNKOTR"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    Program::activate(f);

    // An advance of 2,000, Yes to save and to print.
    ASSERT_NO_FATAL_FAILURE(keyAdvance(f, "2", "000", "2000"));
    p.env.answer(MessageBox::Yes);
    p.env.answer(MessageBox::Yes);
    pressEnter(f->footer->TXTPAYMENT);
    EXPECT_EQ(p.env.msgs.texts(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));

    ASSERT_EQ(p.env.printers.jobs.size(), 1);
    EXPECT_EQ(p.env.printers.jobs[0].title, "RPTRECEIPT6");
    EXPECT_EQ(tableRows(p.env.db(), yearTable("RECEIVE"), {"BILL_NO", "ITEM", "AMOUNT", "ADNO"}),
              (QList<QStringList>{{"1", "ADVANCE", "2000", "1"}}));
    EXPECT_EQ(tableRows(p.env.db(), yearTable("DREC"), {"BILL_NO", "WT_NAME", "net_amount", "PAY_MODE", "ADNO"}),
              (QList<QStringList>{{"1", "SITA DEVI", "2000", "CASH", "1"}}));
    EXPECT_EQ(tableRows(p.env.db(), yearTable("LEDGER"), {"NAME", "DEBIT", "CREDIT"}),
              (QList<QStringList>{{"CASH", "2000", "0"}, {"SITA DEVI", "0", "2000"}}));
    const auto paid = hospital::admissionReceipts(p.env.db(), app().YearCode, "1");
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->total, money::Paise::wholeRupees(2000)) << "the IPD bill counts the advance as paid";
}

// An advance with paise pays the IPD bill to the paisa: the bill's payment is the
// advance as received and its dues what the patient's account says.
TEST(FrontDesk, AnAdvanceOf7500Point50LeavesTheIpdBillsDuesToThePaisa)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    p.env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('CASH', 'Cash in Hands')").arg(yearTable("ACCOUNT")));
    p.env.exec(QStringLiteral("INSERT INTO %1 (UN_NAME) VALUES ('ADVANCE')").arg(yearTable("SAMPS")));
    ASSERT_NO_FATAL_FAILURE(ipdstay::admit("SITA DEVI", 500.0));

    QTest::mouseClick(p.desk()->button("Command10"), Qt::LeftButton);
    auto* r = static_cast<FRMNKOTR*>(forms().loaded("FRMNKOTR"));
    ASSERT_NE(r, nullptr);
    Program::activate(r);
    ASSERT_NO_FATAL_FAILURE(keyAdvance(r, "7", ",500.50", "7500.50"));
    p.env.answer(MessageBox::Yes); // SAVE VOUCHER
    p.env.answer(MessageBox::No);  // PRINT VOUCHER
    pressEnter(r->footer->TXTPAYMENT);
    ASSERT_EQ(tableRows(p.env.db(), yearTable("DREC"), {"payment"}), (QList<QStringList>{{"7500.5"}}));
    ASSERT_TRUE(closeWindow(r));

    // The IPD bill of the stay: ten days of room rent, 10,000.
    QTest::mouseClick(p.desk()->button("Command9"), Qt::LeftButton);
    auto* f = forms().get<FRMNKOT>();
    ASSERT_TRUE(f->isVisible());
    Program::activate(f);
    clickCell(f->Frame5->grid(), 0, 2);
    Program::enter(f->Frame5->grid());
    ASSERT_EQ(QApplication::focusWidget(), f->TXT_EN_DT);
    EXPECT_EQ(f->TXTPAYMENT->text(), "7,500.50");
    ipdstay::keyRoomRent(f, "10");
    ASSERT_EQ(f->MF2->rows().size(), 1);
    EXPECT_EQ(f->TXTDUES->text(), "2,499.50");
    clickCell(f->MF2, 0, 0);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    p.env.answer(MessageBox::Yes); // SAVE INVOICE
    p.env.answer(MessageBox::No);  // PRINT INVOICE
    for (int i = 0; i < 5; ++i) // Disc %, FINE, BANK, CHQ/DD NO, DATE
        Program::enter(QApplication::focusWidget());
    EXPECT_EQ(tableRows(p.env.db(), yearTable("FEESALE"), {"net_amount", "payment", "dues"}),
              (QList<QStringList>{{"10000", "7500.5", "2499.5"}}));
    // The patient's account in the books owes the same.
    EXPECT_EQ(p.env.scalar(QStringLiteral("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM %1 WHERE NAME = 'SITA DEVI'")
                               .arg(yearTable("LEDGER")))
                  .toDouble(),
              2499.5);
}

TEST(FrontDesk, ASummaryFromTheDesktopIsSavedAndPrinted)
{
    Program p;
    admitOnePatient(p);
    QTest::mouseClick(p.desk()->button("Command12"), Qt::LeftButton);
    auto* f = static_cast<FRMHIST*>(forms().loaded("FRMHIST"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    Program::activate(f);
    clickCell(f->MF4, 0, 0);
    pressEnter(f->MF4);
    Program::typeOver(f->TXTNAME, "SITA DEVI");
    Program::typeOver(f->txtclp, "");
    QTest::mouseClick(f->TXTMOB, Qt::LeftButton);
    pressEnter(f->TXTMOB);
    QTest::keyClicks(f->texts[0], "Enteric fever");
    QTest::keyClick(f->texts[0], Qt::Key_F11);
    QTest::keyClicks(f->texts[1], "None");
    for (int n = 1; n < 6; ++n)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    for (const char* cell : {"PARACETAMOL", "1-0-1", "5", "ORS", "AS NEEDED", "3"}) {
        QTest::keyClicks(f->MF3, QLatin1String(cell).left(1));
        QTest::keyClicks(f->Text2, QLatin1String(cell).mid(1));
        QTest::keyClick(f->Text2, Qt::Key_Return);
    }
    // Without a doctor the clerk is warned and the summary goes on.
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(p.env.msgs.texts(), (QStringList{"DOCTOR NAME IS NOT MENTIONED", "DISCHARGE SUMMARY SAVED: IPD NO 1",
                                               "DOCTOR NAME IS NOT MENTIONED"}));
    EXPECT_EQ(tableRows(p.env.db(), yearTable("PERH_DT"), {"REF_NO", "t_code"}),
              (QList<QStringList>{{"1", "1"}, {"1", "2"}, {"1", "3"}, {"1", "4"}}));
    EXPECT_EQ(tableRows(p.env.db(), yearTable("PERH_MD"), {"PRODUCT"}), (QList<QStringList>{{"PARACETAMOL"}, {"ORS"}}));
    ASSERT_EQ(p.env.printers.jobs.size(), 1);
    EXPECT_EQ(p.env.printers.jobs[0].title, "REPORTD6");
}

TEST(FrontDesk, TheReceiptListOfTheYearByKeysNarrowsToOnePayerAndOpensAReceipt)
{
    Program p;
    admitOnePatient(p);
    p.env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('SITA DEVI', 'Sundry Debtors')")
                   .arg(yearTable("ACCOUNT")));
    const QDate day = app().YearStart.addDays(2);
    for (const auto& [no, payer, amount] : {std::tuple{1, "RAM DAS", 300}, {2, "SITA DEVI", 2000}, {3, "RAM DAS", 50}})
        p.env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, WT_NAME, ITEM, AMOUNT) "
                                  "VALUES (?, ?, ?, 'ADVANCE', ?)")
                       .arg(yearTable("RECEIVE")),
                   {no, day, QLatin1String(payer), amount});

    ASSERT_NO_FATAL_FAILURE(p.chooseOverTheYear({"SAL", "RCV", "RCLIST"}, "FRMLIST"));

    auto* list = static_cast<FRMRECLIST*>(forms().loaded("FRMRECLIST"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    Program::activate(list);
    EXPECT_EQ(list->LBLHD1->text(), "LIST OF RECEIVING");
    EXPECT_EQ(list->LBLHD2->text(), "FROM " + app().YearStart.toString("dd/MM/yyyy") + " TO "
                                        + app().YearEnd.toString("dd/MM/yyyy"));
    ASSERT_EQ(list->MF2->rowCount(), 6);
    EXPECT_EQ(list->MF2->text(4, 4), "2,350.00");

    // The payer by type-ahead, then the grid and Enter on the receipt.
    ASSERT_EQ(QApplication::focusWidget(), list->txtname);
    QTest::keyClicks(list->txtname, "devi");
    Program::enter(list->txtname);
    ASSERT_EQ(list->MF2->rowCount(), 4);
    EXPECT_EQ(list->MF2->text(0, 1), "2");
    QTest::keyClick(list->txtname, Qt::Key_F2);
    Program::enter(list->MF2);
    auto* receipt = static_cast<FRMNKOTR*>(forms().loaded("FRMNKOTR"));
    ASSERT_NE(receipt, nullptr);
    EXPECT_TRUE(receipt->isVisible());
    // The receipt screen opens the receipt handed over once, as it comes up.
    Program::activate(receipt);
    EXPECT_EQ(receipt->TXTKOT->text(), "2");
    EXPECT_EQ(receipt->txtname->text(), "SITA DEVI");
    EXPECT_EQ(receipt->handOver(), (HandOver{.number = 2, .fromList = true}));
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
}

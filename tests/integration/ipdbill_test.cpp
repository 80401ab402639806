// From the desktop to a printed IPD bill: a new installation, a patient admitted in
// registration, the bill typed by keys from the search list, saved and printed, its
// rows balanced and the bill on its admission's search row.
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "common/grid/searchpanel.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"
#include "app/frmd.h"
#include "hospital/admission/admission_store.h"
#include "hospital/ipd/frmnkot.h"
#include "hospital/ipd/ipd_print.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "ipdstay.h"
#include "program.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A new installation's patient ASHA RANI admitted today, the ward's room rent at 1,000
// a day and her doctor at his fee, and the report printer set up.
void admitAshaRani(Program& p, double doctorFee)
{
    ASSERT_NO_FATAL_FAILURE(ipdstay::admit("ASHA RANI", doctorFee));
    p.env.printers.addPrinter("WARD PRINTER");
    p.setUpReportPrinter("WARD PRINTER");
}

// From the charge date of the patient picked: the room rent for `days` days, then the
// doctor's visit, each added by keys.
void keyRentAndVisit(FRMNKOT* f, const char* days)
{
    ipdstay::keyRoomRent(f, days);
    // The doctor's visit: the doctor found by part of his name.
    QTest::mouseClick(f->TXT_DR, Qt::LeftButton);
    QTest::keyClick(f->TXT_DR, Qt::Key_End);
    for (int i = f->TXT_DR->text().size(); i > 0; --i)
        QTest::keyClick(f->TXT_DR, Qt::Key_Backspace);
    QTest::keyClicks(f->TXT_DR, "sen");
    Program::enter(f->TXT_DR);
    QTest::keyClick(f->TXT_DR_AMT, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
}

TEST(IpdBillFromTheDesktop, ANewUserBillsTheRegisteredPatientAndTheBillPrints)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_NO_FATAL_FAILURE(admitAshaRani(p, 500.0));
    const int year = app().YearCode;
    QSqlDatabase d = db::data();
    QTest::mouseClick(p.desk()->button("Command9"), Qt::LeftButton);
    auto* f = forms().get<FRMNKOT>();
    ASSERT_TRUE(f->isVisible());
    // The window's title names the bill it holds.
    ASSERT_NE(f->subWindow(), nullptr);
    EXPECT_EQ(f->subWindow()->windowTitle(), "IPD BILL");
    Program::activate(f);
    EXPECT_EQ(f->Frame5->grid()->text(0, 2), "ASHA RANI");
    clickCell(f->Frame5->grid(), 0, 2);
    Program::enter(f->Frame5->grid());
    EXPECT_EQ(QApplication::focusWidget(), f->TXT_EN_DT);

    keyRentAndVisit(f, "2");
    ASSERT_EQ(f->MF2->rows().size(), 2);

    clickCell(f->MF2, 0, 0);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    QTest::keyClicks(f->TXTDISP, "5");
    p.env.answer(MessageBox::Yes); // SAVE INVOICE
    p.env.answer(MessageBox::Yes); // PRINT INVOICE
    for (int i = 0; i < 5; ++i) // Disc %, FINE, BANK, CHQ/DD NO, DATE
        Program::enter(QApplication::focusWidget());

    const QString nfee = schema::quoted(schema::yearName(year, "NFEE"));
    const QString feesale = schema::quoted(schema::yearName(year, "FEESALE"));
    const QString ledger = schema::quoted(schema::yearName(year, "LEDGER"));
    EXPECT_EQ(tableRows(d, nfee, {"SLNO", "FEENAME", "AMOUNT"}),
              QList<QStringList>({{"1", "ROOM RENT", "2000"}, {"2", "DR SEN", "500"}}));
    // 2,500 less 5 %: 2,375, nothing received yet.
    EXPECT_EQ(tableRows(d, feesale, {"BILL_NO", "net_amount", "payment", "dues"}),
              QList<QStringList>({{"1", "2375", "0", "2375"}}));
    EXPECT_EQ(tableRows(d, ledger, {"COUNT(*)", "TOTAL(DEBIT)", "TOTAL(CREDIT)"}, "WHERE FEE_BILL = 1"),
              QList<QStringList>({{"4", "2500", "2500"}}));
    ASSERT_EQ(p.env.printers.jobs.size(), 1);
    EXPECT_EQ(p.env.printers.jobs[0].printer, "WARD PRINTER");

    QTest::mouseClick(f->CMD_LIST, Qt::LeftButton);
    EXPECT_EQ(f->Frame5->grid()->text(0, 4), "1") << "SEARCH shows the bill on its admission's row";
}

// A bill with a FINE whose net is made whole: the printed footer shows every step from
// the total to the net the store holds, so the page's figures add up.
TEST(IpdBillFromTheDesktop, TheBillPrintsItsFineAndRoundOffSoTheFiguresAddUp)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_NO_FATAL_FAILURE(admitAshaRani(p, 1352.25));
    const int year = app().YearCode;
    QSqlDatabase d = db::data();
    QTest::mouseClick(p.desk()->button("Command9"), Qt::LeftButton);
    auto* f = forms().get<FRMNKOT>();
    Program::activate(f);
    clickCell(f->Frame5->grid(), 0, 2);
    Program::enter(f->Frame5->grid());
    keyRentAndVisit(f, "4");
    ASSERT_EQ(f->MF2->rows().size(), 2);

    clickCell(f->MF2, 0, 0);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    Program::enter(QApplication::focusWidget()); // Disc % left empty
    QWidget* fine = QApplication::focusWidget();
    ASSERT_EQ(fine, f->TXTTXP);
    QTest::keyClick(fine, Qt::Key_End);
    for (int i = f->TXTTXP->text().size(); i > 0; --i)
        QTest::keyClick(fine, Qt::Key_Backspace);
    QTest::keyClicks(fine, "10.50");
    p.env.answer(MessageBox::Yes); // SAVE INVOICE
    p.env.answer(MessageBox::Yes); // PRINT INVOICE
    for (int i = 0; i < 4; ++i) // FINE, BANK, CHQ/DD NO, DATE
        Program::enter(QApplication::focusWidget());

    // 4,000 + 1,352.25 + 10.50 = 5,362.75, made whole to 5,363.
    const QString feesale = schema::quoted(schema::yearName(year, "FEESALE"));
    EXPECT_EQ(tableRows(d, feesale, {"gross", "sv_amt", "net_amount"}),
              QList<QStringList>({{"5352.25", "10.5", "5363"}}));
    ASSERT_EQ(p.env.printers.jobs.size(), 1);
    for (const QString& report : {QStringLiteral("RPTBILL"), QStringLiteral("RPTBILL6")}) {
        SCOPED_TRACE(report.toStdString());
        const auto pages = hospital::ipdPages(report, db::print(), app().Rpt);
        ASSERT_TRUE(pages.ok()) << pages.error().toStdString();
        const report::Page& page = pages->pages.last();
        EXPECT_EQ(page.textsOf("Total"), QStringList{"5,352.25"});
        EXPECT_EQ(page.textsOf("FineLabel"), QStringList{"Fine"});
        EXPECT_EQ(page.textsOf("Fine"), QStringList{"10.50"});
        EXPECT_EQ(page.textsOf("Discount"), QStringList{"0.00"});
        EXPECT_EQ(page.textsOf("RoundOffLabel"), QStringList{"Round off"});
        EXPECT_EQ(page.textsOf("RoundOff"), QStringList{"0.25"});
        EXPECT_EQ(page.textsOf("Net"), QStringList{"5,363.00"});
    }
}

} // namespace

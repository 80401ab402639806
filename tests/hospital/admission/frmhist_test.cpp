// The discharge summary screen driven by keys: an admission taken from the search
// panel, the header, sections walked with F11 and two medicines typed, saved whole and
// printed; the refusals that write nothing.
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "common/grid/searchpanel.h"
#include "db/database.h"
#include "db/schema.h"
#include "formdriver.h"
#include "hospital/admission/discharge.h"
#include "hospital/admission/discharge_links.h"
#include "hospital/admission/discharge_store.h"
#include "hospital/admission/frmhist.h"
#include "hospital/staged_report.h"
#include "hospital/hospitalforms.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "staybill.h"
#include "testenv.h"
#include "yearenv.h"
#include "looks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class SummaryScreen : public YearTest
{
protected:
    SummaryScreen()
    {
        env.signIn("ADMIN");
        env.useSettings({{"D_KOT_PRINTER", "WARD PRINTER"},
                         {"D_RPT_TY", 1},
                         {"D_DISCH_HD1", "FINAL DIAGNOSIS"},
                         {"D_DISCH_HD2", "COMPLICATIONS"}});
        env.printers.addPrinter("WARD PRINTER");
        registerHospitalForms();
        EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("DNMK"),
                           {"DR SEN", "D1", "", "", "", "10:00:00", 300.0, 1, "VISIT"}));
        env.exec(QStringLiteral("INSERT INTO %1 (ADNO, NAME, ADD1, ADATE) VALUES ('12', 'SITA DEVI', 'LAKE ROAD', "
                                "'2025-04-01')")
                     .arg(YearEnv::yt("AGEN")));
    }
    ~SummaryScreen() override { forms().unloadAll(); }

    static QWidget* focused() { return QApplication::focusWidget(); }
    static void typeCell(FRMHIST* f, const QString& text)
    {
        QTest::keyClicks(f->MF3, text.left(1));
        QTest::keyClicks(f->Text2, text.mid(1));
        QTest::keyClick(f->Text2, Qt::Key_Return);
    }
    QList<QStringList> rows(const char* base, const QStringList& columns) const
    {
        return tableRows(env.db(), YearEnv::yt(base), columns);
    }
};

TEST_F(SummaryScreen, ASummaryTypedByKeysIsSavedWholeByEnterOnSaveAndPrinted)
{
    FRMHIST* f = showActive<FRMHIST>();
    EXPECT_EQ(f->titles[0]->text(), "FINAL DIAGNOSIS");
    EXPECT_EQ(f->titles[5]->text(), "REMARKS");
    // The admission from the panel.
    ASSERT_EQ(f->MF4->text(0, 0), "12");
    clickCell(f->MF4, 0, 0);
    ASSERT_EQ(focused(), f->MF4);
    pressEnter(f->MF4);
    EXPECT_EQ(f->TXTADMNO->text(), "12");
    EXPECT_EQ(f->TXTAD1->text(), "LAKE ROAD") << "the admission's address";
    EXPECT_FALSE(f->Frame5->isVisible());

    typeOver(f->TXTNAME, "SITA DEVI");
    typeDate(f->TXT_DDT, "09/04/2025");
    typeDate(f->TXT_ADT, "01/04/2025");
    // The doctor through the list: Enter opens it, Down goes in, Enter takes.
    QTest::mouseClick(f->txtclp, Qt::LeftButton);
    pressEnter(f->txtclp);
    EXPECT_TRUE(f->List2->isVisible());
    QTest::keyClick(f->txtclp, Qt::Key_Down);
    pressEnter(focused());
    EXPECT_EQ(f->txtclp->text(), "D1 DR SEN");
    EXPECT_EQ(focused(), f->TXTMOB);
    QTest::keyClicks(f->TXTMOB, "9830012345");
    pressEnter(f->TXTMOB);
    ASSERT_EQ(focused(), f->texts[0]);

    QTest::keyClicks(f->texts[0], "Enteric fever");
    QTest::keyClick(f->texts[0], Qt::Key_F11);
    EXPECT_EQ(focused(), f->texts[1]);
    QTest::keyClicks(f->texts[1], "None");
    for (int n = 1; n < 6; ++n)
        QTest::keyClick(focused(), Qt::Key_F11);
    ASSERT_EQ(focused(), f->MF3);
    EXPECT_EQ(f->MF3->currentRow(), 0);
    EXPECT_EQ(f->MF3->currentColumn(), int(FRMHIST::MEDICINE));
    for (const char* cell : {"PARACETAMOL", "1-0-1", "5", "ORS", "AS NEEDED", "3"})
        typeCell(f, QLatin1String(cell));
    EXPECT_EQ(f->MF3->currentRow(), 2) << "the focus keeps the cell Enter chose";

    // Enter on the focused SAVE button saves.
    // F10 from the grid to PRINT, Tab on to SAVE.
    QTest::keyClick(focused(), Qt::Key_F10);
    ASSERT_EQ(focused(), f->Command1);
    QTest::keyClick(f->Command1, Qt::Key_Tab);
    ASSERT_EQ(focused(), f->Command2);
    pressEnter(f->Command2);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DISCHARGE SUMMARY SAVED: IPD NO 12"});
    env.msgs.clear();
    auto text = [](const char* code, const char* value) {
        return QStringList{"12", "2025-04-01", "SITA DEVI", code, value, "2025-04-09", "D1 DR SEN", "9830012345"};
    };
    EXPECT_EQ(rows("PERH_DT", {"REF_NO", "REC_DT", "P_NAME", "t_code", "test_v", "dch_DT", "D_DR", "D_MOB"}),
              (QList<QStringList>{text("1", "FINAL DIAGNOSIS"), text("2", "Enteric fever"),
                                  text("3", "COMPLICATIONS"), text("4", "None")}));
    EXPECT_EQ(rows("PERH_MD", {"REF_NO", "t_code", "PRODUCT", "D_DOZE", "D_DAYS"}),
              (QList<QStringList>{{"12", "1", "PARACETAMOL", "1-0-1", "5"}, {"12", "2", "ORS", "AS NEEDED", "3"}}));

    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.printers.jobs[0].printer, "WARD PRINTER");
    EXPECT_EQ(env.printers.jobs[0].title, "REPORTD");
}

TEST_F(SummaryScreen, ARefusedSummaryWritesNothing)
{
    struct Case
    {
        const char* ipdNo;
        const char* name;
        QString refusal;
        QStringList before = {}; // what the screen says before it refuses
    };
    const Case cases[] = {{"", "SITA DEVI", hospital::SummaryIpdOrDateMissing},
                          {"12A", "SITA DEVI", hospital::SummaryIpdOrDateMissing},
                          {"12", " ", hospital::SummaryNameMissing}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ipdNo);
        env.msgs.clear();
        FRMHIST* f = showActive<FRMHIST>();
        QTest::mouseClick(f->Frame5->newButton(), Qt::LeftButton); // NEW puts the panel away
        typeOver(f->TXTADMNO, QLatin1String(c.ipdNo));
        typeOver(f->TXTNAME, QLatin1String(c.name));
        QTest::mouseClick(f->texts[0]->viewport(), Qt::LeftButton);
        ASSERT_EQ(focused(), f->texts[0]);
        QTest::keyClicks(f->texts[0], "Enteric fever");
        QTest::mouseClick(f->Command2, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(), c.before + QStringList{c.refusal});
        EXPECT_EQ(rows("PERH_DT", {"REF_NO"}), QList<QStringList>());
        forms().unloadAll();
    }
}

// The bill's number, amount and dues are the stay's IPD bill's and its receipts', shown
// and never typed: a patient with 320.50 in hand past a net of 4,680 reads "REFUND DUE
// 320.50" on the screen and "Refund due:" on the print, and the save stores the bill's
// figures.
TEST_F(SummaryScreen, TheBillFiguresAreTheStaysBillsAndACreditReadsAsTheIpdScreensSayIt)
{
    billedStay(env, "12", 1, 4680, {5000.0, 0.5});
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, ADNO, SLNO, NAME, FEENAME, AMOUNT, D_DT) VALUES "
                            "(1, '12', 1, 'SITA DEVI', 'ROOM RENT', 4680, '2025-04-09')")
                 .arg(YearEnv::yt("NFEE")));
    FRMHIST* f = showActive<FRMHIST>();
    ASSERT_EQ(f->MF4->text(0, 0), "12");
    clickCell(f->MF4, 0, 0);
    pressEnter(f->MF4);
    EXPECT_EQ((QStringList{f->TXT_BILL->text(), f->TXT_BILL_AMT->text(), f->TXT_DUES->text()}),
              (QStringList{"1", "4,680.00", "320.50"}));
    const auto captions = [f] {
        QStringList shown;
        for (const QLabel* l : f->findChildren<QLabel*>())
            if (l->text() == QLatin1String("DUES") || l->text() == QLatin1String("REFUND DUE")
                || l->text() == QLatin1String("ADVANCE IN HAND"))
                shown << l->text();
        return shown;
    };
    EXPECT_EQ(captions(), QStringList{"REFUND DUE"});
    for (QLineEdit* box : {f->TXT_BILL, f->TXT_BILL_AMT, f->TXT_DUES})
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString() << " takes no typing";

    typeOver(f->TXTNAME, "SITA DEVI");
    QTest::mouseClick(f->texts[0]->viewport(), Qt::LeftButton);
    QTest::keyClicks(f->texts[0], "Enteric fever");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts().value(env.msgs.texts().size() - 1), "DISCHARGE SUMMARY SAVED: IPD NO 12");
    for (const QStringList& row : rows("PERH_DT", {"bill_no", "amount", "due"}))
        EXPECT_EQ(row, QStringList({"1", "4680", "-320.5"}));

    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(env.printers.jobs.size(), 1);
    const auto paper = hospital::stagedPages(hospital::summaryReport(1, 480), db::print(), app().Rpt,
                                             {{"DuesLabel", hospital::summaryDuesCaption(f->summary())}});
    ASSERT_TRUE(paper) << paper.error().toStdString();
    const report::Page& page = paper->pages.first();
    EXPECT_EQ((QStringList{page.textsOf("IpdBill").value(0), page.textsOf("BillAmount").value(0),
                           page.textsOf("DuesLabel").value(0), page.textsOf("Dues").value(0)}),
              (QStringList{"1", "4,680.00", "Refund due:", "320.50"}));
}

TEST_F(SummaryScreen, TheLinkButtonsNameTheSummaryOnTheScreenAndTheChatWantsAMobile)
{
    env.useSettings({{"D_CROM_FL", "browser"}, {"D_QR_FL", " https://example.org/rpt/ "}});
    FRMHIST* f = showActive<FRMHIST>();
    // The panel's search box last held another patient's number: the links name the
    // summary on the screen.
    typeOver(f->TXTREF, "11");
    QTest::mouseClick(f->Frame5->newButton(), Qt::LeftButton); // NEW puts the panel away
    typeOver(f->TXTADMNO, "12");

    QTest::mouseClick(f->CMDNT, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{hospital::MobileMissing});
    EXPECT_TRUE(TestEnv::launches().started.isEmpty());

    QTest::mouseClick(f->CMDUT, Qt::LeftButton);
    typeOver(f->TXTMOB, "9830012345");
    QTest::mouseClick(f->CMDNT, Qt::LeftButton);
    const auto& started = TestEnv::launches().started;
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[0].program, "browser");
    EXPECT_EQ(started[0].arguments.last(), "https://example.org/rpt/rpt_upload.php?id=12&fol=https%3A%2F%2Fexample.org%2Frpt%2F");
    EXPECT_TRUE(started[1].arguments.last().contains("919830012345")) << started[1].arguments.last().toStdString();
    EXPECT_TRUE(started[1].arguments.last().endsWith("%2F12.pdf")) << started[1].arguments.last().toStdString();
}

TEST_F(SummaryScreen, TheMedicineKeysEmptyCellsAndTheLastRowIsTheEnd)
{
    FRMHIST* f = showActive<FRMHIST>();
    QTest::mouseClick(f->Frame5->newButton(), Qt::LeftButton); // NEW puts the panel away
    clickCell(f->MF3, 0, FRMHIST::MEDICINE);
    ASSERT_EQ(focused(), f->MF3);
    for (const char* cell : {"PARACETAMOL", "1-0-1", "5"})
        typeCell(f, QLatin1String(cell));
    // A character opens the editor with the cell's text before it.
    clickCell(f->MF3, 0, FRMHIST::DAYS);
    typeCell(f, "0");
    EXPECT_EQ(f->MF3->text(0, FRMHIST::DAYS), "50");
    clickCell(f->MF3, 0, FRMHIST::DOSE);
    QTest::keyClick(f->MF3, Qt::Key_F6);
    EXPECT_EQ(f->MF3->rows(), (EntryGrid::Rows{{"PARACETAMOL", "", "50"}}));
    clickCell(f->MF3, 0, FRMHIST::DOSE);
    typeCell(f, "1-0-1");
    clickCell(f->MF3, 0, FRMHIST::DOSE);
    ASSERT_EQ(f->MF3->rows(), (EntryGrid::Rows{{"PARACETAMOL", "1-0-1", "50"}}));
    QTest::keyClick(f->MF3, Qt::Key_F9);
    EXPECT_EQ(f->MF3->rows(), (EntryGrid::Rows{{"", "", "50"}}));
    EXPECT_EQ(f->MF3->currentColumn(), int(FRMHIST::DOSE));

    // Down to the last row and Right to its days.
    for (int r = 0; r < FRMHIST::MedicineRows - 1; ++r)
        QTest::keyClick(f->MF3, Qt::Key_Down);
    QTest::keyClick(f->MF3, Qt::Key_Right);
    ASSERT_EQ(f->MF3->currentRow(), FRMHIST::MedicineRows - 1);
    ASSERT_EQ(f->MF3->currentColumn(), int(FRMHIST::DAYS));
    pressEnter(f->MF3);
    EXPECT_EQ(f->MF3->currentRow(), FRMHIST::MedicineRows - 1);
    EXPECT_EQ(f->MF3->currentColumn(), int(FRMHIST::MEDICINE));
    QTest::keyClick(f->MF3, Qt::Key_F10);
    EXPECT_EQ(focused(), f->Command1);
}

TEST_F(SummaryScreen, TheDoctorBoxOpensItsListOnceAndTheHeaderBoxesKeepTheirKeysAndColours)
{
    EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("DNMK"),
                       {"DR SHAH", "D2", "", "", "", "10:00:00", 300.0, 2, "VISIT"}));
    FRMHIST* f = showActive<FRMHIST>();
    // NEW puts the search panel away from over the doctor box.
    QTest::mouseClick(f->Frame5->newButton(), Qt::LeftButton);
    // Typed letters select the first doctor they begin, letter case ignored; a letter
    // past the last match stays, and Esc (asking nothing here) closes the open list and
    // keeps the text, the list left on that doctor. QUIT then asks, and No keeps the text.
    QTest::mouseClick(f->txtclp, Qt::LeftButton);
    QTest::keyClicks(f->txtclp, "dr shx");
    ASSERT_TRUE(f->List2->isVisible());
    QTest::keyClick(f->txtclp, Qt::Key_Escape);
    EXPECT_EQ(f->txtclp->text(), "dr shx");
    ASSERT_TRUE(f->isVisible());
    EXPECT_FALSE(f->List2->isVisible());
    EXPECT_EQ(focused(), f->txtclp);
    EXPECT_EQ(f->List2->currentItem()->text(), "DR SHAH");
    env.msgs.clear();
    env.answer(MessageBox::No);
    QTest::mouseClick(f->CMD_QUIT, Qt::LeftButton);
    settle();
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    ASSERT_TRUE(forms().isLoaded(FRMHIST::Name));
    EXPECT_EQ(f->txtclp->text(), "dr shx");
    QTest::mouseClick(f->txtclp, Qt::LeftButton);
    // Backspace counts the text without its outer blanks.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(f->txtclp, Qt::Key_Backspace);
    EXPECT_EQ(f->txtclp->text(), "");
    // Enter on the empty box opens the list on its first doctor; the second Enter takes it.
    pressEnter(f->txtclp);
    EXPECT_TRUE(f->List2->isVisible());
    EXPECT_EQ(f->txtclp->text(), "");
    pressEnter(f->txtclp);
    EXPECT_EQ(f->txtclp->text(), "D1 DR SEN");
    EXPECT_EQ(focused(), f->TXTMOB);

    const QColor red(255, 100, 100);
    EXPECT_EQ(backColor(f->TXTMOB), red);
    QTest::keyClicks(f->TXTMOB, "98");
    EXPECT_EQ(backColor(f->TXTMOB), QColor(Qt::white));

    // Down from the discharge date to the name, Up back, Up again to the search panel:
    // the panel shown again by SEARCH, Down from its number box to the discharge date.
    QTest::mouseClick(f->CMD_LIST, Qt::LeftButton);
    QTest::mouseClick(f->TXTREF, Qt::LeftButton);
    QTest::keyClick(f->TXTREF, Qt::Key_Down);
    ASSERT_EQ(focused(), f->TXT_DDT);
    EXPECT_EQ(backColor(f->TXT_DDT), red);
    QTest::keyClick(f->TXT_DDT, Qt::Key_Down);
    EXPECT_EQ(focused(), f->TXTNAME);
    QTest::keyClick(f->TXTNAME, Qt::Key_Up);
    EXPECT_EQ(focused(), f->TXT_DDT);
    ASSERT_TRUE(f->Frame5->isVisible());
    QTest::keyClick(f->TXT_DDT, Qt::Key_Up);
    EXPECT_EQ(focused(), f->TXTREF);
}

} // namespace

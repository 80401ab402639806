// The patient search panel as the registration, IPD bill, receipt and discharge summary
// screens carry it, driven by keys over one set of admissions: the list's order and
// layout, the name search's order and Nulls, the IPD number's guard and its not-found
// rule, Enter on a row; then the summary's focus rule, a list longer than the grid, and
// a search whose query fails.
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "common/grid/searchpanel.h"
#include "db/schema.h"
#include "formdriver.h"
#include "hospital/admission/admission_store.h"
#include "hospital/admission/frmac.h"
#include "hospital/admission/frmhist.h"
#include "hospital/ipd/frmnkot.h"
#include "hospital/receipts/frmnkotr.h"
#include "hospital/hospitalforms.h"
#include "platform/forms/datebox.h"
#include "testenv.h"
#include "yearenv.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace {

struct PanelForm
{
    const char* name;
    std::function<Form*()> open;
    int columns;       // 7: address and ward; 9: the first bill line
    bool sectionRows;  // searches under "IPD ETAILS", Nulls as a blank, the not-found message
    const char* takes; // the box Enter on a row fills with the IPD number
};

const PanelForm Forms[] = {
    {"FRMAC", [] { return showActive<FRMAC>(); }, 7, true, "TXTCODE"},
    {"FRMNKOT", [] { return showActive<FRMNKOT>(); }, 9, false, "TXTADMNO"},
    {"FRMNKOTR", [] { return showActive<FRMNKOTR>(); }, 9, false, "TXTCODE"},
    {"FRMHIST", [] { return showActive<FRMHIST>(); }, 9, false, "TXTADMNO"},
};

// Admissions stored as 9, 10, 2; 10 has no doctor; 9 has two bills, the lower numbered
// stored last with its second line first.
class PanelForms : public YearTest
{
protected:
    PanelForms()
    {
        env.signIn("ADMIN");
        registerHospitalForms();
        const QString agen = QStringLiteral("INSERT INTO %1 (ADNO, ADATE, ROLL, CLASS, NAME, ADD1, DR_NAME, DMBN) "
                                            "VALUES (?, '2025-05-06', 3, 'ICU', ?, 'MAIN ROAD', ?, ?)")
                                 .arg(YearEnv::yt("AGEN"));
        env.exec(agen, {"9", "RAM O'NEIL", "DR SEN", "98300"});
        env.exec(agen, {"10", "RAMESH", QVariant(), "98311"});
        env.exec(agen, {"2", "SITA", "DR SEN", "98300"});
        const QString nfee = QStringLiteral("INSERT INTO %1 (BILL_NO, BLDate, ADNO, SLNO, D_DT, D_DTM) "
                                            "VALUES (?, ?, '9', ?, ?, ?)")
                                 .arg(YearEnv::yt("NFEE"));
        env.exec(nfee, {5, "2025-04-09", 1, "2025-04-09", "10:00"});
        env.exec(nfee, {3, "2025-04-06", 2, "2025-04-07", "12:00"});
        env.exec(nfee, {3, "2025-04-06", 1, "2025-04-06", "11:00"});
    }
    ~PanelForms() override { forms().unloadAll(); }

    static SearchPanel* panelOf(Form* f) { return f->findChild<SearchPanel*>(QStringLiteral("Frame5")); }
    static QStringList column(SearchPanel* p, int c, int rows)
    {
        QStringList out;
        for (int r = 0; r < rows; ++r)
            out << p->rowTexts(r).value(c);
        return out;
    }
    void search(SearchPanel* p, int box, const QString& text)
    {
        typeOver(p->box(box), text);
        pressEnter(p->box(box));
    }
};

TEST_F(PanelForms, EveryScreenListsSearchesAndHandsOverFromTheSameQueries)
{
    for (const PanelForm& form : Forms) {
        SCOPED_TRACE(form.name);
        env.msgs.clear();
        Form* f = form.open();
        SearchPanel* p = panelOf(f);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->isVisible());
        const int doctor = form.columns == 7 ? 4 : 3;
        EXPECT_EQ(p->grid()->columnCount(), form.columns);

        // The list: highest IPD number first; a Null shows empty; the first line of the
        // lowest bill.
        EXPECT_EQ(column(p, 0, 4), (QStringList{"10", "9", "2", ""}));
        EXPECT_EQ(p->rowTexts(0).value(doctor), "");
        if (form.columns == 9) {
            EXPECT_EQ(p->rowTexts(1).mid(4, 4), (QStringList{"3", "06-04-2025", "06-04-2025", "11:00"}));
        } else {
            EXPECT_EQ(p->rowTexts(1).value(5), "ICU/3");
        }

        // A name's start, trailing blanks and case ignored, in stored order.
        search(p, 1, "ram  ");
        const int first = form.sectionRows ? 1 : 0;
        if (form.sectionRows) {
            EXPECT_EQ(p->rowTexts(0), (QStringList{"", "", "IPD ETAILS", "", "", "", ""}));
        }
        EXPECT_EQ(column(p, 0, first + 3).mid(first), (QStringList{"9", "10", ""}));
        EXPECT_EQ(p->rowTexts(first + 1).value(doctor), form.sectionRows ? " " : "");
        EXPECT_TRUE(p->box(1)->text() == "ram  ") << "the box keeps its text";

        // A number that is not above 0 searches nothing and says nothing; one that
        // finds nothing says so only where the screen's rule has it.
        search(p, 0, "0");
        EXPECT_EQ(p->rowTexts(0).value(0), "");
        EXPECT_TRUE(env.msgs.texts().isEmpty());
        search(p, 0, "77");
        EXPECT_EQ(p->rowTexts(0).value(0), "");
        EXPECT_EQ(env.msgs.texts(), form.sectionRows ? QStringList{hospital::IpdNoNotFound} : QStringList());
        search(p, 0, "9");
        EXPECT_EQ(p->rowTexts(first).value(0), "9");

        // Enter on a row of the full list hands its IPD number over and closes the panel:
        // the panel put away by NEW, LIST on the form brings the whole list back.
        QTest::mouseClick(p->newButton(), Qt::LeftButton);
        ASSERT_FALSE(p->isVisible());
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("CMD_LIST")), Qt::LeftButton);
        ASSERT_TRUE(p->isVisible());
        clickCell(p->grid(), 0, 2);
        ASSERT_TRUE(p->grid()->hasFocus());
        pressEnter(p->grid());
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(f->findChild<QLineEdit*>(QLatin1String(form.takes))->text(), "10");
        forms().unloadAll();
    }
}

TEST_F(PanelForms, TheShownPanelCoversWhatLiesUnderIt)
{
    for (const PanelForm& form : Forms) {
        SCOPED_TRACE(form.name);
        Form* f = form.open();
        SearchPanel* p = panelOf(f);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->isVisible());
        // The panel paints its whole face, its caption strip included, and no caption or
        // box of the form lies above any point of it.
        EXPECT_TRUE(p->autoFillBackground());
        const QRect r = p->geometry();
        for (int x = r.left() + 2; x < r.right(); x += 7)
            for (int y = r.top() + 2; y < r.bottom(); y += 7) {
                QWidget* at = f->childAt(x, y);
                ASSERT_TRUE(at == p || p->isAncestorOf(at))
                    << (at ? at->metaObject()->className() + std::string(" ") + at->objectName().toStdString()
                           : std::string("nothing"))
                    << " at " << x << "," << y;
            }
        forms().unloadAll();
    }
}

TEST_F(PanelForms, TheSummarysNumberSearchWaitsForAnAdmissionOnlyForAHistopathologyReport)
{
    struct Case
    {
        const char* kind;
        const char* admission;
        bool staysInBox;
    };
    const Case cases[] = {
        {"HISTOPATH", "", true},
        {"HISTOPATH", "9", false},
        {"histopath", "", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "/" + c.admission);
        // As the report list opens it for a row of that kind.
        FRMHIST* f = forms().show<FRMHIST>(HandOver{.kind = QLatin1String(c.kind)});
        activate(f);
        // The admission typed with the panel put away by NEW, then the list shown again.
        QTest::mouseClick(panelOf(f)->newButton(), Qt::LeftButton);
        typeOver(f->TXTADMNO, QLatin1String(c.admission));
        QTest::mouseClick(f->CMD_LIST, Qt::LeftButton);
        ASSERT_TRUE(panelOf(f)->isVisible());
        search(panelOf(f), 0, "9");
        EXPECT_EQ(f->TXTREF->hasFocus(), c.staysInBox);
        EXPECT_EQ(f->TXT_DDT->hasFocus(), !c.staysInBox);
        // The Down arrow moves by the same rule without a search.
        QTest::mouseClick(f->TXTREF, Qt::LeftButton);
        QTest::keyClick(f->TXTREF, Qt::Key_Down);
        EXPECT_EQ(f->TXT_DDT->hasFocus(), !c.staysInBox);
        forms().unloadAll();
    }
}

TEST_F(PanelForms, AListLongerThanTheGridGrowsItInsteadOfOverwritingTheLastRow)
{
    env.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 6100) "
                            "INSERT INTO %1 (ADNO, NAME) SELECT CAST(i AS TEXT), 'X' FROM n")
                 .arg(YearEnv::yt("AGEN")));
    FRMNKOTR* f = showActive<FRMNKOTR>();
    SearchPanel* p = panelOf(f);
    ASSERT_EQ(p->grid()->rowCount(), 6004);
    EXPECT_EQ(p->rowTexts(0).value(0), "6100");
    EXPECT_EQ(p->rowTexts(6003).value(0), "2") << "the lowest number is the last row";
    EXPECT_EQ(p->rowTexts(6002).value(0), "9");
}

TEST_F(PanelForms, ASearchWhoseQueryFailsSaysSo)
{
    FRMHIST* f = showActive<FRMHIST>();
    env.exec(QStringLiteral("DROP TABLE %1").arg(YearEnv::yt("AGEN")));
    search(panelOf(f), 1, "RAM");
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_EQ(panelOf(f)->rowTexts(0).value(0), "");
}

} // namespace

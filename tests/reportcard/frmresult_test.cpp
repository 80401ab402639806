// The report card screens driven by keys: the card of one student from the admission
// number to the printed pages, and what one student's card must never take from another.
#include "cardfixture.h"
#include "common/grid/entrygrid.h"
#include "db/database.h"
#include "db/tx.h"
#include "formdriver.h"
#include "reportcard/card_print.h"
#include "reportcard/frmresult.h"
#include "reportcard/frmresult2.h"
#include "reportcard/reportcardforms.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class ResultScreen : public CardFixture
{
protected:
    ResultScreen()
    {
        registerReportcardForms();
        admit("A1", "ASHA");
        admit("B2", "O'NEIL", "VI", "JOHN");
    }
    ~ResultScreen() override
    {
        forms().unloadAll();
        for (const char* name : {"FRMRESULT", "frmresult2"})
            forms().remove(QLatin1String(name));
    }

    FRMRESULT* open()
    {
        m_form = showActive<FRMRESULT>();
        return m_form;
    }
    // Types the admission number and Enter, as the clerk does.
    void student(const QString& adno)
    {
        activate(m_form);
        typeOver(m_form->TXTCODE, adno);
        pressEnter(m_form->TXTCODE);
        settle();
    }
    // The clerk clicks the button: the press takes the focus to it, the release clicks.
    void press(QPushButton* b, Form* on = nullptr)
    {
        activate(on ? on : m_form);
        QTest::mousePress(b, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), b) << b->objectName().toStdString();
        QTest::mouseRelease(b, Qt::LeftButton);
        settle();
    }
    // SECOND PART pressed: the second part, active, or nullptr when it did not open.
    frmresult2* secondPart()
    {
        press(m_form->CMDCN);
        auto* second = static_cast<frmresult2*>(forms().loaded("frmresult2"));
        if (second)
            activate(second);
        return second;
    }
    // The clerk clicks a marks cell (the first unless told) to type marks.
    void marks(int row = 0, int column = 0)
    {
        activate(m_form);
        EntryGrid* g = m_form->MF2;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, column)).center());
        settle();
        ASSERT_EQ(QApplication::focusWidget(), g);
    }
    // The clerk clicks into a box.
    static void click(QWidget* box)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        settle();
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // A1's card with ENGLISH 92 and 70 and MATHS 88 of the half year typed by keys.
    void halfYearMarks()
    {
        student("A1");
        marks();
        ASSERT_TRUE(typeIntoFocus("92\n70\n"));
        marks(1, 0);
        ASSERT_TRUE(typeIntoFocus("88\n"));
    }
    // The graded card saved, then a classmate (RAVI, C3) with one mark of 60 graded by
    // GENERATE TOTAL (A) and not yet saved.
    void savedThenClassmate()
    {
        press(m_form->Command1);
        ASSERT_EQ(env.msgs.last(), "Data saved successfully");
        admit("C3", "RAVI");
        student("C3");
        marks();
        ASSERT_TRUE(typeIntoFocus("60\n"));
        press(m_form->Command4);
    }
    QString cell(int row, int column) const { return m_form->MF2->text(row - 1, column - 1); }

    FRMRESULT* m_form = nullptr;
};

TEST_F(ResultScreen, ACardIsTypedSavedLoadedAgainAndPrintedByKeys)
{
    EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("TBL"), {1, "V", 0}));
    FRMRESULT* f = open();
    EXPECT_EQ(focused(), f->TXTCODE);
    student("a1");
    // Enter goes on to the particulars, not into the marks.
    EXPECT_EQ(focused(), f->TXTDTA);
    EXPECT_EQ(f->TXTCODE->text(), "A1");
    EXPECT_EQ(f->txtname->text(), "ASHA");
    EXPECT_EQ(f->TXTDTA->text(), "02/06/2025");
    EXPECT_EQ(f->txtclp->text(), "V");
    EXPECT_EQ(f->TXTSECTION->text(), "MARRIED");
    EXPECT_EQ(f->TXTROLL->text(), "12");
    EXPECT_EQ(f->TXTBDT->text(), "35");
    // Enter down the particulars (the class at admission left empty) to the first marks.
    EXPECT_TRUE(typeIntoFocus(QString("\n").repeated(12)));
    EXPECT_TRUE(env.msgs.shown.empty()) << env.msgs.last().toStdString();
    EXPECT_EQ(focused(), f->MF2);
    EXPECT_EQ(f->MF2->currentRow(), 0);
    EXPECT_EQ(f->MF2->currentColumn(), 0);
    EXPECT_EQ(f->MF2->verticalHeaderItem(0)->text(), "ENGLISH");
    EXPECT_EQ(f->MF2->horizontalHeaderItem(0)->text(), "HALF YEARLY");

    // 78 for ENGLISH under HALF YEARLY: graded at Enter, the cursor on the next exam.
    EXPECT_TRUE(typeIntoFocus("78\n"));
    EXPECT_EQ(cell(1, 1), "78");
    EXPECT_EQ(cell(1, 2), "B1");
    EXPECT_EQ(cell(1, 7), "78");
    EXPECT_EQ(f->MF2->currentColumn() + 1, 3);
    // Typing on a cell that holds marks types them anew.
    marks();
    EXPECT_TRUE(typeIntoFocus("6"));
    EXPECT_EQ(f->MF2->editor()->text(), "6");
    EXPECT_TRUE(typeIntoFocus("\b78\n"));
    EXPECT_EQ(cell(1, 1), "78");

    frmresult2* second = secondPart();
    ASSERT_NE(second, nullptr);
    typeOver(second->box("TXTW1_G1"), "A+");
    press(second->Command2, second);
    EXPECT_EQ(forms().loaded("frmresult2"), nullptr);

    press(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"Data saved successfully"});
    EXPECT_EQ(f->TXTCODE->text(), "");
    EXPECT_EQ(focused(), f->TXTCODE);
    EXPECT_EQ(tableRows(env.db(), "RESULT", {"ADNO", "SL", "EXAM1", "GRADE1", "EXAM2", "name", "hwk"}),
              (QList<QStringList>{{"A1", "1", "78", "B1", " ", "ASHA", " "},
                                  {"A1", "2", " ", " ", " ", "ASHA", " "},
                                  {"A1", "3", " ", " ", " ", "ASHA", " "},
                                  {"A1", "4", " ", " ", " ", "ASHA", " "},
                                  {"A1", "5", " ", " ", " ", "ASHA", " "},
                                  {"A1", "6", "78", "B1", " ", "ASHA", " "}})); // the TOTAL row, worked out at SAVE
    EXPECT_EQ(tableRows(env.db(), "RESULTA", {"ADNO", "W1_G1", "W2_G1"}), (QList<QStringList>{{"A1", "A+", " "}}));

    student("A1");
    EXPECT_EQ(cell(1, 1), "78");
    EXPECT_EQ(f->txthwk->text(), " ");
    activate(f);
    click(f->Option3);
    ASSERT_TRUE(f->Option3->isChecked());
    press(f->Command2);
    ASSERT_TRUE(f->ShownReport.has_value());
    EXPECT_EQ(f->ShownReport->layout().name, "RPTRESULT");
    EXPECT_EQ(f->ShownReport->title(), "REPORT CARD"); // the preview's title
    const report::Page front = f->ShownReport->pages().pages.value(0);
    EXPECT_EQ(front.textsOf("lblex1"), QStringList{"HALF YEARLY 100"});
    EXPECT_EQ(front.textsOf("Text5").value(0), "78");
    EXPECT_EQ(front.textsOf("lbln"), QStringList{"ASHA"});
    EXPECT_EQ(front.textsOf("Label1"), QStringList{"SECONDARY SCHOOL EXAMINATION (SESSION:2025-26)"});

    press(f->CMDCN);
    second = static_cast<frmresult2*>(forms().loaded("frmresult2"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->box("TXTW1_G1")->text(), "A+");
    press(second->Command3, second);
    ASSERT_TRUE(second->ShownReport.has_value());
    EXPECT_EQ(second->ShownReport->title(), "REPORT CARD SECOND PAGE");
    EXPECT_EQ(second->ShownReport->pages().pages.value(0).textsOf("lblw1_g1"), QStringList{"A+"});
}

TEST_F(ResultScreen, AnotherStudentShowsNothingOfTheFirstAndNeverTakesItsCells)
{
    FRMRESULT* f = open();
    student("A1");
    marks();
    EXPECT_TRUE(typeIntoFocus("78\n"));
    activate(f);
    typeOver(f->txthwk, "210");
    press(f->CMDCN);
    auto* second = static_cast<frmresult2*>(forms().loaded("frmresult2"));
    typeOver(second->box("TXTW2_G1"), "B");
    press(second->Command2, second);
    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");

    // The second part stays open while another student comes: it shows that student's.
    student("A1");
    press(f->CMDCN);
    second = static_cast<frmresult2*>(forms().loaded("frmresult2"));
    EXPECT_EQ(second->box("TXTW2_G1")->text(), "B");
    student("B2");
    EXPECT_EQ(f->txtname->text(), "O'NEIL");
    EXPECT_EQ(f->txtfname->text(), "JOHN");
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(cell(1, 2), "");
    EXPECT_EQ(f->txthwk->text(), "");
    EXPECT_EQ(second->box("TXTW2_G1")->text(), "");
    press(second->Command2, second);

    activate(f);
    typeOver(f->TXTCLA, "IV");
    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");
    EXPECT_EQ(tableRows(env.db(), "RESULTA", {"ADNO", "W2_G1"}), (QList<QStringList>{{"A1", "B"}, {"B2", " "}}));
    EXPECT_EQ(tableRows(env.db(), "RESULT", {"name", "EXAM1", "hwk", "cla"}, "WHERE ADNO = 'B2' AND SL = 1"),
              (QList<QStringList>{{"O'NEIL", " ", " ", "IV"}}));
    // A second save of the same student stores the name once, as typed.
    student("B2");
    press(f->Command1);
    EXPECT_EQ(env.scalar("SELECT name FROM RESULT WHERE ADNO = 'B2' AND SL = 1").toString(), "O'NEIL");
    // PRINT prints the screen's own rows: those of the card just saved.
    EXPECT_EQ(f->CardRows->rowCount(), 6);
}

TEST_F(ResultScreen, AnotherNumberOverUnsavedChangesLoadsOnlyWhenTheClerkAgrees)
{
    const QString question = "THE CARD ON THE SCREEN IS NOT SAVED. CLEAR IT AND OPEN ADMISSION NO. B2 ?";
    FRMRESULT* f = open();
    student("A1");
    marks();
    EXPECT_TRUE(typeIntoFocus("78\n"));
    ASSERT_EQ(cell(1, 2), "B1");

    // No: the card stays with its marks and the box gets its number back; leaving the
    // box again asks nothing more.
    env.answer(MessageBox::No);
    student("B2");
    EXPECT_EQ(env.msgs.texts(), QStringList{question});
    EXPECT_EQ(env.msgs.shown.back().buttons, MessageBox::YesNo);
    EXPECT_EQ(f->TXTCODE->text(), "A1");
    EXPECT_EQ(f->txtname->text(), "ASHA");
    EXPECT_EQ(cell(1, 1), "78");
    EXPECT_EQ(cell(1, 2), "B1");
    click(f->TXTCODE);
    marks();
    EXPECT_EQ(env.msgs.shown.size(), 1u);

    // Yes: the other student's card replaces it.
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    student("B2");
    EXPECT_EQ(env.msgs.texts(), QStringList{question});
    EXPECT_EQ(f->TXTCODE->text(), "B2");
    EXPECT_EQ(f->txtname->text(), "O'NEIL");
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(env.count("RESULT"), 0);

    // A student just loaded, a card just saved, or a number without an admission: the
    // next number loads without a question. A term box or a grade of the second part
    // counts as a change like the marks.
    env.msgs.clear();
    student("A1");
    student("Z9"); // no admission and nothing stored: an empty card under Z9
    EXPECT_EQ(f->txtname->text(), "");
    student("A1");
    activate(f);
    typeOver(f->txthwk, "210");
    env.answer(MessageBox::No);
    student("B2");
    EXPECT_EQ(env.msgs.texts(), QStringList{question});
    EXPECT_EQ(f->txthwk->text(), "210");
    press(f->Command1);
    env.msgs.clear();
    student("B2");
    frmresult2* second = secondPart();
    ASSERT_NE(second, nullptr);
    typeOver(second->box("TXTW1_G1"), "A+");
    press(second->Command2, second);
    EXPECT_TRUE(env.msgs.shown.empty());
    env.answer(MessageBox::No);
    student("A1");
    EXPECT_EQ(env.msgs.texts(), QStringList{question.left(question.size() - 4) + "A1 ?"});
    EXPECT_EQ(f->TXTCODE->text(), "B2");
}

TEST_F(ResultScreen, EmptyBoxesStopTheSaveWithTheirMessagesInOrder)
{
    FRMRESULT* f = open();
    // The admission number box cannot be left empty: the click on PRINT goes no further.
    click(f->Command2);
    EXPECT_EQ(env.msgs.texts(), QStringList{"ADMISSION NO IS BLANK"});
    EXPECT_EQ(focused(), f->TXTCODE);
    // A number without an admission loads nothing and leaves the boxes empty.
    student("Z9");
    env.msgs.clear();
    press(f->Command2);
    EXPECT_EQ(env.msgs.texts(), QStringList{"FIRST SAVE RESULT AND RECALL AGAIN IT THEN PRINT"});
    env.msgs.clear();
    press(f->Command1);
    // Every missing field in one message.
    EXPECT_EQ(env.msgs.texts(), QStringList{"Admission Date is blank\nPRESENT CLASS IS BLANK\nSECTION IS BLANK\n"
                                            "ROLL NO IS BLANK\nSTUDENT NAME IS BLANK"});
    EXPECT_EQ(env.count("RESULT"), 0);
    EXPECT_EQ(env.count("RESULTA"), 0);
    EXPECT_EQ(f->txtsex->text(), " ");
    EXPECT_EQ(focused(), f->TXTDTA);
}

TEST_F(ResultScreen, ACardWithoutAMarkIsSavedOnlyWhenTheClerkSaysSo)
{
    FRMRESULT* f = open();
    student("B2");
    ASSERT_EQ(cell(1, 1), "");
    env.msgs.clear();
    env.answer(MessageBox::No);
    press(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE CARD HOLDS NO MARK. SAVE IT WITHOUT MARKS ?"});
    EXPECT_EQ(env.count("RESULT"), 0);
    EXPECT_EQ(f->TXTCODE->text(), "B2") << "the card stays on the screen";
    EXPECT_EQ(focused(), f->MF2);

    env.msgs.clear();
    env.answer(MessageBox::Yes);
    press(f->Command1);
    EXPECT_EQ(env.msgs.last(), "Data saved successfully");
    EXPECT_GT(env.count("RESULT"), 0);
}

// While another desk holds the database, SAVE says the card was not saved and why, in
// words, and writes nothing; the card stays, and SAVE once the other desk is done stores it.
TEST_F(ResultScreen, AnotherDeskSavingIsSaidAndTheCardStaysToBeSavedAgain)
{
    FRMRESULT* f = open();
    student("A1");
    marks();
    EXPECT_TRUE(typeIntoFocus("78\n"));
    QSqlDatabase other = db::openConnection(QStringLiteral("otherdesk"), db::dataFilePath());
    {
        db::Tx holding(other);
        ASSERT_TRUE(holding.ok());
        env.msgs.clear();
        press(f->Command1);
        EXPECT_EQ(env.msgs.texts(), QStringList{"The report card was not saved: " + db::AnotherDeskSaving});
        EXPECT_EQ(cell(1, 1), "78");
        EXPECT_EQ(f->TXTCODE->text(), "A1");
    }
    EXPECT_EQ(env.count("RESULT"), 0);
    env.msgs.clear();
    press(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"Data saved successfully"});
    EXPECT_GT(env.count("RESULT"), 0);
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("otherdesk"));
}

TEST_F(ResultScreen, EverySubjectShowsWholeInTheGridsRowHeads)
{
    FRMRESULT* f = open();
    QStringList subjects;
    for (int r = 0; r < f->MF2->rowCount(); ++r)
        if (const QTableWidgetItem* h = f->MF2->verticalHeaderItem(r))
            subjects << h->text();
    ASSERT_TRUE(subjects.contains("SOCIAL SCIENCE"));
    const QFontMetrics metrics(f->MF2->verticalHeader()->font());
    for (const QString& subject : subjects)
        EXPECT_LT(metrics.horizontalAdvance(subject), f->MF2->verticalHeader()->width()) << subject.toStdString();
}

TEST_F(ResultScreen, TheClassBoxesConfirmAClassOfTheWardListAsItIsStored)
{
    EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("TBL"), {1, "V", 0}));
    EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("TBL"), {2, "D'SOUZA WARD", 0}));
    FRMRESULT* f = open();
    student("Z9");
    activate(f);
    click(f->txtclp);
    EXPECT_TRUE(typeIntoFocus("v\n"));
    EXPECT_EQ(f->txtclp->text(), "V");
    EXPECT_EQ(focused(), f->TXTSECTION);

    click(f->TXTCLA);
    EXPECT_TRUE(typeIntoFocus("d'souza ward\n"));
    EXPECT_EQ(f->TXTCLA->text(), "D'SOUZA WARD");
    EXPECT_EQ(focused(), f->TXTALTADM);
    EXPECT_TRUE(env.msgs.shown.empty());

    // A class the list lacks keeps the box and the focus, and says why; Up moves on, not
    // back.
    typeOver(f->TXTCLA, "XY");
    EXPECT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(focused(), f->TXTCLA);
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE CLASS \"XY\" IS NOT IN THE CLASS LIST: CLASSES ARE MADE UNDER Master > WARD"});
    // The refused class taken off by keys (selected, then Backspace) and another typed:
    // the class looked up is the one the box shows.
    env.msgs.clear();
    QTest::keyClick(f->TXTCLA, Qt::Key_End);
    QTest::keyClick(f->TXTCLA, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(f->TXTCLA, Qt::Key_Backspace);
    EXPECT_TRUE(typeIntoFocus("v\n"));
    EXPECT_EQ(f->TXTCLA->text(), "V");
    EXPECT_EQ(focused(), f->TXTALTADM);
    EXPECT_TRUE(env.msgs.shown.empty()) << env.msgs.texts().join(" | ").toStdString();
    click(f->TXTCLA);
    QTest::keyClick(f->TXTCLA, Qt::Key_Up);
    EXPECT_EQ(focused(), f->TXTALTADM);

    // The class looked up is the one the box shows: a listed class typed over a refused
    // one is taken, and later boxes' typing never reaches the class box.
    env.msgs.clear();
    click(f->txtclp);
    QTest::keyClick(f->txtclp, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(typeIntoFocus("IVNEW\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE CLASS \"IVNEW\" IS NOT IN THE CLASS LIST: CLASSES ARE MADE UNDER Master > WARD"});
    QTest::keyClick(f->txtclp, Qt::Key_A, Qt::ControlModifier);
    env.msgs.clear();
    EXPECT_TRUE(typeIntoFocus("V\nA\n3\nMEERA JOSHI\n"));
    EXPECT_TRUE(env.msgs.shown.empty()) << env.msgs.last().toStdString();
    EXPECT_EQ(f->txtclp->text(), "V");
    EXPECT_EQ(f->txtname->text(), "MEERA JOSHI");
    EXPECT_EQ(focused(), f->txtfname);
}

// Total Working Days and Attendance go on by Enter; attendance above the working days is
// refused in words at the box, at SAVE and by the store, and the print shows the working
// days under their own caption.
TEST_F(ResultScreen, AttendanceAboveTheWorkingDaysIsRefusedAtTheBoxAndAtSave)
{
    const QString refusal = "ATTENDANCE OF 130 DAYS IS MORE THAN THE 120 TOTAL WORKING DAYS OF THE HALF YEARLY EXAM";
    FRMRESULT* f = open();
    // The screen says which exams make each term, whole beside the term boxes.
    EXPECT_TRUE(f->LBLTERMS->text().contains("the first three exams")) << f->LBLTERMS->text().toStdString();
    EXPECT_LE(f->LBLTERMS->heightForWidth(f->LBLTERMS->width()), f->LBLTERMS->height());
    EXPECT_TRUE(f->rect().contains(f->LBLTERMS->geometry()));
    for (QWidget* w : std::initializer_list<QWidget*>{f->Frame2, f->Frame3, f->Command6})
        EXPECT_FALSE(f->LBLTERMS->geometry().intersects(w->geometry())) << w->objectName().toStdString();
    student("A1");
    activate(f);
    click(f->txthwk);
    EXPECT_TRUE(typeIntoFocus("120\n"));
    EXPECT_EQ(focused(), f->txthatn);
    EXPECT_EQ(f->txthwk->text(), "120");
    EXPECT_TRUE(typeIntoFocus("130\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{refusal});
    EXPECT_EQ(focused(), f->txthatn);
    // A figure that is no whole number of days is refused by the box's reader.
    env.msgs.clear();
    typeOver(f->txtawk, "12x");
    pressEnter(f->txtawk);
    EXPECT_EQ(env.msgs.texts(), QStringList{"TOTAL WORKING DAYS \"12x\" IS NOT A NUMBER"});
    typeOver(f->txtawk, "");

    env.msgs.clear();
    env.answer(MessageBox::Yes); // the card holds no mark: saved when the clerk says so
    press(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{refusal});
    EXPECT_EQ(focused(), f->txthatn);
    EXPECT_EQ(env.count("RESULT"), 0);

    typeOver(f->txthatn, "118");
    env.msgs.clear();
    pressEnter(f->txthatn);
    EXPECT_EQ(focused(), f->txthg1);
    EXPECT_TRUE(typeIntoFocus("\n\n\n\n\n\n"));
    EXPECT_EQ(focused(), f->Command1);
    EXPECT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.last(), "Data saved successfully");
    EXPECT_EQ(tableRows(env.db(), "RESULT", {"hwk", "hatn"}, "WHERE SL = 1"), (QList<QStringList>{{"120", "118"}}));

    press(f->Command2);
    ASSERT_TRUE(f->ShownReport.has_value());
    const report::Page front = f->ShownReport->pages().pages.value(0);
    const auto caption = [&front](const char* control) {
        for (const report::PageItem& i : front.items)
            if (i.control == QLatin1String(control))
                return i;
        return report::PageItem{};
    };
    const report::PageItem days = caption("LBLHWK");
    EXPECT_EQ(days.text, "120");
    // The caption on the working days' line is theirs.
    QStringList onTheLine;
    for (const report::PageItem& i : front.items)
        if (i.rect.top() == days.rect.top() && i.rect.left() < days.rect.left() && i.rect.right() > 0)
            onTheLine << i.text;
    EXPECT_TRUE(onTheLine.contains("Total Working Days")) << onTheLine.join('|').toStdString();
    EXPECT_FALSE(onTheLine.contains("Remarks"));
}

TEST_F(ResultScreen, GradingReadsTheBandsAfreshOnceAConfirmedClassClosedThem)
{
    EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("TBL"), {1, "V", 0}));
    FRMRESULT* f = open();
    student("A1");
    env.exec("UPDATE FRMU SET dgrade = 'B+' WHERE dgrade = 'B1'");
    marks();
    EXPECT_TRUE(typeIntoFocus("78\n"));
    EXPECT_EQ(cell(1, 2), "B1"); // the band list of the load
    activate(f);
    click(f->txtclp);
    EXPECT_TRUE(typeIntoFocus("\n")); // the loaded class, confirmed
    EXPECT_EQ(f->txtclp->text(), "V");
    EXPECT_EQ(focused(), f->TXTSECTION);
    marks(1, 0);
    EXPECT_TRUE(typeIntoFocus("78\n"));
    EXPECT_EQ(cell(2, 2), "B+");
    EXPECT_EQ(env.msgs.shown.size(), 0u);
}

namespace {

// A key sequence typed into whatever has the focus, the box that has it afterwards and
// the message shown (nullptr: none).
struct ChainStep
{
    const char* keys;
    QLineEdit* FRMRESULT::*focus;
    const char* message;
};

} // namespace

TEST_F(ResultScreen, EnterLeadsThroughTheParticularsAndStopsAtAFailingBox)
{
    FRMRESULT* f = open();
    student("Z9");
    activate(f);
    const auto walk = [&](std::initializer_list<ChainStep> steps) {
        for (const ChainStep& s : steps) {
            env.msgs.clear();
            EXPECT_TRUE(typeIntoFocus(s.keys)) << s.keys;
            EXPECT_EQ(focused(), f->*s.focus) << s.keys;
            EXPECT_EQ(env.msgs.last(), s.message ? QString(s.message) : QString()) << s.keys;
        }
    };
    click(f->TXTDTA);
    walk({{"\n", &FRMRESULT::TXTDTA, "ADMISSION DATE IS BLANK"},
          {"02/06/2025\n", &FRMRESULT::TXTCLA, nullptr},
          // The class at admission may stay empty: Enter passes on.
          {"\n", &FRMRESULT::TXTALTADM, nullptr},
          {"\n\n\n\n", &FRMRESULT::txtclp, nullptr},
          // The present class may not; one the class list lacks is said so.
          {"\n", &FRMRESULT::txtclp, "PRESENT CLASS IS BLANK"},
          {"IX\n", &FRMRESULT::txtclp, "THE CLASS \"IX\" IS NOT IN THE CLASS LIST: CLASSES ARE MADE UNDER Master > WARD"}});
    // Up leaves a class box forward, for the box a confirmed class leads to.
    QTest::keyClick(f->txtclp, Qt::Key_Up);
    walk({{"\n", &FRMRESULT::TXTSECTION, "SECTION IS BLANK"},
          {"A\n", &FRMRESULT::TXTROLL, nullptr},
          {"0\n", &FRMRESULT::TXTROLL, "ROLL NO IS BLANK"},
          // A roll that is no whole number is refused at the box, not first at SAVE.
          {"\b12x\n", &FRMRESULT::TXTROLL, "ROLL \"12x\" IS NOT A NUMBER"},
          {"\b3\n", &FRMRESULT::txtname, nullptr},
          {"\n", &FRMRESULT::txtname, "STUDENT NAME IS BLANK"},
          {"ASHA\n", &FRMRESULT::txtfname, nullptr},
          {"\n", &FRMRESULT::txtmname, nullptr}});
    // After the particulars, the marks.
    EXPECT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(focused(), f->MF2);

    // A date that is no date keeps the focus in its box when it is left.
    env.msgs.clear();
    typeOver(f->TXTDTA, "31/02/2025");
    click(f->TXTSECTION);
    EXPECT_EQ(env.msgs.texts(), QStringList{"Invalid Admission Date Entered, Please Enter Again."});
    EXPECT_EQ(env.msgs.shown.back().title, "RESULT ENTRY SYSTEM");
    EXPECT_EQ(focused(), f->TXTDTA);
}

// The admission date takes its digits typed without slashes, as every date box does:
// "01042026" stands as 01/04/2026 and Enter goes on; digits that name no date are refused.
TEST_F(ResultScreen, TheAdmissionDateTakesDigitsTypedWithoutSlashes)
{
    FRMRESULT* f = open();
    student("Z9");
    ASSERT_EQ(focused(), f->TXTDTA);
    EXPECT_TRUE(typeIntoFocus("01042026\n"));
    EXPECT_TRUE(env.msgs.shown.empty()) << env.msgs.last().toStdString();
    EXPECT_EQ(focused(), f->TXTCLA);
    EXPECT_EQ(f->TXTDTA->text(), "01/04/2026");

    typeOver(f->TXTDTA, "31022026");
    EXPECT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"Invalid Admission Date Entered, Please Enter Again."});
    EXPECT_EQ(focused(), f->TXTDTA);
}

TEST_F(ResultScreen, DescriptionUpdatedIsShownOnlyOnceTheTextsAreStored)
{
    open();
    student("A1");
    frmresult2* second = secondPart();
    ASSERT_NE(second, nullptr);
    typeOver(second->box("txtw10"), "Children's work");
    press(second->Command1, second);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DESCRIPTION UPDATED"});
    EXPECT_EQ(env.scalar("SELECT W10 FROM RESULTM").toString(), "Children's work");

    // Without the template row the texts are stored in a new one.
    env.msgs.clear();
    env.exec("DELETE FROM RESULTM");
    typeOver(second->box("TXTW1"), "Work Education");
    press(second->Command1, second);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DESCRIPTION UPDATED"});
    EXPECT_EQ(tableRows(env.db(), "RESULTM", {"W1", "W10"}),
              (QList<QStringList>{{"Work Education", "Children's work"}}));

    env.msgs.clear();
    env.exec("DROP TABLE RESULTM");
    press(second->Command1, second);
    ASSERT_EQ(env.msgs.shown.size(), 1u);
    EXPECT_TRUE(env.msgs.last().startsWith("The descriptions were not updated: ")) << env.msgs.last().toStdString();
}

TEST_F(ResultScreen, ARecallBringsBackTheStoredParticularsAndANewNumberNoneOfTheLast)
{
    FRMRESULT* f = open();
    student("A1");
    activate(f);
    typeOver(f->TXTALTADM, "ALT-9");
    typeOver(f->txtadty, "R");
    typeOver(f->txtsex, "F");
    typeOver(f->TXTCLA, "IV");
    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");

    // Recalled and saved unchanged: the four particulars come back and stay stored.
    student("A1");
    EXPECT_EQ(f->TXTALTADM->text(), "ALT-9");
    EXPECT_EQ(f->txtadty->text(), "R");
    EXPECT_EQ(f->txtsex->text(), "F");
    EXPECT_EQ(f->TXTCLA->text(), "IV");
    const auto stored = [&](const char* adno) {
        return tableRows(env.db(), "RESULT", {"name", "cla", "altadm", "adty", "sex"},
                         QStringLiteral("WHERE ADNO = '%1' AND SL = 1").arg(QLatin1String(adno)));
    };
    const auto before = stored("A1");
    press(f->Command1);
    EXPECT_EQ(stored("A1"), before);
    EXPECT_EQ(before, (QList<QStringList>{{"ASHA", "IV", "ALT-9", "R", "F"}}));

    // Another student, with nothing stored, shows none of them, class boxes included.
    student("A1");
    student("B2");
    EXPECT_EQ(f->TXTALTADM->text(), "");
    EXPECT_EQ(f->txtadty->text(), "");
    EXPECT_EQ(f->txtsex->text(), "");
    EXPECT_EQ(f->TXTCLA->text(), "");
    activate(f);
    click(f->TXTCLA);
    EXPECT_EQ(f->TXTCLA->text(), "") << "the class box shows no class typed for another student";
}

TEST_F(ResultScreen, AStudentTypedOnTheCardAloneComesBackWholeAndAnUnknownNumberClearsTheCard)
{
    FRMRESULT* f = open();
    student("A1");
    marks();
    EXPECT_TRUE(typeIntoFocus("78\n"));
    // A number with no admission and no card: the card is emptied, so ASHA's marks can
    // never be filed under it.
    env.answer(MessageBox::Yes);
    student("Z9");
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE CARD ON THE SCREEN IS NOT SAVED. CLEAR IT AND OPEN ADMISSION NO. Z9 ?"});
    EXPECT_EQ(f->TXTCODE->text(), "Z9");
    EXPECT_EQ(f->txtname->text(), "");
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(cell(1, 2), "");

    // The new school's student typed on the card, saved, and recalled.
    activate(f);
    typeOver(f->TXTDTA, "01/06/2025");
    typeOver(f->txtclp, "VII");
    typeOver(f->TXTSECTION, "A");
    typeOver(f->TXTROLL, "4");
    typeOver(f->txtname, "KAVYA");
    typeOver(f->txtsex, "F");
    marks();
    EXPECT_TRUE(typeIntoFocus("91\n"));
    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");
    student("Z9");
    EXPECT_EQ(f->txtname->text(), "KAVYA");
    EXPECT_EQ(f->txtclp->text(), "VII");
    EXPECT_EQ(f->TXTSECTION->text(), "A");
    EXPECT_EQ(f->TXTROLL->text(), "4");
    EXPECT_EQ(f->TXTDTA->text(), "01/06/2025");
    EXPECT_EQ(f->txtsex->text(), "F");
    EXPECT_EQ(cell(1, 1), "91");
    EXPECT_EQ(cell(1, 2), "A1");
    // PRINT shows the recalled card.
    press(f->Command2);
    ASSERT_TRUE(f->ShownReport.has_value());
    EXPECT_EQ(f->ShownReport->pages().pages.value(0).textsOf("lbln"), QStringList{"KAVYA"});
}

TEST_F(ResultScreen, ACardThatCannotBeReadIsSaidSoShownAsNoCardAndNeverSavedOver)
{
    FRMRESULT* f = open();
    student("A1");
    marks();
    EXPECT_TRUE(typeIntoFocus("78\n"));
    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");
    env.exec("UPDATE RESULTA SET W1_G1 = 'A' WHERE ADNO = 'A1'");
    // The stored card, the student's cells and the admission each read apart.
    for (const QString& table : {QString("RESULT"), QString("RESULTA"), db::TableRef::year(4, "AGEN").name()}) {
        SCOPED_TRACE(table.toStdString());
        student("B2");
        ASSERT_EQ(f->txtname->text(), "O'NEIL");
        env.exec(QString("ALTER TABLE \"%1\" RENAME TO AWAY").arg(table));
        env.msgs.clear();
        student("A1");
        ASSERT_EQ(env.msgs.shown.size(), 1u);
        EXPECT_TRUE(env.msgs.last().startsWith("THE REPORT CARD OF ADMISSION NO. A1 COULD NOT BE READ: "));
        EXPECT_TRUE(env.msgs.last().contains(table, Qt::CaseInsensitive)) << env.msgs.last().toStdString();
        env.exec(QString("ALTER TABLE AWAY RENAME TO \"%1\"").arg(table));
        // No card: neither B2's particulars nor anything of A1's.
        EXPECT_EQ(f->TXTCODE->text(), "A1");
        EXPECT_EQ(f->txtname->text(), "");
        EXPECT_EQ(cell(1, 1), "");
        press(f->Command1);
        EXPECT_EQ(env.msgs.last(), "THE STORED CARD OF ADMISSION NO. A1 WAS NOT READ: NOTHING WAS SAVED OVER IT");
        EXPECT_EQ(env.scalar("SELECT EXAM1 FROM RESULT WHERE ADNO = 'A1' AND SL = 1").toString(), "78");
        EXPECT_EQ(env.scalar("SELECT W1_G1 FROM RESULTA WHERE ADNO = 'A1'").toString(), "A");
    }
    // Read again once the table is back: the stored card shows.
    env.msgs.clear();
    student("B2");
    student("A1");
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_EQ(cell(1, 1), "78");
}

TEST_F(ResultScreen, AFailedReadKeepsUnsavedMarksUnderTheirOwnNumber)
{
    FRMRESULT* f = open();
    student("B2");
    marks();
    EXPECT_TRUE(typeIntoFocus("55\n"));
    env.exec("ALTER TABLE RESULT RENAME TO AWAY");
    student("A1");
    EXPECT_TRUE(env.msgs.last().startsWith("THE REPORT CARD OF ADMISSION NO. A1 COULD NOT BE READ: "));
    env.exec("ALTER TABLE AWAY RENAME TO RESULT");
    EXPECT_EQ(f->TXTCODE->text(), "B2");
    EXPECT_EQ(cell(1, 1), "55");
    press(f->Command1);
    EXPECT_EQ(env.msgs.last(), "Data saved successfully");
    EXPECT_EQ(env.scalar("SELECT EXAM1 FROM RESULT WHERE ADNO = 'B2' AND SL = 1").toString(), "55");
}

TEST_F(ResultScreen, MarksGradedWithoutTheirBandsAreNeverSavedOverTheStoredCard)
{
    FRMRESULT* f = open();
    student("A1");
    marks();
    EXPECT_TRUE(typeIntoFocus("78\n"));
    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");
    student("B2");
    env.exec("ALTER TABLE FRMU RENAME TO AWAY");
    env.msgs.clear();
    student("A1");
    ASSERT_FALSE(env.msgs.texts().isEmpty());
    EXPECT_TRUE(env.msgs.texts().first().startsWith("THE GRADE BANDS COULD NOT BE READ: "))
        << env.msgs.texts().first().toStdString();
    marks();
    EXPECT_TRUE(typeIntoFocus("99\n"));
    EXPECT_EQ(cell(1, 2), ""); // no band graded it
    env.exec("ALTER TABLE AWAY RENAME TO FRMU");
    press(f->Command1);
    EXPECT_EQ(env.msgs.last(), "NOTHING WAS SAVED: THE GRADE BANDS COULD NOT BE READ");
    EXPECT_EQ(env.scalar("SELECT EXAM1 || '/' || GRADE1 FROM RESULT WHERE ADNO = 'A1' AND SL = 1").toString(), "78/B1");
}

TEST_F(ResultScreen, SubjectsThatCannotBeReadKeepEverySaveOffTheStoredCards)
{
    {
        FRMRESULT* f = open();
        student("A1");
        marks();
        EXPECT_TRUE(typeIntoFocus("78\n"));
        press(f->Command1);
        ASSERT_EQ(env.msgs.last(), "Data saved successfully");
        forms().unloadAll();
    }
    const int stored = env.scalar("SELECT COUNT(*) FROM RESULT WHERE ADNO = 'A1'").toInt();
    env.exec("ALTER TABLE SUBM RENAME TO AWAY");
    env.msgs.clear();
    FRMRESULT* f = open();
    ASSERT_EQ(env.msgs.shown.size(), 1u);
    EXPECT_TRUE(env.msgs.last().startsWith("THE SUBJECTS AND EXAMS COULD NOT BE READ: ")) << env.msgs.last().toStdString();
    env.exec("ALTER TABLE AWAY RENAME TO SUBM");
    student("A1");
    press(f->Command1);
    EXPECT_EQ(env.msgs.last(), "NOTHING WAS SAVED: THE SUBJECTS AND EXAMS COULD NOT BE READ");
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM RESULT WHERE ADNO = 'A1'").toInt(), stored);
    EXPECT_EQ(env.scalar("SELECT EXAM1 FROM RESULT WHERE ADNO = 'A1' AND SL = 1").toString(), "78");
}

TEST_F(ResultScreen, DescriptionsThatCannotBeReadAreNeverUpdatedOver)
{
    open();
    student("A1");
    env.exec("UPDATE RESULTM SET W10 = 'Children''s work'");
    env.exec("ALTER TABLE RESULTM RENAME TO AWAY");
    env.msgs.clear();
    frmresult2* second = secondPart();
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(env.msgs.shown.size(), 1u);
    EXPECT_TRUE(env.msgs.last().startsWith("THE DESCRIPTIONS COULD NOT BE READ: ")) << env.msgs.last().toStdString();
    env.exec("ALTER TABLE AWAY RENAME TO RESULTM");
    press(second->Command1, second);
    EXPECT_EQ(env.msgs.last(), "NOTHING WAS SAVED: THE DESCRIPTIONS COULD NOT BE READ");
    EXPECT_EQ(env.scalar("SELECT W10 FROM RESULTM").toString(), "Children's work");
}

TEST_F(ResultScreen, OnlyPrintableKeysReachAClassBoxOrAMarksCell)
{
    EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("TBL"), {1, "GENERAL WARD", 0}));
    FRMRESULT* f = open();
    student("A1");
    marks();
    EXPECT_TRUE(typeIntoFocus("55\n"));
    ASSERT_EQ(cell(1, 2), "C1");
    // Back on the graded cell: Backspace, Esc and Tab type nothing into it (Esc asks
    // the quit question, answered No).
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Escape}) {
        marks();
        if (key == Qt::Key_Escape)
            env.answer(MessageBox::No);
        QTest::keyClick(f->MF2, key);
        EXPECT_FALSE(f->MF2->editing());
        pressEnter(f->MF2);
        EXPECT_EQ(cell(1, 1), "55");
        EXPECT_EQ(cell(1, 2), "C1");
    }
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});

    press(f->Command1);
    EXPECT_EQ(env.scalar("SELECT EXAM1 FROM RESULT WHERE ADNO = 'A1' AND SL = 1").toString(), "55");
    EXPECT_EQ(env.scalar("SELECT GRADE1 FROM RESULT WHERE ADNO = 'A1' AND SL = 1").toString(), "C1");

    // Tab through the loaded present class and back: it stays whole and still confirms.
    admit("C3", "RAVI", "GENERAL WARD");
    student("C3");
    activate(f);
    click(f->txtclp);
    QTest::keyClick(f->txtclp, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(focused(), f->txtclp);
    EXPECT_EQ(f->txtclp->text(), "GENERAL WARD");
    pressEnter(f->txtclp);
    EXPECT_EQ(focused(), f->TXTSECTION);
    press(f->Command1);
    EXPECT_EQ(env.scalar("SELECT hex(clp) FROM RESULT WHERE ADNO = 'C3' AND SL = 1").toString(),
              QString(QByteArray("GENERAL WARD").toHex().toUpper()));
}

// A school with one exam made: marks typed with Enter after each go down that exam's
// column, one subject after another, each graded on the exam's own scale; the columns of
// exams not made take no marks, and Enter on the grid passes over them.
TEST_F(ResultScreen, OneExamMadeTakesMarksOnlyUnderItsExamAndEnterGoesDown)
{
    env.exec("DELETE FROM WTM WHERE WT_NAME = 'ANNUAL'");
    EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("TBL"), {1, "V", 0}));
    FRMRESULT* f = open();
    ASSERT_EQ(f->MF2->horizontalHeaderItem(0)->text(), "HALF YEARLY");
    ASSERT_EQ(f->MF2->horizontalHeaderItem(2)->text(), "");
    student("A1");
    EXPECT_TRUE(typeIntoFocus(QString("\n").repeated(12)));
    ASSERT_EQ(focused(), f->MF2);
    EXPECT_TRUE(typeIntoFocus("92\n78\n95\n64\n88\n"));
    EXPECT_TRUE(env.msgs.shown.empty()) << env.msgs.last().toStdString();
    const QStringList grades{"A1", "B1", "A1", "B2", "A2"};
    const QStringList typed{"92", "78", "95", "64", "88"};
    for (int r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(cell(r, 1), typed[r - 1]);
        EXPECT_EQ(cell(r, 2), grades[r - 1]);
        // The term total of the one exam, graded as soon as its mark is taken.
        EXPECT_EQ(cell(r, 8), grades[r - 1]);
        for (int c : {3, 4, 5, 6, 9, 10})
            EXPECT_EQ(cell(r, c), "") << c;
    }
    EXPECT_EQ(f->MF2->currentRow(), 5);
    EXPECT_EQ(f->MF2->currentColumn(), 0);

    // Enter on the grade column goes down to the next subject's marks.
    marks(0, 1);
    pressEnter(f->MF2);
    EXPECT_EQ(f->MF2->currentRow(), 1);
    EXPECT_EQ(f->MF2->currentColumn(), 0);
    // Arrowed onto a column of no exam, a typed mark opens nothing and the cell stays
    // empty; Enter goes on to the next subject.
    QTest::keyClick(f->MF2, Qt::Key_Right);
    QTest::keyClick(f->MF2, Qt::Key_Right);
    ASSERT_EQ(f->MF2->currentColumn(), 2);
    EXPECT_TRUE(typeIntoFocus("5"));
    EXPECT_FALSE(f->MF2->editing());
    EXPECT_EQ(focused(), f->MF2);
    pressEnter(f->MF2);
    EXPECT_EQ(cell(2, 3), "");
    EXPECT_EQ(cell(2, 4), "");
    EXPECT_EQ(f->MF2->currentRow(), 2);
    EXPECT_EQ(f->MF2->currentColumn(), 0);
    EXPECT_TRUE(env.msgs.shown.empty()) << env.msgs.last().toStdString();
}

// Marks cleared by keys clear their grade and the term total at once, with no message.
TEST_F(ResultScreen, ClearingAMarkClearsItsGradeAndTotal)
{
    FRMRESULT* f = open();
    student("A1");
    marks();
    EXPECT_TRUE(typeIntoFocus("78\n"));
    ASSERT_EQ(cell(1, 2), "B1");
    ASSERT_EQ(cell(1, 7), "78");
    marks();
    EXPECT_TRUE(typeIntoFocus("6\b\n")); // the editor takes "6", then nothing
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(cell(1, 2), "");
    EXPECT_EQ(cell(1, 7), "");
    EXPECT_TRUE(env.msgs.shown.empty()) << env.msgs.last().toStdString();
    EXPECT_EQ(f->MF2->currentColumn() + 1, 3);
}

// Tab runs down one term's figures before the other term's.
TEST_F(ResultScreen, TabStaysWithinATermFrameFirst)
{
    FRMRESULT* f = open();
    student("A1");
    activate(f);
    QTest::mouseClick(f->txthwk, Qt::LeftButton);
    QList<QWidget*> order{f->txthatn, f->txthg1, f->txthr1, f->txtawk, f->txtaatn, f->txtag1, f->txtar1};
    for (QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), expected) << expected->objectName().toStdString();
    }
}

// A 50-mark exam is graded on the general 100-mark scale at its own maximum: 39 of 50
// is graded as 78.
TEST_F(ResultScreen, ExamsASchoolTypesAreGradedOnTheGeneralScaleAtTheirMaximum)
{
    env.exec("DELETE FROM WTM");
    int n = 1;
    for (const char* exam : {"UNIT TEST 1", "UNIT TEST 2"})
        EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("WTM"), {n++, exam, 50, " ", " "}));
    FRMRESULT* f = open();
    EXPECT_EQ(f->MF2->horizontalHeaderItem(0)->text(), "UNIT TEST 1");
    student("A1");
    marks();
    EXPECT_TRUE(typeIntoFocus("39\n"));
    EXPECT_EQ(cell(1, 2), "B1");
    EXPECT_TRUE(typeIntoFocus("48\n"));
    EXPECT_EQ(cell(1, 4), "A1");
    EXPECT_TRUE(env.msgs.shown.empty()) << env.msgs.last().toStdString();
}

// The bands a new database holds for HALF YEARLY and ANNUAL run to 100: once the
// department master gives those exams 50 marks, a paper is graded at its share of the 50
// (45 of 50 is 90, not the 45 of the bands), and so is the term total of the two.
TEST_F(ResultScreen, ExamsGivenFewerMarksThanTheirOwnBandsAreGradedAtTheirMaximum)
{
    env.exec("UPDATE WTM SET DMARKS = 50");
    FRMRESULT* f = open();
    student("A1");
    marks();
    ASSERT_TRUE(typeIntoFocus("45\n30\n"));
    marks(1, 0);
    ASSERT_TRUE(typeIntoFocus("16\n50\n"));
    press(f->Command4);
    const struct
    {
        int row, column;
        const char* grade;
    } graded[] = {
        {1, 2, "A2"}, // 90 of 100
        {1, 4, "C1"}, // 60
        {2, 2, "E"},  // 32
        {2, 4, "A1"}, // the top of the paper is the top of the bands
        {1, 8, "B1"}, // 75 of 100 in the term total
        {2, 8, "B2"}, // 66 of 100
    };
    for (const auto& g : graded)
        EXPECT_EQ(cell(g.row, g.column), g.grade) << g.row << "," << g.column;
    EXPECT_TRUE(env.msgs.shown.empty()) << env.msgs.last().toStdString();
}

// Marks typed into a cell are read as the program reads every figure: a text that is no
// marks (or more than the exam's maximum) is refused naming the text before the cell
// takes it, the marks, grade and total stay and the keyboard stays on the cell; a
// fraction is kept as typed.
TEST_F(ResultScreen, MarksAreReadExactlyOrRefusedBeforeTheCellTakesThem)
{
    FRMRESULT* f = open();
    student("A1");
    marks();
    ASSERT_TRUE(typeIntoFocus("78\n"));
    ASSERT_EQ(cell(1, 2), "B1");
    const struct
    {
        const char* typed;
        const char* refusal;
    } refused[] = {
        {"12x", "MARKS \"12x\" IS NOT A NUMBER"},
        {"-5", "MARKS CANNOT BE BELOW 0: \"-5\" WAS NOT TAKEN"},
        {"99999999999", "MARKS \"99999999999\" ARE MORE THAN A CARD CAN GRADE: TYPE AT MOST 32767"},
        {"150", "MARKS \"150\" ARE MORE THAN THE 100 MARKS OF HALF YEARLY: NOTHING WAS TAKEN"},
        {"1,250", "MARKS \"1,250\" ARE MORE THAN THE 100 MARKS OF HALF YEARLY: NOTHING WAS TAKEN"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        marks();
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(c.typed) + "\n"));
        settle();
        EXPECT_EQ(env.msgs.texts(), QStringList{c.refusal});
        EXPECT_TRUE(focused() == f->MF2 || focused() == f->MF2->editor());
        EXPECT_EQ(f->MF2->currentRow(), 0);
        EXPECT_EQ(f->MF2->currentColumn(), 0);
        EXPECT_EQ(cell(1, 1), "78");
        EXPECT_EQ(cell(1, 2), "B1");
        EXPECT_EQ(cell(1, 7), "78");
        if (f->MF2->editing()) // the refused text dropped; Esc on the grid itself would quit
            QTest::keyClick(focused(), Qt::Key_Escape);
        settle();
    }
    marks();
    ASSERT_TRUE(typeIntoFocus("44.5\n"));
    settle();
    EXPECT_EQ(cell(1, 1), "44.5");
}

// "AB" marks an absent paper: taken in any case, stored and printed as AB, with no grade
// and no "Grade not found". It counts 0 of its paper's maximum: MATHS 92 with its ANNUAL
// absent is 92 of 200 (C2), not 92 of 100. A term absent in every paper totals AB, and
// grading goes on below it. DEPT. MASTER names no 4th or 9th exam here, so those
// columns are headed by the totals they hold, on the screen and on the card, and the
// card says how an absent paper counts.
TEST_F(ResultScreen, AnAbsentPaperIsTypedAsAbAndCountsNoughtOfItsMaximum)
{
    FRMRESULT* f = open();
    EXPECT_EQ(f->MF2->horizontalHeaderItem(6)->text(), "TOTAL (A)");
    EXPECT_EQ(f->MF2->horizontalHeaderItem(7)->text(), "GR.");
    EXPECT_EQ(f->MF2->horizontalHeaderItem(14)->text(), "") << "no exam of the second term";
    EXPECT_EQ(f->MF2->horizontalHeaderItem(16)->text(), "TOTAL (A+B)");
    student("A1");
    env.msgs.clear();
    marks();
    ASSERT_TRUE(typeIntoFocus("ab\nAB\n"));
    marks(1, 0);
    ASSERT_TRUE(typeIntoFocus("92\nab\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList());
    EXPECT_EQ(QStringList({cell(1, 1), cell(1, 2), cell(1, 3), cell(1, 4), cell(1, 7)}),
              (QStringList{"AB", "", "AB", "", "AB"}));
    EXPECT_EQ(cell(2, 3), "AB");
    EXPECT_EQ(cell(2, 7), "92");

    press(f->Command4);
    EXPECT_EQ(env.msgs.texts(), QStringList());
    EXPECT_EQ(cell(1, 8), "");
    EXPECT_EQ(cell(2, 8), "C2");  // 92 of 200
    EXPECT_EQ(cell(6, 1), "92");
    EXPECT_EQ(cell(6, 2), "C2");  // 92 of the two papers' 200
    EXPECT_EQ(cell(6, 7), "92");
    EXPECT_EQ(cell(6, 8), "E");   // 92 of the four papers' 400
    EXPECT_EQ(f->txthg1->text(), "E");

    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");
    EXPECT_EQ(tableRows(env.db(), "RESULT", {"SL", "EXAM1", "GRADE1", "EXAM2", "GRADE2", "EXAM4", "GRADE4"},
                        "WHERE SL IN (1, 2, 6)", "SL"),
              (QList<QStringList>{{"1", "AB", " ", "AB", " ", "AB", " "},
                                  {"2", "92", "A1", "AB", " ", "92", "C2"},
                                  {"6", "92", "C2", " ", " ", "92", "E"}}));

    student("A1");
    EXPECT_EQ(cell(2, 3), "AB");
    click(f->Option3);
    press(f->Command2);
    ASSERT_TRUE(f->ShownReport.has_value());
    const report::Page front = f->ShownReport->pages().pages.value(0);
    EXPECT_EQ(front.textsOf("Text2").mid(0, 2), (QStringList{"AB", "AB"}));
    EXPECT_EQ(front.textsOf("Text8").mid(0, 2), (QStringList{"AB", "92"}));
    EXPECT_EQ(front.textsOf("lblex4") + front.textsOf("LBLEX8") + front.textsOf("LBLEX9"),
              (QStringList{"TOTAL (A)", "", "TOTAL (A+B)"}));
    EXPECT_EQ(f->ShownReport->pages().pages.back().textsOf("lblAbsent"), QStringList{reportcard::AbsentNote});
}

// GENERATE TOTAL (A) grades each term total on its own maximum (162 of 200 as 81, the
// total row's 250 of 300 as 83), says nothing when every total has a grade and fills the
// half year's overall grade point from the total row and its rank in class from the
// class's saved cards.
// The total row is the subject list's own: a new database has it after the subjects.
TEST_F(ResultScreen, TermTotalsAreGradedOnTheirOwnMaximumAndFillTheGradePoint)
{
    FRMRESULT* f = open();
    halfYearMarks();
    ASSERT_EQ(cell(1, 7), "162");
    env.msgs.clear();
    press(f->Command4);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
    EXPECT_EQ(cell(1, 8), "A2");
    EXPECT_EQ(cell(2, 8), "A2");
    EXPECT_EQ(cell(6, 1), "180");
    EXPECT_EQ(cell(6, 7), "250");
    EXPECT_EQ(cell(6, 8), "A2");
    EXPECT_EQ(cell(6, 4), "B2");
    EXPECT_EQ(f->txthg1->text(), "A2");
    EXPECT_EQ(f->txthr1->text(), "1");

    // A classmate's lower total ranks second behind the saved card.
    savedThenClassmate();
    EXPECT_EQ(f->txthr1->text(), "2");
    EXPECT_EQ(f->txthg1->text(), "C1");

    // A mark no band grades is said once per click, however many rows it reaches.
    env.exec("DELETE FROM FRMU WHERE dgrade = 'A2'");
    env.answer(MessageBox::Yes); // the classmate's card unsaved: drop it
    student("A1");
    env.msgs.clear();
    press(f->Command4);
    EXPECT_EQ(env.msgs.texts(), QStringList{"Grade not found for this number"});
}

// A mark changed on a graded card and saved without GENERATE TOTAL moves its term
// total, its grade, the TOTAL row, the overall grade point and what is stored and printed;
// the TOTAL row takes no typing of its own.
TEST_F(ResultScreen, ChangingAMarkMovesTheTotalsAndGradesAtOnceAndSavingStoresThem)
{
    FRMRESULT* f = open();
    halfYearMarks();
    press(f->Command4);
    ASSERT_EQ(cell(6, 7), "250");
    ASSERT_EQ(f->txthg1->text(), "A2");
    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");

    student("A1");
    marks();
    ASSERT_TRUE(typeIntoFocus("11\n"));
    // The mark taken moves its row's total and grade, the TOTAL row and the grade point
    // at once, before any SAVE, to what SAVE stores.
    EXPECT_EQ((QStringList{cell(1, 7), cell(1, 8), cell(6, 1), cell(6, 7), cell(6, 8), f->txthg1->text()}),
              (QStringList{"81", "D", "99", "169", "C1", "C1"}));
    // 50 typed on the TOTAL row's marks reach no cell.
    marks(5, 0);
    EXPECT_TRUE(typeIntoFocus("50\n"));
    EXPECT_EQ(cell(6, 1), "99");
    env.msgs.clear();
    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");
    EXPECT_EQ(tableRows(env.db(), "RESULT", {"EXAM1", "EXAM4", "GRADE4", "hg1"}, "WHERE SL IN (1, 6)"),
              (QList<QStringList>{{"11", "81", "D", "C1"}, {"99", "169", "C1", "C1"}}));

    // Printed at once, the card carries its pupil and the figures it was saved with.
    env.msgs.clear();
    press(f->Command2);
    EXPECT_EQ(env.msgs.texts(), QStringList());
    ASSERT_TRUE(f->ShownReport.has_value());
    QStringList printed;
    for (const char* control : {"lbladno", "lbln", "lblroll", "lblclass", "LBLHG1"})
        for (const report::Page& p : f->ShownReport->pages().pages)
            printed += p.textsOf(QLatin1String(control));
    EXPECT_EQ(printed, (QStringList{"A1", "ASHA", "12", "V", "C1"}));
}

// A rank the program worked out is worked out again for the whole class at each save:
// a later card that passes two saved ones moves both down, so no two cards of the class
// print the same place; a rank the clerk typed stays as typed. Totals: ASHA 250, RAVI
// 60, MEERA 285.
TEST_F(ResultScreen, AWorkedRankIsWorkedAgainForTheClassAtEachSaveAndATypedOneStays)
{
    FRMRESULT* f = open();
    halfYearMarks();
    press(f->Command4);
    ASSERT_EQ(f->txthr1->text(), "1");
    savedThenClassmate();
    ASSERT_EQ(f->txthr1->text(), "2");
    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");
    admit("D4", "MEERA");
    student("D4");
    marks();
    ASSERT_TRUE(typeIntoFocus("95\n95\n"));
    marks(1, 0);
    ASSERT_TRUE(typeIntoFocus("95\n"));
    press(f->Command4);
    ASSERT_EQ(f->txthr1->text(), "1");
    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");
    EXPECT_EQ(tableRows(env.db(), "RESULT", {"ADNO", "hr1"}, "WHERE SL = 6", "ADNO"),
              (QList<QStringList>{{"A1", "2"}, {"C3", "3"}, {"D4", "1"}}));
    student("A1");
    EXPECT_EQ(f->txthr1->text(), "2");
    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");

    // RAVI's rank typed over: a later save of the class leaves it.
    student("C3");
    click(f->txthr1);
    typeOver(f->txthr1, "3rd");
    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");
    student("D4");
    marks(1, 0);
    ASSERT_TRUE(typeIntoFocus("10\n")); // MEERA 200: behind ASHA now
    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");
    EXPECT_EQ(tableRows(env.db(), "RESULT", {"ADNO", "hr1"}, "WHERE SL = 6", "ADNO"),
              (QList<QStringList>{{"A1", "1"}, {"C3", "3rd"}, {"D4", "2"}}));
}

// A grade point and a rank the clerk typed over the card's own figures ("7.9", "1st")
// are saved as typed, and stay so when a later mark moves the totals at SAVE.
TEST_F(ResultScreen, AGradePointAndRankTypedOverTheCardsAreSavedAsTyped)
{
    FRMRESULT* f = open();
    halfYearMarks();
    press(f->Command4);
    ASSERT_EQ(f->txthg1->text(), "A2");
    ASSERT_EQ(f->txthr1->text(), "1");
    click(f->txthwk);
    ASSERT_TRUE(typeIntoFocus("120\n118\n"));
    ASSERT_EQ(focused(), f->txthg1);
    ASSERT_TRUE(typeIntoFocus("7.9\n1st\n"));
    ASSERT_EQ(f->txthg1->text(), "7.9");
    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");
    EXPECT_EQ(tableRows(env.db(), "RESULT", {"GRADE4", "hg1", "hr1"}, "WHERE SL = 6"),
              (QList<QStringList>{{"A2", "7.9", "1st"}}));

    student("A1");
    ASSERT_EQ(f->txthg1->text(), "7.9");
    marks();
    ASSERT_TRUE(typeIntoFocus("11\n"));
    press(f->Command1);
    ASSERT_EQ(env.msgs.last(), "Data saved successfully");
    EXPECT_EQ(tableRows(env.db(), "RESULT", {"GRADE4", "hg1", "hr1"}, "WHERE SL = 6"),
              (QList<QStringList>{{"C1", "7.9", "1st"}}));
}

// Enter goes along SECOND PART's lines, name, description, grade; a grade typed and not
// handed back makes the window's close ask, and BACK TO IST PART hands it to the card.
TEST_F(ResultScreen, SecondPartGoesByEnterAndAsksBeforeTypedCellsGo)
{
    open();
    student("A1");
    frmresult2* second = secondPart();
    ASSERT_NE(second, nullptr);
    click(second->box("TXTW1"));
    for (const char* next : {"TXTW1_D1", "TXTW1_G1", "TXTW2"}) {
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_EQ(focused(), second->box(next)) << next;
    }
    typeOver(second->box("TXTW2_G1"), "A+");
    env.msgs.clear();
    env.answer(MessageBox::No);
    EXPECT_FALSE(closeWindow(second));
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    ASSERT_TRUE(forms().isLoaded("frmresult2"));
    env.msgs.clear();
    press(second->Command2, second);
    EXPECT_FALSE(forms().isLoaded("frmresult2"));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(m_form->secondPartCells().value("W2_G1"), "A+");
}

// QUIT and Esc ask before typed marks go, No kept by Enter; a card as loaded leaves at
// once.
TEST_F(ResultScreen, QuitAndEscAskBeforeUnsavedMarksGo)
{
    FRMRESULT* f = open();
    student("A1");
    marks();
    ASSERT_TRUE(typeIntoFocus("78\n"));
    env.msgs.clear();
    env.answer(MessageBox::No);
    QTest::keyClick(focused(), Qt::Key_Escape);
    settle();
    ASSERT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_EQ(env.msgs.shown.back().enterAnswers, MessageBox::No);
    ASSERT_TRUE(forms().isLoaded("FRMRESULT"));
    EXPECT_EQ(cell(1, 1), "78");
    env.answer(MessageBox::No);
    press(f->Command3);
    ASSERT_TRUE(forms().isLoaded("FRMRESULT"));
    EXPECT_EQ(env.msgs.shown.size(), 2u);
    env.answer(MessageBox::Yes);
    press(f->Command3);
    EXPECT_FALSE(forms().isLoaded("FRMRESULT"));

    f = open();
    student("A1");
    env.msgs.clear();
    QTest::keyClick(focused(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMRESULT"));
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
}

// The card's texts show whole: every exam heading over its column, a typed date of
// birth in its box, and an exam made without a marks figure prints its name alone.
TEST_F(ResultScreen, TheCardsTextsShowWhole)
{
    env.exec("UPDATE WTM SET DMARKS = 0");
    FRMRESULT* f = open();
    const QFontMetrics heads(f->MF2->horizontalHeader()->font());
    for (int c : {0, 2}) {
        const QString heading = f->MF2->horizontalHeaderItem(c)->text();
        EXPECT_GE(f->MF2->columnWidth(c), heads.horizontalAdvance(heading)) << heading.toStdString();
    }
    student("A1");
    typeOver(f->TXTBDT, "10/05/2016");
    const QFontMetrics box(f->TXTBDT->font());
    EXPECT_LE(box.horizontalAdvance(f->TXTBDT->text()), f->TXTBDT->contentsRect().width() - 4);
    EXPECT_LE(f->TXTBDT->geometry().right(), f->txtsex->geometry().left());
    marks();
    ASSERT_TRUE(typeIntoFocus("78\n"));
    press(f->Command1);
    student("A1");
    press(f->Command2);
    ASSERT_TRUE(f->ShownReport.has_value());
    EXPECT_EQ(f->ShownReport->pages().pages.value(0).textsOf("lblex1"), QStringList{"HALF YEARLY"});
}

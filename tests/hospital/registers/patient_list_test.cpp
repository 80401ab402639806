// The patient list: the year's admissions by name, a ward's alone, the registration
// opened from a row, and the printout as a file against its reference.
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "common/printout/textprintout.h"
#include "db/schema.h"
#include "formdriver.h"
#include "hospital/registers/frmaclist.h"
#include "hospital/registers/patient_list.h"
#include "stubforms.h"
#include "testenv.h"
#include "workingyear.h"
#include "yearenv.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

class PatientList : public YearTest
{
protected:
    PatientList()
    {
        setWorkingYear();
        storeInYearRecord({{"COMP_N", "CITY CARE HOSPITAL"}});
        for (const char* ward : {"GENERAL", "CABIN", "ICU"})
            env.exec("INSERT INTO TBL (TBL_NO, TBL_NAME, BNR) VALUES (1, ?, 0)", {QLatin1String(ward)});
        admit("A/3", QDate(2025, 6, 1), "Zeenat", "Karim", "GENERAL", "GEN-2", "Married", 12, "Fever");
        admit("A/1", QDate(2025, 4, 1), "Asha", nullptr, "CABIN", "CABIN-1", nullptr, 3, "Fracture");
        admit("A/2", QDate(2026, 3, 31), "Mohan", "Ravi", "GENERAL", "GEN-1", "Unmarried", 7, nullptr);
        admit("A/0", QDate(2025, 3, 31), "Before", "X", "GENERAL", "GEN", "Married", 1, "last year");
    }

    // `marital` is the registration's marital status, which it stores in SECTION.
    void admit(const char* adno, const QDate& date, const char* name, const char* father, const char* ward,
               const char* wardP, const char* marital, int bed, const char* history)
    {
        auto text = [](const char* s) { return s ? QVariant(QLatin1String(s)) : QVariant(); };
        env.exec(QStringLiteral("INSERT INTO \"4AGEN\" (ADNO, ADATE, NAME, FNAME, CLASS, CLASSP, SECTION, ROLL, "
                                "SUB_TAKEN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {QLatin1String(adno), date.toString(Qt::ISODate), text(name), text(father), text(ward),
                  text(wardP), text(marital), bed, text(history)});
    }

    QList<QStringList> shownRows(EntryGrid* g, int count) const
    {
        QList<QStringList> out;
        for (int r = 0; r < count; ++r) {
            QStringList row;
            for (int c = 0; c < 7; ++c)
                row << g->text(r, c);
            out << row;
        }
        return out;
    }
};

namespace {

QByteArray referenceBytes(const char* name)
{
    QFile f(QStringLiteral(":/hospital/%1").arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(PatientList, TheYearsAdmissionsByNameThenAWardsWithItsSecondWardColumn)
{
    auto all = patientlist::admissions(env.db(), 4, yearStart(), yearEnd(), QString(),
                                       patientlist::WardColumn::Class);
    ASSERT_TRUE(all.ok()) << all.error().toStdString();
    ASSERT_EQ(all->size(), 3);
    EXPECT_EQ((*all)[0].name, "Asha");
    EXPECT_EQ((*all)[0].fatherName, "");
    EXPECT_EQ((*all)[0].ward, "CABIN");
    EXPECT_EQ((*all)[0].bed, "3");
    EXPECT_EQ((*all)[2].name, "Zeenat");

    auto general = patientlist::admissions(env.db(), 4, yearStart(), yearEnd(), QStringLiteral("GENERAL"),
                                           patientlist::WardColumn::ClassP);
    ASSERT_TRUE(general.ok());
    ASSERT_EQ(general->size(), 2);
    EXPECT_EQ((*general)[0].name, "Mohan");
    EXPECT_EQ((*general)[0].ward, "GEN-1");
    EXPECT_EQ(*patientlist::wards(env.db()), (QStringList{"CABIN", "GENERAL", "ICU"}));
}

TEST_F(PatientList, TheScreenListsAppliesAWardByKeysAndOpensTheRegistration)
{
    StubForms stubs({"FRMAC"}, Form::Kind::TopLevel);
    auto* f = showActive<FRMACLIST>();
    EXPECT_EQ(f->LBLHD1->text(), "LIST OF PATIENT  ( 2025 - 2026 ) ");
    // Each column shows its own field: the marital status stored with an admission is no
    // block, and BLOCK stays empty.
    EXPECT_EQ(shownRows(f->MF2, 4), (QList<QStringList>{{"Asha", "A/1", "", "CABIN", "", "3", "Fracture"},
                                                        {"Mohan", "A/2", "Ravi", "GENERAL", "", "7", ""},
                                                        {"Zeenat", "A/3", "Karim", "GENERAL", "", "12", "Fever"},
                                                        {"", "", "", "", "", "", ""}}));
    EXPECT_FALSE(f->stulist->isVisible());

    // "g" highlights GENERAL (searched from the second entry on); Enter applies it.
    QTest::mouseClick(f->txtstu, Qt::LeftButton);
    QTest::keyClick(f->txtstu, Qt::Key_G);
    EXPECT_TRUE(f->stulist->isVisible());
    EXPECT_EQ(f->stulist->currentItem()->text(), "GENERAL");
    pressEnter(f->txtstu);
    EXPECT_EQ(f->txtstu->text(), "GENERAL");
    EXPECT_FALSE(f->stulist->isVisible());
    EXPECT_EQ(shownRows(f->MF2, 3), (QList<QStringList>{{"Mohan", "A/2", "Ravi", "GEN-1", "", "7", ""},
                                                        {"Zeenat", "A/3", "Karim", "GEN-2", "", "12", "Fever"},
                                                        {"", "", "", "", "", "", ""}}));
    // A ward without admissions leaves the rows on screen.
    QTest::keyClick(f->txtstu, Qt::Key_I);
    EXPECT_EQ(f->stulist->currentItem()->text(), "ICU");
    pressEnter(f->txtstu);
    EXPECT_EQ(f->txtstu->text(), "ICU");
    EXPECT_EQ(f->MF2->text(0, 0), "Mohan");

    // Typing on the grid jumps to the first name with that letter; Enter opens the row.
    clickCell(f->MF2, 0, 0);
    ASSERT_EQ(QApplication::focusWidget(), f->MF2);
    QTest::keyClicks(f->MF2, "Z");
    EXPECT_EQ(f->MF2->currentRow(), 1);
    pressEnter(f->MF2);
    EXPECT_EQ(f->MF2->currentColumn(), 1);
    EXPECT_EQ(stubs.shown(), QStringList{"FRMAC"});
    EXPECT_EQ(forms().loaded("FRMAC")->handOver(), HandOver{.name = "A/3"});
    EXPECT_TRUE(env.msgs.texts().isEmpty());

    // Esc in the grid closes the list.
    activate(f);
    ASSERT_EQ(QApplication::focusWidget(), f->MF2) << "the list's window gives its grid the focus back";
    pressEsc(f->MF2);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMACLIST"));
}

TEST_F(PatientList, EveryOpeningsFirstEnterInTheEmptyWardBoxShowsTheList)
{
    // What one opening's Enter did is not carried into the next opening.
    for (int opening = 1; opening <= 2; ++opening) {
        auto* f = showActive<FRMACLIST>();
        typeOver(f->txtstu, QString());
        pressEnter(f->txtstu);
        EXPECT_TRUE(f->stulist->isVisible()) << opening;
        EXPECT_EQ(f->stulist->currentRow(), 0) << opening;
        // The second Enter applies the ward the list shows.
        pressEnter(f->txtstu);
        EXPECT_EQ(f->txtstu->text(), "CABIN") << opening;
        EXPECT_FALSE(f->stulist->isVisible()) << opening;
        EXPECT_EQ(f->MF2->text(0, 0), "Asha") << opening;
        EXPECT_EQ(f->MF2->text(1, 0), "") << opening;
        EXPECT_TRUE(closeWindow(f)) << opening;
        settle();
    }
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(PatientList, ThePrintoutIsTheReferenceTextInWindows1252WithCrLf)
{
    auto* f = showActive<FRMACLIST>();
    // Long names wrap; a row named TOTAL prints once, as a patient; a row after the
    // first one without a name is not printed.
    f->MF2->setRows({{"Asha", "A/1", "", "CABIN", "", "3", "Fracture"},
                     {"Bhagyalakshmi Venkataraman", "A/22", "Ravi", "GENERAL", "A", "7", ""},
                     {"Chloé", "A/3", "Karim Abdul Rahman Siddiqui", "GENERAL", "B", "12", "A very long case history"},
                     {" TOTAL ", "", "", "", "", "", ""},
                     {"", "", "", "", "", "", ""},
                     {"Hidden", "A/9", "", "", "", "", ""}});
    env.msgs.clear();
    const QString path = f->PRT();
    ASSERT_EQ(path, env.folder() + "/TRAIL.txt");
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(TestEnv::launches().opened, QStringList{path});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes, referenceBytes("patient_list.txt"));

    // No viewer: the clerk is told where the file is.
    TestEnv::launches().succeed = false;
    EXPECT_EQ(f->PRT(), path);
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"THE PRINTOUT WAS WRITTEN TO " + path + ", BUT NO PROGRAM OPENED IT"});
}

TEST_F(PatientList, TwentyFivePatientsFillAPageAndTheTwentySixthStartsThePageAfter)
{
    QList<QStringList> rows;
    for (int i = 1; i <= 51; ++i)
        rows << QStringList{QString::number(i), QStringLiteral("P%1").arg(i), "", "", "", "", "", ""};
    auto pageOf = [](const QStringList& lines, const QString& name) {
        int page = 1;
        for (const QString& l : lines) {
            if (l.contains("Cont...on Page "))
                page = l.section(' ', -1).toInt();
            if (l.contains("| " + name + " "))
                return page;
        }
        return 0;
    };
    const QStringList lines = patientlist::printout("X", "T", rows);
    EXPECT_EQ(pageOf(lines, "P25"), 1);
    EXPECT_EQ(pageOf(lines, "P26"), 2);
    EXPECT_EQ(pageOf(lines, "P50"), 2);
    EXPECT_EQ(pageOf(lines, "P51"), 3);
    // Twenty-five exactly: no page of headings alone after them.
    EXPECT_FALSE(patientlist::printout("X", "T", rows.mid(0, 25)).join('\n').contains("Cont...on Page"));
}

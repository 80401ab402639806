// On the stocked year, from the menu and by keys: the IPD edit asks before a new FROM
// carries a line past today, and a month whose employees were all on leave, ESI members
// with no PF member who worked, still prints its ESI challan and FORM 6.
#include "common/grid/datagrid.h"
#include "common/grid/entrygrid.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "formdriver.h"
#include "hospital/ipd/frmnkote.h"
#include "hospital/ipd/ipd_edit.h"
#include "payroll/returns/frm6.h"
#include "payroll/returns/frmpf.h"
#include "payroll/salary/frmmsl.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "stocked.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

template <class F> F* chosen(Stocked& s, const QStringList& path, const char* name)
{
    EXPECT_TRUE(s.p.choose(path));
    Program::activate(s.mm);
    settle();
    return static_cast<F*>(forms().loaded(QLatin1String(name)));
}

// IPD > REPRINT, the stocked bill 1 of a patient now taken to be still in the ward (the
// discharge date erased): a FROM typed after today carries the line's day past today and
// is asked about, No keeping the line, Yes taking it once.
TEST(StockedYear, TheIpdEditAsksBeforeANewFromCarriesALinePastToday)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    auto* f = chosen<FRMNKOTE>(s, {"SAL", "PUR", "BLRPT"}, "FRMNKOTE");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), f->TXTKOT);
    ASSERT_TRUE(typeIntoFocus(QStringLiteral("1\n")));
    settle();
    ASSERT_EQ(f->loadedNo(), 1);
    typeDate(f->txt_d_dt, QString());
    ASSERT_FALSE(f->txt_d_dt->date().isValid());
    const QString stored = numtext::boxText(Stocked::earlierDay());
    ASSERT_EQ(f->MF2->rows().value(0).mid(0, 3), (QStringList{"BED CHARGE", stored, stored}));

    const QDate today = QDate::currentDate();
    const QString tomorrow = numtext::boxText(today.addDays(1));
    const QString question = QStringLiteral("FROM \"%1\" ENDS THE CHARGE ON %1, AFTER TODAY %2: ITS LAST DAYS HAVE "
                                            "NOT YET PASSED. TAKE IT ALL THE SAME ?")
                                 .arg(tomorrow, numtext::boxText(today));
    for (const MessageBox::Answer answer : {MessageBox::No, MessageBox::Yes}) {
        SCOPED_TRACE(answer == MessageBox::No ? "No" : "Yes");
        s.p.env.msgs.clear();
        s.p.env.answer(answer);
        clickCell(f->MF2, 0, hospital::FROM);
        ASSERT_TRUE(typeIntoFocus(QString(tomorrow).remove(QLatin1Char('/')) + QLatin1Char('\n')));
        EXPECT_EQ(s.p.env.msgs.texts(), QStringList{question});
        const QString shown = answer == MessageBox::No ? stored : tomorrow;
        EXPECT_EQ(f->MF2->rows().value(0).mid(1, 2), (QStringList{shown, shown}));
    }
    // Yes: the cursor on the days, whose Enter asks nothing more.
    ASSERT_TRUE(f->MF2->editing());
    ASSERT_EQ(f->MF2->currentColumn(), int(hospital::NO_OF_DAYS));
    ASSERT_TRUE(typeIntoFocus(QStringLiteral("\n")));
    EXPECT_EQ(s.p.env.msgs.texts().size(), 1);
}

// The stocked month of RAJU (one day absent) and SUNITA, both members of PF and ESI,
// typed again with no work days and the rest of the month on earned leave: no one worked, so the PF
// statement has no one, and PF_Details says so; its ESI CHALLAN prints the two members,
// the figures FORM 6 of the half year files, and FORM 12-A has nothing. A month with
// no salary finds no data.
TEST(StockedYear, AMonthOnLeaveHasNoPfMemberAndPrintsItsEsiChallanAndForm6)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    const QDate today = QDate::currentDate();
    const QString year = QString::number(today.year());
    const QString month = QLocale(QLocale::English).monthName(today.month());
    const int days = today.daysInMonth();

    auto* entry = chosen<FRMMSL>(s, {"PAYR", "SALENTRY"}, "FRMMSL");
    ASSERT_NE(entry, nullptr);
    thisMonth(s.p, entry);
    ASSERT_EQ(QApplication::focusWidget(), entry->DataGrid1);
    ASSERT_EQ(entry->WorkRows.rowCount(), 2);
    s.p.env.msgs.clear();
    for (const auto& [row, leave] : {std::pair{0, days - 1}, {1, days}})
        for (const auto& [field, typed] : {std::pair{"work_day", 0}, {"el", leave}}) {
            clickCellInSight(entry->DataGrid1, row, entry->DataGrid1->columnOf(QLatin1String(field)));
            ASSERT_TRUE(typeIntoFocus(QString::number(typed) + QLatin1Char('\n')));
            settle();
        }
    ASSERT_EQ(s.p.env.msgs.texts(), QStringList());
    Program::activate(entry);
    QTest::mouseClick(entry->Command1, Qt::LeftButton);
    settle();
    ASSERT_EQ(s.p.env.msgs.last(), "Salary is Saved Successfuly");
    const auto stored = db::select(db::data(), db::TableRef::fixed(QStringLiteral("pay")),
                                   {{"emp_name", "work_day", "pfr", "esr"},
                                    {db::eq("syear", year), db::eq("smonth", month)},
                                    {"emp_code"}});
    ASSERT_TRUE(stored.ok());
    QStringList rows;
    for (const QSqlRecord& r : *stored)
        rows << QStringLiteral("%1 %2 %3 %4").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                                                  r.value(3).toString());
    ASSERT_EQ(rows, (QStringList{"RAJU 0 1 1", "SUNITA 0 1 1"}));
    ASSERT_TRUE(closeWindow(entry));

    auto* pf = chosen<frmpf>(s, {"PAYR", "PFDET"}, "frmpf");
    ASSERT_NE(pf, nullptr);
    s.p.env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus(year + QLatin1Char('\n') + month + QLatin1Char('\n')));
    settle();
    EXPECT_EQ(s.p.env.msgs.texts(), QStringList{"No PF member worked this month: only its ESI CHALLAN has figures"});
    Program::activate(pf);
    QTest::mouseClick(pf->Command3, Qt::LeftButton);
    settle();
    ASSERT_TRUE(pf->shownReport());
    ASSERT_EQ(pf->shownReport()->title(), "ESI CHALLAN");
    const report::Page challan = pf->shownReport()->pages().pages.front();
    EXPECT_EQ(challan.textsOf("Field341"), QStringList{"2"});
    s.p.env.msgs.clear();
    Program::activate(pf);
    QTest::mouseClick(pf->Command4, Qt::LeftButton);
    settle();
    EXPECT_EQ(s.p.env.msgs.texts(), QStringList{"NO DATA FOUN"});
    EXPECT_EQ(pf->shownReport()->title(), "ESI CHALLAN");

    // FORM 6 of the half year that holds the month, by keys from its first box: Enter down
    // to the half year, Down to October to March where the month is in it.
    auto* esi = chosen<frm6>(s, {"PAYR", "FORM6"}, "frm6");
    ASSERT_NE(esi, nullptr);
    const bool aprilToSeptember = today.month() >= 4 && today.month() <= 9;
    ASSERT_TRUE(typeIntoFocus(QString(11, QLatin1Char('\n'))));
    ASSERT_EQ(QApplication::focusWidget(), esi->Option1);
    if (!aprilToSeptember)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(typeIntoFocus(QStringLiteral("\n")));
    const int halfYear = aprilToSeptember || today.month() >= 10 ? today.year() : today.year() - 1;
    ASSERT_TRUE(typeIntoFocus(QString::number(halfYear) + QLatin1Char('\n')));
    settle();
    Program::activate(esi);
    QTest::mouseClick(esi->CMdpf, Qt::LeftButton);
    settle();
    ASSERT_TRUE(esi->shownReport());
    QStringList form6, onChallan;
    // The employees' and the employers' shares and the total contribution, the one
    // month's challan of the half year.
    for (const char* control : {"Field487", "Field489", "Field485"})
        for (const report::Page& p : esi->shownReport()->pages().pages)
            form6 += p.textsOf(QLatin1String(control));
    for (const char* control : {"Field345", "Field347", "Field352"})
        onChallan += challan.textsOf(QLatin1String(control));
    EXPECT_EQ(form6, onChallan);
    EXPECT_EQ(onChallan.size(), 3);
    ASSERT_TRUE(closeWindow(esi));

    // A month without a salary: no data.
    Program::activate(pf);
    s.p.env.msgs.clear();
    const QString other = QLocale(QLocale::English).monthName(today.addMonths(1).month());
    typeOver(pf->txtyr, year);
    pressEnter(pf->txtyr);
    ASSERT_TRUE(typeIntoFocus(other + QLatin1Char('\n')));
    settle();
    EXPECT_EQ(s.p.env.msgs.texts(), QStringList{"No data found for this month "});
}

} // namespace

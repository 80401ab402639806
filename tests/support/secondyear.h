#pragma once

// Another year beside working year 4, and Financial Year > Select taking it by keys, for
// the tests of a screen across a change of year.
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "testenv.h"
#include "years/frmfysl.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSqlDatabase>
#include <QTest>
#include <gtest/gtest.h>

namespace secondyear {

// Year 5, 2026 - 2027: its tables and its row among the years.
inline void make(const TestEnv& env)
{
    QSqlDatabase d = env.db();
    QString error;
    ASSERT_TRUE(createYearTables(d, 5, &error)) << error.toStdString();
    env.exec("INSERT INTO FFYR (YCODE, YEAR1, YEAR2, YEARS, FDATE1, FDATE2, REMARKS, COMP_N) "
             "VALUES (5, 2026, 2027, '2026 - 2027', '2026-04-01', '2027-03-31', '01/04/2026 - 31/03/2027', 'CITY')");
}

// Financial Year > Select from the menu, Enter on the list's second year. The window
// closes once the year is taken: it is returned only while it still stands (the year
// not taken, a screen left open kept it).
inline FRMFYSL* choose()
{
    auto* years = showActive<FRMFYSL>();
    // The empty box opens the list; shown again, the list is open where it was.
    if (years->txtfr->hasFocus())
        QTest::keyClick(years->txtfr, Qt::Key_Down);
    EXPECT_TRUE(years->FLIST->hasFocus());
    while (years->FLIST->currentRow() < 1)
        QTest::keyClick(years->FLIST, Qt::Key_Down);
    pressEnter(years->FLIST);
    settle();
    return static_cast<FRMFYSL*>(forms().loaded(QString::fromLatin1(FRMFYSL::Name)));
}

} // namespace secondyear

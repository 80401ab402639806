#pragma once

// What the tests of the trading bill screens share: the working year with its tax
// classes, the supplier and the cash account, the trading and master forms registered;
// keys typed into the window that came up; a stored bill loaded by its number as a clerk
// does.
#include "common/grid/entrygrid.h"
#include "formdriver.h"
#include "masters/mastersforms.h"
#include "platform/forms/datebox.h"
#include "trading/gst/frmdis.h"
#include "billparts.h"
#include "trading/tradingforms.h"
#include "workingyear.h"
#include "yearenv.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace tradingscreen {

inline void seedYear(YearEnv& env)
{
    startInYearFourWithoutDays();
    registerTradingForms();
    registerMastersForms();
    for (const char* c : {"A-EXEMPT", "CGST PURCHASE", "IGST PURCHASE"})
        env.exec("INSERT INTO \"4CCAT\"(CC_NAME) VALUES(?)", {c});
    env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP, ADD1, ADD2, ADD3, MOBILE, LST) "
             "VALUES('ACME TRADERS', 'Sundry Creditors', 'MAIN ROAD', 'TOWN', 'STATE', '98', 'GSTIN-ACME')");
    env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('CASH', 'Cash in Hands')");
}

// The window that came up takes the keys, as the window system makes it active.
inline bool typeInto(Form* form, const QString& keys)
{
    activate(form);
    return typeIntoFocus(keys);
}

// A click into the date box and Up there open the number box; the number and Enter load.
inline void load(BillScreen* f, const char* number)
{
    QTest::mouseClick(f->txtdt, Qt::LeftButton);
    QTest::keyClick(f->txtdt, Qt::Key_Up);
    ASSERT_TRUE(f->TXTKOT->hasFocus());
    QTest::keyClick(f->TXTKOT, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(number) + "\n"));
}

// The price pop-up the last Enter opened, its price typed over by `keys` ("\n" is
// Enter); nothing when none opened.
inline FRMDIS* typeOverPrice(const QString& keys)
{
    auto* dis = static_cast<FRMDIS*>(forms().loaded(QStringLiteral("FRMDIS")));
    if (!dis)
        return nullptr;
    activate(dis);
    QTest::keyClick(dis->TXTPRICE, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(typeIntoFocus(keys));
    return dis;
}

// A stored GST line as the purchase screen keeps it: 10 PCS at a tenth of that amount,
// CGST and SGST at that rate each.
inline void storedLine(trading::ItemRow& r, const char* item, const char* amount, double cgst)
{
    using namespace trading;
    r.cell[Description] = QString::fromLatin1(item);
    r.cell[Qty] = QStringLiteral("10.00");
    r.cell[Unit] = r.line.IST_UNIT = QStringLiteral("PCS");
    r.cell[Rate] = QString::number(QString::fromLatin1(amount).remove(QLatin1Char(',')).toDouble() / 10, 'f', 2);
    r.cell[Amount] = r.line.PR_EX_TX_AMT = QString::fromLatin1(amount);
    r.cell[Igst] = QString::number(2 * cgst);
    r.cell[Cgst] = r.cell[Sgst] = r.line.CGST_RATE = r.line.SGST_RATE = QString::number(cgst);
}

} // namespace tradingscreen

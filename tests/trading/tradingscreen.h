#pragma once

// What the tests of the trading bill screens share: the working year with its tax
// classes, the supplier and the cash account, the trading and master forms registered;
// keys typed into the window that came up; a stored bill loaded by its number as a clerk
// does; a year table's rows.
#include "common/entrygrid.h"
#include "db/schema.h"
#include "formdriver.h"
#include "masters/mastersforms.h"
#include "platform/forms/datebox.h"
#include "testenv.h"
#include "trading/tradingbillform.h"
#include "trading/tradingforms.h"
#include "workingyear.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace tradingscreen {

inline void seedYear(TestEnv& env)
{
    QSqlDatabase d = env.db();
    QString error;
    if (!schema::createYear(d, 4, &error))
        ADD_FAILURE() << error.toStdString();
    setWorkingYear();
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

// Up in the date box opens the number box; the number and Enter load.
inline void load(TradingBillForm* f, const char* number)
{
    f->txtdt->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f->txtdt, Qt::Key_Up);
    ASSERT_TRUE(f->TXTKOT->hasFocus());
    f->TXTKOT->selectAll();
    ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(number) + "\n"));
}

inline QList<QStringList> rows(const TestEnv& env, const char* table, const QStringList& columns,
                               const QString& where = {})
{
    return tableRows(env.db(), QStringLiteral("\"4%1\"").arg(QLatin1String(table)), columns, where);
}

} // namespace tradingscreen

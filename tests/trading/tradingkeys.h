#pragma once

#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "trading/tradingbillform.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// Keys a clerk types on any trading bill screen.
namespace tradingkeys {

// Up in the date box opens the number box; the number and Enter load.
inline void load(TradingBillForm* f, const char* number)
{
    f->txtdt->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f->txtdt, Qt::Key_Up);
    ASSERT_TRUE(f->TXTKOT->hasFocus());
    f->TXTKOT->selectAll();
    ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(number) + "\n"));
}

} // namespace tradingkeys

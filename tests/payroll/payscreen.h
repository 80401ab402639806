#pragma once

// A payroll screen opened and driven by keys: the screen kept to come back to after a
// preview window took the keyboard, its options chosen with Space and its buttons
// pressed with Enter.
#include "formdriver.h"
#include "payroll/payrollforms.h"
#include "payrows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

class PayScreen : public PayRows
{
protected:
    PayScreen() { registerPayrollForms(); }

    template <class F> F* open()
    {
        F* f = showActive<F>();
        m_form = f;
        return f;
    }
    // The clerk Tabs to the option and chooses it with Space; a button is clicked.
    void choose(QAbstractButton* option)
    {
        activate(m_form);
        option->setFocus(Qt::TabFocusReason);
        QTest::keyClick(option, Qt::Key_Space);
    }
    void press(QPushButton* b)
    {
        activate(m_form);
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    Form* m_form = nullptr;
};

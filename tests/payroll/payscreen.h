#pragma once

// A payroll screen opened and driven by keys: the screen kept to come back to after a
// preview window took the keyboard, its options and buttons clicked.
#include "formdriver.h"
#include "payroll/payrollforms.h"
#include "payrows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTableView>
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
    // The clerk clicks the option, as on a button; the test places no focus.
    void choose(QAbstractButton* option)
    {
        activate(m_form);
        QTest::mouseClick(option, Qt::LeftButton);
        settle();
    }
    void press(QPushButton* b)
    {
        activate(m_form);
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    // The headings of a grid's shown columns that are no clerk's words: a column name
    // with an underscore or small letters.
    static QStringList rawHeadings(const QTableView* grid)
    {
        QStringList raw;
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            const QString h = grid->model()->headerData(c, Qt::Horizontal).toString();
            if (!grid->isColumnHidden(c) && (h.contains(QLatin1Char('_')) || h != h.toUpper()))
                raw << h;
        }
        return raw;
    }
    Form* m_form = nullptr;
};

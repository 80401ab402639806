#pragma once

// The OPD bill screen on the year's database with doctors, charges and payment accounts; helpers that type a bill by keys and read rows back whole.
#include "common/firm/appstate.h"
#include "common/billfoot/billfooter.h"
#include "common/grid/entrygrid.h"
#include "formdriver.h"
#include "hospital/opd/frmbill_info.h"
#include "hospital/opd/frmnkoto.h"
#include "hospital/hospitalforms.h"
#include "platform/forms/datebox.h"
#include "workingyear.h"
#include "yearenv.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every column of the rows of a year table, the time of saving left out: all rows, or
// those of one bill number.
inline QList<QStringList> storedRows(const YearEnv& env, const char* base, int billNo = 0)
{
    QStringList columns;
    const QSqlRecord record = env.db().record(schema::yearName(YearEnv::Year, QLatin1String(base)));
    for (int i = 0; i < record.count(); ++i)
        if (record.fieldName(i).compare("TIME", Qt::CaseInsensitive) != 0)
            columns << schema::quoted(record.fieldName(i));
    return env.rows(YearEnv::yt(base), columns, billNo ? QStringLiteral("WHERE BILL_NO = %1").arg(billNo) : QString());
}

using Cell = QPair<int, int>;

class OpdBillScreen : public YearTest
{
protected:
    OpdBillScreen()
    {
        registerHospitalForms();
        for (const auto& [name, sn, fee] : {std::tuple{"DR SEN", "D1", 300.0}, {"DR AMAR", "D2", 500.0}})
            EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("DNMK"),
                               {QLatin1String(name), QLatin1String(sn), "", "", "", "10:00:00", fee, 1, "VISIT"}));
        storeCharges(Year);
        for (const auto& [name, group] : {std::pair{"BANK OF X", "Bank Accounts"}, {"CASH", "Cash in Hands"}})
            env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES (?, ?)").arg(YearEnv::yt("ACCOUNT")),
                     {QLatin1String(name), QLatin1String(group)});
        env.useSettings({{"D_KOT_PRINTER", "OPD PRINTER"}, {"D_RPT_TY", 1}});
        storeInYearRecord({{"COMP_N", "CITY HOSPITAL"}});
        env.printers.addPrinter("OPD PRINTER");
    }
    ~OpdBillScreen() override { forms().unloadAll(); }

    // The charges the bills are typed from, into a year's charge master.
    void storeCharges(int year)
    {
        for (const auto& [name, price] :
             {std::pair{"DRESSING", 150.0}, {"DIET CHART", 50.0}, {"ECG", 200.0}, {"X-RAY", 450.0}})
            EXPECT_TRUE(
                putRow(env.db(), db::TableRef::year(year, "FEEN"), {QLatin1String(name), "Y", " ", 0, 1, 0, price, 0}));
    }

    // The save's questions answered: saved, nothing printed.
    void answerSaveWithoutPrint()
    {
        env.answer(MessageBox::Yes); // SAVE INVOICE
        env.answer(MessageBox::No);  // PRINT INVOICE
        env.answer(MessageBox::No);  // ADD DR CONSULTANCY CHARGE
        env.answer(MessageBox::No);  // PRINT PRISCRIPTION
    }
    FRMNKOTO* open()
    {
        FRMNKOTO* f = showActive<FRMNKOTO>();
        typeDate(f->txtdt, "05/04/2025");
        return f;
    }
    static Cell cursor(FRMNKOTO* f) { return {f->MF2->currentRow(), f->MF2->currentColumn()}; }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // A charge typed into the name cell: the first character opens the editor, the
    // others search the charge list; Enter takes the selected charge.
    static void typeCharge(FRMNKOTO* f, const QString& prefix)
    {
        ASSERT_EQ(focused(), f->MF2) << "the charge is typed where the grid holds the focus";
        QTest::keyClicks(f->MF2, prefix.left(1));
        QTest::keyClicks(f->Text2, prefix.mid(1));
        QTest::keyClick(f->Text2, Qt::Key_Return);
    }
    // A click into the date box and F2 there open the bill number, whose text the number
    // types over.
    // From the date of a fresh bill by Enter to its lines, the first doctor taken from his
    // list.
    static void walkToLines(FRMNKOTO* f)
    {
        pressEnter(f->txtdt);
        pressEnter(f->txtclp);
        QTest::keyClick(f->txtclp, Qt::Key_Down);
        pressEnter(f->List2);
        for (int i = 0; i < 8 && focused() != f->MF2; ++i)
            pressEnter();
        ASSERT_EQ(focused(), f->MF2);
    }
    static void typeNumber(FRMNKOTO* f, const QString& number)
    {
        QTest::mouseClick(f->txtdt, Qt::LeftButton);
        QTest::keyClick(f->txtdt, Qt::Key_F2);
        ASSERT_EQ(focused(), f->TXTKOT);
        ASSERT_EQ(f->TXTKOT->selectedText(), f->TXTKOT->text()) << "the number comes up selected";
        QTest::keyClicks(f->TXTKOT, number);
    }
    // Leaving the date box goes on to the doctor whatever the click, so a clerk there
    // leaves it by Enter before clicking elsewhere.
    static void leaveDate(FRMNKOTO* f)
    {
        if (focused() == f->txtdt)
            pressEnter(f->txtdt);
    }
    // The clerk's click into a box of the screen.
    static void clickInto(FRMNKOTO* f, QWidget* box)
    {
        leaveDate(f);
        QTest::mouseClick(box, Qt::LeftButton);
    }
    // The clerk's click into a box of the screen, which must take the focus, and the
    // retyping of what it holds.
    static void retypeBox(FRMNKOTO* f, QLineEdit* box, const QString& text)
    {
        clickInto(f, box);
        ASSERT_EQ(focused(), box) << "the click puts the clerk in the box";
        retype(box, text);
    }
    // A click on a cell of the lines grid.
    static void clickLine(FRMNKOTO* f, int row, int column)
    {
        leaveDate(f);
        clickCellInSight(f->MF2, row, column);
    }
    static void enterOnGrid(FRMNKOTO* f, int times)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(f->MF2, Qt::Key_Return);
    }
    // Doctor through the list, mobile, patient header, three charges, payment account,
    // the payment typed; Enter in the payment box saves.
    void typeBill(FRMNKOTO* f, const QString& payment)
    {
        pressEnter(f->txtdt);
        EXPECT_EQ(focused(), f->txtclp);
        pressEnter(f->txtclp); // the list opens on its first doctor
        EXPECT_TRUE(f->List2->isVisible());
        QTest::keyClick(f->txtclp, Qt::Key_Down);
        EXPECT_EQ(focused(), f->List2);
        pressEnter(f->List2);
        EXPECT_EQ(f->txtclp->text(), "D1 DR SEN");
        EXPECT_EQ(focused(), f->TXTMOB);
        QTest::keyClicks(f->TXTMOB, "98300");
        pressEnter(f->TXTMOB);
        for (const char* text : {"RAM O'NEIL", "MAIN ROAD", "", "", "40/M", "70", "120/80"}) {
            QTest::keyClicks(focused(), QLatin1String(text));
            pressEnter();
        }
        EXPECT_EQ(focused(), f->MF2);
        EXPECT_EQ(cursor(f), Cell(0, 0));
        enterOnGrid(f, 4); // across the consultancy line to the next one
        EXPECT_EQ(cursor(f), Cell(1, 0));
        typeCharge(f, "dr"); // DRESSING, not DIET CHART
        EXPECT_EQ(cursor(f), Cell(1, 1));
        QTest::keyClicks(f->MF2, "2");
        QTest::keyClick(f->Text2, Qt::Key_Return);
        EXPECT_EQ(cursor(f), Cell(1, 2)) << "QTY. goes on to RATE";
        enterOnGrid(f, 2);
        typeCharge(f, "ec");
        enterOnGrid(f, 3);
        typeCharge(f, "x-");
        enterOnGrid(f, 3);
        EXPECT_EQ(f->footer->lbltot->text(), "1,250.00");
        QTest::keyClick(f->MF2, Qt::Key_F2);
        EXPECT_EQ(focused(), f->footer->TXTPAYMOD);
        QTest::keyClicks(f->footer->TXTPAYMOD, "caz"); // z continues no account: it stays till taken off
        EXPECT_EQ(f->footer->TXTPAYMOD->text(), "caz");
        QTest::keyClick(f->footer->TXTPAYMOD, Qt::Key_Backspace);
        pressEnter(f->footer->TXTPAYMOD);
        EXPECT_EQ(f->footer->TXTPAYMOD->text(), "CASH");
        EXPECT_EQ(f->footer->TXTPAYMENT->text(), "1,250.00") << "the total is proposed";
        // The proposal comes up selected: the payment typed over it replaces it.
        ASSERT_EQ(focused(), f->footer->TXTPAYMENT);
        QTest::keyClicks(f->footer->TXTPAYMENT, payment);
        EXPECT_EQ(f->footer->TXTPAYMENT->text(), payment);
        pressEnter(f->footer->TXTPAYMENT);
    }
};

} // namespace

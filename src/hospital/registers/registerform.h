#pragma once

#include "core/result.h"
#include "db/tx.h"
#include "hospital/registers/bill_register.h"
#include "platform/forms/form.h"

#include <QList>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

// The screen of a bill register, configured by the IPD and OPD registers: the
// headings, the register grid and PRINT. The load builds the register for the period
// the date-range dialog FRMDT holds at that moment (read from its boxes, the dialog
// loaded unseen when it is not open); coming back to the open screen does not build it
// again, but every later opening (the dialog's OK, the sale register's button) builds
// the register of the dialog's period afresh in the same window, so that it shows
// what the books hold now, also for the period it showed before. Enter on a bill row opens that bill: its number goes into the bill
// screen's number box TXTKOT, and the screen, reached by name, is shown handed it;
// Enter on any other row does nothing. PRINT writes the register shown as a new workbook and opens it.
class RegisterForm : public Form
{
    Q_OBJECT
public:
    QLabel* LBLHD1;
    QLabel* LBLHD2;
    QLabel* LBLHD3; // never written
    QTableWidget* MF2;
    QPushButton* Command1; // PRINT
    QLabel* LBLDBTOT; // never written
    QLabel* LBLCBTOT; // never written

    // The register the grid shows.
    const hospital::BillRegister& shown() const { return m_register; }

    // Writes the workbook of the register shown and opens it; a failure is shown.
    void Command1_Click();

protected:
    struct Config
    {
        hospital::RegisterKind kind;
        QString caption;
        // Widths in twips of the grid's first columns; later columns keep the default.
        QList<int> widths;
        // The register of a period, read in the unit of work handed over.
        std::function<Result<hospital::BillRegister>(db::Tx&, int yearCode, const hospital::RegisterPeriod&)> query;
        // The bill screen a bill row opens, its number written into the screen's box;
        // with openedFromList, the screen is opened for that stored bill.
        QString billForm;
        bool openedFromList = false;
    };
    RegisterForm(const char* name, Config config);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Shown() override;
    // Builds and draws the register of the period: the headings and the grid.
    virtual void showPeriod(const hospital::RegisterPeriod& period);
    // The period the register is opened for: the one handed over with the opening (the
    // sale register's own dates), else the date dialog's.
    hospital::RegisterPeriod askedPeriod() const;

    // Draws the register on the grid and keeps it as the one shown. A register that
    // could not be read is said, and the grid shows the register's frame.
    void showRegister(const Result<hospital::BillRegister>& reg, const hospital::RegisterPeriod& period);

private:
    // Builds the register of the period the load read, in one unit of work.
    Result<hospital::BillRegister> build(const hospital::RegisterPeriod& period);
    void gridKey();

    Config m_config;
    hospital::BillRegister m_register;
    bool m_maximised = false;
    // The load has just built the register: the opening that loaded the form shows it.
    bool m_builtByLoad = false;
};

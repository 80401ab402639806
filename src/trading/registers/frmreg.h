#pragma once

#include "platform/forms/form.h"
#include "trading/registers/register_filter.h"
#include "trading/registers/register_reports.h"
#include "trading/registers/sale_register.h"

#include <QStringList>

class DateBox;
class PickList;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The sale register "SALE REGISTER": the period and filters that its reports and the
// registers it opens read (as the one shared RegisterFilter, set while it is edited and
// cleared when the screen closes), the bill-wise, GST, payment and department reports
// (each in a preview of its own that outlives the screen), the launchers of the GST
// register, the chart, the cancelled bills and the OPD register, and behind F10 in the
// To box and the supervisor password the settings, the price update and CLEAR DATA.
class FRMREG : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "frmreg";
    FRMREG();

    // The forms the launchers open by name; a launcher whose form is not built is greyed.
    struct Launcher
    {
        const char* button;
        const char* form;
    };
    static const QList<Launcher>& launchers();

    DateBox* txtdt1;
    DateBox* TXTDT2;
    QLineEdit* TXTUSER;
    QListWidget* list3;
    QLineEdit* TXTPAYMOD;
    QListWidget* LIST2;
    QPushButton* CMD_HSN;     // PAYMENT SUMMERY
    QPushButton* Command7;    // DEPARTMENT WISE
    QGroupBox* Frame2;
    QPushButton* Command2;    // EXIT
    QPushButton* Command6;    // GRAPH
    QPushButton* CMD_BL_TAX;  // BILL WISE TAX
    QPushButton* Command1;    // ITEM WISE
    QPushButton* Command5;    // BILL WISE DETAILS
    QPushButton* CMD_BL_G_3;  // GST REPORT IN 3 INCH
    QPushButton* CMD_BL_3;    // BILL WISE (3 INCH)
    QPushButton* CMD_CAN_B;   // CANCEL BILL  DETAILS
    QPushButton* Command4;    // CLEAR DATA
    QGroupBox* Frame3;
    QLineEdit* txtpass;
    QLabel* lblpass;          // what the password box asks while a new one is set
    QLabel* lblvat;
    QLineEdit* TXTVAT;
    QPushButton* Command3;    // UPDATE
    QLabel* Label5;
    QLineEdit* TXT_INC_P;
    QPushButton* Command11;   // UPDATE PRICE
    QLineEdit* TXTDIS;
    QGroupBox* Frame1;        // REPORT TYPE
    QLineEdit* Rtxtname;
    QListWidget* RLIST;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7;
    QLineEdit* ITNAME;
    QListWidget* ITLIST;

    const trading::RegisterSettings& settings() const { return m_settings; }
    // What the screen's boxes hold, as its reports read them.
    trading::RegisterRun run() const;
    // The period and filters as the readers get them.
    trading::RegisterFilter filter() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    void buildPeriodAndFilters();
    void buildButtons();
    void buildSettings();
    void buildReportType();
    void wireKeys();
    void wirePickLists();
    void fillLists();
    void publish();
    void closeScreen();
    trading::RegisterRun startRun() const;

    void fromEnter();
    void passwordEnter();
    // The supervisor password set at its first use: asked for, typed twice, stored.
    void askNewPassword();
    void newPasswordEnter();
    void openSettings();
    void closeSettings();
    void saveSettings();
    void updatePrices();
    void clearData();
    void launch(const char* form);
    void billWise();
    // Whether the report percent box holds a percent from 0 to 100; false after saying not.
    bool percentTaken();
    void gstReport();
    void paymentSummary();
    void departmentWise();

    trading::RegisterSettings m_settings;
    bool m_settingPassword = false;
    QString m_newPassword; // the first typing of a new password
    PickList* m_party = nullptr;
    PickList* m_item = nullptr;
    bool m_closing = false;
};

#pragma once

#include "common/accounttaker.h"
#include "hospital/opd_bill.h"
#include "platform/forms/form.h"

#include <cstdint>

class BillFooter;
class DateBox;
class EntryGrid;
class FieldChain;
class GridPickSearch;
class PickList;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QGroupBox;

// The OPD bill "OPD": doctor, patient header, the charge grid typed through its
// floating editor and charge list, the footer with the payment; Enter in the payment
// saves the bill in one unit of work and offers its prints. F8 opens the bill details
// dialog.
class FRMNKOTO : public Form, public AccountTaker
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMNKOTO";
    FRMNKOTO();

    // The grid's columns.
    enum Col { DESCRIPTION, QTY, RATE, AMOUNT, TAX };
    static constexpr int Lines = 104;

    QLineEdit* TXTKOT;
    DateBox* txtdt;
    QLineEdit* txtclp;
    QListWidget* List2;
    QLineEdit* TXTMOB;
    QLineEdit* txtname;
    QLineEdit* TXTAD1;
    QLineEdit* TXTAD2;
    QLineEdit* Txtad3;
    QLineEdit* TXTCODE;
    QLineEdit* TXTBANK;
    QLineEdit* TXTCHQDD;
    EntryGrid* MF2;
    QLineEdit* Text2;
    QListWidget* List1;
    QTableWidget* MF3;
    BillFooter* footer;
    QLineEdit* TXTTBL;
    QPushButton* CMD_QUIT;
    QGroupBox* Frame2;
    QRadioButton* Option1;
    QRadioButton* Option2;

    // The screen as a bill; the screen filled from one (a stored bill's reload).
    hospital::OpdBill bill() const;
    void showBill(const hospital::OpdBill& bill);

    // The bill total of the grid; recomputed by TOTCAL.
    double gridtot() const { return m_gridtot; }

    void ES_CALL();
    void BILLGEON();
    void CLEAR_FIELDS();
    void TOTCAL();
    void ROWDEL();
    void SAVE();

    void takeNewAccount(const QString& name, const QStringList& address) override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    void buildHeader();
    void buildGrid();
    void wireHeader();
    void wireDoctor();
    void wireGrid();

    // The grid.
    bool typing(int row, const QString& text);
    bool gridEnter(int row);
    bool ROWCH(int row);
    bool editorKey(QKeyEvent* e, int row, int column);
    void takeCharge();
    void takeListCharge();
    bool recompute(int row, int column);
    void fromPicker();

    // The doctor and the patient.
    void doctorEnter(bool fromList);
    bool lookupDoctor(bool& byItem);
    void recall();

    // The save's prints.
    void savep(const QString& reportName, bool consultancy);
    bool saveBill(const hospital::OpdBill& bill);

    FieldChain* m_chain = nullptr;
    PickList* m_doctor = nullptr;
    GridPickSearch* m_search = nullptr;

    double m_gridtot = 0;
    int32_t m_taxable = 0;
    // The search of the charge list and the row of the last match of any type-ahead.
    QString XX, KeptPrefix;
    int I1 = 0;
    // Enter on an empty name cell takes the selected charge once this is set.
    int16_t PickArmed = 0;
    // One list-open flag for the doctor and the payment-mode boxes.
    int16_t m_listOpen = 0;
    int16_t m_fee = 0;
    // The time of the last save on this screen; the report printed last.
    QString TM;
    QString RptName;
    // F11, F2 or Up in the date box is moving to the bill number.
    bool m_toBillNo = false;
};

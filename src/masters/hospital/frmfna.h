#pragma once

#include "masters/hospital/charge_store.h"
#include "masters/masterform.h"

class PickList;
class QListWidget;

// The charge name master "CHARGE MASTER": the year's charges (FEEN) with their price,
// primary group and department, each with its income account. A primary group "N"
// asks for the department, picked by type-ahead from the department list. UPDATE and
// DELETE act on the charge the search handed back.
class FRMFNA : public MasterForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMFNA";
    FRMFNA();

    // The template's Label1 is the price label here; Label3 labels the code box.
    QLabel* Label3;
    QLineEdit* TXT_PR;      // CHARGE/PRICE
    QLabel* Label4;
    QLineEdit* TXTPRY;      // PRIMARY GROUP
    QLineEdit* TXT_DP_CODE; // the department's code, beside the primary group
    QLabel* LBLUGP;
    QLineEdit* TXTEXUND;    // the department (UNDER GROUP)
    QListWidget* List2;

protected:
    void onLoad() override;
    void wireKeys() override;
    void UPDATE() override;
    void DELETE() override;

private:
    Result<masters::Charge> charge() const;
    void fillFields(const masters::search::Found& found);
    void showPrice(double price);
    void clearFields();
    void codeWithoutCharge();
    int checkFields();
    void primaryGroupEnter();
    void takeDepartment();
    void departmentEscape();
    // The one check of the department box where it is left (Tab, a click) and at SAVE
    // and UPDATE, as Enter takes it: under a department ("N") the box names one of the
    // master's (in full or its start), whose name and code go in the boxes; false after
    // the refusal, the keyboard back in the box.
    bool departmentTaken();

    PickList* m_departments = nullptr;
    // The charge the last pick handed back, read when it was handed over: its name and
    // its code as text. UPDATE rewrites only this charge, never one another master's
    // pick left in the hand-over values.
    QString m_foundName;
    QString m_foundCode;
    // The name as the clerk last typed it into the name box.
    QString m_typedName;
};

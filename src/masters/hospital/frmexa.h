#pragma once

#include "masters/masterform.h"

class QListWidget;

// The department master "DEPT. MASTER": departments by code and name in WTM. The total
// marks and the two group boxes are never shown; they carry what a load by code or a
// pick brought into the rows SAVE and UPDATE write. Esc does nothing here.
class FRMEXA : public MasterForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMEXA";
    FRMEXA();

    QLabel* Label3;
    QLineEdit* TXTMARKS; // TOTAL MARKS
    QLabel* Label4;
    QLineEdit* TXTPRY;   // PRIMARY GROUP
    QLabel* LBLUGP;
    QLineEdit* TXTEXUND; // UNDER GROUP
    QListWidget* List2;

protected:
    void wireKeys() override;

private:
    void fillFields(const masters::search::Found& found);
    void clearFields();
    void clearName();
    int checkFields();
};

#pragma once

#include "platform/forms/form.h"

#include <QList>

class QLineEdit;
class QPushButton;

// The bill details dialog "V": challan, sales person, order, cheque due date, transport,
// docket, its date and place, each kept in a program-wide value the trading invoices
// print. Enter walks the boxes; Enter in the last one closes the dialog and gives the
// focus to the OPD bill's grid.
class FRMBILL_INFO : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMBILL_INFO";
    FRMBILL_INFO();

    QLineEdit* TXTCHALLAN;
    QLineEdit* TXTCH_DT;
    QLineEdit* TXTSALES_PER;
    QLineEdit* TXTPAY_MODE;
    QLineEdit* TXTCHQ;
    QLineEdit* TXT_TRPT;
    QLineEdit* TXTDOCKET;
    QLineEdit* TXT_GR_DT;
    QLineEdit* TXT_PLACE;
    QPushButton* Command7; // CLEAR

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    QList<QLineEdit*> m_boxes;
};

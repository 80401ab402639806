#pragma once

#include "common/document/billdetails.h"
#include "platform/forms/form.h"

#include <QList>
#include <functional>

class QLineEdit;
class QPushButton;

// The bill details dialog "V": challan, sales person, order, cheque due date, transport,
// docket, its date and place of the bill on the screen that opened it, each handed back
// to that screen as it is recorded. Enter walks the boxes; Enter in the last one closes
// the dialog and gives the keyboard back to the screen.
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

    // The details of the bill that opens the dialog, into the boxes; `recorded` takes
    // each change as a box records it, `done` runs once the last box's Enter closed the
    // dialog.
    void recordFor(const BillDetails& shown, std::function<void(const BillDetails&)> recorded,
                   std::function<void()> done);

protected:
    void Form_Activate() override;

private:
    void record(QString BillDetails::*value, const QString& text);

    QList<QLineEdit*> m_boxes;
    BillDetails m_details;
    std::function<void(const BillDetails&)> m_recorded;
    std::function<void()> m_done;
};

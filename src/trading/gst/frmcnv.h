#pragma once

#include "platform/forms/form.h"
#include "trading/gst/line_popups.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class GstBody;

// "QTY. IN ALTERNATE UNIT": the factor, the quantity and the price in the line's second
// unit. A quantity typed in the second unit becomes the line's quantity in its first
// unit. Enter in the price stores the second-unit figures into the opener's line and
// hands the converted price per first unit to the price pop-up, for the same line.
class FRMCNV : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMCNV";
    FRMCNV();

    QLabel* LBL1;
    QLabel* LBL2;
    QLabel* LBL3;
    QLabel* LBL4;
    QLineEdit* TXTCNVF;
    QLineEdit* TXTAQTY;
    QLineEdit* TXTAPR;

    void open(GstBody* opener, int row, const trading::PopupFill& fill);

protected:
    void Form_Activate() override;

private:
    void priceEntered();
    bool quantityTaken(bool put);
    void countFollows();

    QPointer<GstBody> m_opener;
    int m_row = 0;
    QString m_caption;
};

#pragma once

#include "platform/forms/form.h"

#include <QPointer>
#include <optional>

class QLabel;
class QLineEdit;
class GstBody;

// "ITEM PRICE & DISCOUNT": the price and discount of one item line. Enter in the price
// takes it; Enter in the discount works the line out and writes its RATE and AMOUNT
// into the bill screen that opened the pop-up, and only there, then closes.
class FRMDIS : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMDIS";
    FRMDIS();

    QLabel* LBL1;
    QLineEdit* TXTPRICE;
    QLineEdit* TXTDIS;

    // Prepared for the line of `row` (from 1) of the opener, then shown.
    void open(GstBody* opener, int row, const QString& caption, const QString& price, const QString& discount);

protected:
    void Form_Activate() override;

private:
    std::optional<double> price() const;
    void priceEntered();
    void discountEntered();

    QPointer<GstBody> m_opener;
    int m_row = 0;
};

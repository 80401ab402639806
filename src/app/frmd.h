#pragma once

#include "platform/forms/form.h"

class QLabel;

// The desktop: a child window of the main window with the firm's name, an address
// line, the product title, the year's label and the picture buttons.
class FRMD : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMD";
    FRMD();

    // Start-up's fill: picture, firm name, address line, product title, year label.
    void fill();

    QLabel* img1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* LABEL3;
    QLabel* LBLFY;

protected:
    void Form_Activate() override;
};

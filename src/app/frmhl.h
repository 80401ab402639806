#pragma once

#include "platform/forms/form.h"

class QLabel;
class QPushButton;

// A static page of usage hints inside the main window, shown maximised; OK closes it.
class FRMHL : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMHL";
    FRMHL();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QPushButton* Command1;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    bool m_maximised = false;
};

#pragma once

#include "core/record_set.h"
#include "payroll/returns/pf_statement.h"
#include "platform/forms/form.h"
#include "platform/report/designer.h"

#include <QList>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "FORM 6", the half-yearly ESI return: leaving the year box with a
// four-digit year above 2000 works out the half year chosen (the `esi` rows and the front page) in
// one unit of work; the two PRINT buttons print the front page and the details.
class frm6 : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "frm6";
    frm6();

    QLineEdit* TXT_EN;
    QLineEdit* TXTEN_DESIG;
    QLineEdit* TXTEN_ADD;
    QLineEdit* TXTFR;
    QLineEdit* TXTTO;
    QList<QLineEdit*> CHDT; // CHDT1 to CHDT6
    QLineEdit* TXTYR;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* CMdpf;
    QPushButton* cmdpd;
    QPushButton* CMDEXIT;
    QLabel* calco;

    RecordSet EsiFront;

    const std::optional<report::Designer>& shownReport() const { return m_report; }

protected:
    void Form_Load() override;

private:
    bool yearChecked();
    void calculate();
    void printDetails();

    payroll::PfCompany m_company;
    bool m_calculated = false;
    std::optional<report::Designer> m_report;
};

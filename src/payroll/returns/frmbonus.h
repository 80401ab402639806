#pragma once

#include "payroll/returns/returns_print.h"
#include "platform/forms/form.h"
#include "platform/report/designer.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "BONUS": leaving the year box with a four-digit year above 2000 works out the bonus
// statement of the period chosen at the rate typed, in one unit of work (a figure past
// four digits is refused at the box); Print shows it with the year, period and rate it
// was worked out with; with no year worked out or typed it asks for one instead.
inline const QString NoBonusYear =
    QStringLiteral("TYPE THE YEAR OF THE BONUS (ABOVE 2000) AND LEAVE THE BOX FIRST: NOTHING WAS PRINTED");

class FRMBONUS : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMBONUS";
    FRMBONUS();

    QLineEdit* TXTYR;
    QLineEdit* txtb;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* lbld;

    const std::optional<report::Designer>& shownReport() const { return m_report; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void calculate();
    void print();

    // What the last calculation of this form used; none before it.
    std::optional<payroll::BonusHeading> m_computed;
    std::optional<report::Designer> m_report;
};

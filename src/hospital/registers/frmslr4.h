#pragma once

#include "hospital/registers/registerform.h"

#include <cstdint>

class PickList;
class QLineEdit;
class QListWidget;

// The OPD register "OPD REGISTER": every OPD bill of the period with its heads, each
// bill's total, the TOTAL and END rows. The doctor box narrows it to one doctor's
// bills (typed ahead over the doctor list, Enter picks); Enter on a bill row opens the
// bill in the OPD bill screen FRMNKOTO.
class FRMSLR4 : public RegisterForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSLR4";
    FRMSLR4();

    QLabel* Label22;
    QLineEdit* txtclp; // the doctor box: SN, one blank and the name once picked
    QListWidget* LIST2;

    // The register of the doctor the box names (every bill when it is blank), over the
    // period of the register the load built.
    void fill_fields();

protected:
    void Form_Load() override;
    // A new period keeps the doctor the box names.
    void showPeriod(const hospital::RegisterPeriod& period) override;

private:
    void pickDoctor();

    PickList* m_doctor;
};

#pragma once

#include "common/reportform/reportform.h"
#include "trading/registers/gst_register.h"

// "HSN CODE WISE SALE REGISTER": the GST register of the sale register's period and
// kind, built once when the form loads from the shared register filter (a later change
// on the sale register needs a new opening). LBLHD2 shows the firm, LBLHD3 the title
// and the period. Enter on a bill's first row opens that bill in its own form (OPD
// lines FRMNKOTO, GST and VAT trading rows their own forms), by the bill's own number;
// any other row opens nothing. PRINT writes the register into a new workbook after
// AS21 and opens it. Esc closes.
class FRMSLR15 : public ReportForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSLR15";
    FRMSLR15();

    const trading::GstRegister& shown() const { return m_register; }

protected:
    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;
    void Command1_Click() override;

private:
    trading::GstRegister m_register;
};

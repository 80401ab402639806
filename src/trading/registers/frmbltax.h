#pragma once

#include "common/reportform/reportform.h"

// "BILL WISE TAX REGISTER": one row per bill of the sale register's period, kind and
// party from the kind's bill totals, its tax slots placed in the rate columns of
// tax_mast's four rates, then TOTAL and END. Built once when the form loads from the
// shared register filter (another period or kind needs a new opening); LBLHD2 shows the
// firm, LBLHD3 the title and the period. Enter opens nothing, Esc closes; PRINT writes
// the rows as shown to the printout, EXPORT TO EXCEL to a workbook.
class FRMBLTAX : public ReportForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMBLTAX";
    FRMBLTAX();

protected:
    Result<reporttable::Report> fill() override;
    void Command1_Click() override;
    void Command2_Click() override;

private:
    QString m_title, m_from, m_to;
};

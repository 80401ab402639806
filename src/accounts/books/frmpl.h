#pragma once

#include "accounts/books/final_accounts.h"
#include "accounts/books/trial_report.h"
#include "common/reportform/reportform.h"

// The profit and loss account, "Profit  & loss A/c": the two-sided statement of the
// date dialog FRMDT's period in thirteen lines (trading section, then the profit and
// loss section), rebuilt from the data file at every activation after the ledger's
// groups are stamped. F2 shows every account (FRMTRIALDET); Enter hands the first
// column's text over as the group and lists its accounts (FRMTRIALEN); PRINT writes
// the whole statement to TRAIL.txt; EXPORT TO EXCEL writes the thirteen lines under
// the period shown to PROFIT_AND_LOSS.xlsx; Esc closes.
class FRMPL : public ReportForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPL";
    FRMPL();

protected:
    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;
    void Command1_Click() override;
    void Command2_Click() override;

private:
    // The period the statement on show was computed for, and the statement: print and
    // export name and write them.
    trialreport::Period m_period;
    accounts::ProfitAndLoss m_pl;
};

namespace plreport {

// The statement as the form shows it: the firm's line, the title, "For the Period
// Ending <end>", the two side headings and the thirteen lines; no total labels.
reporttable::Report report(const accounts::ProfitAndLoss& pl, const QString& company,
                           const trialreport::Period& period);

// The printout's inputs besides the grid: "Profit & Loss A/c", the period, "ALL GROUP";
// every line is written, those with an empty debit side too.
reportprintout::Print printout(const QString& company, const trialreport::Period& period);

// The workbook's heading cells.
QList<sheetexport::HeadingText> sheetHeadings(const QString& company, const trialreport::Period& period);
// The workbook's body: a heading row, then each line's debit label, its amount, the
// credit label and its amount, each in a cell of its own, the amounts as figures a
// spreadsheet can add ("Sales" and -150.00, not " Sales ... -150.00").
QList<QStringList> sheetBody(const accounts::ProfitAndLoss& pl);

} // namespace plreport

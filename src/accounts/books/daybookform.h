#pragma once

#include "accounts/books/trial_balance.h"
#include "accounts/books/trial_report.h"
#include "common/reportform/reportform.h"

// The day book's three screens on the report form, each filled once when it loads and
// held while it stays loaded (another OK in the date dialog only shows it again):
// FRMDB, every group's net of the period's postings; FRMDBDET, every account's balance
// up to the period's end; FRMDBEN, the accounts of the group its opener handed over.
// PRINT writes the grid to TRAIL.txt under "DAY BOOK" and the period the figures were
// built for; Esc closes.
namespace daybook {

enum class View { Groups, Accounts, GroupAccounts };

// The grid and labels of a view from its figures: each line's amount in its column
// ("##,##,###.00"), then, where the view has
// one and the totals differ by a paisa or more, "DIFFERENCE IN TOTAL" with the plain
// difference in the smaller side's column (both labels then show the larger total).
reporttable::Report table(const accounts::TrialBalance& tb, View view);

// The heading texts over the grid.
QString firmLine(const QString& company);
QString titleLine(View view, const QString& company);
// The period line also says whether the figures are the period's postings (the day book
// by group) or balances with the opening (the lists it opens).
QString periodLine(View view, const trialreport::Period& period, const QString& group);

// The printout's inputs besides the grid and the total labels.
reportprintout::Print printout(const QString& company, const trialreport::Period& period,
                               const QString& subHeading);

} // namespace daybook

class DayBookForm : public ReportForm
{
    Q_OBJECT
protected:
    DayBookForm(const char* name, daybook::View view, const QHash<int, std::function<void()>>& keys = {});

    Result<reporttable::Report> fill() override;
    void rowEnter(int row) override;
    void Command1_Click() override;

private:
    daybook::View m_view;
    // The group and the period the list was built for: the print names them, whatever
    // the date dialog holds by then.
    QString m_group;
    trialreport::Period m_period;
};

// The day book by group, "DAY BOOK". F2 shows every account's balance (FRMDBDET);
// Enter lists the accounts of the row's group (FRMDBEN).
class FRMDB : public DayBookForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMDB";
    FRMDB();
};

// Every account's balance up to the day book's end date, "TRIAL BALANCE". F2 shows the
// trial balance of every account; Enter the trial balance of the group the row names.
class FRMDBDET : public DayBookForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMDBDET";
    FRMDBDET();
};

// The accounts of one group up to the day book's end date. Enter opens the account's
// ledger (FRMOLED) from its opening.
class FRMDBEN : public DayBookForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMDBEN";
    FRMDBEN() : DayBookForm(Name, daybook::View::GroupAccounts) {}
};

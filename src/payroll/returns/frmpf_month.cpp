// The PF statement form's month: its calculation in one unit of work, and the prints.
#include "common/billfoot/amountwords.h"
#include "common/form/keys/formworking.h"
#include "common/grid/datagrid.h"
#include "db/database.h"
#include "payroll/payform.h"
#include "payroll/returns/frmpf.h"
#include "payroll/returns/returns_print.h"
#include "platform/forms/messagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Copies the month into `temp_pay` and reads it back, in one unit of work.
Result<QList<QSqlRecord>> monthRows(const QString& year, const QString& month, bool membersOnly)
{
    db::Tx tx(db::data());
    if (!tx.ok())
        return tx.status();
    if (const Status s = payroll::copyPfMonth(tx, year, month, membersOnly); !s)
        return s;
    Result<QList<QSqlRecord>> rows = payroll::pfMonthRows(tx.db(), year, month);
    if (!rows)
        return rows;
    if (const Status c = tx.commit(); !c)
        return c;
    return rows;
}

} // namespace

void frmpf::calculate()
{
    const QString year = txtyr->text();
    const QString month = mcombo->currentText();
    DataGrid1->bind(nullptr);
    DataGrid2->bind(nullptr);
    PfRows = payroll::pfRowsSet();
    PfTotals = payroll::pfTotalsSet();
    for (DataGrid* g : {DataGrid1, DataGrid2}) {
        g->setEnabled(false);
        g->hide();
    }
    cmdref->hide();
    const Result<QList<QSqlRecord>> rows = monthRows(year, month, true);
    const Result<payroll::PfRates> rates = rows ? payroll::pfRates(db::data()) : Result<payroll::PfRates>(rows.status());
    if (!rates) {
        MessageBox::show(QStringLiteral("The month's salary rows were not read: ") + rates.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    // The ESI challan is the month of the ESI return: its insured employees, not the PF
    // members the statement lists.
    const Result<payroll::EsiChallan> esi = payroll::esiChallan(db::data(), year, month);
    if (!esi) {
        MessageBox::show(QStringLiteral("The month's salary rows were not read: ") + esi.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    if (rows->isEmpty() && esi->persons == 0) {
        MessageBox::show(QStringLiteral("No data found for this month "));
        return;
    }
    payroll::PfStatement s = payroll::pfStatement(
        *rows, {m_company, *rates, year, month, txtstatu->text(), words::numberWords(db::data()), *esi});
    PfRows = s.rows;
    PfTotals = s.totals;
    PfChallan = s.challan;
    m_pfMembers = !rows->isEmpty();
    // A month of ESI members alone has its ESI challan and nothing of PF: no charge of
    // it is worked out, so no box or caption shows one.
    for (const auto& [name, text] : s.boxes)
        if (auto* box = findChild<QLineEdit*>(name))
            box->setText(m_pfMembers ? text : QString());
    for (const auto& [name, text] : s.captions)
        if (auto* label = findChild<QLabel*>(name))
            label->setText(m_pfMembers ? text : QString());
    if (!m_pfMembers) {
        MessageBox::show(QStringLiteral("No PF member worked this month: only its ESI CHALLAN has figures"));
        return;
    }
    DataGrid1->setEnabled(true);
    DataGrid1->show();
    DataGrid1->bind(&PfRows);
    DataGrid2->setEnabled(true);
    DataGrid2->show();
    DataGrid2->bind(&PfTotals);
    // Every figure but the code is money.
    for (auto [g, set] : {std::pair{DataGrid1, &PfRows}, {DataGrid2, &PfTotals}}) {
        QStringList money;
        for (const RecordSet::Field& f : set->fields())
            if (f.type.id() == QMetaType::Double && f.name != QLatin1String("emp_code"))
                money << f.name;
        g->moneyColumns(money);
    }
    // Headings and figures whole, the totals row in sight under its heading.
    payform::fitColumns(DataGrid1);
    payform::fitColumns(DataGrid2);
    payform::fitOneRow(DataGrid2, DataGrid1);
    DataGrid1->setFocus(Qt::OtherFocusReason);
}

// The statement of the rows the screen shows (the month's members who worked), worked
// out by the screen's one calculation: the print's charges and totals are the screen's
// and the challan's.
void frmpf::printStatement()
{
    const Result<QList<QSqlRecord>> rows = monthRows(txtyr->text(), mcombo->currentText(), true);
    const Result<payroll::PfRates> rates = rows ? payroll::pfRates(db::data()) : Result<payroll::PfRates>(rows.status());
    if (!rates) {
        MessageBox::show(QStringLiteral("Nothing was printed: ") + rates.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    if (rows->isEmpty()) {
        MessageBox::show(QStringLiteral("NO DATA FOUN"));
        return;
    }
    const bool esi = Checkesi->checkState() == Qt::Checked;
    const payroll::PfStatement statement =
        payroll::pfStatement(*rows, {m_company, *rates, txtyr->text(), mcombo->currentText(), txtstatu->text(),
                                     words::numberWords(db::data())});
    payform::show(m_report,
                  payroll::pfStatementPrint(payroll::pfPrintRows(*rows, *rates, esi), statement, esi, txtyr->text(),
                                            mcombo->currentText(), working(*this)),
                  this);
}

void frmpf::printChallan(const QString& layout, const QString& title)
{
    // The PF challan and FORM 12-A of a month without a PF member have nothing to print,
    // as the statement has not.
    if (!m_pfMembers && layout != EsiChallanLayout) {
        MessageBox::show(QStringLiteral("NO DATA FOUN"));
        return;
    }
    payform::show(m_report, payroll::recordPrint(layout, PfChallan, title), this);
}

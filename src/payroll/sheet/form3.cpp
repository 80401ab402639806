/*
 * Builds the pay register screen, fills its two grids when a month is chosen and prints the month
 * on demand. fillMonth copies the result into PayGridRows and PayGridTotals, to which the grids
 * are bound by address. print does not use those sets: it reads its rows from the database again
 * and takes the year, the month and the ESI tick from the controls. Both paths end early, with
 * nothing shown, when their query fails.
 */
#include "payroll/sheet/form3.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/grid/datagrid.h"
#include "db/database.h"
#include "payroll/months.h"
#include "payroll/payform.h"
#include "payroll/sheet/month_fill.h"
#include "payroll/sheet/pay_grid.h"
#include "payroll/sheet/pay_reports.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

Form3::Form3() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("FORM 3A"));
    setBackColor(QColor(138, 255, 255));
    const QFont f = controls::sansSerif(9.75, true);
    controls::label(this, "Label1", QStringLiteral("Year"), {240, 240, 600, 300}, f);
    controls::label(this, "Label2", QStringLiteral("Month"), {2640, 240, 800, 300}, f);
    // Made before the year box, which is handed this combo box below.
    mcombo = payform::combo(this, "mcombo", {3480, 180, 2000, 360}, [this] { fillMonth(); });
    payform::listedOnly(mcombo, QStringLiteral("MONTH"));
    txtyr = payform::yearBox(this, {960, 180, 1200, 360}, mcombo);
    // The form is the parent and deletes the grid; the member is a plain pointer that owns
    // nothing.
    DataGrid1 = new DataGrid(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setGeometry(twips::rect(120, 720, 15000, 5400));
    DataGrid2 = new DataGrid(this);
    DataGrid2->setObjectName(QStringLiteral("DataGrid2"));
    DataGrid2->setGeometry(twips::rect(120, 6120, 15000, 720));
    // One table of headings serves both grids, since it is keyed by field name and covers the
    // rows' fields and the totals' fields.
    for (DataGrid* g : {DataGrid1, DataGrid2})
        g->setHeadings(payroll::payGridHeadings());
    CheCKESI = new QCheckBox(QStringLiteral("WITH   ESI"), this);
    CheCKESI->setObjectName(QStringLiteral("CheCKESI"));
    CheCKESI->setGeometry(twips::rect(240, 7080, 1800, 360));
    CMDPRINT = controls::button(this, "CMDPRINT", QStringLiteral("PRINT"), {2400, 7020, 1200, 420});
    CMDEXIT = controls::button(this, "CMDEXIT", QStringLiteral("EXIT"), {3720, 7020, 1200, 420});
    cmdref = controls::button(this, "cmdref", QStringLiteral("Refresh"), {5040, 7020, 1200, 420});
    cmdref->hide();
    // Each call puts its second widget right after its first, so the pairs have to be given in the
    // order of the chain.
    setTabOrder(CheCKESI, CMDPRINT);
    setTabOrder(CMDPRINT, CMDEXIT);
    // The year before the month: the month's rows are read for the year typed.
    setTabOrder(CMDEXIT, txtyr);
    setTabOrder(txtyr, mcombo);
    setTabOrder(mcombo, DataGrid2);
    setTabOrder(DataGrid2, DataGrid1);
    // Enter on WITH ESI goes on to PRINT, leaving the box as it is (Space ticks it).
    events::onEnter(CheCKESI, [this] { CMDPRINT->setFocus(Qt::TabFocusReason); });
    connect(CMDPRINT, &QPushButton::clicked, this, &Form3::print);
    connect(CMDEXIT, &QPushButton::clicked, this, [this] { Unload(); });
}

void Form3::Form_Load()
{
    setTwipsSize(15500, 8200);
    // A failed month list is passed over: the form still opens, with an empty month box.
    const Result<QStringList> months = payroll::monthList(db::data());
    if (months)
        mcombo->addItems(*months);
    // Qt makes the first entry current when an empty combo box is filled; without this a month
    // would stand chosen that the clerk never picked.
    mcombo->setCurrentIndex(-1);
    mcombo->setEditText(QString());
    PayGridRows = payroll::payGridRows();
    PayGridTotals = payroll::payGridTotals();
    showGrids(false);
    // The keyboard starts on the year: the month's rows are read for it.
    txtyr->setFocus(Qt::OtherFocusReason);
}

void Form3::showGrids(bool shown)
{
    for (DataGrid* g : {DataGrid1, DataGrid2}) {
        g->setEnabled(shown);
        g->setVisible(shown);
    }
}

void Form3::fillMonth()
{
    PayGridRows = payroll::payGridRows();
    PayGridTotals = payroll::payGridTotals();
    // The grids let go of the sets first, so that each early return below leaves them hidden and
    // bound to nothing.
    DataGrid1->bind(nullptr);
    DataGrid2->bind(nullptr);
    showGrids(false);
    const Result<payroll::MonthFill> fill = payroll::fillMonth(db::data(), txtyr->text(), mcombo->currentText());
    if (!payform::selected(fill.status()))
        return;
    // This asks for salary rows of any employee type. A month that holds only "Temp/Casual" rows
    // passes, and shows a grid without rows over an empty totals row.
    if (!fill->monthFound) {
        MessageBox::show(QStringLiteral("No data found for this month "));
        return;
    }
    // Copied into the members before binding: `fill` ends with this method, while the grids keep
    // pointing at their sets.
    PayGridRows = fill->rows;
    PayGridTotals = fill->totals;
    showGrids(true);
    DataGrid1->bind(&PayGridRows);
    DataGrid1->lockColumns(payroll::rowsLocked());
    DataGrid1->hideColumns(payroll::rowsHidden());
    DataGrid2->bind(&PayGridTotals);
    DataGrid2->hideColumns(payroll::totalsHidden());
    payform::fitColumns(DataGrid1);
    payform::fitColumns(DataGrid2);
    payform::fitOneRow(DataGrid2, DataGrid1);
    DataGrid1->setFocus(Qt::OtherFocusReason);
}

// Prints the month's register; a month that is none of the list, or one without rows,
// is said and prints nothing.
void Form3::print()
{
    // Cleared before anything can be refused, so after an unlisted month, a failed query or an
    // empty month shownReport holds nothing instead of the previous register.
    m_report.reset();
    const QString month = payform::listedEntry(mcombo);
    if (month.isEmpty()) {
        payform::refuseUnlisted(mcombo, QStringLiteral("MONTH"));
        return;
    }
    const Result<RecordSet> rows = payroll::registerRows(db::data(), txtyr->text(), month);
    if (!payform::selected(rows.status()))
        return;
    if (rows->rowCount() == 0) {
        MessageBox::show(QStringLiteral("No data found for this month "));
        return;
    }
    // The report is kept in m_report and not in a local, because shownReport gives access to it
    // after this method has returned.
    payform::show(m_report, payroll::registerReport(CheCKESI->checkState() == Qt::Checked, *rows, txtyr->text(), month, working(*this)),
                  this);
}

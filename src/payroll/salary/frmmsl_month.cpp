// The salary entry's month: the load, the grids, the row boxes and ENTRY CONFIRMED.
#include "common/form/dialogs/quitprompt.h"
#include "common/grid/cellreader.h"
#include "common/grid/datagrid.h"
#include "core/numtext.h"
#include "db/database.h"
#include "payroll/months.h"
#include "payroll/payform.h"
#include "payroll/salary/frmmsl.h"
#include "payroll/salary/salary_row.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/forms/wholefigure.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace {

// Row box and the working field it shows and takes.
struct BoxField
{
    QLineEdit* FRMMSL::*box;
    const char* field;
};

// The boxes DT1 fills from a row with work days, in its order.
const BoxField Shown[] = {
    {&FRMMSL::TXTWORK, "work_day"},   {&FRMMSL::TXTEL, "el"},          {&FRMMSL::TXTCL, "cl"},
    {&FRMMSL::TXTMED, "med"},         {&FRMMSL::TXTSPC, "spcl"},       {&FRMMSL::TXTFPB, "BASIC_50%"},
    {&FRMMSL::TXTTOTAL, "TOTAL_BASIC"}, {&FRMMSL::TXTOTHERS, "OTHERS"}, {&FRMMSL::TXTPDUE, "PRV_DUES"},
    {&FRMMSL::TXTGPF, "GPF"},         {&FRMMSL::TXTCPF, "CPF"},        {&FRMMSL::TXTGLI, "GLI"},
    {&FRMMSL::TXTHR, "HR"},           {&FRMMSL::TXTWT, "WT"},          {&FRMMSL::TXTADVANCE, "PAY_ADV"},
    {&FRMMSL::TXTFE_AD, "FEST_ADV"},  {&FRMMSL::TXTMED_AD, "MED_ADV"}, {&FRMMSL::TXTOTHER, "OTHER_DEDUCT"},
    {&FRMMSL::TXTBANK, "BANK_LOAN"},  {&FRMMSL::TXTITAX, "I_TAX"}};

// The boxes ENTRY CONFIRMED writes back, in its order.
const BoxField Written[] = {
    {&FRMMSL::TXTWORK, "work_day"},   {&FRMMSL::TXTEL, "el"},           {&FRMMSL::TXTCL, "cl"},
    {&FRMMSL::TXTSPC, "spcl"},        {&FRMMSL::TXTMED, "med"},         {&FRMMSL::TXTOTHERS, "OTHERS"},
    {&FRMMSL::TXTPDUE, "PRV_DUES"},   {&FRMMSL::TXTGPF, "GPF"},         {&FRMMSL::TXTCPF, "CPF"},
    {&FRMMSL::TXTGLI, "GLI"},         {&FRMMSL::TXTHR, "HR"},           {&FRMMSL::TXTWT, "WT"},
    {&FRMMSL::TXTADVANCE, "PAY_ADV"}, {&FRMMSL::TXTFE_AD, "FEST_ADV"},  {&FRMMSL::TXTMED_AD, "MED_ADV"},
    {&FRMMSL::TXTOTHER, "OTHER_DEDUCT"}, {&FRMMSL::TXTBANK, "BANK_LOAN"}, {&FRMMSL::TXTITAX, "I_TAX"}};

// The figures of the rows and the totals that are no money: the code, the day counts,
// the hours and the two rates. Every other figure shows in the one money form.
bool notMoney(const QString& field)
{
    static const QStringList counts{"emp_code", "days",       "absent",       "work_day",  "Hrs",
                                    "el",       "cl",         "spcl",         "med",       "Ot_Hrs",
                                    "days_total", "absent_total", "work_total"};
    return counts.contains(field) || field == QLatin1String("CLA") || field == QLatin1String("HRA");
}

QStringList moneyFields(const RecordSet& set, bool ratesAreMoney)
{
    QStringList out;
    for (const RecordSet::Field& f : set.fields())
        if (f.type.id() == QMetaType::Double
            && (!notMoney(f.name) || (ratesAreMoney && (f.name == QLatin1String("CLA") || f.name == QLatin1String("HRA")))))
            out << f.name;
    return out;
}

// A row's field in its box: a text as it stands, a count or a rate as a plain number, an
// amount as money.
void showField(QLineEdit* box, const QVariant& v, const QString& field)
{
    if (v.isNull() || !v.isValid())
        box->clear();
    else if (v.typeId() == QMetaType::QString)
        box->setText(v.toString());
    else if (notMoney(field))
        box->setText(numtext::plainNumber(v.toDouble()));
    else
        wholefigure::money(box, money::Paise::fromRupees(v.toDouble()));
}

} // namespace

// Choosing a month that would replace rows changed since the load asks first.
bool FRMMSL::dropChanges()
{
    if (!typedWork())
        return true;
    return MessageBox::confirm(
        QStringLiteral("The salaries on the screen are not saved. Load another month and lose them?"));
}

void FRMMSL::monthChosen()
{
    if (cellreader::boxReading(txtyr).typed.isEmpty())
        txtyr->setText(QStringLiteral("0"));
    if (MCOMBO->currentText().isEmpty() || !dropChanges())
        return;
    const payroll::SalaryMonth m{cellreader::takenWhole(cellreader::boxReading(txtyr), QStringLiteral("YEAR")),
                                 MCOMBO->currentText(),
                                 payroll::salaryCode(cellreader::readText(TXT_ECODE))};
    DataGrid1->bind(nullptr);
    DataGrid2->bind(nullptr);
    WorkRows = payroll::salaryRows();
    WorkTotals = payroll::salaryTotals();
    // The month is the one on screen from here on, also when it ends up without rows.
    m_loaded = m;
    m_cursor = 0;
    m_shown = -1;
    m_changed = false;
    m_proposedShort.clear();
    m_paysDaysWorked.clear();
    boxesFilled();
    const Result<payroll::MonthSource> source = payroll::monthSource(db::data(), m);
    if (!source) {
        MessageBox::show(QStringLiteral("The month was not read: ") + source.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    if (source->stored) {
        if (MessageBox::show(QStringLiteral("Salary is alread exsist, want to EDIT "), MessageBox::YesNo,
                             MessageBox::Question)
            != MessageBox::Yes)
            return;
        payroll::fillSalaryRows(WorkRows, source->rows, std::nullopt);
    } else if (source->rows.isEmpty()) {
        MessageBox::show(QStringLiteral("Employee Master is Empty"));
        return;
    } else {
        // A month text that names no month leaves the days empty.
        const std::optional<int> days = payroll::daysInMonth(m.month, payroll::yearKey(m));
        const QDate start(int(payroll::yearNumber(payroll::yearKey(m))), std::max(1, payroll::monthNumber(m.month)), 1);
        payroll::fillSalaryRows(WorkRows, source->rows, days ? days : std::optional<int>(-1), start);
        for (int i = 0; days && i < WorkRows.rowCount(); ++i)
            if (WorkRows.value(i, QStringLiteral("work_day")).toDouble() < *days)
                m_proposedShort.insert(qint64(std::llround(WorkRows.value(i, QStringLiteral("emp_code")).toDouble())));
        if (!days)
            for (int i = 0; i < WorkRows.rowCount(); ++i)
                for (const char* f : {"days", "work_day"})
                    WorkRows.setValue(i, QLatin1String(f), QVariant());
    }
    // The rows show from the start the figures SAVE would store.
    payroll::recalculateRows(WorkRows);
    payroll::fillSalaryTotals(WorkTotals, WorkRows);
    showGrids();
}

void FRMMSL::showGrids()
{
    DataGrid1->setEnabled(true);
    DataGrid1->show();
    DataGrid1->bind(&WorkRows);
    const auto on = payroll::columnSwitches(db::data());
    for (int k = 0; k < payroll::SwitchCount; ++k) {
        DataGrid1->setColumnHidden(k, !on[size_t(k)]);
        if (on[size_t(k)])
            DataGrid1->setColumnWidth(k, twips::toPixels(payroll::switchedWidth(k)));
    }
    // The worked-out figures follow the row's own; no day, rate or amount is below 0.
    // The total basic is the basic and its half, worked out after a change of either.
    // The hours and the overtime amount are neither paid nor stored by SAVE, so a figure
    // typed there would be dropped without a word: they show and take no typing.
    DataGrid1->lockColumns({QStringLiteral("emp_code"), QStringLiteral("emp_name"), QStringLiteral("TOTAL_BASIC"),
                            QStringLiteral("HRA_AMT"),
                            QStringLiteral("GROSS"), QStringLiteral("TOTAL_DEDUCT"), QStringLiteral("NET_ROUND"),
                            QStringLiteral("NET_AMOUNT"),
                            QStringLiteral("Hrs"), QStringLiteral("Ot_Hrs"), QStringLiteral("Otm")});
    QStringList figures;
    for (const RecordSet::Field& f : WorkRows.fields())
        if (f.type.id() == QMetaType::Double)
            figures << f.name;
    DataGrid1->unsignedColumns(figures);
    // The house-rent and CLA rates are percents of the total basic; the days are days.
    DataGrid1->percentColumns({QStringLiteral("HRA"), QStringLiteral("CLA")});
    DataGrid1->daysColumns(payroll::dayFields());
    DataGrid1->moneyColumns(moneyFields(WorkRows, false));
    // A row with a CLA rate works its CLA out from the rate: an amount typed over it
    // would be replaced at once, so it is refused; a rate of 0 keeps the typed amount.
    acceptFigures();
    DataGrid2->bind(&WorkTotals);
    // The totals' CLA and HRA are the sums of the rows' amounts.
    DataGrid2->moneyColumns(moneyFields(WorkTotals, true));
    // The totals row is the sum of the rows above it, worked out again after every
    // change: a figure typed into it would be lost, so it takes none.
    QStringList totals;
    for (const RecordSet::Field& f : WorkTotals.fields())
        totals << f.name;
    DataGrid2->lockColumns(totals);
    payform::fitColumns(DataGrid1);
    payform::fitColumns(DataGrid2);
    payform::fitOneRow(DataGrid2, DataGrid1);
    DataGrid1->setFocus(Qt::OtherFocusReason);
}

// Every figure cell of the grid is checked as the row would stand with it, by the check
// ENTRY CONFIRMED and the store make: work days and leave within the month, and no
// figure of the row past the largest amount. A text that is no figure is left to the
// cell reader, which names it.
void FRMMSL::acceptFigures()
{
    for (const RecordSet::Field& f : WorkRows.fields()) {
        if (f.type.id() != QMetaType::Double)
            continue;
        const QString field = f.name;
        const bool rate = field == QLatin1String("HRA") || field == QLatin1String("CLA");
        DataGrid1->setAccepts(field, [this, field, rate](int row, const QString& text) -> std::optional<QString> {
            // A row with a CLA rate works its CLA out from the rate: an amount typed over
            // it would be replaced at once, so it is refused; a rate of 0 keeps the
            // typed amount.
            if (field == QLatin1String("CLA_AMT") && WorkRows.value(row, QStringLiteral("CLA")).toDouble() > 0)
                return QStringLiteral(
                           "CLA IS WORKED OUT FROM CLA %: \"%1\" WAS NOT TAKEN (MAKE CLA % 0 TO TYPE THE AMOUNT)")
                    .arg(text.trimmed());
            const cellreader::Reading r = cellreader::read(text, field, rate ? cellreader::Typed::Percent
                                                                        : payroll::dayFields().contains(field)
                                                                            ? cellreader::Typed::Days
                                                                            : cellreader::Typed::Unsigned);
            if (!r.ok())
                return std::nullopt;
            const QVariant value = text.trimmed().isEmpty() ? QVariant() : QVariant(*r.figure());
            return payroll::refusalWith(WorkRows, row, field, value);
        });
    }
}

// The rows' worked-out figures and the totals row under them shown again.
void FRMMSL::refreshFigures()
{
    payroll::fillSalaryTotals(WorkTotals, WorkRows);
    DataGrid1->viewport()->update();
    DataGrid2->viewport()->update();
}

// FIRST (0), NEXT (1), PREVIOUS (2), LAST (3); a move past either end leaves the boxes.
// A move that would fill the boxes over figures typed and not confirmed asks first; No
// keeps the row and its boxes as they are.
void FRMMSL::move(int which)
{
    const int n = WorkRows.rowCount();
    if (n == 0)
        return;
    int to = m_cursor;
    switch (which) {
    case 0: to = 0; break;
    case 1: to = std::min(m_cursor + 1, n); break;
    case 2: to = std::max(m_cursor - 1, -1); break;
    default: to = n - 1; break;
    }
    const bool shows = to >= 0 && to < n;
    if (shows && typedRow() && !quitprompt::ask())
        return;
    m_cursor = to;
    if (shows) {
        DataGrid1->selectRow(m_cursor);
        DT1();
    }
}

// Shows the current row in the boxes. A row without work days empties the work-days,
// leave and pay-advance boxes for the clerk to fill and puts the focus there; its other
// figures are shown all the same, never those of the row shown before.
void FRMMSL::DT1()
{
    const int r = m_cursor;
    m_shown = r;
    for (const auto& [box, field] : {std::pair{TXTEMP_CODE, "emp_code"}, {TXTEMPNAME, "emp_name"}, {TXTBASIC, "basic"}})
        showField(box, WorkRows.value(r, QLatin1String(field)), QLatin1String(field));
    for (const BoxField& b : Shown)
        showField(this->*b.box, WorkRows.value(r, QLatin1String(b.field)), QLatin1String(b.field));
    boxesFilled();
    if (WorkRows.value(r, QStringLiteral("work_day")).toDouble() > 0)
        return;
    for (QLineEdit* b : {TXTWORK, TXTEL, TXTCL, TXTSPC, TXTMED, TXTADVANCE})
        b->clear();
    boxesFilled();
    TXTWORK->setFocus(Qt::OtherFocusReason);
}

// Writes the boxes into the row they were filled from (an empty box but the bank loan
// counts as 0), then works that row out again.
bool FRMMSL::entryConfirmed()
{
    for (int i = 0; i < m_rowBoxes.size(); ++i) {
        QLineEdit* b = m_rowBoxes[i];
        if (b == TXTBANK || !b->text().isEmpty())
            continue;
        b->setText(QStringLiteral("0"));
        // A zero in a box left as it was filled is the program's own, not the clerk's typing.
        if (m_filledBoxes.value(i).isEmpty() && i < m_filledBoxes.size())
            m_filledBoxes[i] = b->text();
    }
    if (m_shown < 0 || m_shown >= WorkRows.rowCount())
        return true;
    // Every box is read before any is written: a refused text names its box, keeps the
    // keyboard there and changes nothing in the row.
    QList<QPair<QString, QString>> texts;
    for (const BoxField& b : Written) {
        if (!cellreader::readBox(this->*b.box))
            return false;
        texts.append({QLatin1String(b.field), (this->*b.box)->text()});
    }
    // The row as the boxes would leave it is checked as a grid cell and the store check
    // it: work days and leave above the month's days, or a figure past the largest
    // amount, are refused and the row keeps what it held.
    RecordSet trial = WorkRows;
    if (payroll::writeRowBoxes(trial, m_shown, texts))
        return false;
    payroll::recalculateRow(trial, m_shown);
    const payroll::EmployeeMonth confirmed = payroll::readEmployeeMonth(trial, m_shown);
    if (const std::optional<QString> refused = payroll::monthRefusal(confirmed)) {
        MessageBox::show(*refused);
        TXTWORK->setFocus(Qt::OtherFocusReason);
        TXTWORK->selectAll();
        return false;
    }
    // A month the program proposed short of its days (a joiner's) is asked once whether
    // it pays the days worked through the month's basic it proposes, in the figures the
    // row would show; Yes pays them, and each later confirm works that basic out again
    // from the days; No pays the whole basic. Esc leaves the row as it was.
    std::optional<money::Paise> ownBasic;
    if (confirmed.code && m_proposedShort.contains(*confirmed.code)) {
        if (const auto question = payroll::daysWorkedQuestion(confirmed)) {
            const int answer = MessageBox::show(*question, MessageBox::YesNoCancel, MessageBox::Question, QString(),
                                                MessageBox::Yes);
            if (answer == MessageBox::Cancel)
                return false;
            m_proposedShort.remove(*confirmed.code);
            if (answer == MessageBox::Yes) {
                m_paysDaysWorked.insert(*confirmed.code);
                ownBasic = payroll::daysWorkedBasic(confirmed);
            }
        }
    } else if (confirmed.code && m_paysDaysWorked.contains(*confirmed.code)) {
        ownBasic = payroll::daysWorkedBasic(confirmed);
        if (!ownBasic)
            ownBasic = confirmed.totalBasic;
    }
    if (ownBasic)
        WorkRows.setValue(m_shown, QStringLiteral("current_basic"), ownBasic->rupees());
    payroll::writeRowBoxes(WorkRows, m_shown, texts);
    payroll::recalculateRow(WorkRows, m_shown);
    m_changed = true;
    boxesFilled();
    refreshFigures();
    return true;
}

#include "payroll/sheet/ssheet.h"

#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/grid/datagrid.h"
#include "db/database.h"
#include "payroll/months.h"
#include "payroll/payform.h"
#include "payroll/sheet/pay_grid.h"
#include "platform/forms/events.h"
#include "platform/forms/twips.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

using payform::frame;
using payform::option;

ssheet::ssheet() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("Salary Sheet"));
    buildTop();
    buildPayslipFrame();
    const std::pair<QRadioButton*, QString> types[] = {
        {Option10, QStringLiteral(" ")}, {Option7, QStringLiteral("Teaching")}, {Option8, QStringLiteral("None Teaching")}};
    for (const auto& [button, type] : types)
        connect(button, &QRadioButton::toggled, this, [this, type](bool on) {
            if (on)
                ett = type;
        });
    connect(Option1, &QRadioButton::clicked, this, [this] {
        lble->show();
        txtempc->show();
        lblp->hide();
    });
    connect(Option2, &QRadioButton::clicked, this, [this] {
        lblp->hide();
        txtempc->hide();
        lble->hide();
        lblp->setText(QStringLiteral("Calculation is Completed Ready to Print"));
        lblp->show();
    });
    events::onLostFocus(txtempc, [this] { employeeLeft(); });
    // Tab into the payslip frame with nothing chosen stands on "Indivisual": it is
    // chosen then, as an arrow chooses what it moves to, so the Employee Code box it
    // shows is the next stop of the Tab chain.
    events::onGotFocus(Option1, [this] {
        const QList<QRadioButton*> prints{Option1, Option2, Option3, Option4, Option5, Option6};
        if (std::none_of(prints.begin(), prints.end(), [](const QRadioButton* b) { return b->isChecked(); }))
            Option1->click();
    });
    // Enter along the payslip frame: on "Indivisual" to the employee's code, on any other
    // choice and from the code to Print; a choice Enter leaves is chosen, as by a click.
    events::onEnter(Option1, [this] {
        Option1->click();
        txtempc->setFocus(Qt::TabFocusReason);
    });
    for (QRadioButton* print : {Option2, Option3, Option4, Option5, Option6})
        events::onEnter(print, [this, print] {
            print->click();
            Command1->setFocus(Qt::TabFocusReason);
        });
    events::onEnter(txtempc, [this] { Command1->setFocus(Qt::TabFocusReason); });
    // The arrow keys choose the payslip or statement they move to, as a click does, also
    // when none is chosen yet.
    const QList<QRadioButton*> prints{Option1, Option2, Option3, Option4, Option5, Option6};
    for (int i = 0; i < prints.size(); ++i)
        events::onKeyPress(prints[i], [prints, i](QKeyEvent* e) {
            const bool down = e->key() == Qt::Key_Down || e->key() == Qt::Key_Right;
            const bool up = e->key() == Qt::Key_Up || e->key() == Qt::Key_Left;
            if (!down && !up)
                return false;
            const int to = i + (down ? 1 : -1);
            if (to < 0 || to >= prints.size())
                return true;
            prints[to]->setFocus(down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            prints[to]->click();
            return true;
        });
    connect(CMDPRINT, &QPushButton::clicked, this, &ssheet::printStatement);
    connect(Command1, &QPushButton::clicked, this, &ssheet::printPayslips);
    connect(Command2, &QPushButton::clicked, this, &ssheet::updateLoans);
    connect(Command3, &QPushButton::clicked, this, &ssheet::roundOff);
    connect(CMDEXIT, &QPushButton::clicked, this, [this] { Unload(); });
}

void ssheet::buildTop()
{
    const QFont f = controls::sansSerif(9.75, true);
    controls::label(this, "Label3", QStringLiteral("SCHEME "), {240, 240, 1000, 300}, f);
    Combo1 = payform::combo(this, "Combo1", {1260, 180, 2400, 360});
    controls::label(this, "Label1", QStringLiteral("Year"), {3840, 240, 600, 300}, f);
    // Enter on the empty month shows the months; a month taken goes on to the chosen
    // employee type.
    mcombo = payform::combo(this, "mcombo", {6720, 180, 2000, 360}, [] {}, [this] {
        for (QRadioButton* type : {Option10, Option7, Option8})
            if (type->isChecked())
                type->setFocus(Qt::TabFocusReason);
    });
    txtyr = payform::yearBox(this, {4440, 180, 1200, 360}, mcombo);
    controls::label(this, "Label2", QStringLiteral("Month"), {5880, 240, 800, 300}, f);
    setTabOrder(Combo1, txtyr);
    setTabOrder(txtyr, mcombo);
    Frame2 = frame(this, "Frame2", QStringLiteral("Employee Type"), {240, 720, 5400, 720});
    Option10 = option(Frame2, "Option10", QStringLiteral("All"), {120, 300, 1200, 300});
    Option7 = option(Frame2, "Option7", QStringLiteral("Teaching"), {1440, 300, 1600, 300});
    Option8 = option(Frame2, "Option8", QStringLiteral("Non Teaching"), {3240, 300, 2000, 300});
    // Enter goes along the top line as it reads, the scheme, the year and the month, then
    // to the chosen employee type (the arrows choose another) and on to PRINT.
    events::onEnter(Combo1, [this] { txtyr->setFocus(Qt::TabFocusReason); });
    for (QRadioButton* type : {Option10, Option7, Option8})
        events::onEnter(type, [this] { CMDPRINT->setFocus(Qt::TabFocusReason); });
    DataGrid1 = new DataGrid(this);
    DataGrid2 = new DataGrid(this);
    CheCKESI = new QCheckBox(QStringLiteral("WITH   ESI"), this);
    CheCKESI->hide();
    CMDPRINT = controls::button(this, "CMDPRINT", QStringLiteral("PRINT"), {240, 1620, 1400, 420});
    CMDEXIT = controls::button(this, "CMDEXIT", QStringLiteral("EXIT"), {1800, 1620, 1400, 420});
    Command2 = controls::button(this, "Command2", QStringLiteral("LOAN UPDATE"), {3360, 1620, 1800, 420});
    cmdref = controls::button(this, "cmdref", QStringLiteral("Refresh"), {5400, 1620, 1200, 420});
}

void ssheet::buildPayslipFrame()
{
    Frame1 = frame(this, "Frame1", QStringLiteral("PAYSLIP"), {240, 2220, 8400, 2700});
    Option1 = option(Frame1, "Option1", QStringLiteral("Indivisual"), {120, 300, 2400, 300});
    Option2 = option(Frame1, "Option2", QStringLiteral("All"), {120, 660, 2400, 300});
    Option3 = option(Frame1, "Option3", QStringLiteral("BANK SCHEDULE"), {120, 1020, 2400, 300});
    Option4 = option(Frame1, "Option4", QStringLiteral("BANK LOAN STATEMENT"), {120, 1380, 2800, 300});
    Option5 = option(Frame1, "Option5", QStringLiteral("CPF/GPF/GLI DEDUCTION"), {120, 1740, 2800, 300});
    Option6 = option(Frame1, "Option6", QStringLiteral("INCOME TAX"), {120, 2100, 2400, 300});
    lble = controls::label(Frame1, "lble", QStringLiteral("Employee Code"), {3240, 300, 1600, 300});
    txtempc = controls::box(Frame1, "txtempc", {4920, 240, 1200, 360});
    cellreader::marksText(txtempc, cellreader::Plain::Code);
    lblp = controls::label(Frame1, "lblp", QString(), {3240, 1020, 5000, 300});
    Command1 = controls::button(Frame1, "Command1", QStringLiteral("Print"), {3240, 1740, 1400, 420});
    Command3 = controls::button(Frame1, "Command3", QStringLiteral("ROUNDOFF"), {4800, 1740, 1600, 420});
}

void ssheet::Form_Load()
{
    setTwipsSize(9000, 5600);
    cmdref->hide();
    if (const Result<QStringList> months = payroll::monthList(db::data()))
        mcombo->addItems(*months);
    if (const Result<QStringList> schemes = payroll::schemeList(db::data()))
        Combo1->addItems(*schemes);
    for (QComboBox* c : {mcombo, Combo1}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    Option10->setChecked(true);
    ett = QStringLiteral(" ");
    PayGridRows = payroll::payGridRows();
    PayGridTotals = payroll::payGridTotals();
    for (DataGrid* g : {DataGrid1, DataGrid2}) {
        g->setEnabled(false);
        g->hide();
    }
    lble->hide();
    txtempc->hide();
    lblp->hide();
}

payroll::PaySelection ssheet::selection() const
{
    return {txtyr->text(), mcombo->currentText(), Combo1->currentText(), ett};
}

// Replaces the selected rows; a selection that fails says so and keeps nothing to show.
bool ssheet::select(const std::optional<db::Where>& where)
{
    const Result<RecordSet> rows = payroll::payPrintRows(db::data(), where);
    if (!payform::selected(rows.status())) {
        m_report.reset();
        return false;
    }
    PayPrintRows = *rows;
    return true;
}

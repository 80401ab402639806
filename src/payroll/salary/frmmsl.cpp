#include "payroll/salary/frmmsl.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/fieldchain.h"
#include "common/form/dialogs/quitprompt.h"
#include "common/grid/cellreader.h"
#include "common/grid/datagrid.h"
#include "db/database.h"
#include "payroll/months.h"
#include "payroll/payform.h"
#include "payroll/salary/salary_row.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QColor LightBlue(192, 192, 255);
constexpr double RowBoxWidth = 1300;

} // namespace

FRMMSL::FRMMSL() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("SALARY ENTRY"));
    buildTop();
    buildRowBoxes();
    buildBottom();
    cellreader::refusesWhenLeft(txtyr, CMDEXIT);
    events::onLostFocus(txtyr, [this] {
        if (txtyr->text().isEmpty())
            txtyr->setText(QStringLiteral("0"));
    });
    const std::pair<QPushButton*, int> moves[] = {{Command3, 0}, {Command4, 1}, {Command5, 2}, {Command6, 3}};
    for (const auto& [button, which] : moves)
        connect(button, &QPushButton::clicked, this, [this, which] { move(which); });
    connect(Command8, &QPushButton::clicked, this, &FRMMSL::entryConfirmed);
    connect(Command1, &QPushButton::clicked, this, &FRMMSL::save);
    connect(Command2, &QPushButton::clicked, this, &FRMMSL::print);
    // EXIT, Esc and the window's close ask before a typed month goes: a row changed in
    // the grid or by ENTRY CONFIRMED, or a row box typed and not yet confirmed.
    setQuitQuestion([this] { return !typedWork() || quitprompt::ask(); });
    connect(CMDEXIT, &QPushButton::clicked, this, [this] { tryQuit(); });
    events::onEscape(this, [this] { tryQuit(); });
    // A figure typed into the grid works its row out again at once.
    connect(DataGrid1->model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from) {
        m_changed = true;
        // Absent days and leave move the work days, as refusalWith judged the cell.
        payroll::followDays(WorkRows, from.row(), WorkRows.fields().value(from.column()).name);
        payroll::recalculateRow(WorkRows, from.row());
        refreshFigures();
    });
}

QLineEdit* FRMMSL::rowBox(const char* name, const QString& caption, double left, double top, double labelWidth,
                          bool wraps, cellreader::Typed how)
{
    QLabel* l = controls::label(this, nullptr, caption, wraps ? QRectF{left, top - 60, labelWidth, 450}
                                                              : QRectF{left, top + 40, labelWidth, 300});
    l->setWordWrap(wraps);
    // Every row box is wide enough for the largest salary in the grouped money form
    // ("99,99,999.99"), as the grid shows it: a box that cut it would show another figure.
    QLineEdit* b = controls::box(this, name, {left + labelWidth + 40, top, RowBoxWidth, 330});
    events::setBackColor(b, LightBlue);
    // Days, allowances and deductions are read as the program reads every figure: Enter
    // refuses a text that is none, naming the box and the text.
    cellreader::readsNumber(b, caption, how);
    m_rowBoxes << b;
    return b;
}

void FRMMSL::buildTop()
{
    controls::label(this, nullptr, QStringLiteral("YEAR"), {120, 160, 600, 300});
    txtyr = controls::box(this, "txtyr", {720, 120, 900, 330});
    events::setBackColor(txtyr, LightBlue);
    // The year's text is the key the month's pay rows are saved under: a text that is no
    // whole number ("2026x") is refused at the box, by Enter or by leaving it, so no
    // month is saved under a year no sheet asks for.
    cellreader::readsNumber(txtyr, QStringLiteral("YEAR"), cellreader::Typed::Count);
    controls::label(this, nullptr, QStringLiteral("MONTH"), {1800, 160, 800, 300});
    MCOMBO = payform::combo(this, "MCOMBO", {2640, 120, 1800, 330}, [this] { monthChosen(); });
    events::setBackColor(MCOMBO, LightBlue);
    controls::label(this, nullptr, QStringLiteral("EMP_CODE"), {4680, 160, 1000, 300});
    TXTEMP_CODE = controls::box(this, "TXTEMP_CODE", {5700, 120, 800, 330});
    controls::label(this, nullptr, QStringLiteral("NAME"), {6700, 160, 600, 300});
    TXTEMPNAME = controls::box(this, "TXTEMPNAME", {7320, 120, 3600, 330});
    for (QLineEdit* b : {TXTEMP_CODE, TXTEMPNAME})
        events::setBackColor(b, LightBlue);
    // The shown employee's code and name take no part in the month.
    cellreader::marksText(TXTEMP_CODE, cellreader::Plain::Code);
    cellreader::marksText(TXTEMPNAME, cellreader::Plain::Text);
    setTabOrder(txtyr, MCOMBO);
    events::onEnter(txtyr, [this] { MCOMBO->setFocus(Qt::TabFocusReason); });
    controls::label(this, nullptr, QStringLiteral("ALLOWANCE"), {120, 560, 2000, 300});
    controls::label(this, nullptr, QStringLiteral("DEDUCTION"), {7790, 560, 2000, 300});
}

void FRMMSL::buildRowBoxes()
{
    // Three columns of allowances and three of deductions, each caption as wide as its
    // longest.
    constexpr double Left1 = 120, Left2 = 2685, Left3 = 5165, Right1 = 7790, Right2 = 10280, Right3 = 12760;
    // The days worked and on leave read as days, as the grid's day columns do.
    constexpr auto Days = cellreader::Typed::Days;
    TXTWORK = rowBox("TXTWORK", QStringLiteral("WORK_DAYS"), Left1, 900, 1185, false, Days);
    TXTEL = rowBox("TXTEL", QStringLiteral("EL"), Left2, 900, 1100, false, Days);
    TXTCL = rowBox("TXTCL", QStringLiteral("CL"), Left3, 900, 1185, false, Days);
    TXTSPC = rowBox("TXTSPC", QStringLiteral("SP LEAVE"), Left1, 1300, 1185, false, Days);
    TXTMED = rowBox("TXTMED", QStringLiteral("MED LEAVE"), Left2, 1300, 1100, false, Days);
    TXTBASIC = rowBox("TXTBASIC", QStringLiteral("BASIC"), Left1, 1700, 1185);
    TXTFPB = rowBox("TXTFPB", QStringLiteral("50 % OF BASIC"), Left2, 1700, 1100, true);
    TXTTOTAL = rowBox("TXTTOTAL", QStringLiteral("TOTAL BASIC"), Left3, 1700, 1185);
    TXTOTHERS = rowBox("TXTOTHERS", QStringLiteral("OTHERS"), Left1, 2100, 1185);
    TXTPDUE = rowBox("TXTPDUE", QStringLiteral("PREVIOUS SALARY DUE"), Left2, 2100, 2130);
    TXTGPF = rowBox("TXTGPF", QStringLiteral("GPF"), Right1, 900, 1110);
    TXTCPF = rowBox("TXTCPF", QStringLiteral("CPF"), Right2, 900);
    TXTGLI = rowBox("TXTGLI", QStringLiteral("GLI"), Right3, 900, 1185);
    TXTHR = rowBox("TXTHR", QStringLiteral("H.R"), Right1, 1300, 1110);
    TXTWT = rowBox("TXTWT", QStringLiteral("W.T."), Right2, 1300);
    TXTADVANCE = rowBox("TXTADVANCE", QStringLiteral("PAY ADV"), Right3, 1300, 1185);
    TXTFE_AD = rowBox("TXTFE_AD", QStringLiteral("FEST ADV"), Right1, 1700, 1110);
    TXTMED_AD = rowBox("TXTMED_AD", QStringLiteral("CPF LOAN"), Right2, 1700);
    TXTITAX = rowBox("TXTITAX", QStringLiteral("INCOME TAX"), Right3, 1700, 1185);
    TXTBANK = rowBox("TXTBANK", QStringLiteral("BANK LOAN"), Right1, 2100, 1110);
    TXTOTHER = rowBox("TXTOTHER", QStringLiteral("OTHER DEDUCTION"), Right2, 2100, 1100, true);
    // The row's basic and its half show what the row holds: ENTRY CONFIRMED writes back
    // only the days, allowances and deductions, so a figure typed here would be dropped
    // without a word. The basic is changed in the grid's row, which works it out again.
    for (QLineEdit* shown : {TXTBASIC, TXTFPB, TXTTOTAL})
        shown->setReadOnly(true);
    controls::label(this, nullptr, QStringLiteral("F.A."), {Right3, 2140, 1185, 300});
    Text6 = controls::box(this, "Text6", {Right3 + 1225, 2100, 600, 330});
    cellreader::marksText(Text6, cellreader::Plain::Text);
    // F.A. is neither read nor stored: it takes no typing that would be lost.
    Text6->setReadOnly(true);
    DataGrid1 = new DataGrid(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setGeometry(twips::rect(120, 2600, 11892, 2652));
    DataGrid2 = new DataGrid(this);
    DataGrid2->setObjectName(QStringLiteral("DataGrid2"));
    DataGrid2->setGeometry(twips::rect(120, 5300, 11295, 615));
    for (DataGrid* g : {DataGrid1, DataGrid2})
        g->setHeadings(payroll::salaryHeadings());
}

void FRMMSL::buildBottom()
{
    QGroupBox* f1 = payform::frame(this, "Frame1", QStringLiteral("SHEET"), {120, 6000, 2200, 1300});
    Command1 = controls::button(f1, "Command1", QStringLiteral("SAVE"), {120, 300, 1900, 420});
    CMDEXIT = controls::button(f1, "CMDEXIT", QStringLiteral("EXIT"), {120, 780, 1900, 420});
    QGroupBox* f3 = payform::frame(this, "Frame3", QStringLiteral("PAY SLIP"), {2440, 6000, 4200, 1300});
    Option1 = payform::option(f3, "Option1", QStringLiteral("SHEET"), {120, 300, 1200, 300});
    Option2 = payform::option(f3, "Option2", QStringLiteral("PAYSLIP"), {120, 700, 1200, 300});
    controls::label(f3, nullptr, QStringLiteral("LEMPLOYEE CODE"), {1380, 240, 1650, 300});
    // The employee's code limits the month to one employee: the number the text begins
    // with is the code, and a text that begins with none means every employee.
    TXT_ECODE = controls::box(f3, "TXT_ECODE", {1440, 600, 1200, 330});
    cellreader::marksText(TXT_ECODE, cellreader::Plain::Code);
    Command2 = controls::button(f3, "Command2", QStringLiteral("PRINT"), {2800, 560, 1200, 420});
    QGroupBox* f2 = payform::frame(this, "Frame2", QString(), {6760, 6000, 4400, 2000});
    Command3 = controls::button(f2, "Command3", QStringLiteral("FIRST"), {120, 200, 1400, 400});
    Command4 = controls::button(f2, "Command4", QStringLiteral("NEXT"), {120, 640, 1400, 400});
    Command5 = controls::button(f2, "Command5", QStringLiteral("PREVIOUS"), {120, 1080, 1400, 400});
    Command6 = controls::button(f2, "Command6", QStringLiteral("LAST"), {120, 1520, 1400, 400});
    Command8 = controls::button(f2, "Command8", QStringLiteral("ENTRY CONFIRMED"), {1700, 640, 2400, 400});
    // Enter goes from the month (its list goes on as Tab does) through the employee's
    // code and name, then the row's boxes as the clerk reads them, the allowances on the
    // left, then the deductions on the right, and on to ENTRY CONFIRMED; the boxes that
    // only show figures are passed over.
    QList<QWidget*> chain{TXTEMP_CODE, TXTEMPNAME, TXTWORK,    TXTEL,    TXTCL,     TXTSPC,  TXTMED,
                          TXTOTHERS,   TXTPDUE,    TXTGPF,     TXTCPF,   TXTGLI,    TXTHR,   TXTWT,
                          TXTADVANCE,  TXTFE_AD,   TXTMED_AD,  TXTITAX,  TXTBANK,   TXTOTHER, Command8};
    FieldChain::Options keys;
    keys.colours = false;
    new FieldChain(this, chain, keys);
    // The pay slip's employee code leads on to its PRINT.
    new FieldChain(this, {TXT_ECODE, Command2}, keys);
}

void FRMMSL::Form_Load()
{
    setTwipsSize(15500, 8400);
    if (const Result<QStringList> months = payroll::monthList(db::data()))
        MCOMBO->addItems(*months);
    MCOMBO->setCurrentIndex(-1);
    MCOMBO->setEditText(QString());
    WorkRows = payroll::salaryRows();
    WorkTotals = payroll::salaryTotals();
    m_loaded.reset();
    m_shown = -1;
    m_changed = false;
    boxesFilled();
}

QStringList FRMMSL::boxTexts() const
{
    QStringList texts;
    for (const QLineEdit* b : m_rowBoxes)
        texts << b->text();
    return texts;
}

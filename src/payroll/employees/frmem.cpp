/*
 * Shows one EMPMAST employee in a form and adds, updates or deletes that employee. Leaving the
 * code box clears the screen and loads the row; the save buttons check the boxes, gather them into
 * an entry and store it in a unit of work. The list m_numbers ties each figure box to its column
 * and caption, and clearing, loading, checking and saving all walk it, so its order matters.
 * Typing a basic proposes its half and renews the total through the boxes' change signals. A flag
 * raised by the user's own edits decides whether closing asks first.
 */
#include "payroll/employees/frmem.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/fieldchain.h"
#include "common/form/dialogs/quitprompt.h"
#include "common/grid/cellreader.h"
#include "common/form/checks/unitofwork.h"
#include "core/numtext.h"
#include "db/database.h"
#include "payroll/months.h"
#include "payroll/payform.h"
#include "payroll/sheet/month_fill.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>

namespace {

const QString EmptyCodeOrName = QStringLiteral("EMPLOYEE CODE OR EMPLOYEE NAME IS EMPTY");

} // namespace

// The boxes are built first because the connections below use their pointers, and the search for
// line edits finds only those that already exist.
FRMEM::FRMEM() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("EMPLOYEE MASTER"));
    buildBoxes();
    // Changing the option emits toggled for the button being released as well as the one being
    // set; testing for on lets only the newly chosen one write ett.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ett = QStringLiteral("Teaching");
    });
    // The stored text is "None Teaching" although the button reads "NonTeaching"; the two must not
    // be mixed up, since lookup compares stored texts.
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ett = QStringLiteral("None Teaching");
    });
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ett = payroll::CasualType;
    });
    // The signal textChanged also fires when code sets the text, so clearing and loading the
    // screen run the same calculation as typing does.
    connect(TXTBASIC, &QLineEdit::textChanged, this, &FRMEM::basicChanged);
    // The total follows either part: a half typed over (0 for an employee without it)
    // changes what the month pays as much as the basic does.
    connect(TXTFPB, &QLineEdit::textChanged, this, &FRMEM::totalChanged);
    events::onLostFocus(TXTEMP_CODE, [this] { lookup(); });
    // The signal textEdited comes only from the user's typing, not from setText, so showing an
    // employee does not count as a change. The search goes into child widgets too and so reaches
    // the editor inside Combo1.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    // For the same reason clicked is used here and not toggled: setChecked in lookup and
    // CLEAR_FIELDS does not emit it.
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{Option1, Option2, Option3, CHKESI})
        connect(option, &QAbstractButton::clicked, this, [this] { m_typed = true; });
    // Closing goes ahead without a question while nothing has been typed; otherwise the prompt's
    // answer decides.
    setQuitQuestion([this] { return !m_typed || quitprompt::ask(); });
    events::onEscape(this, [this] { tryQuit(); });
    connect(CMDADD, &QPushButton::clicked, this, &FRMEM::addNew);
    connect(Command2, &QPushButton::clicked, this, &FRMEM::updateEmployee);
    connect(Command3, &QPushButton::clicked, this, &FRMEM::deleteEmployee);
    connect(Command1, &QPushButton::clicked, this, [this] {
        CLEAR_FIELDS();
        BILLGEON();
    });
    connect(Command4, &QPushButton::clicked, this, [this] { tryQuit(); });
}

// Measures are in twips. The box starts 60 after the label's width: with left 240 and the default
// width 1500 it stands at 1800, in line with the scheme combo. The label is set 40 lower than the
// box.
QLineEdit* FRMEM::captionedBox(const char* name, const QString& caption, double left, double top, double labelWidth)
{
    controls::label(this, nullptr, caption, {left, top + 40, labelWidth, 300});
    return controls::box(this, name, {left + labelWidth + 60, top, 1100, 330});
}

// Creates the controls from top to bottom, fills m_numbers along the way, and wires the refusals
// and the Enter order last, when the widgets they name exist.
void FRMEM::buildBoxes()
{
    controls::label(this, nullptr, QStringLiteral("EMPLOYEE CODE"), {180, 280, 1590, 300});
    TXTEMP_CODE = controls::box(this, "TXTEMP_CODE", {1800, 240, 1200, 330});
    cellreader::marksText(TXTEMP_CODE, cellreader::Plain::Code);
    controls::label(this, nullptr, QStringLiteral("EMPLOYEE_NAME"), {3120, 280, 1650, 300});
    TXTEMP_NAME = controls::box(this, "TXTEMP_NAME", {4800, 240, 3600, 330});
    cellreader::marksText(TXTEMP_NAME, cellreader::Plain::Text);
    Option1 = payform::option(this, "Option1", QStringLiteral("Teaching"), {8640, 240, 1300, 300});
    Option2 = payform::option(this, "Option2", QStringLiteral("NonTeaching"), {9960, 240, 1620, 300});
    // Contract workers, whom FORM 3A leaves out and the PF statement counts apart.
    Option3 = payform::option(this, "Option3", payroll::CasualType, {9960, 600, 1700, 300});
    TXTBASIC = captionedBox("TXTBASIC", QStringLiteral("BASIC"), 240, 720);
    TXTFPB = captionedBox("TXTFPB", QStringLiteral("50% OF BASIC"), 3240, 720);
    TXTTOTAL = captionedBox("TXTTOTAL", QStringLiteral("TOTAL BASIC"), 6240, 720);
    controls::label(this, "Frame1", QStringLiteral("ALLOWANCE"), {240, 1200, 2000, 300});
    controls::label(this, "Frame2", QStringLiteral("DEDUCTION"), {6240, 1200, 2000, 300});
    // Each line holds the address of a member pointer, because the boxes do not exist yet; the
    // loop below creates each box and stores it through that address. The order of the lines is
    // also the Enter order of the pay boxes.
    const struct
    {
        QLineEdit** box;
        const char* name;
        const char* caption;
        const char* column;
        double left;
        double top;
    } pay[] = {
        {&TXTCLA, "TXTCLA", "CLA", "DAAR", 240, 1560},          {&TXTHRA, "TXTHRA", "HRA %", "HRA", 240, 1960},
        {&TXTMA, "TXTMA", "MA", "MEDICAL", 240, 2360},          {&TXTCA, "TXTCA", "CA", "TA", 240, 2760},
        {&TXTCNV, "TXTCNV", "CONV. ALLOW", "atnam", 240, 3160}, {&TXTWA, "TXTWA", "WA", "SPECIAL", 240, 3560},
        {&TXTOA, "TXTOA", "OTHER ALLOWANCE", "OTHER_ALOWANCE", 240, 3960},
        {&TXTIR, "TXTIR", "IR", "IN_ARIEAR", 240, 4360},
        {&TXTPDUE, "TXTPDUE", "PREVIOUS SALARY DUE", "prv_due", 240, 4760},
        {&TXTGPF, "TXTGPF", "GPF", "EPF_CONTRI", 6240, 1560},   {&TXTCPF, "TXTCPF", "CPF", "EMP_CONTRI", 6240, 1960},
        {&TXTGLI, "TXTGLI", "GLI", "LIC", 6240, 2360},          {&TXTHR, "TXTHR", "H.R.", "GIC", 6240, 2760},
        {&TXTWT, "TXTWT", "W.T.", "wt", 6240, 3160},            {&TXTADV, "TXTADV", "ADVANCE", "adv_deduct", 6240, 3560},
        {&TXTOTHER, "TXTOTHER", "OTHER  DEDUCTION", "other_adjust", 6240, 3960},
        {&TXTBANK, "TXTBANK", "BANK LOAN", "loan_deduct", 6240, 4360},
        {&txtitax, "txtitax", "INCOME TAX", "income_tax", 6240, 4760},
        {&txtfe_ad, "txtfe_ad", "FESTIV ADV.", "fe_ad", 6240, 5160},
        {&Txtmed_ad, "Txtmed_ad", "CPF/GPF LOAN", "me_ad", 6240, 5560}};
    // BASIC must come before DA_amt. Setting the basic's text proposes a half, and the stored half
    // has to be set after that or the proposal would replace it.
    m_numbers = {{TXTBASIC, "BASIC", "BASIC"}, {TXTFPB, "DA_amt", "50% OF BASIC"}};
    for (const auto& p : pay) {
        // The pay lines' captions are longer ("PREVIOUS SALARY DUE"): their columns have room.
        *p.box = captionedBox(p.name, QLatin1String(p.caption), p.left, p.top, 2100);
        // TXTCLA is the first line of the table, so TOTAL enters the list third, right after the
        // two figures it is made of.
        if (*p.box == TXTCLA)
            m_numbers.push_back({TXTTOTAL, "TOTAL", "TOTAL BASIC"});
        m_numbers.push_back({*p.box, p.column, p.caption});
    }
    // The basic and its half are held in whole rupees: paise typed are refused.
    for (const NumberBox& n : m_numbers)
        cellreader::readsNumber(n.box, QLatin1String(n.caption),
                                payroll::heldInRupees(QLatin1String(n.column)) ? cellreader::Typed::Rupees
                                                                               : cellreader::Typed::Unsigned);
    controls::label(this, "Frame3", QStringLiteral("OTHERS DETAILS"), {240, 5240, 2400, 300});
    TXTDESI = captionedBox("TXTDESI", QStringLiteral("DESIGNATION"), 240, 5600);
    cellreader::marksText(TXTDESI, cellreader::Plain::Text);
    controls::label(this, nullptr, QStringLiteral("SCHEME"), {240, 6040, 1500, 300});
    // The scheme can be chosen or typed. NoInsert keeps typed text out of the drop-down list, but
    // entry() still saves it because it reads the current text.
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setGeometry(twips::rect(1800, 6000, 2400, 330));
    TXTPFAC = captionedBox("TXTPFAC", QStringLiteral("PF A/C"), 240, 6440);
    cellreader::marksText(TXTPFAC, cellreader::Plain::Code);
    TXTBAC = captionedBox("TXTBAC", QStringLiteral("BANK A/C"), 240, 6840);
    cellreader::marksText(TXTBAC, cellreader::Plain::Code);
    // The insurance number the ESI return prints, apart from the bank account.
    TXTESI = captionedBox("TXTESI", QStringLiteral("ESI NO."), 3240, 6840);
    cellreader::marksText(TXTESI, cellreader::Plain::Code);
    // An employee above the ESI wage ceiling, or otherwise not insured, is left out of
    // the ESI return by this box.
    CHKESI = new QCheckBox(QStringLiteral("ESI MEMBER"), this);
    CHKESI->setObjectName(QStringLiteral("CHKESI"));
    CHKESI->setGeometry(twips::rect(6240, 6880, 1800, 300));
    // The buttons are created ahead of the refusals below because those are given Command4.
    CMDADD = controls::button(this, "CMDADD", QStringLiteral("ADD NEW"), {240, 7440, 1500, 420});
    Command2 = controls::button(this, "Command2", QStringLiteral("UPDATE"), {1900, 7440, 1500, 420});
    Command3 = controls::button(this, "Command3", QStringLiteral("DELETE"), {3560, 7440, 1500, 420});
    Command1 = controls::button(this, "Command1", QStringLiteral("REFRESS"), {5220, 7440, 1500, 420});
    Command4 = controls::button(this, "Command4", QStringLiteral("EXIT"), {6880, 7440, 1500, 420});
    // Tab and a click away refuse what Enter refuses; EXIT is always open.
    for (const NumberBox& n : m_numbers)
        cellreader::refusesWhenLeft(n.box, Command4);
    // TOTAL BASIC is the basic and its half, worked out as either is typed: it shows
    // the figure and takes no typing, so Enter passes it by.
    TXTTOTAL->setReadOnly(true);
    TXTTOTAL->setFocusPolicy(Qt::NoFocus);
    // Option1 stands for the whole type group in this chain. Option2 and Option3 are not in it,
    // which is why the options get Enter actions of their own below.
    QList<QWidget*> chain{TXTEMP_CODE, TXTEMP_NAME, Option1, TXTBASIC, TXTFPB};
    for (const auto& p : pay)
        chain << *p.box;
    chain << TXTDESI << Combo1 << TXTPFAC << TXTBAC << TXTESI << CHKESI << CMDADD;
    FieldChain::Options o;
    o.colours = false;
    m_chain = new FieldChain(this, chain, o);
    // The type stands right of the name: Enter from the name goes to the chosen option,
    // the arrows (or Space) choose another, Enter goes on to the basic.
    m_chain->setEnterAction(TXTEMP_NAME, [this] {
        for (QRadioButton* option : {Option1, Option2, Option3})
            if (option->isChecked())
                option->setFocus(Qt::TabFocusReason);
    });
    for (QRadioButton* option : {Option1, Option2, Option3})
        m_chain->setEnterAction(option, [this] { TXTBASIC->setFocus(Qt::TabFocusReason); });
    // Space ticks or clears the ESI membership; Enter goes on without changing it.
    m_chain->setEnterAction(CHKESI, [this] { CMDADD->setFocus(Qt::TabFocusReason); });
}

// If the schemes cannot be read, the combo stays without choices but can still be typed into.
void FRMEM::Form_Load()
{
    CLEAR_FIELDS();
    if (const Result<QStringList> schemes = payroll::schemeList(db::data()))
        Combo1->addItems(*schemes);
    // Adding items to an empty combo makes the first one current, so the selection is taken back;
    // otherwise a new employee would start with a scheme nobody chose.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    BILLGEON();
}

void FRMEM::Form_Activate() { setTwipsGeometry(1, 1, 11800, 8700); }

// Leaves the code box alone: lookup calls this before it reads the code, and BILLGEON sets the
// next code afterwards.
void FRMEM::CLEAR_FIELDS()
{
    TXTEMP_NAME->clear();
    // Zeroing the basic may run basicChanged, but the half and the total come later in the list
    // and end at 0 as well.
    for (const NumberBox& n : m_numbers)
        n.box->setText(QStringLiteral("0"));
    // The three numbers start as a single blank, the same value the update grid stores for an
    // emptied text cell.
    TXTPFAC->setText(QStringLiteral(" "));
    TXTBAC->setText(QStringLiteral(" "));
    TXTESI->setText(QStringLiteral(" "));
    CHKESI->setChecked(true);
    Combo1->setEditText(QString());
    TXTDESI->clear();
    // Each new employee starts as staff: a contract worker's type carried over to the
    // next record would leave that employee out of FORM 3A.
    Option1->setChecked(true);
    // Set directly as well, because checking an option that is already checked emits no toggled
    // signal and would leave ett as it was.
    ett = QStringLiteral("Teaching");
    m_typed = false;
}

// Only proposes a code, and the user may type another. When the read fails, the code box keeps
// what it held.
void FRMEM::BILLGEON()
{
    const Result<qint64> next = payroll::nextEmployeeCode(db::data());
    if (!next) {
        MessageBox::show(QStringLiteral("The next employee code was not read: ") + next.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    TXTEMP_CODE->setText(QString::number(*next));
}

// A basic of 10000 proposes a half of 5000 and so a total of 15000. A text from which no half can
// be worked out leaves the half box as it is.
void FRMEM::basicChanged()
{
    if (const auto half = payroll::halfBasicText(TXTBASIC->text()))
        TXTFPB->setText(*half);
    // Needed even though a changed half triggers the total itself: when the half's text comes out
    // the same, its box emits no signal and the total would miss the new basic.
    totalChanged();
}

// When the two texts give no total, the last figure shown stays in place.
void FRMEM::totalChanged()
{
    if (const auto total = payroll::totalBasicText(TXTBASIC->text(), TXTFPB->text()))
        TXTTOTAL->setText(*total);
}

// Leaving the code box clears the screen first, then shows the employee of that code;
// a code the master does not hold leaves the cleared screen ready for ADD NEW.
void FRMEM::lookup()
{
    CLEAR_FIELDS();
    // Done before the early returns, so an empty or unreadable code does not keep the outcome of
    // the previous employee's read.
    m_read.forget();
    if (TXTEMP_CODE->text().isEmpty())
        return;
    // A code that is no whole number ends here without a message; deleteEmployee is where the user
    // is told.
    const auto code = payroll::employeeCode(TXTEMP_CODE->text());
    if (!code)
        return;
    const auto row = payroll::employeeRow(db::data(), *code);
    // Two cases end here. A failed read is noted in the guard, which addNew and updateEmployee ask
    // before saving; a read that worked but found no row leaves the cleared screen. The status is
    // tested first, because the result can be opened only after a success.
    if (!m_read.took(row.status()) || !*row)
        return;
    const QSqlRecord& r = **row;
    // Field names are matched without regard to case, so "emp_type" and "design" find EMP_TYPE and
    // DESIGN. The lambda holds a reference into row and must not outlive it.
    auto text = [&r](const char* column) { return r.value(QLatin1String(column)); };
    TXTEMP_NAME->setText(text("EMP_NAME").toString());
    // The stored type stays the employee's: a contract worker is never saved back as staff.
    const QString type = text("emp_type").toString();
    // Only the exact texts of the first and third type select their options; any other text, an
    // empty one included, selects Option2.
    QRadioButton* shown = type == QLatin1String("Teaching") ? Option1 : type == payroll::CasualType ? Option3 : Option2;
    shown->setChecked(true);
    ett = shown == Option1 ? QStringLiteral("Teaching") : shown == Option3 ? payroll::CasualType
                                                                          : QStringLiteral("None Teaching");
    // With 10000 stored and a half of 0, BASIC first proposes 5000, then DA_amt puts 0 back and
    // the total ends at 10000. A null column is passed over: most boxes keep the cleared 0, while
    // the half keeps the proposal.
    for (const NumberBox& n : m_numbers) {
        // The total follows the basic; the previous salary due starts at 0.
        if (n.box == TXTTOTAL || n.box == TXTPDUE)
            continue;
        const QVariant v = text(n.column);
        if (!v.isNull())
            n.box->setText(numtext::plainNumber(v.toDouble()));
    }
    // A null column leaves the cleared value: nothing for the designation, a single blank for the
    // three numbers.
    for (const auto& [box, column] : {std::pair{TXTDESI, "design"}, {TXTPFAC, "ACCOUNT_NUMBER"},
                                      {TXTBAC, "INSURANCE_NUMBER"}, {TXTESI, "ESI_NO"}})
        if (!text(column).isNull())
            box->setText(text(column).toString());
    // Set as text and not by index, so a stored scheme that is not among the listed ones is still
    // shown and saved back.
    Combo1->setEditText(text("TECHQUALI").toString());
    // A null flag reads as 0 and clears the box, although a new employee starts with it ticked.
    CHKESI->setChecked(text("esr").toDouble() > 0);
    m_typed = false;
}

// Takes a snapshot of the screen for the store. The type comes from ett, not from the buttons, and
// the code goes along as text. The callers run noFigureBelowZero first, so the figures read here
// have already been accepted.
payroll::EmployeeEntry FRMEM::entry() const
{
    payroll::EmployeeEntry e;
    e.codeText = cellreader::readText(TXTEMP_CODE);
    e.name = cellreader::readText(TXTEMP_NAME);
    e.type = ett;
    for (const NumberBox& n : m_numbers)
        e.numbers.append({QLatin1String(n.column),
                          cellreader::takenMoney(cellreader::boxReading(n.box), QLatin1String(n.caption))});
    e.pfAccount = cellreader::readText(TXTPFAC);
    e.bankAccount = cellreader::readText(TXTBAC);
    e.esiNumber = cellreader::readText(TXTESI);
    e.esiMember = CHKESI->isChecked();
    e.scheme = Combo1->currentText();
    e.designation = cellreader::readText(TXTDESI);
    return e;
}

// Runs one store in its unit of work; a failure is shown after `prefix` and nothing
// of it is kept.
bool FRMEM::stored(const std::function<Status(db::Tx&)>& store, const QString& prefix)
{
    // The callers clear the screen only when this returns true, so a failed store leaves the
    // entries in place to be corrected and tried again.
    return unitofwork::run(store, prefix, MessageBox::NoIcon);
}

// Either box being empty gives the same message and puts the focus on the code box.
bool FRMEM::codeAndName()
{
    if (!TXTEMP_CODE->text().isEmpty() && !TXTEMP_NAME->text().isEmpty())
        return true;
    MessageBox::show(EmptyCodeOrName);
    TXTEMP_CODE->setFocus(Qt::OtherFocusReason);
    return false;
}

// Stops at the first box refused, so the user deals with one figure at a time.
bool FRMEM::noFigureBelowZero()
{
    for (const NumberBox& n : m_numbers)
        if (!cellreader::readBox(n.box))
            return false;
    return true;
}

// The read guard is asked before the boxes are checked, so a screen left empty by a failed read
// gets no further.
void FRMEM::addNew()
{
    if (!m_read.allowsSave() || !codeAndName() || !noFigureBelowZero())
        return;
    // Setting the text runs basicChanged, so the half and total follow before entry() reads them.
    if (TXTBASIC->text().isEmpty())
        TXTBASIC->setText(QStringLiteral("0"));
    if (!stored([this](db::Tx& tx) { return payroll::addEmployee(tx, entry()); }, QStringLiteral("error:")))
        return;
    // Built before the screen is cleared, because it reads the code, name, type and total from
    // there.
    MessageBox::show(QStringLiteral("EMPLOYEE %1 %2 IS ADDED AS %3, TOTAL BASIC %4")
                         .arg(TXTEMP_CODE->text(), TXTEMP_NAME->text(), ett, TXTTOTAL->text()));
    CLEAR_FIELDS();
    BILLGEON();
    TXTEMP_CODE->setFocus(Qt::OtherFocusReason);
}

// Passes the same checks as addNew in the same order and differs in the store called. Afterwards
// the next free code is proposed, but the focus is not moved.
void FRMEM::updateEmployee()
{
    if (!m_read.allowsSave() || !codeAndName() || !noFigureBelowZero())
        return;
    if (TXTBASIC->text().isEmpty())
        TXTBASIC->setText(QStringLiteral("0"));
    if (!stored([this](db::Tx& tx) { return payroll::updateEmployee(tx, entry()); }, QStringLiteral("error:")))
        return;
    MessageBox::show(QStringLiteral("DATA IS UPDATED: EMPLOYEE %1 %2 AS %3, TOTAL BASIC %4")
                         .arg(TXTEMP_CODE->text(), TXTEMP_NAME->text(), ett, TXTTOTAL->text()));
    CLEAR_FIELDS();
    BILLGEON();
}

// Neither the read guard nor the figures are checked, since only the code goes to the store and no
// box is written over a row.
void FRMEM::deleteEmployee()
{
    if (!codeAndName())
        return;
    // Converted here because this store takes the number itself, while adding and updating hand
    // over the typed text.
    const auto code = payroll::employeeCode(TXTEMP_CODE->text());
    if (!code) {
        MessageBox::show(QStringLiteral("ERROR:EMPLOYEE CODE \"%1\" is not a whole number").arg(TXTEMP_CODE->text()));
        return;
    }
    if (!stored([code](db::Tx& tx) { return payroll::deleteEmployee(tx, *code); }, QStringLiteral("ERROR:")))
        return;
    MessageBox::show(QStringLiteral("EMPLOYEE RECORD IS DELETED"));
    CLEAR_FIELDS();
    BILLGEON();
}

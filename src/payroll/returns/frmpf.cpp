#include "payroll/returns/frmpf.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/fieldchain.h"
#include "common/grid/cellreader.h"
#include "common/grid/datagrid.h"
#include "db/database.h"
#include "payroll/months.h"
#include "payroll/payform.h"
#include "payroll/returns/returns_print.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const char* const BoxNames[] = {"txtadm", "txtins", "txteadm", "txtac1", "Txtac10", "txtac2", "txtac21", "txtac22", "txtgd"};
// The charges' boxes show the month's figures worked out; a figure typed over one is read
// as every figure is, named as its caption names it.
const char* const ChargeNames[] = {"Adminstrative Charges", "Insurance", "Extra Administrative Charges"};
const char* const CaptionNames[] = {"labelad", "LBLINS", "lBLEAD", "lbac1", "Lbec",    "Lbes",    "Lbac10",  "Lbac10n",
                                    "lbac2",   "Lbac2n", "Lbac21", "Lbac21n", "Lbac22", "Lbac22n", "lblgd"};

} // namespace

frmpf::frmpf() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("PF_Details"));
    controls::label(this, nullptr, QStringLiteral("Year"), {240, 200, 600, 300});
    txtyr = controls::box(this, "txtyr", {900, 160, 1000, 330});
    controls::label(this, nullptr, QStringLiteral("Month"), {2100, 200, 800, 300});
    mcombo = payform::combo(this, "mcombo", {2900, 160, 1800, 330}, [this] { calculate(); });
    Checkesi = new QCheckBox(QStringLiteral("WITH  ESI"), this);
    Checkesi->setObjectName(QStringLiteral("Checkesi"));
    Checkesi->setGeometry(twips::rect(4900, 160, 1500, 330));
    controls::label(this, nullptr, QStringLiteral("Statutory rate of contribution"), {6540, 200, 2655, 300});
    // The statutory rate is a free text the challan carries as typed ("12 %").
    txtstatu = controls::box(this, "txtstatu", {9200, 160, 1000, 330});
    cellreader::marksText(txtstatu, cellreader::Plain::Text);
    DataGrid1 = new DataGrid(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setGeometry(twips::rect(240, 700, 13000, 2800));
    DataGrid2 = new DataGrid(this);
    DataGrid2->setObjectName(QStringLiteral("DataGrid2"));
    DataGrid2->setGeometry(twips::rect(240, 3560, 13000, 615));
    for (DataGrid* g : {DataGrid1, DataGrid2})
        g->setHeadings(payroll::pfHeadings());
    buildChallanBoxes();
    Command1 = controls::button(this, "Command1", QStringLiteral("PRINT"), {240, 7700, 1500, 420});
    Command2 = controls::button(this, "Command2", QStringLiteral("PF CHALLAN"), {1900, 7700, 1700, 420});
    Command3 = controls::button(this, "Command3", QStringLiteral("ESI CHALLAN"), {3760, 7700, 1700, 420});
    Command4 = controls::button(this, "Command4", QStringLiteral("FORM 12-A"), {5620, 7700, 1700, 420});
    cmdref = controls::button(this, "cmdref", QStringLiteral("REFRESH"), {7480, 7700, 1400, 420});
    CMDEXIT = controls::button(this, "CMDEXIT", QStringLiteral("EXIT"), {9040, 7700, 1400, 420});
    setTabOrder(txtyr, mcombo);
    events::onLostFocus(txtyr, [this] { yearLeft(); });
    // Enter on a text that is no year refuses it by name; leaving the box otherwise
    // turns it into "0" as before.
    payform::refusesNoYearAtEnter(txtyr, QStringLiteral("Not valied year"));
    events::onEnter(txtyr, [this] { mcombo->setFocus(Qt::TabFocusReason); });
    // From the month (its list goes on as Tab does) Enter goes through the ESI choice,
    // the rate, the charges and then the accounts' column, and on to PRINT.
    QList<QWidget*> chain{Checkesi, txtstatu};
    for (const char* name : BoxNames)
        chain << findChild<QLineEdit*>(QLatin1String(name));
    chain << Command1;
    FieldChain::Options keys;
    keys.colours = false;
    auto* fields = new FieldChain(this, chain, keys);
    // Space ticks the ESI choice; Enter goes on from it like from a box.
    fields->setEnterAction(Checkesi, [this] { txtstatu->setFocus(Qt::TabFocusReason); });
    connect(Command1, &QPushButton::clicked, this, &frmpf::printStatement);
    // Each print's window is titled for its button.
    for (QPushButton* b : {Command2, Command3, Command4})
        connect(b, &QPushButton::clicked, this, [this, b] {
            printChallan(b == Command2 ? QStringLiteral("PFCHALLAN") : b == Command3 ? EsiChallanLayout
                                                                                      : QStringLiteral("rpt12"),
                         b->text());
        });
    connect(CMDEXIT, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmpf::buildChallanBoxes()
{
    // The charges with their captions, then the accounts in a column of their own.
    const double tops[] = {4300, 4700, 5100};
    for (int i = 0; i < 3; ++i) {
        controls::label(this, CaptionNames[i], QString(), {240, tops[i] + 40, 5600, 300});
        cellreader::readsNumber(controls::box(this, BoxNames[i], {5900, tops[i], 1200, 330}), QLatin1String(ChargeNames[i]));
    }
    const struct
    {
        const char* head;
        const char* caption;
        const char* box;
        const char* what;
        double top;
    } accounts[] = {{"lbac1", "Lbec", nullptr, nullptr, 4300},
                    {nullptr, "Lbes", "txtac1", "A/C No. 1", 4640},
                    {"Lbac10", "Lbac10n", "Txtac10", "A/C No. 10", 5100},
                    {"lbac2", "Lbac2n", "txtac2", "A/C No. 2", 5560},
                    {"Lbac21", "Lbac21n", "txtac21", "A/C No. 21", 6020},
                    {"Lbac22", "Lbac22n", "txtac22", "A/C No. 22", 6480},
                    {nullptr, "lblgd", "txtgd", "Grand Total", 6940}};
    // The accounts' captions are worked out with their figures ("Employees Contribution
    // Rs.  3600"): they have the room up to the boxes at the form's right edge.
    for (const auto& a : accounts) {
        if (a.head)
            controls::label(this, a.head, QString(), {7150, a.top + 40, 990, 300});
        controls::label(this, a.caption, QString(), {8160, a.top + 40, 4340, 300});
        if (a.box)
            cellreader::readsNumber(controls::box(this, a.box, {12540, a.top, 1200, 330}), QLatin1String(a.what));
    }
}

void frmpf::Form_Load()
{
    setBackColor(QColor(138, 255, 255));
    // Room for the boxes at the right edge (to 13740, a grouped figure in lakhs) and the
    // window's frame.
    setTwipsSize(14000, 8600);
    cmdref->hide();
    m_company = payroll::payrollCompany();
    if (const Result<QStringList> months = payroll::monthList(db::data()))
        mcombo->addItems(*months);
    mcombo->setCurrentIndex(-1);
    mcombo->setEditText(QString());
    txtstatu->setText(QStringLiteral("12 %"));
    PfRows = payroll::pfRowsSet();
    PfTotals = payroll::pfTotalsSet();
    PfChallan = payroll::pfChallanSet();
    for (DataGrid* g : {DataGrid1, DataGrid2}) {
        g->setEnabled(false);
        g->hide();
    }
}

// A year above 2000 moves on to the month; any other year becomes "0".
void frmpf::yearLeft()
{
    if (payroll::yearAccepted(txtyr->text()) && !txtyr->text().isEmpty())
        mcombo->setFocus(Qt::OtherFocusReason);
    else
        txtyr->setText(QStringLiteral("0"));
}

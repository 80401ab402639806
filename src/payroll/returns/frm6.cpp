/*
 * Leaving the year box drives the whole form: the year is checked, the half year is written to the
 * `esi` table and read back, and the front page is built from those rows and the texts typed on
 * the form. Both prints depend on that run but take their data from different places. The front
 * page prints the record set kept in EsiFront, while the details read the table again when their
 * button is pressed. A run that fails leaves EsiFront and the calculated flag as they were.
 */
#include "payroll/returns/frm6.h"

#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/form/keys/fieldchain.h"
#include "common/form/checks/unitofwork.h"
#include "db/database.h"
#include "db/recordset.h"
#include "db/sql.h"
#include "payroll/months.h"
#include "payroll/payform.h"
#include "payroll/returns/esi_return.h"
#include "payroll/returns/returns_print.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Makes the controls first and wires them afterwards, because the focus chain and the handlers use
// the pointers set here. The company, the empty front page and the hidden label wait for
// Form_Load.
frm6::frm6() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("FORM 6"));
    const QFont head = controls::sansSerif(12, true);
    controls::label(this, nullptr, QStringLiteral("FORM 6"), {4000, 120, 2000, 360}, head);
    controls::label(this, nullptr, QStringLiteral("Employes State Insurance Corporation"), {2400, 480, 6000, 360}, head);
    controls::label(this, nullptr, QStringLiteral("RETURN OF CONTRIBUTIONS   (Regulationg -26)"), {2400, 840, 6000, 300});
    controls::label(this, nullptr, QStringLiteral("Particulars of the Principal Employers:                   Name"),
                    {240, 1300, 5200, 300});
    TXT_EN = controls::box(this, "TXT_EN", {5500, 1260, 3600, 330});
    cellreader::marksText(TXT_EN, cellreader::Plain::Text);
    controls::label(this, nullptr, QStringLiteral("Designation"), {240, 1700, 2000, 300});
    TXTEN_DESIG = controls::box(this, "TXTEN_DESIG", {5500, 1660, 3600, 330});
    cellreader::marksText(TXTEN_DESIG, cellreader::Plain::Text);
    controls::label(this, nullptr, QStringLiteral("Residential Address"), {240, 2100, 2000, 300});
    TXTEN_ADD = controls::box(this, "TXTEN_ADD", {5500, 2060, 3600, 330});
    cellreader::marksText(TXTEN_ADD, cellreader::Plain::Text);
    controls::label(this, nullptr, QStringLiteral("From"), {240, 2500, 700, 300});
    TXTFR = controls::box(this, "TXTFR", {1000, 2460, 1500, 330});
    cellreader::marksText(TXTFR, cellreader::Plain::Date);
    controls::label(this, nullptr, QStringLiteral("to"), {2700, 2500, 400, 300});
    TXTTO = controls::box(this, "TXTTO", {3100, 2460, 1500, 330});
    cellreader::marksText(TXTTO, cellreader::Plain::Date);
    controls::label(this, nullptr, QStringLiteral("Paid as under"), {240, 2900, 2000, 300});
    for (int k = 1; k <= 6; ++k) {
        // Rows are 380 apart for boxes 330 high, leaving a gap of 50. The first stands at 3220 and
        // the sixth at 3220 + 380 * 5 = 5120, so it ends at 5450, above the buttons at 5700.
        const double top = 3220 + 380 * (k - 1);
        controls::label(this, nullptr, QString::fromLatin1(k == 6 ? "%1. Challan dated" : "%1.  Challan dated").arg(k),
                        {240, top + 40, 1800, 300});
        // The names count from 1 and the list from 0: CHDT1 is CHDT[0], CHDT6 is CHDT[5].
        // calculate() relies on all six being appended in this order.
        CHDT << controls::box(this, QStringLiteral("CHDT%1").arg(k).toLatin1().constData(), {2100, top, 1500, 330});
        cellreader::marksText(CHDT.last(), cellreader::Plain::Date);
    }
    Option1 = payform::option(this, "Option1", QStringLiteral("April to September"), {5500, 3220, 2400, 300});
    Option2 = payform::option(this, "Option2", QStringLiteral("October to March"), {5500, 3600, 2400, 300});
    controls::label(this, nullptr, QStringLiteral("Year"), {5500, 4060, 700, 300});
    TXTYR = controls::box(this, "TXTYR", {6300, 4020, 1000, 330});
    CMdpf = controls::button(this, "CMdpf", QStringLiteral("PRINT(Front Page)"), {240, 5700, 2200, 420});
    cmdpd = controls::button(this, "cmdpd", QStringLiteral("PRINT(Details)"), {2600, 5700, 2200, 420});
    CMDEXIT = controls::button(this, "CMDEXIT", QStringLiteral("EXIT"), {4960, 5700, 1400, 420});
    calco = controls::label(this, "calco", QString(), {240, 6300, 6000, 300});
    setTabOrder(Option2, TXTYR);
    setTabOrder(TXTYR, CMdpf);
    events::onLostFocusCheck(TXTYR, [this] { return yearChecked(); });
    cellreader::marksNumber(TXTYR, QStringLiteral("year"), QStringLiteral("year"));
    // Enter moves from box to box down the return, from the last challan date to the half
    // year beside the challans (the chosen option, else the first; the arrows move to the
    // other), takes the option it stands on, then goes to the year and the print (leaving
    // the year works the half year out).
    QList<QWidget*> chain{TXT_EN, TXTEN_DESIG, TXTEN_ADD, TXTFR, TXTTO};
    for (QLineEdit* date : CHDT)
        chain << date;
    // Only Option1 stands in the chain; Option2 is reached through the last date's Enter action
    // below or with the arrows, and has an Enter action of its own.
    chain << Option1 << TXTYR << CMdpf;
    FieldChain::Options keys;
    keys.colours = false;
    auto* fields = new FieldChain(this, chain, keys);
    fields->setEnterAction(CHDT.last(), [this] {
        (Option2->isChecked() ? Option2 : Option1)->setFocus(Qt::TabFocusReason);
    });
    for (QRadioButton* option : {Option1, Option2})
        fields->setEnterAction(option, [this, option] {
            // Focus alone need not choose an option, and neither is chosen at the start. The
            // choice has to be made before the focus goes on, since leaving the year reads it.
            option->setChecked(true);
            TXTYR->setFocus(Qt::TabFocusReason);
        });
    // EsiFront is read at the click, so the latest run is printed. Before a first run it is the
    // empty set from Form_Load; this button does not look at m_calculated.
    connect(CMdpf, &QPushButton::clicked, this,
            [this] { payform::show(m_report, payroll::recordPrint(QStringLiteral("ESICHALLAN"), EsiFront, QStringLiteral("FORM 6")), this); });
    connect(cmdpd, &QPushButton::clicked, this, &frm6::printDetails);
    connect(CMDEXIT, &QPushButton::clicked, this, [this] { Unload(); });
    // The return keeps nothing typed: Esc leaves as EXIT does.
    events::onEscape(this, [this] { Unload(); });
}

void frm6::Form_Load()
{
    setBackColor(QColor(138, 255, 255));
    setTwipsSize(9600, 7000);
    calco->hide();
    // Read once per load and kept for every later run of this form.
    m_company = payroll::payrollCompany();
    EsiFront = payroll::esiFrontSet();
}

// A year not above 2000, or past four digits, is refused and keeps the focus (an empty box once); an accepted
// one works the half year out as the box is left.
bool frm6::yearChecked()
{
    const bool accepted = payroll::yearAccepted(TXTYR->text());
    if (!payform::yearLeft(TXTYR, QStringLiteral("Not a valied year"), accepted))
        return false;
    // The box can also be let go without an accepted year, as when it is left empty a second time;
    // then nothing is worked out and the earlier result stays.
    if (accepted)
        calculate();
    return true;
}

// Runs each time the box is left with an accepted year, so a changed option, employer text or
// challan date reaches the front page only when the year is left again.
void frm6::calculate()
{
    // Only Option1 is asked, so with neither option chosen the half year is October to March.
    const payroll::EsiHalf half{TXTYR->text(), Option1->isChecked()};
    const auto months = payroll::esiMonths(half);
    // The half year's first and last months with their years: October to March runs
    // into the next year.
    const auto withYear = [](const payroll::EsiMonth& m) {
        // For 2023 and October to March the first box gets October with 2023 and the last March
        // with 2024. The year passes through yearNumber, so a figure is shown and not the text as
        // typed.
        return m.month + QLatin1Char(' ') + QString::number(payroll::yearNumber(m.year));
    };
    TXTFR->setText(withYear(months.front()));
    TXTTO->setText(withYear(months.back()));
    MessageBox::show(QStringLiteral("CLICK OK AND WAIT FOR INSTRUCTIONS (calculating ) "));
    QList<QSqlRecord> rows;
    const auto work = [&](db::Tx& tx) -> Status {
        // The half year's wages are not needed here; the result is looked at only for failure,
        // which ends the work before anything is read back.
        if (const Result<double> wages = payroll::writeEsiReturn(tx, half); !wages)
            return wages.status();
        // Read through the transaction's own connection, so the rows just written are seen while
        // the unit of work is still open. A failed read fails the whole unit too.
        const Result<QList<QSqlRecord>> read = payroll::esiRows(tx.db());
        if (read)
            rows = *read;
        return read.status();
    };
    if (!unitofwork::run(work, QStringLiteral("The ESI return was not worked out, nothing was changed: ")))
        return;
    // TXTFR and TXTTO were overwritten above, so the period printed is the one worked out,
    // whatever was typed in them.
    payroll::EsiFrontTexts t{TXT_EN->text(), TXTEN_DESIG->text(), TXTEN_ADD->text(), TXTFR->text(), TXTTO->text(), {}};
    for (int k = 0; k < 6; ++k)
        t.dates[size_t(k)] = CHDT[k]->text();
    EsiFront = payroll::esiFront(rows, m_company, t);
    // Set even when the half year has no insured employee; only the label below asks for rows.
    m_calculated = true;
    if (!rows.isEmpty()) {
        calco->setText(QStringLiteral("Calculation is completed click any button"));
        calco->show();
    }
}

void frm6::printDetails()
{
    // The table may still hold rows from an earlier use of the form, so the flag, not the table,
    // tells whether this form has worked a return out.
    if (!m_calculated) {
        MessageBox::show(QStringLiteral("No data found "));
        return;
    }
    const auto rows = db::select(db::data(), db::TableRef::fixed(QStringLiteral("esi")),
                                 {{"emp_code", "emp_name", "insurance_number", "work_total", "total_total",
                                   "employee_total", "avg_work", "tin"},
                                  {},
                                  {"tin"}});
    if (!rows) {
        MessageBox::show(QStringLiteral("Nothing was printed: ") + rows.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    payform::show(m_report, payroll::esiDetailsPrint(db::toRecordSet(*rows)), this);
}

#include "payroll/returns/frmbonus.h"

#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/form/checks/unitofwork.h"
#include "common/form/keys/formworking.h"
#include "db/database.h"
#include "db/recordset.h"
#include "db/sql.h"
#include "payroll/months.h"
#include "payroll/payform.h"
#include "payroll/returns/bonus.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

FRMBONUS::FRMBONUS() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("BONUS"));
    controls::label(this, "Label1", QStringLiteral("YEAR"), {240, 280, 800, 300});
    TXTYR = controls::box(this, "TXTYR", {1100, 240, 1000, 330});
    TXTYR->setMaxLength(5);
    controls::label(this, "Label2", QStringLiteral("Bonus  @"), {240, 700, 1100, 300}, controls::sansSerif(9.75, true));
    txtb = controls::box(this, "txtb", {1400, 660, 800, 330});
    controls::label(this, "Label3", QStringLiteral("%"), {2260, 700, 300, 300});
    QWidget* frame = payform::frame(this, "Frame1", QString(), {2700, 120, 1900, 1000});
    Option1 = payform::option(frame, "Option1", QStringLiteral("April---March"), {120, 200, 1700, 300});
    Option2 = payform::option(frame, "Option2", QStringLiteral("March---April"), {120, 560, 1700, 300});
    Command1 = controls::button(this, "Command1", QStringLiteral("Print"), {600, 1400, 1400, 420});
    Command2 = controls::button(this, "Command2", QStringLiteral("Exit"), {2200, 1400, 1400, 420});
    lbld = controls::label(this, "lbld", QString(), {120, 2000, 6260, 360}, controls::sansSerif(12, true),
                           QColor(0, 0, 255));
    setTabOrder(Option2, TXTYR);
    setTabOrder(TXTYR, txtb);
    setTabOrder(txtb, Command1);
    // A figure past a four-digit year is refused at the box (leaving for Exit is never
    // held); a year works the bonus out.
    events::onLostFocusCheck(TXTYR, [this] {
        if (QApplication::focusWidget() != Command2 && !payform::yearNotPast(TXTYR))
            return false;
        calculate();
        return true;
    });
    // Enter refuses a year or a rate that is none, naming what was typed, before it
    // moves on.
    payform::refusesNoYearAtEnter(TXTYR, QStringLiteral("Not valied year"));
    cellreader::readsNumber(txtb, QStringLiteral("BONUS RATE"), cellreader::Typed::Percent);
    for (QLineEdit* box : {TXTYR, txtb})
        events::onEnter(box, [this, box] {
            (box == TXTYR ? static_cast<QWidget*>(txtb) : Command1)->setFocus(Qt::TabFocusReason);
        });
    // The form opens on the bonus period: the arrows choose the other, Enter goes on to
    // the year.
    for (QRadioButton* option : {Option1, Option2})
        events::onEnter(option, [this] { TXTYR->setFocus(Qt::TabFocusReason); });
    connect(Command1, &QPushButton::clicked, this, &FRMBONUS::print);
    connect(Command2, &QPushButton::clicked, this, [this] { Unload(); });
}

void FRMBONUS::Form_Load()
{
    setBackColor(QColor(138, 255, 255));
    lbld->hide();
    Option1->setChecked(true);
    txtb->setText(QStringLiteral("8.33"));
    // The period first: leaving the year works the bonus out for the period chosen.
    Option1->setFocus(Qt::OtherFocusReason);
}

void FRMBONUS::Form_Activate() { setTwipsSize(6500, 4000); }

// The year, period and rate are taken once, so every month of the period is read under
// the same years, whatever blanks the box holds.
void FRMBONUS::calculate()
{
    if (!payroll::yearAccepted(TXTYR->text()))
        return;
    const payroll::BonusYear year{payroll::yearNumber(TXTYR->text()), Option1->isChecked()};
    const QString rateText = txtb->text();
    // An empty rate works out no bonus amounts; any other is read as the rate box reads it.
    std::optional<double> rate;
    if (!rateText.trimmed().isEmpty()) {
        rate = cellreader::readBox(txtb);
        if (!rate)
            return;
    }
    MessageBox::show(QStringLiteral("CLICK OK AND WAIT FOR INSTRUCTIONS (calculating BONUS) "));
    if (!unitofwork::run([&](db::Tx& tx) { return payroll::writeBonus(tx, year, rate); },
                         QStringLiteral("The bonus was not worked out, nothing was changed: ")))
        return;
    m_computed = payroll::BonusHeading{year.year, year.aprilToMarch, rateText, {}};
    lbld->setText(QStringLiteral("Calculation is completed Ready to Print"));
    lbld->show();
}

void FRMBONUS::print()
{
    // The statement is headed by its year: without one worked out or typed there is
    // nothing to name ("Bonus Statement for 0 - 1"), so the clerk is asked for it.
    if (!m_computed && !payroll::yearAccepted(TXTYR->text())) {
        MessageBox::show(NoBonusYear, MessageBox::OkOnly, MessageBox::Exclamation);
        TXTYR->setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto rows = db::select(db::data(), db::TableRef::fixed(QStringLiteral("BONUS")), {{}, {}, {"emp_code"}});
    if (!rows) {
        MessageBox::show(QStringLiteral("Nothing was printed: ") + rows.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    const Result<QString> leftOut = payroll::bonusLeftOut(db::data());
    if (!leftOut) {
        MessageBox::show(QStringLiteral("Nothing was printed: ") + leftOut.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    payroll::BonusHeading heading = m_computed.value_or(
        payroll::BonusHeading{payroll::yearNumber(TXTYR->text()), Option1->isChecked(), txtb->text(), {}});
    heading.leftOut = *leftOut;
    const RecordSet set = db::toRecordSet(db::data().record(QStringLiteral("BONUS")), *rows);
    payform::show(m_report, payroll::bonusPrint(set, heading, working(*this)), this);
}

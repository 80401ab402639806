/*
 * Adds a doctor filter to the OPD register. Loading or reopening the form goes through showPeriod,
 * which has the base draw every bill of the period and then, if the doctor box holds text,
 * replaces them through fill_fields. Picking a doctor writes the box and calls fill_fields too, so
 * the box text alone decides the filter.
 */
#include "hospital/registers/frmslr4.h"

#include "common/form/keys/colours.h"
#include "common/form/keys/formworking.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/grid/picklist.h"
#include "db/database.h"
#include "hospital/doctor_lookup.h"
#include "hospital/doctorpick.h"
#include "platform/forms/events.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {
using colours::Focus;
} // namespace

FRMSLR4::FRMSLR4()
    : RegisterForm(Name, {hospital::RegisterKind::Opd, QStringLiteral("OPD REGISTER"),
                          {500, 1500, 4000, 1000, 1500, 1000, 1000, 1000, 1500}, hospital::opdRegister,
                          QStringLiteral("FRMNKOTO"), true})
{
    setBackColor(QColor(255, 255, 225));
    const QFont f = controls::sansSerif(9.75, true);
    Label22 = controls::label(this, "Label22", QStringLiteral("Doctor"), {10800, 405, 900, 375}, f);
    txtclp = controls::box(this, "txtclp", {11715, 360, 5055, 405}, f);
    cellreader::marksText(txtclp, cellreader::Plain::Choice);
    LIST2 = controls::list(this, "LIST2", {11715, 885, 5055, 1740}, f);
    LIST2->hide();
    setTabOrder(MF2, LIST2);
    setTabOrder(LIST2, txtclp);

    // The box shares its text with the OPD bill screen's doctor box.
    PickList::Options o = doctorPickOptions();
    // Both callbacks read m_doctor, which is set only two lines below; they capture this, so the
    // pointer is looked up when a pick happens.
    o.enter = [this] { pickDoctor(); };
    o.take = [this] { pickDoctor(); };
    m_doctor = new PickList(txtclp, LIST2, o);
    events::onGotFocus(txtclp, [this] {
        showHeldDoctor(m_doctor);
        events::setBackColor(txtclp, Focus);
    });
    events::onLostFocus(txtclp, [this] { events::setBackColor(txtclp, Qt::white); });
}

void FRMSLR4::Form_Load()
{
    LIST2->clear();
    // A failed read leaves the list empty and the register still loads.
    if (const auto doctors = hospital::doctorNames(db::data()))
        LIST2->addItems(*doctors);
    // Calls the overridden showPeriod, so text already in the box narrows the first register as
    // well.
    RegisterForm::Form_Load();
    LIST2->hide();
}

void FRMSLR4::showPeriod(const hospital::RegisterPeriod& period)
{
    RegisterForm::showPeriod(period);
    // Must follow the base call: fill_fields takes its period from shown(), which would otherwise
    // still be the previous register's.
    if (!txtclp->text().trimmed().isEmpty())
        fill_fields();
}

void FRMSLR4::fill_fields()
{
    const hospital::RegisterPeriod period = shown().period;
    showRegister(hospital::opdDoctorRegister(db::data(), working(*this).YearCode, period, txtclp->text()), period);
}

// The doctor of the highlighted list entry or, failing that, of the typed text; a
// name found by neither leaves the box and the register as they are.
void FRMSLR4::pickDoctor()
{
    const QListWidgetItem* entry = LIST2->currentItem();
    auto found = hospital::findDoctor(db::data(), entry ? entry->text() : QString());
    const bool byEntry = found && found->has_value();
    // The highlighted entry wins over the typed text, which is looked up only when the entry gives
    // no doctor or the look-up fails.
    if (!byEntry)
        found = hospital::findDoctor(db::data(), m_doctor->typed());
    if (!found || !found->has_value())
        return;
    const hospital::DoctorFee& d = **found;
    // SN 7 with the name ROY becomes "7 ROY", the text fill_fields then passes to the query.
    m_doctor->setText(d.sn.toString() + QLatin1Char(' ') + d.name.toString());
    if (byEntry)
        LIST2->hide();
    else
        m_doctor->setOpened(0);
    fill_fields();
}

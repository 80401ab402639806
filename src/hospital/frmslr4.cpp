/*
 * Shows the OPD register and reads it again for a doctor chosen in a type-ahead box. Loading the
 * form fills the doctor list; a choice in the box or the list then runs pickDoctor, which writes
 * the doctor into the box and has fill_fields read the register for that text. The box's text and
 * last match live in the application state, not in the form.
 */
#include "hospital/frmslr4.h"

#include "common/appstate.h"
#include "common/controls.h"
#include "common/picklist.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/opd_lookup.h"
#include "platform/forms/events.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {
const QColor Focus(255, 100, 100);
} // namespace

FRMSLR4::FRMSLR4()
    : RegisterForm(Name, {hospital::RegisterKind::Opd, QStringLiteral("OPD REGISTER"),
                          {500, 1500, 4000, 1000, 1500, 1000, 1000, 1000, 1500}})
{
    setBackColor(QColor(255, 255, 225));
    const QFont f = controls::sansSerif(9.75, true);
    Label22 = controls::label(this, "Label22", QStringLiteral("Doctor"), {10800, 405, 900, 375}, f);
    txtclp = controls::box(this, "txtclp", {11715, 360, 5055, 405}, f);
    LIST2 = controls::list(this, "LIST2", {11715, 885, 5055, 1740}, f);
    LIST2->hide();
    // The calls follow the tab chain from grid to list to box, since Qt places the second widget
    // of each call right after the first.
    setTabOrder(MF2, LIST2);
    setTabOrder(LIST2, txtclp);

    // The box shares its text with the OPD bill screen's doctor box.
    AppState& a = app();
    PickList::Options o;
    o.typing = PickList::Typing::Match;
    o.refusal = PickList::Refusal::BackToMatchKeepsSelection;
    o.backspaceTrims = true;
    o.backspaceKeepsLeadingBlanks = true;
    o.down = PickList::Down::AfterLastMatch;
    o.emptyEnter = PickList::EmptyEnter::OpensOnce;
    o.belowOnTyping = 550;
    o.belowOnEnter = 400;
    // The picker is given addresses, not copies, so the application state and the two members must
    // live as long as it does.
    o.typed = &a.DrText;
    o.matched = &a.DrSeek;
    o.lastMatch = &m_lastMatch;
    o.opened = &m_listOpen;
    o.enter = [this] { pickDoctor(); };
    o.take = [this] { pickDoctor(); };
    m_doctor = new PickList(txtclp, LIST2, o);
    // The shared text may have changed on another screen since this box last had the focus, so it
    // is put back in on each entry.
    events::onGotFocus(txtclp, [this] {
        m_doctor->setText(app().DrText);
        events::setBackColor(txtclp, Focus);
    });
    events::onLostFocus(txtclp, [this] { events::setBackColor(txtclp, Qt::white); });
}

void FRMSLR4::Form_Load()
{
    LIST2->clear();
    // If the names cannot be read, the list stays empty and the register still loads.
    if (const auto doctors = hospital::doctorNames(db::data()))
        LIST2->addItems(*doctors);
    RegisterForm::Form_Load();
    LIST2->hide();
}

Result<hospital::BillRegister> FRMSLR4::build(const hospital::RegisterPeriod& period)
{
    // The marks are set and the heads read in one unit of work.
    db::Tx tx(db::data());
    auto reg = hospital::opdRegister(tx, app().YearCode, period);
    if (!reg)
        return reg;
    // A failed commit is returned in place of the register, so heads whose marks were not stored
    // are never shown.
    if (Status s = tx.commit(); !s)
        return s;
    return reg;
}

void FRMSLR4::fill_fields()
{
    // The period is the one already shown, so choosing a doctor does not change the dates.
    const hospital::RegisterPeriod period = shown().period;
    showRegister(hospital::opdDoctorRegister(db::data(), app().YearCode, period, txtclp->text()), period);
}

// The doctor of the highlighted list entry or, failing that, of the typed text; a
// name found by neither leaves the box and the register as they are.
void FRMSLR4::pickDoctor()
{
    const QListWidgetItem* entry = LIST2->currentItem();
    auto found = hospital::findDoctor(db::data(), entry ? entry->text() : QString());
    const bool byEntry = found && found->has_value();
    // A failed lookup counts as not found here, so an error on the list entry also leads to the
    // typed text being tried.
    if (!byEntry)
        found = hospital::findDoctor(db::data(), app().DrText);
    if (!found || !found->has_value())
        return;
    const hospital::DoctorFee& d = **found;
    // Serial number 12 and name RAO put "12 RAO" in the box. This must come before fill_fields,
    // which reads the doctor from the box.
    m_doctor->setText(d.sn.toString() + QLatin1Char(' ') + d.name.toString());
    if (byEntry)
        LIST2->hide();
    else
        m_listOpen = 0;
    fill_fields();
}

void FRMSLR4::openBill(qint64 billNo)
{
    AppState& a = app();
    // Both values are set before handBillTo, so they are in place when the bill screen comes up.
    a.VchNo = double(billNo);
    a.SaleOpen = -1;
    handBillTo(QStringLiteral("FRMNKOTO"), billNo);
}

// The discharge summary screen's loaders: the summary saved for an IPD number, else the
// admission or the IPD bill it is written from. Each lays its value over the screen as
// the form's load leaves it, so nothing of the previous patient can be saved under the
// new number.
#include "hospital/admission/frmhist.h"

#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/grid/entrygrid.h"
#include "common/grid/picklist.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QTime>

namespace {

// The value a loader read, or none after saying why: the read failed, or found nothing.
std::optional<hospital::SummaryLoad> readOrSay(const Result<std::optional<hospital::SummaryLoad>>& found,
                                               const QString& notFound)
{
    // The two misses are told apart here: a failed read shows its error text, while a read that
    // worked and found nothing shows the caller's message below. Both come back as an empty
    // optional, so a caller that must know which it was tests the Result itself, as IPD_REG does.
    if (!found) {
        MessageBox::show(QStringLiteral("THE SUMMARY COULD NOT BE READ: ") + found.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return std::nullopt;
    }
    if (!found->has_value())
        MessageBox::show(notFound);
    return *found;
}

void showDate(DateBox* box, const QDate& date)
{
    // The box is emptied first because an invalid date sets nothing. Without this the date of the
    // previous patient, or today's from loadState, would stay in view.
    box->setText(QString::fromLatin1(DateBox::Empty));
    if (date.isValid())
        box->setDate(date);
}

} // namespace

// Clears TXTADMNO and the bill figures too, so a loader has to read its search boxes before this
// runs. Both dates become today and the discharge time becomes now; the section headings come from
// the report settings, except the sixth, which is fixed.
void FRMHIST::loadState()
{
    const RptSettings& rpt = app().Rpt;
    for (QLineEdit* box : {TXTADMNO, TXT_TM, TXTCLASS, TXTSEC, TXTROLL, TXTNAME, TXTFNAME, TXTBDT, TXTFEECATEG,
                           TXTAD1, TXTAD2, TXTMOB})
        box->clear();
    showBill({});
    m_doctor->reset();
    for (DateBox* box : {TXT_ADT, TXT_DDT})
        showDate(box, QDate::currentDate());
    TXT_DTM->setText(numtext::longTimeText(QTime::currentTime()));
    const QString heads[] = {rpt.D_DISCH_HD1, rpt.D_DISCH_HD2, rpt.D_DISCH_HD3,
                             rpt.D_DISCH_HD4, rpt.D_DISCH_HD5, QStringLiteral("REMARKS")};
    for (int n = 0; n < 6; ++n) {
        titles[n]->setText(heads[n]);
        texts[n]->clear();
    }
    MF3->clearRows();
}

void FRMHIST::showLoaded(const hospital::SummaryLoad& load)
{
    const hospital::DischargeSummary& s = load.summary;
    loadState();
    TXTADMNO->setText(s.ipdNo);
    showDate(TXT_ADT, s.admitted);
    // For a load without a discharge, the date and time that loadState set stay, so the summary
    // starts as discharged today at the present time.
    if (load.hasDischarge) {
        showDate(TXT_DDT, s.discharged);
        TXT_DTM->setText(s.dischargeTime);
    }
    const std::pair<QLineEdit*, QString> boxes[] = {
        {TXT_TM, s.admitTime}, {TXTCLASS, s.ward},    {TXTSEC, s.section},         {TXTROLL, s.bed},
        {TXTNAME, s.name},     {TXTFNAME, s.relative}, {TXTBDT, s.ageSex},         {TXTAD1, s.address1},
        {TXTAD2, s.address2},  {TXTMOB, s.mobile}};
    for (const auto& [box, text] : boxes)
        box->setText(text);
    showBill(s);
    m_doctor->setText(s.doctor);
    // An absent category leaves the box as loadState cleared it.
    if (load.feeCategory)
        TXTFEECATEG->setText(*load.feeCategory);
    for (int n = 0; n < 6; ++n) {
        // A section saved without its heading keeps the screen's own.
        if (!s.sections[n].title.isEmpty())
            titles[n]->setText(s.sections[n].title);
        texts[n]->setPlainText(s.sections[n].text);
    }
    // The cells follow the order of Col: medicine, dose, days.
    EntryGrid::Rows rows;
    for (const hospital::Medicine& m : s.medicines)
        rows.append({m.name, m.dose, m.days});
    MF3->setRows(rows);
    // Read back from the boxes rather than copied from the load, so it also holds what the form
    // supplied, such as a default heading or today's discharge date. It has to follow the last
    // fill.
    m_shownSummary = summary();
    // Whichever source, the cursor waits in the first section's text.
    texts[0]->setFocus(Qt::OtherFocusReason);
}

void FRMHIST::IPD_REG()
{
    // The Result is kept in a variable because the question below depends on it: after a failed
    // read the name search is not offered, only after a read that found nothing.
    const auto found = hospital::summaryByIpdNumber(db::data(), working(*this).YearCode, TXTADMNO->text());
    if (const auto load = readOrSay(found, QStringLiteral("Admission No Not Found"))) {
        showLoaded(*load);
        return;
    }
    if (found && MessageBox::show(QStringLiteral("SEARCH WITH NAME"), MessageBox::YesNo, MessageBox::Question)
                     == MessageBox::Yes) {
        events::setBackColor(TXTADMNO, QColor(255, 255, 255));
        TXTNAME->setFocus(Qt::OtherFocusReason);
    }
}

void FRMHIST::numberEnter()
{
    const auto load = readOrSay(hospital::summaryByIpdBox(db::data(), working(*this).YearCode, TXTADMNO->text()),
                                QStringLiteral("Admission No Not Found"));
    if (!load)
        return;
    // This puts the cursor in the first section, so the focus calls below must come after it to
    // take effect: a saved summary returns to the number box, an admission goes on to txtclp.
    showLoaded(*load);
    if (load->from == hospital::SummaryLoad::From::Saved) {
        TXTADMNO->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!load->billFound)
        MessageBox::show(QStringLiteral("BILL IS NOT PREPARED FOR THIS IPD NO"));
    txtclp->setFocus(Qt::OtherFocusReason);
}

void FRMHIST::IPD_BL()
{
    events::setBackColor(TXT_BILL, QColor(255, 255, 255));
    // Both numbers are read from their boxes before showLoaded resets the screen. When nothing is
    // found the boxes keep what was typed.
    const auto load = readOrSay(
        hospital::summaryByBill(db::data(), working(*this).YearCode, TXTADMNO->text(), TXT_BILL->text()),
        QStringLiteral("IPD BILL NOT FOUND"));
    if (load)
        showLoaded(*load);
}

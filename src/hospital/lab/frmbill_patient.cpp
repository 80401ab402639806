// The lab bill's header and patient boxes, the doctor and referrer from the doctor
// list, the footer's keys and the message box.
#include "hospital/lab/frmbill.h"
#include "common/document/billload.h"
#include "common/form/keys/colours.h"

#include "common/form/keys/formworking.h"
#include "common/form/dialogs/pricepopup.h"
#include "common/grid/entrygrid.h"
#include "common/grid/picklist.h"
#include "common/form/dialogs/smsbox.h"
#include "core/numtext.h"
#include "db/database.h"
#include "hospital/doctor_lookup.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "users/rights.h"
#include "users/usm_store.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using colours::Focus;

// The doctor of a list entry: serial and name from the master, the entry as it stands
// when the master has no such doctor or the entry is SELF.
QString doctorText(const QString& entry)
{
    if (entry.trimmed() == QLatin1String("SELF"))
        return entry;
    const auto found = hospital::findDoctor(db::data(), entry);
    if (!found || !found->has_value())
        return entry;
    const hospital::DoctorFee& d = **found;
    return d.sn.toString() + QLatin1Char(' ') + d.name.toString();
}

} // namespace

void FRMBILL::wireHeader()
{
    // The doctor list is the doctor and referrer picks': one Esc over it closes it alone
    // (PickList), the next Esc in the box is the screen's.
    events::onEscape({TXTRDT, TXTREF, TXTMOB, TXTSAMP, txtname, txtage, TXTDISP, txtpay, TXTCOL_CH, List2, SAMPLIST,
                      LIST4},
                     [this] { ES_CALL2(); });
    for (QWidget* w : std::initializer_list<QWidget*>{TXTRDT, TXTREF, TXTMOB, TXTSAMP, txtmr, txtname, txtage, txtyfm,
                                                      TXTINV, TXTDISP, TXTCOL_CH, txtpay, TXT_SALES_PER})
        events::focusColours(w);
    events::onEnter(TXTRDT, [this] { TXTREF->setFocus(Qt::TabFocusReason); });
    events::onEnter(TXTREF, [this] { refCheck(); });
    events::onKeyPress(TXTREF, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Up) {
            TXTRDT->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        return false;
    });
    events::onLostFocusCheck(TXTREF, [this] { return refOk(); });
    events::onEnter(TXTMOB, [this] { TXTSAMP->setFocus(Qt::TabFocusReason); });
    events::onKeyPress(TXTMOB, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Up) {
            TXTREF->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        return false;
    });
}

// The reference number is not used twice on one date: checked whenever the box is
// left (Enter, Up, Tab, a click elsewhere) and again when the bill is saved. A refused
// number keeps the focus in the box; Enter on a good one moves on to the mobile.
bool FRMBILL::refOk()
{
    QString refused;
    if (TXTREF->text().isEmpty()) {
        refused = hospital::LabRefEmpty;
    } else {
        const auto taken = hospital::labRefTaken(db::data(), TXTREF->text(), TXTRDT->date(),
                                                 billload::typedNumber(TXTKOT->text()));
        if (taken && *taken)
            refused = hospital::LabRefTaken;
    }
    if (refused.isEmpty())
        return true;
    MessageBox::show(refused);
    TXTREF->setFocus(Qt::OtherFocusReason);
    return false;
}

void FRMBILL::refCheck()
{
    if (refOk())
        TXTMOB->setFocus(Qt::TabFocusReason);
}

void FRMBILL::wirePatient()
{
    // Patient type: a letter selects the first type it begins; Enter takes the
    // selection ("GENERAL" for an empty box).
    events::onKeyPress(TXTSAMP, [this](QKeyEvent* e) {
        // F3: the payment type master, for an ADM user only.
        if (e->key() == Qt::Key_F3) {
            if (rights::allows(rights::Step::PaymentTypeMaster, working(*this).UserType))
                forms().show(QStringLiteral("frmuna"));
            else
                MessageBox::show(rights::refusalText(rights::Step::PaymentTypeMaster, working(*this).UserType,
                                                     QStringLiteral("You  are not Authorised")));
            return true;
        }
        if (e->key() == Qt::Key_Down) {
            showList(SAMPLIST, TXTSAMP, SAMPLIST->currentRow());
            return true;
        }
        const QString t = e->text();
        if (t.isEmpty() || !t.at(0).isPrint())
            return false;
        SAMPLIST->show();
        SAMPLIST->raise();
        m_listBox = {SAMPLIST, TXTSAMP};
        if (const int i = firstStartingWith(SAMPLIST, TXTSAMP->text() + t); i >= 0)
            SAMPLIST->setCurrentRow(i);
        else if (const int j = firstStartingWith(SAMPLIST, t); j >= 0)
            SAMPLIST->setCurrentRow(j);
        return false;
    });
    events::onEnter(TXTSAMP, [this] {
        if (TXTSAMP->text().isEmpty() || SAMPLIST->currentRow() < 0)
            SAMPLIST->setCurrentRow(0);
        TXTSAMP->setText(SAMPLIST->currentItem()->text());
        SAMPLIST->hide();
        txtmr->setFocus(Qt::TabFocusReason);
    });
    events::onEnter(SAMPLIST, [this] {
        if (SAMPLIST->currentItem())
            TXTSAMP->setText(SAMPLIST->currentItem()->text());
        SAMPLIST->hide();
        txtmr->setFocus(Qt::TabFocusReason);
    });
    // Salutation: Enter keeps what was typed, with the sex it gives; any other key
    // opens the list.
    events::onKeyPress(txtmr, [this](QKeyEvent*) {
        events::setBackColor(txtmr, Qt::white);
        return false;
    });
    events::onEnter(txtmr, [this] {
        const QString t = txtmr->text();
        if (t == QLatin1String("Mr. ") || t == QLatin1String("Master ") || t == QLatin1String("Md. "))
            setSex(QStringLiteral("M"));
        else if (t == QLatin1String("Mrs. ") || t == QLatin1String("Miss ") || t == QLatin1String("Baby "))
            setSex(QStringLiteral("F"));
        txtname->setFocus(Qt::TabFocusReason);
    });
    events::onEscape(txtmr, [this] { ES_CALL2(); });
    // A modifier key alone (Shift before a capital) opens nothing.
    events::onKeyPress(txtmr, [this](QKeyEvent* e) {
        if (events::isModifierAlone(e))
            return false;
        // The list opens on the first salutation the key begins, else on the first one
        // ("Mr. "): never on the blank entry, which reads as nothing chosen.
        const int typed = firstStartingWith(LIST4, e->text().toUpper());
        showList(LIST4, txtmr, typed > 0 ? typed : 1);
        return true;
    });
    events::onEnterIf(LIST4, [this] {
        if (!LIST4->currentItem())
            return false;
        const QString s = LIST4->currentItem()->text();
        txtmr->setText(s);
        LIST4->hide();
        if (QStringList{"Mr. ", "Master ", "Md. "}.contains(s))
            setSex(QStringLiteral("M"));
        else if (s != QLatin1String(" "))
            setSex(QStringLiteral("F"));
        txtname->setFocus(Qt::TabFocusReason);
        return true;
    });
    events::onKeyPress(txtname, [this](QKeyEvent* e) {
        events::setBackColor(txtname, Qt::white);
        if (e->key() == Qt::Key_F10) {
            // Set meanwhile in the sale register, the password opens here at once.
            DPASS = hospital::labSupervisorPassword(db::data());
            if (DPASS.isEmpty()) {
                MessageBox::show(hospital::LabNoSupervisorPassword, MessageBox::OkOnly, MessageBox::Information);
                return true;
            }
            Frame1->show();
            Frame1->raise();
            TXTPASS->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    });
    events::onEnter(txtname, [this] {
        TXT_MSG->setText(QStringLiteral("Hi ") + txtname->text() + QStringLiteral(" thanks for choosing ")
                         + working(*this).CompName + QStringLiteral(" your Lab Id/ Ref. No. ") + TXTREF->text()
                         + QStringLiteral(" - "));
        txtage->setFocus(Qt::TabFocusReason);
    });
    events::onKeyPress(txtname, [this](QKeyEvent* e) {
        const QString t = e->text();
        if (t.size() == 1 && t.at(0).isLower()) {
            txtname->insert(t.toUpper());
            return true;
        }
        return false;
    });
    events::onKeyPress(txtage, [this](QKeyEvent* e) {
        // Once the price and discount pop-up has been shown the age box types over:
        // a printable character replaces the one to the right of the caret.
        const QString t = e->text();
        if (pricePopUpShown() && t.size() == 1 && t.at(0).unicode() > 32 && !txtage->hasSelectedText())
            txtage->setSelection(txtage->cursorPosition(), 1);
        return false;
    });
    events::onEnter(txtage, [this] { showList(List2, txtage, 0); });
    events::onKeyPress(List2, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Up) {
            txtyfm->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    });
    events::onEnterIf(List2, [this] {
        if (!List2->currentItem())
            return false;
        if (txtyfm->text().trimmed().size() <= 2)
            txtyfm->setText(List2->currentItem()->text() + txtyfm->text());
        List2->hide();
        txtyfm->setFocus(Qt::TabFocusReason);
        return true;
    });
    events::onEnter(txtyfm, [this] { TXTINV->setFocus(Qt::TabFocusReason); });
    events::onEscape(txtyfm, [this] { ES_CALL2(); });
    events::onKeyPress(txtyfm, [this](QKeyEvent* e) {
        // M or F, in either case, is the patient's sex, after the age's unit ("Yrs./M");
        // any other key opens the list of units, but a modifier key alone (Shift before
        // a capital) opens nothing.
        if (events::isModifierAlone(e))
            return false;
        if (const QString sex = e->text().toUpper(); sex == QLatin1String("M") || sex == QLatin1String("F")) {
            setSex(sex);
            return true;
        }
        showList(List2, txtyfm, 0);
        return true;
    });
    events::onEnter(TXTPASS, [this] { unlock(); });

    // The doctor box holds an entry of the list (Esc, or Enter in the empty box) until a
    // character is typed; Backspace keeps the mark.
    events::onKeyPress(TXTINV, [this](QKeyEvent* e) {
        if (events::typesText(e) && e->key() != Qt::Key_Backspace)
            m_doctorPicked = false;
        return false;
    });
    PickList::Options o;
    o.typing = PickList::Typing::Match;
    o.match = PickMatch::Anywhere;
    o.refusal = PickList::Refusal::DropCharacter;
    o.down = PickList::Down::AfterLastMatch;
    o.emptyEnter = PickList::EmptyEnter::TakesFirst;
    // Esc over the open list closes it alone, the keyboard staying in the box; Esc in the
    // box with no list in sight asks to quit.
    o.escape = [this] {
        ES_CALL2();
        return isVisible();
    };
    o.belowOnTyping = 400;
    o.belowOnEnter = 400;
    o.enter = [this] { doctorEnter(); };
    // Enter in the doctor list is the doctor's choice, whichever box opened it.
    auto chosen = [this] {
        const QListWidgetItem* entry = DLIST->currentItem();
        m_doctor->setText(doctorText(entry ? entry->text() : QString()));
        DLIST->hide();
        MF2->setFocus(Qt::OtherFocusReason);
        MF2->setCurrentCell(0, hospital::TEST_NAME);
    };
    o.take = chosen;
    m_doctor = new PickList(TXTINV, DLIST, o);
    // F3 opens the account master for a new doctor's account; nothing it saves is
    // handed back to this screen or any other bill.
    events::onKeyPress(TXTINV, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_F3) {
            forms().show(QStringLiteral("FRMACN"));
            return true;
        }
        return false;
    });

    PickList::Options r = o;
    r.refusal = PickList::Refusal::CutToTrimmedLength;
    r.belowOnTyping = -1;
    r.belowOnEnter = -1;
    r.enter = [this] { referrerEnter(); };
    m_referrer = new PickList(TXT_SALES_PER, DLIST, r);
}

// Enter in the doctor box. An empty box takes the list's first entry (" SELF") and
// keeps the focus; a box holding an entry of the list moves on to the grid as it is.
// Otherwise the doctor is looked up by the selected entry, then by the typed text; the
// master's name, with its title, goes into the box. A name the master does not hold
// keeps the focus in the box.
void FRMBILL::doctorEnter()
{
    if (TXTINV->text().isEmpty()) {
        if (DLIST->count() > 0)
            m_doctor->setText(DLIST->item(0)->text());
        m_doctorPicked = true;
        return;
    }
    if (!m_doctorPicked) {
        const QListWidgetItem* entry = DLIST->currentItem();
        auto found = hospital::findDoctor(db::data(), entry ? entry->text() : QString());
        const bool byEntry = found && found->has_value();
        if (!byEntry)
            found = hospital::findDoctor(db::data(), m_doctor->typed());
        if (!found || !found->has_value())
            return;
        m_doctor->setText((*found)->sn.toString() + QLatin1Char(' ') + (*found)->name.toString());
        if (byEntry)
            DLIST->hide();
    }
    MF2->setFocus(Qt::OtherFocusReason);
    MF2->setCurrentCell(0, hospital::TEST_NAME);
}

// Enter in the referrer box: an empty box takes the list's first entry (" SELF") without
// a look-up; a referrer the box holds already (taken, or of a reopened bill) goes on as
// it stands; otherwise the selected entry is looked up in the doctor master.
void FRMBILL::referrerEnter()
{
    if (TXT_SALES_PER->text().trimmed().isEmpty()) {
        if (DLIST->count() > 0) {
            DLIST->setCurrentRow(0);
            m_referrer->setText(DLIST->item(0)->text());
        }
        DLIST->hide();
        TXTDISP->setFocus(Qt::TabFocusReason);
        return;
    }
    if (!m_referrer->typedNotTaken()) {
        DLIST->hide();
        TXTDISP->setFocus(Qt::TabFocusReason);
        return;
    }
    const QListWidgetItem* entry = DLIST->currentItem();
    const QString name = entry ? entry->text() : QString();
    const auto found = hospital::findDoctor(db::data(), name);
    if (!found || !found->has_value())
        return;
    m_referrer->setText((*found)->sn.toString() + QLatin1Char(' ') + (*found)->name.toString());
    DLIST->hide();
    TXTDISP->setFocus(Qt::TabFocusReason);
}

// The sex after the age's unit ("Yrs./M"): a unit shown stays, the sex is replaced.
void FRMBILL::setSex(const QString& sex)
{
    const QString shown = txtyfm->text();
    const qsizetype slash = shown.indexOf(QLatin1Char('/'));
    txtyfm->setText((slash < 0 ? shown : shown.left(slash)) + QLatin1Char('/') + sex);
}

void FRMBILL::unlock()
{
    // The settings keep the supervisor password's hash: the typed password is checked
    // against it, and the hash text itself is no password. One still in clear text is
    // replaced by its hash at its first good match. None stored, or the seed users'
    // first password, opens nothing.
    // The password typed never stays in its box: the next F10 asks it again, of whoever
    // is at the desk then.
    const QString typed = TXTPASS->text();
    TXTPASS->clear();
    if (!usm::supervisorOpens(DPASS, typed)) {
        MessageBox::show(QStringLiteral("YOUR ARE NOT AUTHORISED"));
        return;
    }
    DPASS = usm::rehashSupervisorPassword(db::data(), DPASS, typed);
    Frame1->hide();
    m_unlocked = true;
    TXTKOT->setEnabled(true);
    // The proposed number stands selected, as in every number box the keys come to: the
    // number typed replaces it.
    TXTKOT->setFocus(Qt::TabFocusReason);
    TXTKOT->selectAll();
}

void FRMBILL::wireFooter()
{
    events::onEnter(LBLTOT, [this] { TXTDISP->setFocus(Qt::TabFocusReason); });
    events::onKeyPress(TXTDISP, [this](QKeyEvent* e) {
        events::setBackColor(TXTDISP, Qt::white);
        if (e->key() == Qt::Key_F2) {
            // The save works the footer out itself, once the amount paid reads.
            if (TXTRDT->date().isValid())
                savePrint(false);
            return true;
        }
        return false;
    });
    events::onEnter(TXTDISP, [this] {
        // A discount above the tests' total is refused here, as the save refuses it.
        if (const auto lines = gridLines()) {
            const QString above =
                hospital::labDiscountRefusal(hospital::labFigures(*lines, footerEntry().discount, {}, {}));
            if (!above.isEmpty()) {
                MessageBox::show(above, MessageBox::OkOnly, MessageBox::Exclamation);
                TXTDISP->setFocus(Qt::OtherFocusReason);
                TXTDISP->selectAll();
                return;
            }
        }
        SUNCAL();
        TXTCOL_CH->setFocus(Qt::TabFocusReason);
    });
    events::onKeyPress(TXTCOL_CH, [this](QKeyEvent*) {
        events::setBackColor(TXTCOL_CH, Qt::white);
        return false;
    });
    events::onEnter(TXTCOL_CH, [this] {
        SUNCAL();
        TXT_MSG->setText(TXT_MSG->text() + QStringLiteral(" RS. ") + LBLDISTOT->text()
                         + QStringLiteral(" You will get a message when the report is ready"));
        txtpay->setFocus(Qt::TabFocusReason);
    });
    events::onEnter(txtpay, [this] {
        SUNCAL();
        Command6->setFocus(Qt::TabFocusReason);
    });
    connect(Command3, &QPushButton::clicked, this, [this] { savePrint(false); });
    connect(Command6, &QPushButton::clicked, this, [this] { savePrint(true); });
    // QUIT leaves when it is pressed, never because it received the focus, and asks as
    // Esc and the window's close ask.
    connect(Command2, &QPushButton::clicked, this, [this] { tryQuit(); });
    // DELETE acts on a reopened bill only: the supervisor's password opened its number.
    connect(CMDDEL, &QPushButton::clicked, this, [this] { m_doc->remove(); });
    connect(SEND, &QPushButton::clicked, this,
            [this] { smsbox::send(sms::recipient(TXTMOB->text()), TXT_MSG->text()); });
    connect(cmd_clear, &QPushButton::clicked, this, [this] {
        TXT_MSG->clear();
        sdes.clear();
        TXT_MSG->setFocus(Qt::OtherFocusReason);
    });
    for (QPushButton* b : {Command3, Command6, Command2, CMDDEL, SEND, cmd_clear}) {
        b->setAutoDefault(true);
        events::onEscape(b, [this] { ES_CALL2(); });
        events::enterClicks(b);
    }
}

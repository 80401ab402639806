/*
 * Runs one form under two configurations, one for a new schedule and one for the next date of an
 * existing one. The constructor builds and wires the boxes, Form_Load fills in the defaults, and
 * Enter in the mobile and purpose boxes fetches the patient and writes the message. SAVE checks
 * the boxes, stores one row, resets the form and then sends the message if that was agreed. Two
 * members carry state between these steps: m_proposed says whether the number may still change at
 * the save, and m_shown is the content that can be left without a question.
 */
#include "schedule/frmremi.h"
#include "common/form/keys/colours.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/form/checks/unitofwork.h"
#include "schedule/messagepanel.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/fieldchain.h"
#include "common/form/dialogs/quitprompt.h"
#include "common/firm/sms.h"
#include "common/form/dialogs/smsbox.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "schedule/schedule_store.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>

namespace {

using colours::White;

// The tab order lists object names, which have to match the names build() gives the widgets, since
// they are found by name.
ScheduleForm::Config entryConfig()
{
    return {QStringLiteral("SCHEDULE  ENTRY SYSTEM"),
            QStringLiteral("DATE"),
            QStringLiteral("PATIENT NAME"),
            true,
            true,
            {"TXTRDT", "TXTTM", "txtname", "TXTDES", "Command1", "Command2", "TXTTM2", "TXT_MSG", "SEND", "cmd_clear",
             "TXTMOB", "TXT_REP"}};
}

// With no number proposed on load, SAVE refuses until lookUpMobile or takeSchedule has put a
// number in TXTKOT.
ScheduleForm::Config rescheduleConfig()
{
    return {QStringLiteral("RESCHEDULE"),
            QStringLiteral("NEXT DATE"),
            QStringLiteral("PAITENT NAME"),
            false,
            false,
            {"TXTRDT", "TXTTM", "TXTTM2", "TXTMOB", "txtname", "TXT_REP", "TXTDES", "Command1", "cmd_clear", "SEND",
             "TXT_MSG", "Command2"}};
}

} // namespace

FRMREMI::FRMREMI() : ScheduleForm(Name, entryConfig()) {}

FRMREMI_E::FRMREMI_E() : ScheduleForm(Name, rescheduleConfig()) {}

ScheduleForm::ScheduleForm(const char* name, Config config)
    : Form(QString::fromLatin1(name), Kind::MdiChild), m_config(std::move(config))
{
    setWindowTitle(m_config.caption);
    // build() reads the captions and tab order from m_config and creates the widgets that wire()
    // connects, so the order of these steps is fixed.
    build();
    wire();
}

void ScheduleForm::build()
{
    const QFont f = controls::sansSerif(9.75, true);
    controls::label(this, nullptr, QStringLiteral("OPD NO."), {120, 240, 1200, 315}, f);
    TXTKOT = controls::box(this, "TXTKOT", {1320, 240, 1335, 375}, f);
    cellreader::marksText(TXTKOT, cellreader::Plain::Code);
    controls::label(this, nullptr, m_config.dateCaption, {2880, 240, 1215, 315}, f);
    TXTRDT = controls::dateBox(this, "TXTRDT", {4100, 240, 1575, 375}, f);
    controls::label(this, nullptr, QStringLiteral("TIME"), {5880, 240, 735, 315}, f);
    TXTTM = controls::box(this, "TXTTM", {6620, 240, 1575, 375}, f);
    cellreader::marksText(TXTTM, cellreader::Plain::Text);
    controls::label(this, nullptr, QStringLiteral("INFORM TIME"), {8400, 240, 1500, 315}, f);
    TXTTM2 = controls::box(this, "TXTTM2", {9900, 240, 1575, 375}, f);
    cellreader::marksText(TXTTM2, cellreader::Plain::Text);
    controls::label(this, nullptr, m_config.nameCaption, {60, 840, 1620, 315}, f);
    txtname = controls::box(this, "txtname", {1680, 840, 7200, 375}, f);
    cellreader::marksText(txtname, cellreader::Plain::Text);
    controls::label(this, nullptr, QStringLiteral("MOBILE NO"), {12000, 840, 1400, 315}, f);
    TXTMOB = controls::box(this, "TXTMOB", {13440, 840, 2500, 375}, f);
    cellreader::marksText(TXTMOB, cellreader::Plain::Code);
    controls::label(this, nullptr, QStringLiteral("DOCTOR"), {120, 1440, 1500, 315}, f);
    TXT_REP = controls::box(this, "TXT_REP", {1680, 1440, 7200, 375}, f);
    cellreader::marksText(TXT_REP, cellreader::Plain::Text);
    TXT_MSG = messagepanel::box(this, {9360, 1440, 9600, 2400}, f);
    controls::label(this, nullptr, QStringLiteral("PURPOSE"), {120, 2040, 1500, 315}, f);
    TXTDES = controls::box(this, "TXTDES", {1680, 2040, 7200, 375}, f);
    cellreader::marksText(TXTDES, cellreader::Plain::Text);
    Command1 = controls::button(this, "Command1", QStringLiteral("SAVE"), {1680, 3000, 1455, 495}, f);
    Command2 = controls::button(this, "Command2", QStringLiteral("QUIT"), {3240, 3000, 1455, 495}, f);
    cmd_clear = controls::button(this, "cmd_clear", QStringLiteral("CLEAR MESSAGE BOX"), {12600, 4000, 2775, 495}, f);
    SEND = controls::button(this, "SEND", QStringLiteral("SEND SMS"), {15480, 4000, 1935, 495}, f);

    // Each widget is linked to the one named before it. A name that finds no widget sets previous
    // to null, so the chain has a gap there: the names on either side of it are not linked to each
    // other.
    QWidget* previous = nullptr;
    for (const QString& n : m_config.tabOrder) {
        auto* w = findChild<QWidget*>(n);
        if (previous && w)
            setTabOrder(previous, w);
        previous = w;
    }
}

void ScheduleForm::wire()
{
    // Each entry is cast to QLineEdit below without a check, so only widgets derived from it, as
    // DateBox has to be, may join this list.
    QList<QWidget*> boxes = {TXTRDT, TXTTM, TXTTM2, TXTMOB, txtname, TXT_REP, TXTDES};
    auto* chain = new FieldChain(this, boxes, FieldChain::Options{true, false, true, {}});
    // A box turns white as soon as its text changes, also while it keeps the focus.
    for (QWidget* w : boxes)
        connect(static_cast<QLineEdit*>(w), &QLineEdit::textChanged, w, [w] { events::setBackColor(w, White); });
    chain->setEnterAction(TXTMOB, [this] { lookUpMobile(); });
    // A look-up that finds nothing moves the focus to the name; Enter there leads back to the
    // mobile box, where Enter looks up again.
    chain->setEnterAction(txtname, [this] { TXTMOB->setFocus(Qt::TabFocusReason); });
    chain->setEnterAction(TXTDES, [this] { buildMessage(); });
    // Enter on a button presses it.
    new FieldChain(this, {Command1, Command2, SEND, cmd_clear}, FieldChain::Options{true, false, false, {}});
    connect(Command1, &QPushButton::clicked, this, [this] { SAVE(); });
    connect(Command2, &QPushButton::clicked, this, [this] { tryQuit(); });
    messagepanel::wire(TXT_MSG, TXTMOB, SEND, cmd_clear);
    // A schedule typed and not saved is not dropped without a word.
    setQuitQuestion([this] { return mayQuit(); });
}

// A box missing from this list could be changed and lost on quitting without a question, because
// mayQuit() compares nothing else.
QStringList ScheduleForm::texts() const
{
    using cellreader::readText;
    return {readText(TXTKOT), readText(TXTRDT), readText(TXTTM),  readText(TXTTM2), readText(txtname),
            readText(TXTMOB), readText(TXT_REP), readText(TXTDES), TXT_MSG->toPlainText()};
}

bool ScheduleForm::mayQuit() const { return texts() == m_shown || quitprompt::ask(); }

void ScheduleForm::Form_Load()
{
    TXTRDT->setDate(QDate::currentDate());
    TXTTM->setText(schedule::timeText(QTime::currentTime()));
    TXTTM2->setText(TXTTM->text());
    // Without a proposal the load touches only the date and the two times, so a number and patient
    // that takeSchedule set before the form was shown survive it.
    if (m_config.proposesOnLoad)
        BILLGEON();
    // The user cannot type a number; it comes from BILLGEON, lookUpMobile or takeSchedule, each of
    // which sets m_proposed to match.
    TXTKOT->setEnabled(false);
    TXTRDT->setFocus(Qt::OtherFocusReason);
    // Taken last, so that the defaults filled in above do not count as the user's typing.
    m_shown = texts();
}

void ScheduleForm::Form_Activate() { setTwipsGeometry(1, 1, 19500, 6000); }

void ScheduleForm::BILLGEON()
{
    // A number that cannot be read proposes 1: the save takes the next free number when
    // the proposal is taken.
    const auto next = schedule::proposeNumber(db::data());
    TXTKOT->setText(QString::number(next.valueOr(1)));
    // SAVE passes this on to schedule::save, which may then store the row under another number
    // than the one shown.
    m_proposed = true;
    TXTRDT->setFocus(Qt::OtherFocusReason);
}

void ScheduleForm::takeSchedule(const QString& number, const QString& patient, const QString& rep,
                                const QString& mobile, const QString& purpose)
{
    TXTKOT->setText(number);
    txtname->setText(patient);
    TXT_REP->setText(rep);
    TXTMOB->setText(mobile);
    TXTDES->setText(purpose);
    // The number belongs to an existing schedule, so the save has to keep it as it is instead of
    // looking for a free one.
    m_proposed = false;
    m_shown = texts();
}

// Fills the form from the newest match for the mobile. A failed read or no match leaves the boxes
// as they are and moves to the name. m_shown is not renewed here, so quitting after a match that
// changed a box asks first.
void ScheduleForm::lookUpMobile()
{
    const auto found = schedule::lookUpMobile(db::data(), working(*this).YearCode, TXTMOB->text());
    if (!found) {
        MessageBox::show(QStringLiteral("MOBILE NO NOT LOOKED UP: ") + found.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        txtname->setFocus(Qt::TabFocusReason);
        return;
    }
    switch (found->source) {
    case schedule::Found::EarlierSchedule:
        TXTKOT->setText(QString::number(found->number));
        txtname->setText(found->patient);
        TXT_REP->setText(found->rep);
        TXTDES->setText(found->purpose);
        m_proposed = false;
        TXT_REP->setFocus(Qt::TabFocusReason);
        break;
    case schedule::Found::OpdBill:
        TXTKOT->setText(QString::number(found->number));
        txtname->setText(found->patient);
        TXT_REP->setText(found->rep);
        // A bill carries no purpose, so TXTDES keeps its text; the number is kept at the save, as
        // for an earlier schedule.
        m_proposed = false;
        break;
    case schedule::Found::Nothing:
        txtname->setFocus(Qt::TabFocusReason);
        break;
    }
}

void ScheduleForm::buildMessage()
{
    // Replaces whatever the message box holds, including text typed by hand.
    TXT_MSG->setPlainText(schedule::message(txtname->text(), TXT_REP->text(), TXTDES->text(), working(*this).CompName));
    if (m_config.purposeMovesOn)
        Command1->setFocus(Qt::TabFocusReason);
}

// The checks run in turn and the first that fails ends the save with its message, before anything
// is asked or stored.
void ScheduleForm::SAVE()
{
    auto refuse = [](const char* text) { MessageBox::show(QLatin1String(text)); };
    if (!TXTRDT->date().isValid())
        return refuse("DATE IS NOT CORRECT");
    if (!schedule::isTime(cellreader::readText(TXTTM)))
        return refuse("TIME IS NOT CORRECT");
    // A name or purpose of blanks only is no name or purpose.
    if (cellreader::readText(txtname).trimmed().isEmpty())
        return refuse("NAME  IS NOT MENTIONED");
    if (cellreader::readText(TXTDES).trimmed().isEmpty())
        return refuse("DESCRIPTION IS NOT MENTIONED");
    // An empty box does not convert, so numbered stays false and the save is refused; "0" converts
    // but fails the test for a number above 0.
    bool numbered = false;
    const qint64 number = cellreader::readText(TXTKOT).trimmed().toLongLong(&numbered);
    if (!numbered || number <= 0)
        return refuse("SCHEDULE NOT SAVED: NO OPD NO. (ENTER THE MOBILE NO TO FIND THE SCHEDULE)");

    // Yes sends the message box to the mobile once the schedule is stored.
    const bool send = !cellreader::readText(TXTMOB).trimmed().isEmpty()
                      && MessageBox::show(QStringLiteral("SENS SMS"), MessageBox::YesNo, MessageBox::Question)
                             == MessageBox::Yes;
    // Has to come before the boxes are read into s, so that the row stores what this call leaves
    // in them.
    controls::blankWhenEmpty({TXTMOB, TXT_REP});

    schedule::Schedule s;
    s.number = number;
    s.date = TXTRDT->date();
    s.purpose = cellreader::readText(TXTDES);
    s.patient = cellreader::readText(txtname);
    s.time = cellreader::readText(TXTTM);
    s.informTime = cellreader::readText(TXTTM2);
    s.mobile = cellreader::readText(TXTMOB);
    s.rep = cellreader::readText(TXT_REP);
    // On failure the form returns before it is cleared, so the typed schedule stays for another
    // try, and no message goes out.
    if (!unitofwork::run([&](db::Tx& tx) { return schedule::save(tx, s, m_proposed).status(); },
                         QStringLiteral("SCHEDULE NOT SAVED: ")))
        return;
    // CLEAR_FIELDS empties TXTMOB, so the send below needs the mobile from the stored schedule.
    const QString mobile = s.mobile;
    CLEAR_FIELDS();
    BILLGEON();
    // The reset form is the new starting point; without this, quitting right after a save would
    // ask about a schedule already stored.
    m_shown = texts();
    if (send)
        smsbox::send(sms::recipient(mobile), TXT_MSG->toPlainText());
}

// Leaves the message box alone, because SAVE sends its text after this has run.
void ScheduleForm::CLEAR_FIELDS()
{
    TXTRDT->setDate(QDate::currentDate());
    TXTTM->setText(schedule::timeText(QTime::currentTime()));
    for (QLineEdit* box : {txtname, TXTDES, TXTMOB, TXT_REP})
        box->clear();
}

/*
 * Lists the day's schedules in a read-only grid and acts on them one at a time or all together.
 * Form_Load fills the grid once from schedule::listed; Enter on a row shows Frame1, whose two
 * buttons work on the grid's current row. One hands the row to the reschedule form, the other
 * copies it into the message boxes for sending. sendAll goes down the whole list and sends without
 * that preparation step. The grid's text is the only copy of the schedules kept here, so Col has
 * to match the column order that listed() returns.
 */
#include "schedule/frmreminl.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/form/keys/fieldchain.h"
#include "common/firm/sms.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "schedule/frmremi.h"
#include "schedule/messagepanel.h"
#include "schedule/schedule_store.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The grid's columns after the line numbers.
enum Col { OPD_NO, DATE, TIME, PATIENT, DOCTOR, PURPOSE, MOBILE };

// The grid is set up with this many lines however short the day's list is, so sendAll cannot go by
// rowCount() alone and also stops at the first row without a number.
constexpr int ListRows = 5999;

} // namespace

FRMREMINL::FRMREMINL() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("REMINDER"));
    const QFont f = controls::sansSerif(9.75, true);
    // Shared by all the columns, so Enter does the same wherever the cursor stands in the row. The
    // focus lands on RESCHEDULE, which makes a second Enter press that button.
    auto onEnter = [this](int) {
        Frame1->show();
        CMDOK->setFocus(Qt::OtherFocusReason);
        return true;
    };
    QList<EntryGrid::Column> columns;
    // In the order of Col and of the lists from schedule::listed; a column moved in one has to
    // move in all three. The widths add up to 15700 twips, which leaves 3300 of the grid's 19000
    // for the line numbers and the frame.
    const std::pair<const char*, int> heads[] = {{"OPD NO", 1200},       {"Date", 1500},        {"TIME", 1500},
                                                 {"PATIENT NAME", 3000}, {"DOCTOR NAME", 4000}, {"PURPOSE", 2000},
                                                 {"MOBILE NO", 2500}};
    for (const auto& [title, width] : heads)
        columns << EntryGrid::Column{.title = QLatin1String(title), .widthTwips = width, .readOnly = true,
                                     .gridEnter = onEnter};
    EntryGrid::Options o = EntryGrid::Options::fixedLines(ListRows);
    MF3 = new EntryGrid(this, columns, o);
    MF3->setObjectName(QStringLiteral("MF3"));
    MF3->setGeometry(twips::rect(120, 120, 19000, 6600));

    LBL1 = controls::label(this, "LBL1", QStringLiteral("FROM"), {120, 6840, 735, 315}, f);
    txtdt1 = controls::dateBox(this, "txtdt1", {900, 6840, 1575, 375}, f);
    LBL2 = controls::label(this, "LBL2", QStringLiteral("TO"), {2640, 6840, 495, 315}, f);
    TXTDT2 = controls::dateBox(this, "TXTDT2", {3240, 6840, 1575, 375}, f);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setGeometry(twips::rect(120, 7440, 4200, 735));
    // Both buttons are children of Frame1, so they show and hide with it and their positions count
    // from its corner.
    Command1 = controls::button(Frame1, "Command1", QStringLiteral("SEND SMS"), {120, 120, 1815, 495}, f);
    CMDOK = controls::button(Frame1, "CMDOK", QStringLiteral("RESCHEDULE"), {2040, 120, 1935, 495}, f);

    TXT_MSG = messagepanel::box(this, {5040, 6840, 9000, 1455}, f);
    controls::label(this, "Label7", QStringLiteral("MOBILE NO"), {14280, 6840, 1400, 315}, f);
    TXTMOB = controls::box(this, "TXTMOB", {15720, 6840, 2500, 375}, f);
    cellreader::marksText(TXTMOB, cellreader::Plain::Code);
    cmd_clear = controls::button(this, "cmd_clear", QStringLiteral("CLEAR MESSAGE BOX"), {5040, 8400, 2775, 495}, f);
    SEND = controls::button(this, "SEND", QStringLiteral("SEND SMS"), {7920, 8400, 1935, 495}, f);
    Command2 = controls::button(this, "Command2", QStringLiteral("SEND ALL"), {9960, 8400, 1935, 495}, f);

    new FieldChain(this, {Command1, CMDOK, SEND, Command2, cmd_clear}, FieldChain::Options{true, false, false, {}});
    connect(CMDOK, &QPushButton::clicked, this, [this] { reschedule(); });
    connect(Command1, &QPushButton::clicked, this, [this] { prepareRow(); });
    messagepanel::wire(TXT_MSG, TXTMOB, SEND, cmd_clear);
    connect(Command2, &QPushButton::clicked, this, [this] { sendAll(); });
}

void FRMREMINL::Form_Load()
{
    const QDate today = QDate::currentDate();
    txtdt1->setDate(today);
    TXTDT2->setDate(today);
    // The range starts and ends on the same day, and listed() includes both ends, so the result is
    // today's schedules.
    const auto rows = schedule::listed(db::data(), txtdt1->date(), TXTDT2->date());
    if (!rows)
        MessageBox::show(QStringLiteral("REMINDERS NOT READ: ") + rows.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
    else if (rows->isEmpty())
        MessageBox::show(QStringLiteral("NO DATA FOUND"));
    else
        MF3->setRows(*rows);
    // The date boxes only hold the range for the query above and are not offered to the user;
    // Frame1 stays hidden until Enter on a row.
    for (QWidget* w : std::initializer_list<QWidget*>{LBL1, LBL2, txtdt1, TXTDT2, Frame1})
        w->hide();
    // Gives the grid a current row from the start, since reschedule() and prepareRow() work on
    // currentRow().
    MF3->setCurrentCell(0, 0);
}

void FRMREMINL::Form_Activate()
{
    setTwipsGeometry(100, 100, 19500, 10000);
    MF3->setFocus(Qt::OtherFocusReason);
}

// Used by both prepareRow() and sendAll(), so a row gets the same text whichever way it is sent.
QString FRMREMINL::rowMessage(int row) const
{
    return schedule::message(MF3->text(row, PATIENT), MF3->text(row, DOCTOR), MF3->text(row, PURPOSE),
                             working(*this).CompName);
}

// Fills the reschedule form before showing it. A row without a schedule hands over an empty
// number, which that form's SAVE refuses.
void FRMREMINL::reschedule()
{
    Frame1->hide();
    const int row = MF3->currentRow();
    auto* target = forms().get<FRMREMI_E>();
    target->takeSchedule(MF3->text(row, OPD_NO), MF3->text(row, PATIENT), MF3->text(row, DOCTOR),
                         MF3->text(row, MOBILE), MF3->text(row, PURPOSE));
    forms().show(QString::fromLatin1(FRMREMI_E::Name));
}

// Sends nothing itself: the text and mobile can still be changed in their boxes, and the focus on
// SEND lets Enter send them.
void FRMREMINL::prepareRow()
{
    Frame1->hide();
    const int row = MF3->currentRow();
    TXT_MSG->setPlainText(rowMessage(row));
    TXTMOB->setText(MF3->text(row, MOBILE));
    SEND->setFocus(Qt::OtherFocusReason);
}

void FRMREMINL::sendAll()
{
    // One message per listed schedule, in the list's order, down to the first row
    // without a number. A schedule without a mobile is passed over; the first failure
    // ends the run on its row, the rows before it having gone.
    int sent = 0;
    for (int row = 0; row < MF3->rowCount() && !MF3->text(row, OPD_NO).isEmpty(); ++row) {
        // Moves the cursor along with the run, so that after a failure the current row is the one
        // that was not sent.
        MF3->setCurrentCell(row, OPD_NO);
        TXT_MSG->setPlainText(rowMessage(row));
        const QString mobile = MF3->text(row, MOBILE).trimmed();
        if (mobile.isEmpty())
            continue;
        // The number takes the prefix 91 and a closing comma: a mobile of 12345 goes out as
        // "9112345,".
        const sms::Outcome outcome = sms::send(QStringLiteral("91") + mobile + QLatin1Char(','), TXT_MSG->toPlainText());
        if (outcome.kind == sms::Outcome::Failed) {
            MessageBox::show(outcome.message(), MessageBox::OkOnly, MessageBox::Critical);
            return;
        }
        // An outcome that is neither Failed nor Sent is not counted, and the run goes on to the
        // next row.
        if (outcome.kind == sms::Outcome::Sent)
            ++sent;
    }
    MessageBox::show(sent > 0 ? QLatin1String(sms::SentMessage) : QStringLiteral("NO MESSAGE SENT"));
}

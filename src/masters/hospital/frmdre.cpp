#include "masters/hospital/frmdre.h"

#include "common/form/keys/controls.h"
#include "common/grid/entrygrid.h"
#include "common/form/keys/fieldchain.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

using masters::Doctor;

namespace {

const QColor Back(128, 128, 255);
const QColor ButtonBack(255, 192, 128);

// The grid's columns: SN, the doctor's name and the visit charge.
enum Col { SN, DR_NAME, CPER };

// The grid shows at least this many lines, as the list always has; it grows past them
// for a longer table or when Enter moves on from the last line.
constexpr int ShownLines = 500;

} // namespace

EntryGrid* FRMDRE::grid()
{
    EntryGrid::Options o;
    o.rows = ShownLines;
    o.atLastRow = EntryGrid::AtLastRow::Grow;
    o.typing = EntryGrid::Typing::AppendToCell;
    o.lineNumberTwips = 500;
    // As the screen says: F6 empties the current cell; F9 deletes the line, its SN,
    // name and charge, and leaves the cursor on the name; F10 quits the window (asking
    // first over unsaved lines).
    o.keys.insert(Qt::Key_F6, [this] { MF3->setText(MF3->currentRow(), MF3->currentColumn(), QString()); });
    o.keys.insert(Qt::Key_F9, [this] {
        const int row = MF3->currentRow();
        MF3->clearCells(row, {SN, DR_NAME, CPER});
        MF3->setCurrentCell(row, DR_NAME);
    });
    o.keys.insert(Qt::Key_F10, [this] { QUIT(); });
    auto* g = new EntryGrid(this,
                            {{.title = QStringLiteral("SN"), .widthTwips = 1000},
                             {.title = QStringLiteral("DOCTOR NAME"), .widthTwips = 3400},
                             // The charge the OPD bill and the IPD visits take, so headed; as
                             // wide as the largest charge in the one money text.
                             {.title = QStringLiteral("VISIT CHARGE"),
                              .kind = EntryGrid::Kind::Number,
                              .widthTwips = 2600,
                              .money = true}},
                            o);
    g->setObjectName(QStringLiteral("MF3"));
    g->setGeometry(twips::rect(480, 1920, 7695, 4815));
    g->setFont(controls::sansSerif(12));
    g->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: rgb(192, 192, 192); }"));
    return g;
}

FRMDRE::FRMDRE() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("DOCTOR DETAILS MODIFY"));
    // No control box: the window has no close button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setBackColor(Back);
    const QColor fore = QToolTip::palette().color(QPalette::ToolTipBase);
    Label1 = controls::label(this, "Label1", QStringLiteral("PRESS F9 TO DELETE A LINE"), {960, 120, 4695, 375},
                             controls::sansSerif(8.25, true), fore);
    Label2 = controls::label(this, "Label2", QStringLiteral("PRESS F6 TO DELETE A WORD"), {960, 600, 4695, 375},
                             controls::sansSerif(8.25, true), fore);
    Label3 = controls::label(this, "Label3", QStringLiteral("PRESS F10 TO QUIT FROM WINDOW"), {840, 1080, 4815, 375},
                             controls::sansSerif(9.75, true), fore);
    MF3 = grid();
    Command1 = controls::button(this, "Command1", QStringLiteral("SAVE"), {1440, 6840, 1455, 375});
    Command2 = controls::button(this, "Command2", QStringLiteral("QUIT"), {3000, 6840, 975, 375});
    for (QPushButton* b : {Command1, Command2})
        events::setBackColor(b, ButtonBack);
    TEXT2 = MF3->editor();
    TEXT2->setObjectName(QStringLiteral("TEXT2"));
    TEXT2->setFont(controls::sansSerif(12));
    setTabOrder(MF3, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, TEXT2);
    wireKeys();
}

void FRMDRE::wireKeys()
{
    connect(Command1, &QPushButton::clicked, this, [this] { SAVE(); });
    // Enter on SAVE presses it; Q takes the focus to QUIT, which closes.
    new FieldChain(this, {Command1}, FieldChain::Options{true, false, false, {}});
    events::onKeyPress(Command1, [this](QKeyEvent* e) {
        if (e->text() != QLatin1String("Q") && e->text() != QLatin1String("q"))
            return false;
        Command2->setFocus(Qt::OtherFocusReason);
        return true;
    });
    events::onGotFocus(Command2, [this] { QUIT(); });
}

void FRMDRE::Form_Load()
{
    const auto loaded = masters::loadDoctors(db::data());
    EntryGrid::Rows rows;
    if (loaded) {
        for (const Doctor& d : *loaded)
            rows << QStringList{d.sn, d.name, d.charge};
    }
    m_read.took(loaded.status());
    MF3->setRows(rows);
    m_loaded = MF3->rows();
    // The grid's first focus, which comes with the window, lands on the first SN: the
    // first cell a doctor is typed into.
    MF3->setCurrentCell(0, SN);
    setQuitQuestion([this] { return mayQuit(); });
}

void FRMDRE::Form_Activate() { setTwipsGeometry(1, 1, 16000, 10000); }

QList<Doctor> FRMDRE::doctors() const
{
    QList<Doctor> out;
    for (const QStringList& r : MF3->rows())
        out << Doctor{r.value(SN), r.value(DR_NAME), r.value(CPER)};
    return out;
}

bool FRMDRE::unsaved() const { return MF3->rows() != m_loaded; }

int FRMDRE::firstLineWithoutSerial() const
{
    const EntryGrid::Rows rows = MF3->rows();
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& r = rows[i];
        if (r.value(DR_NAME).trimmed().isEmpty() || !r.value(SN).trimmed().isEmpty())
            continue;
        // A stored doctor whose SN the clerk emptied: deleted on purpose.
        const QStringList was = i < m_loaded.size() ? m_loaded[i] : QStringList();
        if (was.value(DR_NAME) == r.value(DR_NAME) && !was.value(SN).trimmed().isEmpty())
            continue;
        return i;
    }
    return -1;
}

void FRMDRE::SAVE()
{
    if (store())
        Unload();
}

bool FRMDRE::store()
{
    if (!m_read.allowsSave()) {
        MF3->setFocus();
        return false;
    }
    // A doctor typed without an SN is refused by name, never dropped by the save.
    if (const int line = firstLineWithoutSerial(); line >= 0) {
        MessageBox::show(QStringLiteral("DOCTOR %1 HAS NO SN: NOTHING WAS SAVED. TYPE AN SN FOR HIM, OR F9 TO DELETE "
                                        "THE LINE")
                             .arg(MF3->rows()[line].value(DR_NAME).trimmed()),
                         MessageBox::OkOnly, MessageBox::Exclamation);
        MF3->setFocus();
        MF3->setCurrentCell(line, SN);
        return false;
    }
    const QList<Doctor> list = doctors();
    Status s;
    int written = 0;
    {
        db::Tx tx(db::data());
        s = tx.ok() ? masters::saveDoctors(tx, list) : tx.status();
        written = s.rows();
        if (s)
            s = tx.commit();
    }
    if (!s) {
        MessageBox::show(QStringLiteral("DOCTORS NOT SAVED: ") + s.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        const int bad = masters::firstBadCharge(list);
        MF3->setFocus();
        if (bad >= 0)
            MF3->setCurrentCell(bad, CPER);
        return false;
    }
    m_loaded = MF3->rows();
    MessageBox::show(QStringLiteral("DOCTORS SAVED: %1").arg(written));
    return true;
}

bool FRMDRE::mayQuit()
{
    if (!unsaved())
        return true;
    switch (MessageBox::show(QStringLiteral("SAVE CHANGES?"), MessageBox::YesNoCancel, MessageBox::Question)) {
    case MessageBox::Yes:
        return store();
    case MessageBox::No:
        return true;
    default:
        MF3->setFocus();
        return false;
    }
}

void FRMDRE::QUIT()
{
    if (!mayQuit())
        return;
    Unload();
}

/*
 * Fills a grid with patients read through patientlist and narrows it to a ward picked from a list
 * below a text box. The choice is kept in two places that work together: the box's text decides
 * whether a ward applies at all, and the list's highlighted entry decides which one. Keys typed in
 * the box move the highlight, and Enter copies the highlighted entry into the box and reads the
 * grid again. Opening a patient, jumping to a name and printing take their data from the grid's
 * cells, not from a new read.
 */
#include "hospital/registers/frmaclist.h"

#include "common/form/keys/colours.h"
#include "common/form/keys/formworking.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/printout/textprintout.h"
#include "common/printout/textprintoutview.h"
#include "db/database.h"
#include "hospital/registers/patient_list.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The grid's columns after the serial numbers.
enum Col { NAME, ADNO, FNAME, WARD, BLOCK, BED, CASE };
constexpr int ListRows = 1999;

using colours::White;

} // namespace

FRMACLIST::FRMACLIST() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("REPORT"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    const QFont f = controls::sansSerif(9.75, true);
    LBLHD1 = controls::label(this, "LBLHD1", QString(), {120, 120, 18600, 375}, controls::sansSerif(12, true));
    LBLHD1->setAlignment(Qt::AlignCenter);
    controls::label(this, nullptr, QStringLiteral("WARD"), {120, 600, 735, 315}, f);
    txtstu = controls::box(this, "txtstu", {960, 600, 3000, 375}, f);
    cellreader::marksText(txtstu, cellreader::Plain::Choice);

    auto gridEnter = [this](int row) {
        openRow(row);
        return true;
    };
    auto typing = [this](int, const QString& c) {
        jump(c);
        return false;
    };
    QList<EntryGrid::Column> columns;
    const QStringList& heads = patientlist::headings();
    const int widths[] = {4000, 1500, 4300, 900, 1000, 1000, 2000};
    // Heading 0 belongs to the serial numbers, so column i takes heading i + 1: NAME (0) gets
    // heading 1 and 4000 twips. The headings, the widths, the Col values and the cells built in
    // fill() must keep one order.
    for (int i = 0; i < 7; ++i)
        columns << EntryGrid::Column{.title = heads.at(i + 1), .widthTwips = widths[i], .gridEnter = gridEnter,
                                     .typing = typing};
    EntryGrid::Options o = EntryGrid::Options::fixedLines(ListRows);
    o.left = QColor(255, 255, 200);
    o.escape = [this] { Unload(); };
    MF2 = new EntryGrid(this, columns, o);
    MF2->setObjectName(QStringLiteral("MF2"));
    MF2->setGeometry(twips::rect(120, 1080, 18600, 7800));
    MF2->setStyleSheet(QStringLiteral("QTableWidget { background-color: rgb(255, 255, 192); }"
                                      "QHeaderView::section { background-color: rgb(0, 255, 0); }"));

    // The list starts where the box ends (600 + 375 = 975 twips) and hangs over the grid, which
    // begins at 1080, so it is raised whenever it is shown.
    stulist = controls::list(this, "stulist", {960, 975, 3000, 2400}, f, QColor(255, 192, 255));
    Command1 = controls::button(this, "Command1", QStringLiteral("PRINT"), {120, 9000, 1455, 495}, f);

    setTabOrder(MF2, txtstu);
    setTabOrder(txtstu, stulist);
    setTabOrder(stulist, Command1);

    events::focusColours(txtstu);
    events::onGotFocus(txtstu, [this] { txtstu->end(false); });
    connect(txtstu, &QLineEdit::textChanged, this, [this] {
        events::setBackColor(txtstu, White);
        txtstu->end(false);
    });
    events::onEnter(txtstu, [this] {
        events::setBackColor(txtstu, White);
        // The first Enter in an empty box only opens the list with its first entry highlighted.
        // Nothing sets the flag back, so the next Enter on a still empty box goes on to
        // applyWard(), which takes the highlighted entry.
        if (txtstu->text().isEmpty() && m_wardListShown == 0) {
            stulist->show();
            stulist->raise();
            if (stulist->count() > 0)
                stulist->setCurrentRow(0);
            m_wardListShown = -1;
            return;
        }
        applyWard();
    });
    events::onKeyPress(txtstu, [this](QKeyEvent* e) { return wardKey(e); });
    events::onEnter(stulist, [this] { applyWard(); });
    // Esc in the ward list is taken and does nothing.
    events::onEscape(stulist, [] {});
    connect(Command1, &QPushButton::clicked, this, [this] { PRT(); });
}

void FRMACLIST::Form_Load()
{
    const Working& w = working(*this);
    LBLHD1->setText(patientlist::title(w.Year1, w.Year2));
    const auto wards = patientlist::wards(db::data());
    // When the wards cannot be read the list stays empty and the admissions are listed all the
    // same.
    if (wards)
        stulist->addItems(*wards);
    stulist->setCurrentRow(-1);
    fill(false);
    stulist->hide();
}

void FRMACLIST::Form_Activate() { setTwipsGeometry(100, 600, 19000, 10000); }

void FRMACLIST::fill(bool fromClassP)
{
    // The ward comes from the highlighted entry, not from the typed letters: with "G" in the box
    // and "GENERAL" highlighted, "GENERAL" is asked for. An empty box or no highlight gives an
    // empty ward, which does not narrow the list.
    const QString ward = txtstu->text().isEmpty() || !stulist->currentItem() ? QString()
                                                                               : stulist->currentItem()->text();
    const Working& w = working(*this);
    const auto found = patientlist::admissions(db::data(), w.YearCode, w.YearStart, w.YearEnd, ward,
                                               fromClassP ? patientlist::WardColumn::ClassP
                                                          : patientlist::WardColumn::Class);
    if (!found) {
        MessageBox::show(QStringLiteral("PATIENTS NOT READ: ") + found.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    if (found->isEmpty())
        return;
    EntryGrid::Rows rows;
    for (const patientlist::Patient& p : *found)
        rows << QStringList{p.name, p.adno, p.fatherName, p.ward, p.block, p.bed, p.caseHistory};
    MF2->setRows(rows);
}

bool FRMACLIST::wardKey(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Down) {
        // Down counts from the last search's hit, not from the highlight: after a hit on entry 3
        // it highlights entry 4, and a visible list then gets the focus.
        const int next = m_wardIndex + 1;
        if (next < stulist->count())
            stulist->setCurrentRow(next);
        if (stulist->isVisible())
            stulist->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (e->key() == Qt::Key_Up)
        return true;
    if (e->text().isEmpty() || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
        return false;
    stulist->show();
    stulist->raise();
    if (e->key() == Qt::Key_Backspace)
        return false;
    // Each character searches by itself, from the second entry on.
    QString c = e->text();
    // A lone space becomes an empty text here, which matches the first entry compared, entry 1.
    while (c.endsWith(QLatin1Char(' ')))
        c.chop(1);
    m_wardIndex = 0;
    for (int i = 1; i < stulist->count(); ++i)
        if (stulist->item(i)->text().left(c.size()).toLower() == c.toLower()) {
            stulist->setCurrentRow(i);
            m_wardIndex = i;
            return false;
        }
    // Without a match the highlight falls back to entry 0, which the search skips. The box is
    // emptied before the key reaches it, so it ends up with just the new character.
    stulist->setCurrentRow(stulist->count() > 0 ? 0 : -1);
    txtstu->clear();
    return false;
}

// The highlighted ward goes into the box (nothing highlighted empties it) and limits
// the list.
void FRMACLIST::applyWard()
{
    // The text must be set before fill(), which treats an empty box as no ward.
    txtstu->setText(stulist->currentItem() ? stulist->currentItem()->text() : QString());
    stulist->hide();
    fill(true);
    m_wardIndex = 0;
    if (!txtstu->hasFocus())
        txtstu->setFocus(Qt::OtherFocusReason);
}

void FRMACLIST::openRow(int row)
{
    MF2->setCurrentCell(row, ADNO);
    const QString adno = MF2->text(row, ADNO);
    // Grid lines without an admission number open nothing.
    if (adno.trimmed().isEmpty())
        return;
    forms().show(QStringLiteral("FRMAC"), HandOver{.name = adno});
}

void FRMACLIST::jump(const QString& c)
{
    // The search runs from the top, so the first match wins. A typed "R" finds "RAM" and "ram",
    // while "r" finds only names stored with a small r; without a match the cursor goes to the
    // last row.
    for (int row = 0; row < MF2->rowCount(); ++row) {
        const QString name = MF2->text(row, NAME);
        if (name.startsWith(c) || name.toUpper().startsWith(c)) {
            MF2->setCurrentCell(row, NAME);
            return;
        }
    }
    MF2->setCurrentCell(MF2->rowCount() - 1, NAME);
}

QString FRMACLIST::PRT()
{
    QList<QStringList> rows;
    // Goes through every grid row, numbering them afresh from 1, so the printout follows what the
    // grid holds now.
    for (int row = 0; row < MF2->rowCount(); ++row) {
        QStringList cells{QString::number(row + 1)};
        for (int c = NAME; c <= CASE; ++c)
            cells << MF2->text(row, c);
        rows << cells;
    }
    const auto written = textprintout::write(patientlist::printout(working(*this).CompName, LBLHD1->text(), rows));
    if (!written) {
        MessageBox::show(written.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return QString();
    }
    openTextPrintout(*written);
    return *written;
}

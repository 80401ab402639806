// The lab bill's test grid: its keys, the editor over the current cell, the test list
// under it searched for the typed text anywhere in a name, the line filled from the lab
// test master, the quantity and rate, the delete and the hand-back of the other-charge
// master.
#include "hospital/lab/frmbill.h"

#include "common/form/keys/controls.h"
#include "common/grid/entrygrid.h"
#include "common/document/docguard.h"
#include "common/grid/cellreader.h"
#include "common/grid/gridpicksearch.h"
#include "core/money.h"
#include "core/numtext.h"
#include "common/form/keys/formworking.h"
#include "db/tx.h"
#include "masters/trading/item_store.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlRecord>

using namespace hospital;

namespace {

const QColor Marked(255, 100, 100);
const QString PatientTypeFirst =
    QStringLiteral("PATIENT TYPE IS EMPTY: CHOOSE GENERAL, CGS OR LAB BEFORE A TEST IS PICKED");

QString text(const QSqlRecord& r, const char* column, const QString& ifNull = QString())
{
    const QVariant v = r.value(QLatin1String(column));
    return v.isNull() ? ifNull : v.toString();
}
QString number(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QLatin1String(column));
    return v.isNull() ? QStringLiteral("0") : numtext::plainNumber(v.toDouble());
}

} // namespace

void FRMBILL::wireGrid()
{
    EntryGrid::Options o = EntryGrid::Options::fixedLines(Lines);
    o.typing = EntryGrid::Typing::CharacterOnly;
    o.lineNumberTwips = 500;
    o.left = QColor(255, 255, 200);
    o.keys.insert(Qt::Key_F2, [this] { TXTDISP->setFocus(Qt::OtherFocusReason); });
    o.keys.insert(Qt::Key_F3, [this] {
        m_pick.expect();
        forms().show(QStringLiteral("FRMSC"), HandOver{.picked = m_pick.receiver(this)});
    });
    o.keys.insert(Qt::Key_F7, [this] { ROWDEL(); });
    o.keys.insert(Qt::Key_F12, [this] { toggleMark(); });
    o.escape = [this] { ES_CALL2(); };
    o.totals = [this] { TOTCAL(); };
    o.refusesLine = [this](int row, int column, const QString& typed) { return lineRefusal(row, column, typed); };
    o.editorEscape = [this](int, int) {
        m_search->hide();
        MF2->closeEditor();
        MF2->setFocus(Qt::OtherFocusReason);
        return true;
    };
    o.editorEnter = [this](int, int column) {
        if (column != TEST_NAME)
            return false;
        takeTest(false);
        return true;
    };
    o.editorKey = [this](QKeyEvent* e, int row, int column) { return editorKey(e, row, column); };
    auto column = [](const char* title, int width = 0) {
        return EntryGrid::Column{.title = QLatin1String(title), .widthTwips = width};
    };
    // Enter on the grid from T_CODE on takes the next line.
    auto nextLine = [this](int row) {
        TOTCAL();
        MF2->moveTo(qMin(row + 1, Lines - 1), TEST_NAME);
        return true;
    };
    QList<EntryGrid::Column> cols{
        {.title = QStringLiteral("TEST NAME"),
         .widthTwips = 7000,
         .gridEnter = [this](int row) { return gridEnter(row); },
         .typing = [this](int row, const QString& t) { return typing(row, t); }},
        {.title = QStringLiteral("QTY"), .kind = EntryGrid::Kind::Number, .widthTwips = 1000,
         .committed = [this](int row) { return recompute(row); }},
        {.title = QStringLiteral("RATE"), .kind = EntryGrid::Kind::Number, .widthTwips = 1000,
         .committed = [this](int row) { return recompute(row); }, .money = true},
        {.title = QStringLiteral("AMOUNT"), .kind = EntryGrid::Kind::Number, .widthTwips = 1000, .money = true},
        column("TS_CODE"), column("GS_CODE", 1000), column("TS_TYPE"), column("T_CODE"), column("DRCP"),
        column("DLINE"), column("TEST_HEADING"), column("TEST_GROUP"), column("T_G_CODE"), column(""), column("")};
    for (int c = T_CODE; c < LabColumns; ++c)
        cols[c].gridEnter = nextLine;
    for (const int c : {QTY, RATE, AMOUNT})
        cellreader::readsTyped(cols[c]);
    MF2 = new EntryGrid(this, cols, o);
    MF2->setObjectName(QStringLiteral("MF2"));
    MF2->setGeometry(twips::rect(120, 1560, 10935, 3855));
    Text2 = MF2->editor();
    Text2->setObjectName(QStringLiteral("Text2"));
    List1 = controls::list(this, "List1", {1200, 2400, 7000, 2400}, QFont());
    List1->hide();
    m_search = new GridPickSearch(MF2, List1,
                                  {.match = PickMatch::Anywhere,
                                   // Every test is found by typing, the list's first too.
                                   .firstSearched = 0,
                                   .notFound = QStringLiteral("TEST NOT FOUND"),
                                   // A bare Enter on an empty line after the first goes on to the
                                   // DISCOUNT, as F2 does, and takes no test; typing or Down shows the
                                   // tests. The first line holds a test: its Enter shows the list.
                                   .emptyEnter = PickList::EmptyEnter::GoesOn,
                                   .firstLineMustHold = true,
                                   .column = TEST_NAME});
    events::onEnter(List1, [this] { takeTest(true); });
    // The cell the cursor stands on when the grid loses the focus is painted as a cell
    // the cursor left.
    events::onLostFocus(MF2,
                        [this] { MF2->paint(MF2->currentRow(), MF2->currentColumn(), QColor(255, 255, 200)); });
    events::onGotFocus(MF2, [this] {
        DLIST->hide();
        if (MF2->currentRow() < 0)
            MF2->setCurrentCell(0, TEST_NAME);
        fromPicker();
    });
}

// A line holding the master's "NO" row is not a test: a key on it says so and sends
// the focus to the total, and the key is still handled.
void FRMBILL::noMarker()
{
    if (MF2->text(MF2->currentRow(), TEST_NAME) != QLatin1String("NO"))
        return;
    MessageBox::show(QStringLiteral("MF2 KEYPRESS"));
    LBLTOT->setFocus(Qt::OtherFocusReason);
}

bool FRMBILL::typing(int row, const QString& t)
{
    if (!MF2->ROWCH(row, TEST_NAME))
        return false;
    noMarker();
    if (t == QLatin1String("\b")) {
        m_search->shorten();
        return false;
    }
    // The character typed on the grid finds a test that begins with it; the ones typed
    // after it in the editor find the text anywhere in a name.
    MF2->openEditor(QString());
    m_search->start(QString());
    m_search->searchFirst(t, PickMatch::Prefix);
    return false;
}

bool FRMBILL::gridEnter(int row)
{
    if (!MF2->ROWCH(row, TEST_NAME))
        return true;
    noMarker();
    return m_search->openOnEmpty(row, TEST_NAME);
}

bool FRMBILL::editorKey(QKeyEvent* e, int, int column)
{
    if (column != TEST_NAME)
        return false;
    return m_search->editorKey(e);
}

const char* FRMBILL::rateColumn() const
{
    const QString type = TXTSAMP->text().trimmed();
    return type == QLatin1String("GENERAL") ? "price"
           : type == QLatin1String("CGS")   ? "price_CGS"
           : type == QLatin1String("LAB")   ? "PRICE_LAB"
                                            : nullptr;
}

QString FRMBILL::rateFor(const QSqlRecord& test) const
{
    const char* column = rateColumn();
    if (!column || test.value(QLatin1String(column)).isNull())
        return QString();
    return numtext::moneyText(test.value(QLatin1String(column)).toDouble());
}

void FRMBILL::fillLine(int row, const QSqlRecord& test, const QString& rate)
{
    sdes = text(test, "DSHORT_DES");
    const QStringList cells{text(test, "TEST_NAME"),
                            QStringLiteral("1"),
                            rate,
                            rate.isEmpty() ? QStringLiteral("0") : rate,
                            text(test, "TS_CODE"),
                            text(test, "GS_CODE"),
                            text(test, "TS_TYPE"),
                            number(test, "T_CODE"),
                            QString(),
                            number(test, "dline"),
                            text(test, "TEST_HEADING"),
                            text(test, "TEST_GROUP", QStringLiteral(" ")),
                            text(test, "TEST_GROUP_CODE", QStringLiteral("0")),
                            text(test, "DSHORT_DES", QStringLiteral(" ")),
                            text(test, "TEST_PLACE", QStringLiteral(" "))};
    for (int c = 0; c < cells.size(); ++c)
        MF2->setText(row, c, cells[c]);
    TXT_MSG->setText(TXT_MSG->text() + (row == 0 ? sdes : QStringLiteral(", ") + sdes));
    TOTCAL();
}

// Enter in the editor over TEST NAME or in the test list: the selected test, by its
// name or (from the list) its barcode, fills the line at the patient type's rate.
void FRMBILL::takeTest(bool fromList)
{
    const int row = MF2->currentRow();
    const QListWidgetItem* entry = List1->currentItem();
    const QString key = fromList && !Text2->text().isEmpty() && !entry ? Text2->text()
                        : entry                                       ? entry->text()
                                                                      : QString();
    auto found = findLabTest(db::data(), LabKey::Name, key);
    QString rate;
    bool byCode = false;
    if (fromList && (!found || !found->has_value())) {
        found = findLabTest(db::data(), LabKey::Barcode, key);
        byCode = true;
    }
    if (!found || !found->has_value()) {
        MessageBox::show(fromList ? QStringLiteral("BARCODE NOT FOUND") : QStringLiteral("TEST NOT FOUND"));
        m_search->hide();
        if (!fromList) {
            MF2->closeEditor();
            MF2->setFocus(Qt::OtherFocusReason);
            MF2->moveTo(row, QTY);
        }
        return;
    }
    // The master's "NO" row is a marker, not a test: the cell gets "NO" alone.
    if (!fromList && key == QLatin1String("NO")) {
        MF2->setText(row, TEST_NAME, key);
        m_search->hide();
        MF2->closeEditor();
        MF2->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A test's rate is the patient type's: without one the test is not taken, and the
    // keyboard goes to the box that needs it.
    if (SAMPLIST->findItems(TXTSAMP->text().trimmed(), Qt::MatchExactly).isEmpty()) {
        MessageBox::show(PatientTypeFirst, MessageBox::OkOnly, MessageBox::Exclamation);
        m_search->clear();
        m_search->hide();
        MF2->closeEditor();
        TXTSAMP->setFocus(Qt::OtherFocusReason);
        TXTSAMP->selectAll();
        return;
    }
    rate = rateFor(**found);
    if (byCode && rate.isEmpty())
        rate = QStringLiteral("0");
    fillLine(row, **found, rate);
    m_search->clear();
    m_search->hide();
    MF2->closeEditor();
    MF2->setFocus(Qt::OtherFocusReason);
    MF2->moveTo(qMin(row + 1, Lines - 1), TEST_NAME);
}

// Enter in the editor over QTY or RATE: the amount is the quantity times the rate, to
// whole rupees; the cursor stands on RATE.
bool FRMBILL::recompute(int row)
{
    // Both cells hold what the cell reader took: each is read whole.
    const auto qty = cellreader::readHeld(MF2->text(row, QTY), MF2->column(QTY).title);
    const auto rate = cellreader::readHeld(MF2->text(row, RATE), MF2->column(RATE).title);
    if (!qty || !rate)
        return false;
    // The cell refused beforehand a line past the one limit (lineRefusal).
    const auto amount = hospital::labLineAmount(*qty, money::Paise::fromRupees(*rate));
    if (!amount)
        return false;
    MF2->setText(row, AMOUNT, numtext::moneyText(*amount));
    TOTCAL();
    MF2->moveTo(row, RATE);
    return false;
}

// A quantity, rate or amount that reads may still work out a line or a bill past the one
// limit: it is refused where it is typed, before the cell takes it, so the bill never
// holds a figure its store cannot take.
QString FRMBILL::lineRefusal(int row, int column, const QString& typed) const
{
    if (column != QTY && column != RATE && column != AMOUNT)
        return {};
    // The typed text by its column's reader, every other cell as its reader took it.
    QString refused;
    const auto figure = [&](int r, int c) {
        const EntryGrid::Column& col = MF2->column(c);
        const cellreader::Reading read = r == row && c == column
                                             ? cellreader::read(typed, col.title, cellreader::Typed(col.readAs))
                                             : cellreader::cellReading(MF2, r, c);
        if (!read.ok() && refused.isEmpty())
            refused = read.refusal;
        // A refused cell counts for nothing here: the step gives its refusal, never a
        // total worked out over it.
        const Result<double> f = read.figure();
        return f ? *f : 0.0;
    };
    // In paise: the refusal quotes the bill's figure to the paisa.
    const QString where = QStringLiteral("LINE %1").arg(row + 1);
    money::Paise total;
    if (column == AMOUNT) {
        total = money::Paise::fromRupees(figure(row, AMOUNT));
    } else {
        const double qty = figure(row, QTY), rate = figure(row, RATE);
        const std::optional<money::Paise> line = hospital::labLineAmount(qty, money::Paise::fromRupees(rate));
        if (!line && refused.isEmpty())
            return docguard::totalRefusal(where, qty * rate);
        if (line)
            total = *line;
    }
    for (int r = 0; r < MF2->rowCount(); ++r)
        if (r != row)
            total += money::Paise::fromRupees(figure(r, AMOUNT));
    if (!refused.isEmpty())
        return refused;
    return docguard::totalRefusal(where, total);
}

void FRMBILL::ROWDEL()
{
    // The deleted test leaves the SMS text too: the message never names a test that is
    // not billed.
    const int row = MF2->currentRow();
    TXT_MSG->setText(hospital::withoutTest(TXT_MSG->text(), MF2->text(row, SHORT_DES), row == 0));
    // The test place moves with its line: a deleted outside test's place never stays
    // behind on the line that moves up.
    MF2->removeLine(row);
}

// F12 marks a line (DRCP "1", its name red and bold) or takes the mark off ("0").
void FRMBILL::toggleMark()
{
    const int row = MF2->currentRow();
    const bool marked = MF2->text(row, DRCP) == QLatin1String("1");
    MF2->setText(row, DRCP, marked ? QStringLiteral("0") : QStringLiteral("1"));
    if (QTableWidgetItem* name = MF2->item(row, TEST_NAME)) {
        name->setForeground(marked ? QColor(0, 0, 0) : Marked);
        QFont f = name->font();
        f.setBold(true);
        name->setFont(f);
    }
    MF2->setCurrentCell(row, DRCP);
}

// The test the other-charge master saved, onto a line of the bill, once: the pick is over
// when it has been taken, whichever cell of the grid F3 was pressed in. A name the lab
// tests lack becomes a lab test at the price saved there, so that the grid finds it again
// by typing; a lab test of that name keeps its own price, which the clerk is told when the
// master saved another. The test goes onto the current line when it holds none, else onto
// the first empty line below it; a filled line is never written over.
void FRMBILL::fromPicker()
{
    if (!m_pick.waiting())
        return;
    const QString name = m_pick.take();
    const auto item = masters::loadItem(db::data(), working(*this).YearCode, name);
    std::optional<money::Paise> saved;
    bool added = false;
    if (item && item->has_value()) {
        saved = money::Paise::fromRupees((*item)->price.toDouble());
        const Result<bool> add = db::ownUnit(db::data(), {}, [&](db::Tx& tx) { return addLabTest(tx, name, *saved); });
        if (!add) {
            MessageBox::show(QStringLiteral("THE TEST WAS NOT ADDED TO THE LAB TESTS: ") + add.error(),
                             MessageBox::OkOnly, MessageBox::Exclamation);
            return;
        }
        added = *add;
    }
    if (added) {
        List1->clear();
        if (const auto tests = labTestNames(db::data()))
            List1->addItems(*tests);
    }
    const auto found = findLabTest(db::data(), LabKey::Name, name);
    if (!found || !found->has_value()) {
        MessageBox::show(labTestNotAdded(name), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    // A test below the end line would be on no bill.
    const auto endLine = [this](int r) {
        LabLine l;
        l.testName = MF2->text(r, TEST_NAME);
        return endsLabLines(l);
    };
    int row = qMax(MF2->currentRow(), 0);
    while (row < Lines && !MF2->text(row, TEST_NAME).trimmed().isEmpty() && !endLine(row))
        ++row;
    if (row >= Lines || endLine(row)) {
        MessageBox::show(labTestNoLine(name), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    // The line is filled as a typed name fills it: every cell of the master's row (type,
    // heading, group, short name, place) at the patient type's rate, the general price
    // while no patient type is chosen.
    const QSqlRecord& t = **found;
    const char* column = rateColumn();
    if (!column || t.value(QLatin1String(column)).isNull())
        column = "price";
    const money::Paise lab = money::Paise::fromRupees(t.value(QLatin1String(column)).toDouble());
    if (saved && !added && lab != *saved)
        MessageBox::show(labTestPriceStands(name, lab, *saved), MessageBox::OkOnly, MessageBox::Information);
    fillLine(row, t, numtext::moneyText(lab));
    MF2->closeEditor();
    m_search->clear();
    m_search->hide();
    MF2->moveTo(row, TEST_NAME);
}

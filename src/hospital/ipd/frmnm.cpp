#include "hospital/ipd/frmnm.h"

#include "common/form/keys/colours.h"
#include "common/form/keys/formworking.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "common/grid/picklist.h"
#include "core/numtext.h"
#include "platform/forms/wholefigure.h"
#include "db/database.h"
#include "db/tx.h"
#include "hospital/admission/admission_search.h"
#include "hospital/charge_lookup.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

using colours::Pink;
// A year without charge categories: where they are made, on another menu.
const QString CategoriesAdded = QStringLiteral("CHARGE CATEGORIES ARE ADDED IN MASTER > CHARGE CATEGORY > ADD");
const QString LeavesWardEmpty = QStringLiteral("NO CHARGE LINE IS FILLED: SAVING REMOVES EVERY RATE OF THE WARD. SAVE ?");

// A rate cell as its reader took it when it was typed (the load writes only stored
// rates): the amount to the paisa, 0 for an empty cell. A cell that does not read is the
// program's own fault, said in words (readHeld), and counts for nothing.
money::Paise amountOf(const QString& cell)
{
    const std::optional<double> held = cellreader::readHeld(cell, QStringLiteral("AMOUNT"));
    return held ? money::Paise::fromRupees(*held) : money::Paise();
}

} // namespace

FRMNM::FRMNM() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("CHARGE DETAILS"));
    setBackColor(QColor(128, 128, 255));
    const QFont font = controls::sansSerif(12);
    controls::label(this, "Label4", QStringLiteral("WARD"), {240, 240, 1575, 375}, controls::sansSerif(12, true));
    TXTNAME = controls::box(this, "TXTNAME", {2040, 120, 3855, 525}, font);
    cellreader::marksText(TXTNAME, cellreader::Plain::Choice);
    List2 = controls::list(this, "List2", {6960, 120, 2415, 2160}, font, Pink);
    wireGrid();
    List1 = controls::list(this, "List1", {8520, 3960, 2415, 3360}, font, Pink);
    wlist = controls::list(this, "wlist", {2040, 720, 3855, 1560}, font, Pink);
    controls::label(this, "Label1", QStringLiteral("TOTAL"), {5880, 8040, 2295, 375}, controls::sansSerif(9.75, true))
        ->setAlignment(Qt::AlignRight);
    lbltot = controls::label(this, "lbltot", QString(), {8280, 7920, 1215, 375}, controls::sansSerif(9.75, true));
    lbltot->setAlignment(Qt::AlignRight);
    Command1 = controls::button(this, "Command1", QStringLiteral("SAVE"), {1200, 8640, 735, 495});
    Command2 = controls::button(this, "Command2", QStringLiteral("EXIT"), {2040, 8640, 735, 495});
    connect(Command1, &QPushButton::clicked, this, [this] { SAVE(); });
    // EXIT, Esc and the window's close box leave the form, each asking first when the
    // grid holds changes not saved.
    setQuitQuestion([this] { return mayQuit(); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (mayQuit())
            Unload();
    });
    // Esc that reaches the form leaves it, asking first when the grid holds changes not
    // saved; in an open cell editor or an open list it belongs to them.
    events::onEscapeIf(this, [this] {
        if (Text2->isVisible() || wlist->isVisible() || List1->isVisible() || List2->isVisible())
            return false;
        if (mayQuit())
            Unload();
        return true;
    });

    m_charges = new GridPickSearch(MF2, List1, {.notFound = QStringLiteral("FEENAME NOT FOUND")});
    m_categories = new GridPickSearch(MF2, List2, {.notFound = QStringLiteral("FEE CATEGORY NOT FOUND"),
                                                   .whereAdded = CategoriesAdded});
    for (QListWidget* list : {List1, List2})
        events::onEnter(list, [this, list] { pick(list == List1 ? FEENAME : CATEGORY, true); });

    // The ward box: typing selects the first ward that begins with the typed letters, the
    // list's first ward included; Enter loads the selected ward.
    PickList::Options o;
    o.typing = PickList::Typing::Match;
    o.firstMatchRow = 0;
    o.refusal = PickList::Refusal::BackToMatch;
    o.backspaceTrims = true;
    o.down = PickList::Down::AfterLastMatch;
    o.emptyEnter = PickList::EmptyEnter::OpensOnce;
    o.enter = [this] { loadWard(false); };
    o.take = [this] { loadWard(true); };
    m_ward = new PickList(TXTNAME, wlist, o);
    events::focusColours(TXTNAME);
    events::onGotFocus(TXTNAME, [this] { m_ward->setText(m_ward->typed()); });
}

void FRMNM::wireGrid()
{
    EntryGrid::Options o = EntryGrid::Options::fixedLines(Lines);
    o.typing = EntryGrid::Typing::CharacterOnly;
    o.current = QColor(255, 100, 100);
    o.keys.insert(Qt::Key_F2, [this] { Command1->setFocus(Qt::OtherFocusReason); });
    // F7 removes the line; only then is the total worked out again.
    o.keys.insert(Qt::Key_F7, [this] {
        MF2->removeLine(MF2->currentRow());
        TOTCAL();
    });
    o.totals = [] {};
    o.editorEnter = [this](int, int column) {
        if (column != FEENAME && column != CATEGORY)
            return false;
        pick(column, false);
        return true;
    };
    o.editorKey = [this](QKeyEvent* e, int row, int column) { return editorKey(e, row, column); };
    auto listed = [this](const QString& title, int column, int width) {
        return EntryGrid::Column{.title = title,
                                 .widthTwips = width,
                                 .gridEnter = [this, column](int row) { return gridEnter(row, column); },
                                 .typing = [this, column](int row, const QString& text) {
                                     return typing(row, column, text);
                                 }};
    };
    // The rate is money, read whole or refused at its cell.
    EntryGrid::Column amount{
        .title = QStringLiteral("AMOUNT"), .kind = EntryGrid::Kind::Number, .widthTwips = 2200, .money = true};
    cellreader::readsTyped(amount);
    MF2 = new EntryGrid(this,
                        {listed(QStringLiteral("FEE NAME"), FEENAME, 5200),
                         {.title = QStringLiteral("OLD(O)/NEW (N)"), .widthTwips = 1400},
                         amount,
                         {.title = QStringLiteral("FEE MODE"), .widthTwips = 1400},
                         listed(QStringLiteral("FEE CATEGORY"), CATEGORY, 1400)},
                        o);
    MF2->setObjectName(QStringLiteral("MF2"));
    MF2->setGeometry(twips::rect(120, 2400, 13575, 3975));
    Text2 = MF2->editor();
    Text2->setObjectName(QStringLiteral("Text2"));
    events::onGotFocus(MF2, [this] { wlist->hide(); });
    // The grid takes Esc for itself; outside a cell being edited it leaves the form.
    events::onEscapeIf(MF2, [this] {
        if (Text2->isVisible())
            return false;
        if (mayQuit())
            Unload();
        return true;
    });
}

void FRMNM::Form_Load()
{
    const Working& a = working(*this);
    wlist->clear();
    if (const auto wards = hospital::wardNames(db::data()))
        wlist->addItems(*wards);
    List1->clear();
    if (const auto charges = hospital::chargeNames(db::data(), a.YearCode))
        List1->addItems(*charges);
    List2->clear();
    if (const auto categories = hospital::chargeCategoryNames(db::data(), a.YearCode))
        List2->addItems(*categories);
    wlist->hide();
    List1->hide();
    List2->hide();
    m_total = {};
    setFocusProxy(TXTNAME);
    m_shown = MF2->rows();
}

bool FRMNM::mayQuit() { return MF2->rows() == m_shown || MessageBox::confirm(QStringLiteral("DO WANT TO QUIT ")); }

void FRMNM::Form_Activate() { setTwipsGeometry(100, 600, 14000, 10000); }

// A character typed on column 1 of a row whose row above is empty moves the cursor up
// to that row and is refused.
bool FRMNM::ROWCH(int row)
{
    if (row < 1 || !MF2->text(row - 1, FEENAME).isEmpty())
        return true;
    MF2->setCurrentCell(row - 1, FEENAME);
    MessageBox::show(QStringLiteral("INVALID SL.NO") + QString::number(row - 1));
    return false;
}

bool FRMNM::typing(int row, int column, const QString& text)
{
    if (column == FEENAME && !ROWCH(row))
        return false;
    GridPickSearch* search = column == FEENAME ? m_charges : m_categories;
    if (text == QLatin1String("\b")) {
        search->shorten();
        return false;
    }
    search->start(text);
    return true;
}

bool FRMNM::gridEnter(int row, int column)
{
    if (column == FEENAME && !ROWCH(row))
        return true;
    if (!MF2->text(row, column).isEmpty())
        return false;
    (column == FEENAME ? m_charges : m_categories)->showFirst();
    MF2->openEditor(QString());
    return true;
}

bool FRMNM::editorKey(QKeyEvent* e, int, int column)
{
    if (column != FEENAME && column != CATEGORY)
        return false;
    return (column == FEENAME ? m_charges : m_categories)->editorKey(e);
}

// The entry selected in the list (never the typed text) fills the cell when the year's
// masters hold it.
void FRMNM::pick(int column, bool fromList)
{
    QListWidget* list = column == FEENAME ? List1 : List2;
    GridPickSearch* search = column == FEENAME ? m_charges : m_categories;
    const int row = MF2->currentRow();
    const QListWidgetItem* entry = list->currentItem();
    const QString wanted = entry ? entry->text() : QString();
    std::optional<QString> found;
    if (column == FEENAME) {
        if (const auto c = hospital::findCharge(db::data(), working(*this).YearCode, wanted); c && c->has_value())
            found = (*c)->name;
    } else if (const auto c = hospital::chargeCategoryValue(db::data(), working(*this).YearCode, wanted); c && c->found) {
        found = c->value.value_or(QString());
    }
    search->hide();
    if (found) {
        MF2->setText(row, column, *found);
        search->clear();
    } else {
        // A year without categories says where they are made: they come from another menu.
        MessageBox::show(column == FEENAME ? QStringLiteral("FEENAME NOT FOUND")
                                           : QStringLiteral("FEE CATEGORY NOT FOUND")
                                                 + (List2->count() == 0 ? QLatin1Char('\n') + CategoriesAdded : QString()));
    }
    MF2->closeEditor();
    MF2->setFocus(Qt::OtherFocusReason);
    if (fromList)
        return;
    const auto [r, c] = MF2->nextCell(row, column);
    MF2->moveTo(r, c);
}

QList<hospital::WardRate> FRMNM::rates() const
{
    QList<hospital::WardRate> out;
    for (const QStringList& r : MF2->rows())
        out.append({r.value(FEENAME), r.value(MARK), amountOf(r.value(AMOUNT)), r.value(FEEMODE), r.value(CATEGORY)});
    return out;
}

void FRMNM::showRates(const QList<hospital::WardRate>& rows)
{
    for (int r = 0; r < rows.size() && r < Lines; ++r) {
        const hospital::WardRate& w = rows[r];
        const QStringList cells{w.charge, w.mark, numtext::moneyText(w.amount), w.feeMode, w.category};
        for (int c = 0; c < cells.size(); ++c)
            MF2->setText(r, c, cells[c]);
    }
    m_charges->reset();
    m_categories->reset();
    MF2->setCurrentCell(0, FEENAME);
    MF2->setFocus(Qt::OtherFocusReason);
}

// Loads the ward selected in the list. Through the box the grid is cleared first and the
// total starts again at 0; through the list a ward with no stored line keeps the grid's
// lines, so they can be saved under it.
void FRMNM::loadWard(bool fromList)
{
    const QListWidgetItem* entry = wlist->currentItem();
    if (!entry)
        return;
    const QString ward = entry->text();
    // The box holds the ward loaded, however it was reached: coming back to the box, or
    // the save's return to it, shows the ward's own name and never the letters that found
    // it, so the next save stores under that ward. The next letter typed starts a new
    // search.
    m_ward->setText(ward);
    const auto rows = hospital::loadWardRates(db::data(), working(*this).YearCode, ward);
    wlist->hide();
    if (!rows) {
        MessageBox::show(QStringLiteral("ERROR  ") + rows.error());
        return;
    }
    if (!fromList) {
        m_total = {};
        CLEAR_FIELDS1();
    } else if (!rows->isEmpty()) {
        CLEAR_FIELDS1();
    }
    {
        const QSignalBlocker quiet(TXTNAME);
        TXTNAME->setText(ward);
    }
    if (rows->isEmpty()) {
        m_shown = MF2->rows();
        MF2->setCurrentCell(0, FEENAME);
        MF2->setFocus(Qt::OtherFocusReason);
        return;
    }
    showRates(*rows);
    wholefigure::money(lbltot, m_total);
    m_shown = MF2->rows();
}

void FRMNM::CLEAR_FIELDS1()
{
    MF2->closeEditor();
    MF2->clearRows();
}

void FRMNM::TOTCAL()
{
    m_total = {};
    for (const hospital::WardRate& r : rates())
        if (r.amount.isPositive())
            m_total += r.amount;
    wholefigure::money(lbltot, m_total);
}

void FRMNM::SAVE()
{
    const QString ward = TXTNAME->text();
    if (ward.isEmpty()) {
        MessageBox::show(hospital::WardNameEmpty);
        TXTNAME->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QList<hospital::WardRate> grid = rates();
    if (hospital::leavesWardEmpty(grid)
        && !MessageBox::confirm(LeavesWardEmpty))
        return;
    Status s;
    {
        db::Tx tx(db::data());
        s = tx.ok() ? hospital::saveWardRates(tx, working(*this).YearCode, ward, grid) : tx.status();
        if (s)
            s = tx.commit();
    }
    if (!s) {
        MessageBox::show(QStringLiteral("ERROR  ") + s.error());
        return;
    }
    MessageBox::show(QStringLiteral("CHARGES OF WARD %1 SAVED").arg(ward.trimmed()));
    {
        const QSignalBlocker quiet(TXTNAME);
        TXTNAME->setText(QStringLiteral(" "));
    }
    CLEAR_FIELDS1();
    m_shown = MF2->rows();
    TXTNAME->setFocus(Qt::OtherFocusReason);
}

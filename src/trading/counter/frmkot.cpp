// The kitchen order screen: its controls, lists, the bound line grid, the reload by
// number and the six buttons.
#include "trading/counter/frmkot.h"

#include "common/form/keys/controls.h"
#include "common/document/docguard.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/datagrid.h"
#include "common/grid/picklist.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "trading/counter/counter_screen.h"
#include "trading/counter/kot_print.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlRecord>
#include <QTime>
#include <iterator>
#include <limits>
#include <memory>

using namespace trading::kot;

namespace {

using counterscreen::DateForm;
const QString NotChosen = QStringLiteral("TABLE NO OR WATER NAME IS EMPTY");
// RATE and AMOUNT are wide enough for a line of 99,99,99,999.99; the item box (icombo)
// lies over ITEM and is as wide.
constexpr int Widths[] = {600, 1500, 2000, 800, 1600, 1600, 700};
const char* const Fields[] = {"SL", "ICODE", "ITEM", "QTY", "RATE", "AMOUNT", "TAX"};

QDate kotDate(const QString& text)
{
    const QDate d = QDate::fromString(text.trimmed(), DateForm);
    return d.isValid() ? d : numtext::fromAnyText(text.trimmed());
}

} // namespace

FRMKOT::FRMKOT() : Form(QStringLiteral("FRMKOT"), Kind::MdiChild), m_lines(KOTLINES())
{
    setWindowTitle(QStringLiteral("KOT ENTRY SYSTEM"));
    setTwipsSize(10000, 9000);
    build();
    m_screen = new DocumentScreen<KotOrder>(txtkot, documentHooks());
    wire();
    // Esc leaves the screen as EXIT does, asking first over a typed order.
    closesOnEscape();
    readsCells();
}

void FRMKOT::build()
{
    const QFont bold = controls::sansSerif(9.75, true);
    controls::label(this, "Label1", QStringLiteral("KOT NO."), {240, 240, 1100, 255}, bold);
    txtkot = controls::box(this, "txtkot", {1440, 180, 1200, 375}, bold);
    cellreader::marksText(txtkot, cellreader::Plain::Code);
    controls::label(this, "Label2", QStringLiteral("Date"), {3000, 240, 700, 255}, bold);
    txtdt = controls::box(this, "txtdt", {3720, 180, 1500, 375}, bold);
    cellreader::marksText(txtdt, cellreader::Plain::Date);
    controls::label(this, "Label3", QStringLiteral("Table No"), {240, 780, 1100, 255}, bold);
    // Wide enough for a table's name ("TABLE 12"); each box's list opens under it.
    tcombo = controls::box(this, "tcombo", {1440, 720, 1600, 375}, bold);
    cellreader::marksText(tcombo, cellreader::Plain::Choice);
    tlist = controls::list(this, "tlist", {1440, 1095, 1600, 1500}, bold, QColor(255, 192, 255));
    tlist->hide();
    controls::label(this, "Label4", QStringLiteral("Waiter Name"), {3240, 780, 1460, 255}, bold);
    wcombo = controls::box(this, "wcombo", {4740, 720, 3000, 375}, bold);
    cellreader::marksText(wcombo, cellreader::Plain::Choice);
    wlist = controls::list(this, "wlist", {4740, 1095, 3000, 1500}, bold, QColor(255, 192, 255));
    wlist->hide();
    DataGrid1 = new DataGrid(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setGeometry(twips::rect(240, 1320, 9300, 5400));
    // The item box floats over the current line, its list under it.
    icombo = controls::box(this, "icombo", {2500, 2000, Widths[2], 375}, QFont());
    cellreader::marksText(icombo, cellreader::Plain::Choice);
    icombo->hide();
    ilist = controls::list(this, "ilist", {2500, 2375, Widths[2] + 1000, 1800}, QFont(), QColor(255, 192, 255));
    ilist->hide();
    const QStringList captions{"SAVE", "REPRINT", "REFRESH", "EXIT", "CANCEL", "UPDATE"};
    QPushButton** buttons[] = {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6};
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "Command" + QByteArray::number(i + 1);
        *buttons[i] = controls::button(this, name.constData(), captions[i], {240.0 + i * 1500, 7000, 1400, 420});
    }
    for (QWidget* box : {txtkot, txtdt, tcombo, wcombo})
        events::focusColours(box);
    // The keyboard's order: the header, the item box, the lines, the buttons. Tab leaves
    // the grid (the arrows walk its cells), so Shift+Tab from a line reaches the item box
    // and Tab the buttons.
    DataGrid1->setTabKeyNavigation(false);
    QWidget* order[] = {txtkot, txtdt, tcombo, wcombo, icombo, DataGrid1, Command1, Command2,
                        Command3, Command4, Command5, Command6};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    DataGrid1->setCaptions({{QStringLiteral("ICODE"), QStringLiteral("ITEM CODE")}});
}

DocumentScreen<KotOrder>::Hooks FRMKOT::documentHooks()
{
    DocumentScreen<KotOrder>::Hooks h;
    h.what = QStringLiteral("KOT");
    // Enter only moves on to the date; leaving the box with the number of a stored order
    // shows it, and a number without an order is taken as the new order's number.
    h.wiresNumberBox = false;
    h.leavingNumber = DocumentFlow::LeavingNumber::Loads;
    h.unknownNumber = DocumentFlow::UnknownNumber::NewDocument;
    // A number past the next one is asked about first: a slip of the keys does not move
    // the series on in silence.
    h.nextNumber = [] { return trading::kot::nextNumber(db::data()); };
    // The order's number column is a 32-bit number.
    h.largestNumber = std::numeric_limits<int32_t>::max();
    h.texts.notSaved = QStringLiteral("ERROR");
    h.texts.notDeleted = QStringLiteral("THE KOT WAS NOT CANCELLED: ");
    h.texts.nothingDeleted = QStringLiteral("NO KOT IS STORED UNDER NO. %1");
    h.texts.deleted = QStringLiteral("KOT HASBEEN CANCELLED SUCCESFULLY");
    h.load = [this](qint64 number) { return load(number); };
    // A number without an order typed over a loaded one empties the screen first: the
    // new order never takes the loaded order's table, waiter or lines.
    h.clear = [this] {
        CLEAR_FIELDS();
        LINEBUF();
    };
    // Every new order is dated on the proposed day, never on a loaded one's.
    h.showDate = [this](const QDate& day) { txtdt->setText(day.toString(DateForm)); };
    h.newDate = DocumentFlow::NewDate::Proposed;
    // A date typed over the one shown is work the quit question asks about.
    h.dateBox = txtdt;
    h.unsaved = [this] { return unsavedLines(); };
    h.gather = [this] { return gather(); };
    h.storedMark = [](qint64 n) { return docguard::storedMark(db::data(), kotGuardKind(), n); };
    h.save = [](db::Tx& tx, const KotOrder& order, billnumber::LoadedFrom from) { return saveKot(tx, order, from); };
    h.saved = [this](qint64 number, const KotOrder& order) {
        KotOrder stored = order;
        stored.number = number;
        saved(stored);
    };
    // A table or waiter the masters do not hold: the box takes the keyboard back.
    h.notSaved = [this](const Status& s) {
        if (s.reason() == UnknownTable)
            tcombo->setFocus(Qt::OtherFocusReason);
        else if (s.reason() == UnknownWaiter)
            wcombo->setFocus(Qt::OtherFocusReason);
    };
    // CANCEL zeroes the quantities and amounts of the order on the screen; the table's
    // flag follows the open lines left.
    h.remove = [](db::Tx& tx, qint64 number) { return cancelKot(tx, number); };
    // A kitchen order belongs to no year: its cancel is the kitchen's whatever year is chosen.
    h.postsInTheYear = false;
    h.removed = [this] {
        CLEAR_FIELDS();
        LINEBUF();
        BILLGEON();
    };
    return h;
}

void FRMKOT::wire()
{
    events::onLostFocus(txtkot, [this] { m_screen->numberLeft(); });
    events::onLostFocus(txtdt, [this] {
        const QDate d = kotDate(txtdt->text());
        if (d.isValid())
            txtdt->setText(d.toString(DateForm));
    });
    // Enter moves on through the header, as a clerk types it.
    const auto enterTo = [](QWidget* from, QWidget* to) {
        events::onEnter(from, [to] { to->setFocus(Qt::OtherFocusReason); });
    };
    enterTo(txtkot, txtdt);
    enterTo(txtdt, tcombo);
    // The table and the waiter are picked from their lists as every pick box is: Enter on
    // the empty box shows the list, the next Enter takes the entry shown; a typed name
    // takes only the entry it matches. A table is also taken by its number, as the
    // counter takes it; the box then shows its name.
    m_tables = new PickList(tcombo, tlist,
                            {.belowOnTyping = 375,
                             .belowOnEnter = 375,
                             .changed = {},
                             // A number is typed as a plain text, for the look-up.
                             .typesFreely = [this] {
                                 const auto number = [](const QString& t) { return !t.isEmpty() && t.front().isDigit(); };
                                 return number(tcombo->text().trimmed()) || (m_tables && number(m_tables->typed().trimmed()));
                             },
                             .enter = [this] { tableEntered(); },
                             .take = [this] { tableEntered(); },
                             .escape = {},
                             .notFound = TableNotFound});
    m_waiters = new PickList(wcombo, wlist,
                             {.belowOnTyping = 375,
                              .belowOnEnter = 375,
                              .changed = {},
                              .typesFreely = {},
                              .enter = [this] { waiterEntered(); },
                              .take = [this] { waiterEntered(); },
                              .escape = {},
                              .notFound = WaiterNotFound});
    // Tab and a click elsewhere refuse a typed table or waiter that Enter and SAVE
    // refuse, by the same look-up and words. Back up the header or out by a button but
    // SAVE the box is left as it is (SAVE checks it again).
    const auto leftFor = [this](QLineEdit* box, const QString& refusal, auto known) {
        events::onLostFocusCheck(box, [this, box, refusal, known] {
            const QWidget* to = QApplication::focusWidget();
            for (const QWidget* free : std::initializer_list<const QWidget*>{txtkot, txtdt, tcombo, tlist, wlist, Command2,
                                                                             Command3, Command4, Command5})
                if (to == free && free != box)
                    return true;
            if (box->text().trimmed().isEmpty())
                return true;
            const auto found = known(db::data(), box->text());
            if (found && *found)
                return true;
            refuseBox(box, found ? notInList(refusal, box->text()) : QStringLiteral("ERROR") + found.error());
            return false;
        });
    };
    leftFor(tcombo, TableNotFound, knownTable);
    leftFor(wcombo, WaiterNotFound, knownWaiter);
    // The item box picks from the item list as every pick box does: a typed name takes
    // only the item it matches, Down or a letter shows the list and Enter there takes
    // its current item. Enter on the empty box goes to the line's code cell, to order
    // by code, and takes no item.
    const auto chosen = std::make_shared<std::function<void()>>();
    m_items = new PickList(icombo, ilist,
                           {.down = PickList::Down::AfterLastMatchOrShowFirst,
                            .emptyEnter = PickList::EmptyEnter::GoesOn,
                            .belowOnTyping = 375,
                            .belowOnEnter = 375,
                            .changed = {},
                            .typesFreely = {},
                            .enter = [chosen] { (*chosen)(); },
                            .take = [chosen] { (*chosen)(); },
                            .escape = {},
                            .notFound = QStringLiteral("ITEM  NOT FOUND")});
    *chosen = [this] {
        const QListWidgetItem* item = ilist->isVisible() || !icombo->text().trimmed().isEmpty() ? ilist->currentItem() : nullptr;
        m_items->hideList();
        if (!item) {
            toCell(ICODE);
            return;
        }
        itemChosen(item->text());
    };
    // Going to the item box leaves the newest line: once it has an amount the next line
    // opens for the item, as moving the cursor off it does.
    events::onGotFocus(icombo, [this] { nextLineFromNewest(); });
    connect(DataGrid1->model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& at) {
        if (m_busy)
            return;
        m_cellTyped = true;
        cellEdited(at.row(), at.column());
    });
    connect(DataGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!m_busy)
            cellMoved();
    });
    // Enter on a quantity the clerk does not change goes on as after typing one.
    connect(DataGrid1, &QAbstractItemView::activated, this, [this](const QModelIndex& at) {
        if (!m_busy && at.column() == QTY)
            quantityEntered(at.row());
    });
    // A bare Enter on the empty line after the order's lines goes on to SAVE, on a new
    // order as on a reloaded one; the key goes no further.
    events::onEnterIf(DataGrid1, [this] {
        const QModelIndex at = DataGrid1->currentIndex();
        if (m_busy || !at.isValid() || at.column() == QTY || !emptyLineAfterLines(at.row()))
            return false;
        Command1->setFocus(Qt::OtherFocusReason);
        return true;
    });
    connect(Command1, &QPushButton::clicked, this, [this] { m_screen->save(); });
    connect(Command2, &QPushButton::clicked, this, [this] { reprintStored(); });
    connect(Command3, &QPushButton::clicked, this, [this] {
        CLEAR_FIELDS();
        LINEBUF();
        BILLGEON();
    });
    // EXIT asks before typed lines are thrown away.
    connect(Command4, &QPushButton::clicked, this, [this] {
        if (m_screen->mayQuit())
            Unload();
    });
    connect(Command5, &QPushButton::clicked, this, [this] {
        UPDMODE = 0;
        m_screen->remove();
    });
    connect(Command6, &QPushButton::clicked, this, [this] {
        UPDMODE = 1;
        MessageBox::show(QStringLiteral("Please Enter Kot No. Then Press Tab after correction press save "));
        txtkot->setFocus(Qt::OtherFocusReason);
    });
}

void FRMKOT::Form_Load()
{
    fillLists();
    BILLGEON();
    m_lines = KOTLINES();
    KK = 1;
    icombo->hide();
}

void FRMKOT::Form_Activate()
{
    setTwipsGeometry(1, 1, 10000, 9000);
    // A table, waiter or item added while the order was open is offered; what the
    // boxes hold stays.
    fillLists();
}

// Read at the load with nothing chosen, and again at every activation.
void FRMKOT::fillLists()
{
    QSqlDatabase d = db::data();
    // The tables by the names the ward master shows them.
    tlist->clear();
    tlist->addItems(tableNames(d).valueOr({}));
    wlist->clear();
    wlist->addItems(db::selectTexts(d, db::TableRef::fixed(QStringLiteral("WTM")), QStringLiteral("WT_NAME")).valueOr({}));
    ilist->clear();
    ilist->addItems(db::selectTexts(d, db::TableRef::year(working(*this).YearCode, QStringLiteral("SCHEEM")),
                                    QStringLiteral("SG_NAME"))
                        .valueOr({}));
}

void FRMKOT::BILLGEON()
{
    const auto next = trading::kot::nextNumber(db::data());
    if (!next) {
        MessageBox::show(QStringLiteral("ERROR") + next.status().error(), MessageBox::OkOnly, MessageBox::Critical);
        return;
    }
    m_screen->showNew(*next);
    GRIDHOLD = false;
}

void FRMKOT::LINEBUF()
{
    m_lines = KOTLINES();
    m_shown.clear();
    m_cellTyped = false;
    m_picked.clear();
    bindGrid();
    KK = 1;
    txtdt->setFocus(Qt::OtherFocusReason);
}

void FRMKOT::CLEAR_FIELDS()
{
    m_screen->put(QStringLiteral("0"));
    for (PickList* pick : {m_tables, m_waiters}) {
        pick->hideList();
        pick->reset();
    }
}

void FRMKOT::bindGrid()
{
    m_busy = true;
    DataGrid1->bind(&m_lines);
    // A quantity, rate, amount or tax is read by the cell reader: no sign, no text.
    DataGrid1->unsignedColumns({QStringLiteral("QTY"), QStringLiteral("RATE"), QStringLiteral("AMOUNT"),
                                QStringLiteral("TAX")});
    DataGrid1->moneyColumns({QStringLiteral("RATE"), QStringLiteral("AMOUNT")});
    DataGrid1->quantityColumns({QStringLiteral("QTY")});
    for (int c = 0; c < 7; ++c)
        DataGrid1->setColumnWidth(c, twips::toPixels(Widths[c]));
    m_busy = false;
}

void FRMKOT::setCell(int row, int column, const QVariant& value)
{
    m_busy = true;
    DataGrid1->model()->setData(DataGrid1->model()->index(row, column), value, Qt::EditRole);
    m_busy = false;
}

void FRMKOT::refuseBox(QLineEdit* c, const QString& message)
{
    MessageBox::show(message, MessageBox::OkOnly, MessageBox::Exclamation);
    // The message took the keyboard: the form comes back in front with it.
    if (Form* form = Form::of(c); form && !form->isUnloaded() && form->isVisible())
        form->Show();
    c->setFocus(Qt::OtherFocusReason);
    c->selectAll();
}

// Enter in the table box, or in its list: the table typed by its number, else the
// entry the list shows (the one the typed name matched).
void FRMKOT::tableEntered()
{
    QString typed = tcombo->text().trimmed();
    if ((typed.isEmpty() || !typed.front().isDigit()) && tlist->currentItem())
        typed = tlist->currentItem()->text();
    m_tables->hideList();
    const auto table = knownTable(db::data(), typed);
    if (!table || !*table) {
        refuseBox(tcombo, table ? notInList(TableNotFound, typed) : QStringLiteral("ERROR") + table.error());
        return;
    }
    m_tables->setText(tableName(db::data(), **table).valueOr(typed));
    wcombo->setFocus(Qt::OtherFocusReason);
}

// Enter in the waiter box, or in its list: the waiter the list shows.
void FRMKOT::waiterEntered()
{
    QString typed = wcombo->text().trimmed();
    if (wlist->currentItem())
        typed = wlist->currentItem()->text();
    m_waiters->hideList();
    const auto waiter = knownWaiter(db::data(), typed);
    if (!waiter || !*waiter) {
        refuseBox(wcombo, waiter ? notInList(WaiterNotFound, typed) : QStringLiteral("ERROR") + waiter.error());
        return;
    }
    m_waiters->setText(**waiter);
    waiterChosen();
}

void FRMKOT::waiterChosen()
{
    const int row = qMax(0, DataGrid1->currentIndex().row());
    m_lines.setValue(row, QStringLiteral("SL"), row + 1);
    bindGrid();
    // The line starts where its item's code is typed.
    m_busy = true;
    DataGrid1->setCurrentIndex(DataGrid1->model()->index(row, ICODE));
    m_busy = false;
    DataGrid1->setFocus(Qt::OtherFocusReason);
    icombo->setGeometry(twips::rect(2500, 2000, Widths[2], 375));
    icombo->show();
    icombo->raise();
    KK = 1;
    GRIDHOLD = false;
}

// The counter sale's item grid (its place and headings, the row fill
// by name), the party pick and the reload of a stored bill by its number.
#include "trading/counter/fmsale.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "common/grid/picklist.h"
#include "trading/counter/counter_screen.h"
#include "trading/counter/kot_store.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <utility>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlRecord>

using namespace trading::counter;

void fmsale::wireGrid()
{
    makeItemGrid({.list = {600, 1800, 6000, 2400},
                  .grid = {120, 1200, 10500, 5700},
                  // The tax column is headed, so the clerk knows what its figure is.
                  .titles = {"DESCRIPTION", "QTY.", "RATE", "AMOUNT", "TAX %"},
                  // The columns, the line numbers and the scroll bar within the frame;
                  // RATE and AMOUNT wide enough for a line of 99,99,99,999.99.
                  .widths = {4000, 900, 1900, 1900, 900},
                  .keys = {},
                  .take = [this](const QString& name) { takeItem(name); }});
    events::onGotFocus(MF2, [this] {
        tlist->hide();
        wlist->hide();
    });
}

// The row fill from the item master by name: quantity 1, the rate, the amount (1 x the
// rate, to the paisa, as a quantity entered gives it) and the item's tax; the cursor
// goes to the quantity. An unknown name writes nothing.
void fmsale::takeItem(const QString& name)
{
    const int row = MF2->currentRow();
    const db::TableRef scheem = db::TableRef::year(working(*this).YearCode, QStringLiteral("SCHEEM"));
    const auto found = db::selectFirst(db::data(), scheem, {{}, {db::eq(QStringLiteral("SG_NAME"), name)}});
    m_items->hide();
    MF2->closeEditor();
    if (!found || !*found) {
        MessageBox::show(QStringLiteral("BARCODE NOT FOUND"));
        MF2->moveTo(row, QTY);
        MF2->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_items->clear();
    fillLine(row, **found);
    MF2->moveTo(row, QTY);
    MF2->setFocus(Qt::OtherFocusReason);
}

void fmsale::wireTable()
{
    events::onEnter(TXTTBL, [this] { takeTable(); });
    // Tab and a click on the lines or the footer run Enter's check: a table no bill may
    // take never stays in the box. Back up the header, into the list or out by a
    // button the box is left as it is (SAVE checks it again).
    events::onLostFocusCheck(TXTTBL, [this] {
        const QWidget* to = QApplication::focusWidget();
        for (const QWidget* free : std::initializer_list<const QWidget*>{tlist, TXTKOT, txtdt, Command2, Command4, Command5})
            if (to == free)
                return true;
        return tableTaken();
    });
    events::onGotFocus(TXTTBL, [this] {
        if (!std::exchange(m_tablesClosed, false))
            showTables();
    });
    events::onGotFocus(txtname, [this] { tlist->hide(); });
    // Up in the party box goes back to the table box before it.
    events::onKeyPress(txtname, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Up)
            return false;
        TXTTBL->setFocus(Qt::OtherFocusReason);
        return true;
    });
    connect(TXTTBL, &QLineEdit::textEdited, this, [this](const QString& typed) {
        // The first table whose name begins with what was typed is highlighted.
        showTables();
        for (int i = 0; i < tlist->count(); ++i)
            if (tlist->item(i)->text().startsWith(typed.trimmed(), Qt::CaseInsensitive)) {
                tlist->setCurrentRow(i);
                break;
            }
    });
    events::onKeyPress(TXTTBL, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Down || tlist->count() == 0)
            return false;
        showTables();
        tlist->setFocus(Qt::OtherFocusReason);
        return true;
    });
    events::onEnter(tlist, [this] {
        if (const QListWidgetItem* entry = tlist->currentItem())
            TXTTBL->setText(entry->text());
        tlist->hide();
        TXTTBL->setFocus(Qt::OtherFocusReason);
    });
    events::onEscape(tlist, [this] {
        tlist->hide();
        m_tablesClosed = true;
        TXTTBL->setFocus(Qt::OtherFocusReason);
        m_tablesClosed = false;
    });
}

// The tables with open kitchen orders under the box, the box's table highlighted.
void fmsale::showTables()
{
    TBLREF();
    if (tlist->count() == 0)
        return;
    tlist->show();
    tlist->raise();
    if (tlist->currentRow() < 0)
        tlist->setCurrentRow(0);
}

void fmsale::takeTable()
{
    if (!tableTaken())
        return;
    tlist->hide();
    txtname->setFocus(Qt::OtherFocusReason);
}

bool fmsale::tableTaken()
{
    const QString typed = TXTTBL->text().trimmed();
    if (typed.isEmpty()) {
        lblorders->clear();
        lblorders->setToolTip(QString());
        return true;
    }
    // A table is taken by its name or its number, and shown by its name.
    const std::optional<qint64> table = tableOf(db::data(), typed);
    TBLREF();
    const bool open = table && m_openTables.contains(*table);
    const QString name = table ? trading::kot::tableName(db::data(), *table).valueOr(typed) : typed;
    if (!(table && (open || name == m_shownTable))) {
        tlist->hide();
        MessageBox::show(table ? QStringLiteral("TABLE %1 HAS NO OPEN KITCHEN ORDER").arg(typed) : tableRefusal(typed),
                         MessageBox::OkOnly, MessageBox::Exclamation);
        TXTTBL->setFocus(Qt::OtherFocusReason);
        TXTTBL->selectAll();
        return false;
    }
    if (TXTTBL->text() != name)
        TXTTBL->setText(name);
    showOrders(*table);
    return true;
}

void fmsale::takeParty()
{
    QString name = txtname->text().trimmed();
    // A counter sale may go without a party: an empty box names none, never the list's
    // first entry.
    if (name.isEmpty()) {
        partyTaken(QString());
        showPartyNote();
        return;
    }
    const QListWidgetItem* matched = wlist->currentItem();
    const bool listed = !wlist->findItems(name, Qt::MatchFixedString).isEmpty();
    if (!listed && matched && matched->text().startsWith(name, Qt::CaseInsensitive))
        name = matched->text();
    if (wlist->findItems(name, Qt::MatchFixedString).isEmpty())
        return;
    partyTaken(name);
    showPartyNote();
}

void fmsale::showPartyNote() { lblparty->setText(partyNote(db::data(), working(*this).YearCode, txtname->text())); }

Result<bool> fmsale::load(qint64 number)
{
    const auto found = loadCounterBill(db::data(), number);
    if (!found)
        return Status::failure(QStringLiteral("THE BILL WAS NOT READ: ") + found.status().error());
    if (!found->has_value())
        return false;
    show(**found);
    return true;
}

// A stored bill on the screen: the grid emptied first, each line in the next row, the
// totals worked out again from the lines and the stored discount and VAT percents back
// in their boxes. The grid takes no edits until the screen is cleared.
void fmsale::show(const CounterBill& b)
{
    CLEAR_FIELDS();
    showHeader(b.date, b.party);
    showPartyNote();
    m_shownTable = b.table > 0 ? trading::kot::tableName(db::data(), b.table).valueOr(QString::number(b.table)) : QString();
    TXTTBL->setText(m_shownTable);
    MF2->setRows(counterscreen::rowsOf(b.lines));
    TXTDISP->setText(numtext::percentText(b.percents.discount));
    // The bill's own VAT percent, not today's default: the bill as it was charged.
    TXTTXP->setText(numtext::percentText(b.percents.vat));
    m_screen->shownLoaded(b.number);
    // The rows the load wrote read back as shown; a cell that reads none leaves no
    // lines shown, so the screen counts as changed.
    const auto shown = onScreen();
    m_shownLines = shown ? shown->lines : decltype(m_shownLines){};
    TOTCAL();
    SUNCAL();
    m_shownRows = MF2->rows();
    m_shownBoxes = boxTexts();
    MF2->setEnabled(false);
}

// The counter sale's item grid (its place and headings, no row delete, the row fill
// by name), the party pick and the reload of a stored bill by its number.
#include "trading/counter/fmsale.h"

#include "common/appstate.h"
#include "common/controls.h"
#include "common/entrygrid.h"
#include "common/gridpicksearch.h"
#include "common/picklist.h"
#include "trading/counter/counter_screen.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlRecord>

using namespace trading::counter;

void fmsale::wireGrid()
{
    makeItemGrid({.list = {600, 1800, 6000, 2400},
                  .grid = {120, 1200, 10500, 5700},
                  .titles = {"DESCRIPTION", "QTY.", "RATE", "AMOUNT", ""},
                  .widths = {6000, 1000, 1000, 1000, 900},
                  .keys = {},
                  .take = [this](const QString& name) { takeItem(name); }});
    events::onGotFocus(MF2, [this] {
        tlist->hide();
        wlist->hide();
    });
}

// The row fill from the item master by name: quantity 1, the rate, the amount (not
// rounded) and the item's tax; the cursor goes to the quantity. An unknown name
// writes nothing.
void fmsale::takeItem(const QString& name)
{
    const int row = MF2->currentRow();
    const db::TableRef scheem = db::TableRef::year(app().YearCode, QStringLiteral("SCHEEM"));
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

void fmsale::takeParty()
{
    QString name = txtname->text().trimmed();
    // A counter sale may go without a party: an empty box names none, never the list's
    // first entry.
    if (name.isEmpty()) {
        partyTaken(QString());
        return;
    }
    const QListWidgetItem* matched = wlist->currentItem();
    const bool listed = !wlist->findItems(name, Qt::MatchFixedString).isEmpty();
    if (!listed && matched && matched->text().startsWith(name, Qt::CaseInsensitive))
        name = matched->text();
    if (wlist->findItems(name, Qt::MatchFixedString).isEmpty())
        return;
    partyTaken(name);
}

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
// totals worked out again from the lines and the stored discount percent back in its
// box. The grid takes no edits until the screen is cleared.
void fmsale::show(const CounterBill& b)
{
    CLEAR_FIELDS();
    showHeader(b.date, b.party);
    TXTTBL->setText(b.table);
    TM = b.time;
    MF2->setRows(counterscreen::rowsOf(b.lines));
    TXTDISP->setText(b.footer.discBox);
    m_screen->shownLoaded(b.number);
    m_shownLines = gathered().lines;
    TOTCAL();
    SUNCAL();
    MF2->setEnabled(false);
    SALEPRINT = trading::counter::SALEPRINT(m_shownLines);
    m_printed = printTexts(b);
}

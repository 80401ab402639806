// The counter sale's item grid (the editor and item list over the description
// column, the row fill from the item master, the amount from quantity and rate, F2, no
// row delete), the party pick and the reload of a stored bill by its number.
#include "trading/fmsale.h"

#include "common/appstate.h"
#include "common/controls.h"
#include "common/entrygrid.h"
#include "common/gridpicksearch.h"
#include "common/picklist.h"
#include "trading/counter_screen.h"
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

namespace {

constexpr int Lines = 104;

} // namespace

void fmsale::wireGrid()
{
    List1 = controls::list(this, "List1", {600, 1800, 6000, 2400}, QFont(), QColor(255, 192, 255));
    List1->hide();
    EntryGrid::Options o = EntryGrid::Options::fixedLines(Lines);
    o.typing = EntryGrid::Typing::CharacterOnly;
    o.keys.insert(Qt::Key_F2, [this] { TXTDISP->setFocus(Qt::OtherFocusReason); });
    o.totals = [this] { TOTCAL(); };
    MF2 = counterscreen::itemGrid(this,
                                  {.titles = {"DESCRIPTION", "QTY.", "RATE", "AMOUNT", ""},
                                   .widths = {6000, 1000, 1000, 1000, 900},
                                   .options = o,
                                   .take = [this](const QString& name) { takeItem(name); },
                                   .quantityEntered = [this](int row) { return quantityEntered(row); }},
                                  List1, {.typed = &m_itemTyped, .kept = &m_itemKept, .lastMatch = &m_itemLastMatch},
                                  &m_items);
    MF2->setGeometry(twips::rect(120, 1200, 10500, 5700));
    Text2 = MF2->editor();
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
    const QSqlRecord& item = **found;
    const double price = item.value(QStringLiteral("PRICE")).toDouble();
    MF2->setText(row, ITEM, item.value(QStringLiteral("SG_NAME")).toString());
    MF2->setText(row, QTY, QStringLiteral("1"));
    MF2->setText(row, RATE, numtext::plainNumber(price));
    MF2->setText(row, AMOUNT, numtext::plainNumber(price));
    MF2->setText(row, TAX, numtext::plainNumber(item.value(QStringLiteral("TAX")).toDouble()));
    MF2->moveTo(row, QTY);
    MF2->setFocus(Qt::OtherFocusReason);
}

// Quantity or rate entered: the line's amount again (to the whole rupee, from
// quantity x rate + 0.10), then the totals.
bool fmsale::quantityEntered(int row)
{
    const double qty = numtext::val(MF2->text(row, QTY));
    const double rate = numtext::val(MF2->text(row, RATE));
    MF2->setText(row, AMOUNT, numtext::plainNumber(trading::older::lineAmount(qty, rate)));
    TOTCAL();
    return true;
}

void fmsale::takeParty()
{
    QString name = txtname->text().trimmed();
    const QListWidgetItem* matched = wlist->currentItem();
    const bool listed = !wlist->findItems(name, Qt::MatchFixedString).isEmpty();
    if (!listed && matched && matched->text().startsWith(name, Qt::CaseInsensitive))
        name = matched->text();
    if (wlist->findItems(name, Qt::MatchFixedString).isEmpty())
        return;
    m_party->setText(name);
    wlist->hide();
    app().PartyPicked = -1;
    MF2->moveTo(0, ITEM);
    MF2->setFocus(Qt::OtherFocusReason);
}

bool fmsale::load(qint64 number)
{
    const auto found = loadCounterBill(db::data(), number);
    if (!found) {
        MessageBox::show(QStringLiteral("THE BILL WAS NOT READ: ") + found.status().error(), MessageBox::OkOnly,
                         MessageBox::Critical);
        return false;
    }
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
    m_filling = true;
    TXTKOT->setText(QString::number(b.number));
    txtdt->setText(b.date.toString(counterscreen::DateForm));
    m_party->setText(b.party);
    TXTTBL->setText(b.table);
    TM = b.time;
    EntryGrid::Rows rows;
    for (const SaleLine& l : b.lines)
        rows << QStringList{l.item, numtext::plainNumber(l.qty), numtext::plainNumber(l.rate),
                            numtext::plainNumber(l.amount), numtext::plainNumber(l.tax)};
    MF2->setRows(rows);
    TXTDISP->setText(b.footer.discBox);
    m_filling = false;
    m_doc.showLoaded(b.number, TXTKOT->text());
    m_shownLines = gathered().lines;
    TOTCAL();
    SUNCAL();
    MF2->setEnabled(false);
    SALEPRINT = trading::counter::SALEPRINT(m_shownLines);
    m_printed = printTexts(b);
}

// The item grid of the older return screen: the editor and the item list over the name
// column, the row fill from the item master, the amount from quantity and rate, F2, F3,
// F7 and the totals.
#include "trading/frmprrad.h"

#include "common/appstate.h"
#include "common/controls.h"
#include "common/entrygrid.h"
#include "common/gridpicksearch.h"
#include "trading/counter_screen.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlRecord>

using namespace trading::older;

namespace {

constexpr int Lines = 104;

} // namespace

void FRMPRRAD::wireGrid()
{
    List1 = controls::list(this, "List1", {600, 1800, 4200, 2400}, QFont(), QColor(255, 192, 255));
    List1->hide();
    EntryGrid::Options o = EntryGrid::Options::fixedLines(Lines);
    o.typing = EntryGrid::Typing::CharacterOnly;
    o.keys.insert(Qt::Key_F2, [this] { TXTDISP->setFocus(Qt::OtherFocusReason); });
    o.keys.insert(Qt::Key_F3, [] {
        app().ScPickFlag = -1;
        forms().show(QStringLiteral("FRMSC"));
    });
    o.keys.insert(Qt::Key_F7, [this] { ROWDEL(); });
    o.totals = [this] { TOTCAL(); };
    // The item list keeps its own last match, apart from the party list's.
    MF2 = counterscreen::itemGrid(this,
                                  {.titles = {"DESCRIPTION", m_kind.qtyHeading, "RATE", "AMOUNT", m_kind.taxHeading},
                                   .widths = {4200, 1100, 1300, 1500, 900},
                                   .options = o,
                                   .take = [this](const QString& name) { takeItem(name); },
                                   .quantityEntered = [this](int row) { return quantityEntered(row); }},
                                  List1, {.typed = &m_itemTyped, .kept = &m_itemKept, .lastMatch = &m_itemLastMatch},
                                  &m_items);
    MF2->setGeometry(twips::rect(120, 1200, 10000, 4440));
    Text2 = MF2->editor();
    events::onGotFocus(MF2, [this] {
        AppState& a = app();
        // An item the item master saved (F3) comes into the line; the hand-over is
        // cleared once taken.
        if (a.ScPickFlag == -1 && MF2->currentColumn() == ITEM) {
            a.ScPickFlag = 0;
            if (!a.ScPickText.isEmpty())
                takeItem(a.ScPickText);
        }
    });
}

// The row fill from the item master: the name (found by name, else by code), quantity
// 1, the rate, the amount and the item's tax value; the cursor goes to the quantity.
// An item found neither way writes nothing.
void FRMPRRAD::takeItem(const QString& name)
{
    const int row = MF2->currentRow();
    const db::TableRef scheem = db::TableRef::year(app().YearCode, QStringLiteral("SCHEEM"));
    auto found = db::selectFirst(db::data(), scheem, {{}, {db::eq(QStringLiteral("SG_NAME"), name)}});
    if (found && !*found)
        found = db::selectFirst(db::data(), scheem, {{}, {db::eq(QStringLiteral("SG_CODE"), name)}});
    m_items->clear();
    m_items->hide();
    MF2->closeEditor();
    if (!found || !*found) {
        MessageBox::show(QStringLiteral("BARCODE NOT FOUND"));
        MF2->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QSqlRecord& item = **found;
    const double price = item.value(QStringLiteral("PRICE")).toDouble();
    MF2->setText(row, ITEM, item.value(QStringLiteral("SG_NAME")).toString());
    MF2->setText(row, QTY, QStringLiteral("1"));
    MF2->setText(row, RATE, numtext::plainNumber(price));
    MF2->setText(row, AMOUNT, numtext::plainNumber(price));
    MF2->setText(row, TAX, numtext::plainNumber(item.value(QStringLiteral("TAX")).toDouble()));
    TOTCAL();
    MF2->moveTo(row, QTY);
}

// Quantity or rate entered: the amount of the line again, then the totals.
bool FRMPRRAD::quantityEntered(int row)
{
    const double qty = numtext::val(MF2->text(row, QTY));
    const double rate = numtext::val(MF2->text(row, RATE));
    MF2->setText(row, AMOUNT, numtext::plainNumber(lineAmount(qty, rate)));
    TOTCAL();
    return true;
}

// F7: the current line goes, its amount and tax value with it; the lines below move up.
void FRMPRRAD::ROWDEL()
{
    const int row = MF2->currentRow();
    if (row < 0)
        return;
    MF2->removeLine(row);
    TOTCAL();
    SUNCAL();
}

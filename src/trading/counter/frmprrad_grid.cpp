// The item grid of the older return screen: its place and headings, F3 and F7, the item
// master's hand-over and the row fill by name or code.
#include "trading/counter/frmprrad.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "trading/counter/counter_screen.h"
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

void FRMPRRAD::wireGrid()
{
    makeItemGrid({.list = {600, 1800, 4200, 2400},
                  .grid = {120, 1200, 10000, 4440},
                  .titles = {"DESCRIPTION", m_kind.qtyHeading, "RATE", "AMOUNT", m_kind.taxHeading},
                  // RATE and AMOUNT wide enough for a line of 99,99,99,999.99.
                  .widths = {3300, 1000, 1900, 1900, 900},
                  .keys = {{Qt::Key_F3,
                            [this] {
                                m_pick.expect();
                                forms().show(QStringLiteral("FRMSC"), HandOver{.picked = m_pick.receiver(this)});
                            }}},
                  .take = [this](const QString& name) { takeItem(name); }});
    events::onGotFocus(MF2, [this] {
        // An item the item master saved (F3) comes into the line, once.
        if (m_pick.waiting() && MF2->currentColumn() == ITEM) {
            if (const QString picked = m_pick.take(); !picked.isEmpty())
                takeItem(picked);
        }
    });
}

// The row fill from the item master: the name (found by name, else by code), quantity
// 1, the rate, the amount and the item's tax value; the cursor goes to the quantity.
// An item found neither way writes nothing.
void FRMPRRAD::takeItem(const QString& name)
{
    const int row = MF2->currentRow();
    const db::TableRef scheem = db::TableRef::year(working(*this).YearCode, QStringLiteral("SCHEEM"));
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
    fillLine(row, **found); // the footer follows at once
    MF2->moveTo(row, QTY);
}

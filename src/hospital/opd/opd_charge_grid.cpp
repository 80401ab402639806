#include "hospital/opd/opd_charge_grid.h"

#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/form/keys/controls.h"
#include "common/document/docguard.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "hospital/charge_lookup.h"
#include "masters/trading/item_store.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QString ChargesNotFound = QStringLiteral("CHARGES NOT FOUND");

// A price as the charge list and the picker write it into a cell: in the one money
// form, to the paisa, never rounded to the rupee.
QString priceText(double v) { return numtext::moneyText(v); }

// A figure of a cell as paise. Every number cell holds what its reader took (the cells
// this grid writes itself read back whole too), so a cell that reads none is shown as
// the fault it is and the step stops, never counted as 0.
std::optional<qint64> cellPaise(const QString& text, const QString& what)
{
    const auto read = cellreader::readHeld(text, what);
    return read ? std::optional<qint64>(money::paise(*read)) : std::nullopt;
}

void refuse(const QString& text) { MessageBox::show(text, MessageBox::OkOnly, MessageBox::Exclamation); }

} // namespace

QString opdQuantityText(double quantity) { return numtext::reloadText(quantity, true); }

OpdChargeGrid::OpdChargeGrid(QWidget* form, Options options) : QObject(form), m_options(std::move(options))
{
    const QList<int>& w = m_options.widthsTwips;
    EntryGrid::Options o = EntryGrid::Options::fixedLines(m_options.lines);
    if (m_options.growsToLoadedBill)
        o.maxRows = -1;
    o.typing = EntryGrid::Typing::CharacterOnly;
    o.lineNumberTwips = 500;
    o.startColumn = DESCRIPTION;
    o.keys = m_options.keys;
    o.keys.insert(Qt::Key_F3, [this] {
        m_pick.expect();
        forms().show(QStringLiteral("FRMSC"), HandOver{.picked = m_pick.receiver(this)});
    });
    o.keys.insert(Qt::Key_F7, [this] { ROWDEL(); });
    o.escape = [this] {
        if (m_options.escape)
            m_options.escape();
    };
    o.totals = [this] {
        if (m_options.totals)
            m_options.totals();
    };
    o.rowDone = [this](int) {
        if (m_options.totals)
            m_options.totals();
    };
    o.upFromFirstRow = m_options.upFromFirstRow;
    o.editorEscape = [this](int, int) {
        if (m_options.escape)
            m_options.escape();
        return true;
    };
    o.editorEnter = [this](int, int column) {
        if (column != DESCRIPTION)
            return false;
        takeCharge();
        return true;
    };
    o.editorKey = [this](QKeyEvent* e, int row, int column) { return editorKey(e, row, column); };
    auto number = [this, &w](const QString& title, int c) {
        EntryGrid::Column column{.title = title,
                                 .kind = EntryGrid::Kind::Number,
                                 .widthTwips = w.value(c),
                                 .committed = [this, c](int row) { return recompute(row, c); }};
        // A charge is read whole or refused naming the text typed: never a minus dropped
        // into a charge the patient would pay, never "12x" read as 12. A refused cell
        // keeps what it held, so the total stays true.
        cellreader::readsTyped(column);
        column.accepts = [this, c, reads = column.accepts](int row, const QString& text) {
            // A quantity that is no number is refused as a quantity, not as an amount.
            const QString title = m_grid->column(c).title;
            if (c == QTY && !cellreader::read(text, title).refusal.isEmpty())
                if (const QString no = cellreader::read(text, title, cellreader::Typed::Quantity).refusal; !no.isEmpty()) {
                    refuse(no);
                    return false;
                }
            return reads(row, text) && agrees(row, c, text);
        };
        return column;
    };
    m_grid = new EntryGrid(form,
                           {{.title = QStringLiteral("DESCRIPTION"),
                             .widthTwips = w.value(DESCRIPTION),
                             .gridEnter = [this](int row) { return gridEnter(row); },
                             .typing = [this](int row, const QString& text) { return typing(row, text); }},
                            number(QStringLiteral("QTY."), QTY), number(QStringLiteral("RATE"), RATE),
                            number(QStringLiteral("AMOUNT"), AMOUNT),
                            // The tax marker comes from the charge or the item master, never
                            // from the keyboard; the save reads it, the clerk never sees it.
                            {.title = QString(), .widthTwips = w.value(TAX), .readOnly = true, .hidden = true}},
                           o);
    m_grid->setObjectName(QStringLiteral("MF2"));
    m_grid->setGeometry(twips::rect(m_options.gridTwips.x(), m_options.gridTwips.y(), m_options.gridTwips.width(),
                                    m_options.gridTwips.height()));
    m_grid->editor()->setObjectName(QStringLiteral("Text2"));
    m_list = controls::list(form, "List1", m_options.listTwips, QFont());
    m_list->hide();
    // A new database holds no charge: the refusal then says where the first is made.
    m_search = new GridPickSearch(m_grid, m_list,
                                  {.notFound = ChargesNotFound,
                                   .whereAdded = QStringLiteral("CHARGES ARE ADDED IN MASTER > CHARGE NAME > ADD"),
                                   .noEntries = QStringLiteral("NO CHARGE YET: ADD ONE UNDER Master > CHARGE NAME > ADD"),
                                   // A line after the bill's first may stay empty: Enter goes on.
                                   .emptyEnter = PickList::EmptyEnter::GoesOn,
                                   .firstLineMustHold = true,
                                   .column = DESCRIPTION});
    events::onKeyPress(m_list, [this](QKeyEvent* e) {
        // The form's keys work from the list as from the grid (F2 to the footer).
        if (m_options.keys.contains(e->key())) {
            leaveSearch();
            m_options.keys.value(e->key())();
            return true;
        }
        return false;
    });
    events::onEnter(m_list, [this] { takeListCharge(); });
    events::onGotFocus(m_grid, [this] {
        if (m_grid->currentRow() < 0)
            m_grid->setCurrentCell(0, DESCRIPTION);
        if (m_options.gotFocus)
            m_options.gotFocus();
        fromPicker();
    });
}

QLineEdit* OpdChargeGrid::editor() const { return m_grid->editor(); }

void OpdChargeGrid::setCharges(const QStringList& charges)
{
    m_list->clear();
    m_list->addItems(charges);
}

void OpdChargeGrid::clearSearch() { m_search->reset(); }

bool OpdChargeGrid::typing(int row, const QString& text)
{
    if (!m_grid->ROWCH(row, DESCRIPTION))
        return false;
    return m_search->typedOnGrid(text);
}

bool OpdChargeGrid::gridEnter(int row)
{
    if (!m_grid->ROWCH(row, DESCRIPTION))
        return true;
    return m_search->openOnEmpty(row, DESCRIPTION);
}

bool OpdChargeGrid::editorKey(QKeyEvent* e, int row, int column)
{
    if (column != DESCRIPTION)
        return false;
    // The charge search never holds the keyboard: Up and the form's keys (F2 to the
    // footer) put the list and the search away and act as they do on the grid.
    if (e->key() == Qt::Key_Up || m_options.keys.contains(e->key())) {
        leaveSearch();
        if (e->key() != Qt::Key_Up)
            m_options.keys.value(e->key())();
        else if (row > 0)
            m_grid->moveTo(row - 1, DESCRIPTION);
        else if (m_options.upFromFirstRow)
            m_options.upFromFirstRow();
        return true;
    }
    return m_search->editorKey(e);
}

void OpdChargeGrid::leaveSearch()
{
    m_search->clear();
    m_search->hide();
    m_grid->closeEditor();
    m_grid->setFocus(Qt::OtherFocusReason);
}

bool OpdChargeGrid::fillLine(int row, const QString& name, const QString& qty, const QString& rate,
                             const QString& amount, const QString& tax)
{
    // A charge taken at its price counts against the one limit as a typed one does.
    const auto price = cellPaise(amount, m_grid->column(AMOUNT).title);
    if (!price || !totalFits(row, money::Paise(*price)))
        return false;
    m_grid->setText(row, DESCRIPTION, name);
    m_grid->setText(row, QTY, qty);
    m_grid->setText(row, RATE, rate);
    m_grid->setText(row, AMOUNT, amount);
    m_grid->setText(row, TAX, tax);
    // A line taken counts at once: the total never lags behind the grid.
    if (m_options.totals)
        m_options.totals();
    return true;
}

// A charge refused by the one limit leaves its line empty with the keyboard on it, so
// that the clerk's next Enter never goes on to the payment and its SAVE.
void OpdChargeGrid::stayOnRefusedLine(int row)
{
    m_search->hide();
    m_grid->closeEditor();
    m_grid->setFocus(Qt::OtherFocusReason);
    m_grid->moveTo(row, DESCRIPTION);
}

// Enter in the editor over DESCRIPTION: the charge selected in the list fills the row.
void OpdChargeGrid::takeCharge()
{
    const int row = m_grid->currentRow();
    if (m_grid->editor()->text().isEmpty() && !m_list->isVisible()) {
        // Nothing typed and no list in sight: no charge is taken unseen; the cursor stays
        // on the empty line. Over the shown list the charge it shows current is taken.
        leaveSearch();
        m_grid->moveTo(row, DESCRIPTION);
        return;
    }
    {
        const QListWidgetItem* entry = m_list->currentItem();
        const auto found =
            hospital::findCharge(db::data(), working(*m_grid).YearCode, entry ? entry->text() : QString());
        if (!found || !found->has_value()) {
            MessageBox::show(ChargesNotFound);
        } else {
            const hospital::ChargeRate& c = **found;
            if (!fillLine(row, c.name, opdQuantityText(1), priceText(c.price), priceText(c.price),
                          QStringLiteral("0"))) {
                stayOnRefusedLine(row);
                return;
            }
            m_search->clear();
        }
    }
    m_search->hide();
    m_grid->closeEditor();
    m_grid->moveTo(row, QTY);
}

// Enter on the charge list itself.
void OpdChargeGrid::takeListCharge()
{
    const QListWidgetItem* entry = m_list->currentItem();
    const auto found = hospital::findCharge(db::data(), working(*m_grid).YearCode, entry ? entry->text() : QString());
    if (!found || !found->has_value()) {
        MessageBox::show(ChargesNotFound);
        m_search->hide();
        return;
    }
    const hospital::ChargeRate& c = **found;
    const int row = m_grid->currentRow();
    if (!fillLine(row, c.name, opdQuantityText(1), priceText(c.price), priceText(c.price), QStringLiteral("0"))) {
        stayOnRefusedLine(row);
        return;
    }
    m_search->clear();
    m_search->hide();
    m_grid->closeEditor();
    m_grid->setFocus(Qt::OtherFocusReason);
    m_grid->moveTo(row, QTY);
}

// What Enter is about to write into QTY., RATE or AMOUNT, read with the line: a line that
// holds a charge never comes to an amount of 0, and a typed amount must be the quantity
// times a rate to the paisa (the rate is then worked out from it). A refusal names the
// box and the text; the cell keeps what it held.
bool OpdChargeGrid::agrees(int row, int column, const QString& text) const
{
    const auto read = money::typedUnsigned(text);
    const QString title = m_grid->column(column).title;
    if (!read) {
        refuse(money::refusal(title, text));
        return false;
    }
    const qint64 typed = money::paise(*read);
    const bool charged = !m_grid->text(row, DESCRIPTION).trimmed().isEmpty();
    const QString shown = text.trimmed();
    if (column == AMOUNT) {
        if (typed <= 0) {
            if (!charged && shown.isEmpty())
                return true;
            refuse(QStringLiteral("%1 \"%2\" IS REFUSED: A LINE MUST HAVE AN AMOUNT ABOVE 0").arg(title, shown));
            return false;
        }
        const auto qtyCell = cellPaise(m_grid->text(row, QTY), m_grid->column(QTY).title);
        if (!qtyCell)
            return false;
        const qint64 qty = *qtyCell;
        if (qty > 0 && (typed * 100) % qty != 0) {
            refuse(QStringLiteral("%1 \"%2\" IS NOT %3 TIMES A RATE TO THE PAISA: TYPE THE RATE")
                       .arg(title, shown, m_grid->column(QTY).title + QLatin1Char(' ') + m_grid->text(row, QTY)));
            return false;
        }
        return totalFits(row, money::Paise(typed));
    }
    const int otherColumn = column == QTY ? RATE : QTY;
    const auto otherCell = cellreader::readHeld(m_grid->text(row, otherColumn), m_grid->column(otherColumn).title);
    if (!otherCell)
        return false;
    const double other = *otherCell;
    const double mine = *read;
    // A line's amount the bill cannot hold is refused before the cell takes the figure,
    // so the cell keeps what it held.
    if (!money::fits(money::round(mine * other))) {
        refuse(cellreader::cannotHold(title, text, column == QTY ? cellreader::Typed::Quantity : cellreader::Typed::Unsigned));
        return false;
    }
    const money::Paise amount = money::Paise::fromRupees(mine * other);
    if (!charged || amount.isPositive())
        return totalFits(row, amount);
    refuse(QStringLiteral("%1 \"%2\" IS REFUSED: THE LINE'S AMOUNT WOULD BE 0").arg(title, shown));
    return false;
}

// Lines that each fit may still make a bill past the one limit: the line that takes the
// total past it is refused where it is typed, so the bill never holds a total its
// payment and its store cannot take.
bool OpdChargeGrid::totalFits(int row, money::Paise amount) const
{
    money::Paise total = amount;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        if (r == row)
            continue;
        const auto line = cellPaise(m_grid->text(r, AMOUNT), m_grid->column(AMOUNT).title);
        if (!line)
            return false;
        total += money::Paise(*line);
    }
    const QString refused = docguard::totalRefusal(QStringLiteral("LINE %1").arg(row + 1), total);
    if (!refused.isEmpty())
        refuse(refused);
    return refused.isEmpty();
}

// Enter in the editor over QTY., RATE or AMOUNT: the line's numbers are read back from
// its cells, the amount recomputed (or, in AMOUNT, taken as typed) and the cells
// rewritten in their shown form. Returns whether the cursor moves on by itself.
bool OpdChargeGrid::recompute(int row, int column)
{
    // Every number cell was read whole by its column before it was written (the cells
    // this grid writes itself read back whole too).
    const auto cell = [this, row](int c) { return cellreader::readHeld(m_grid->text(row, c), m_grid->column(c).title); };
    const auto qtCell = cell(QTY);
    const auto rtCell = cell(RATE);
    const auto amtCell = cell(AMOUNT);
    if (!qtCell || !rtCell || !amtCell)
        return false;
    const QString typed = m_grid->text(row, column);
    if (column == AMOUNT) {
        // The amount stands as typed; the rate follows it, so that quantity times rate
        // still gives the amount (a line with no quantity is one of it).
        const double amount = money::round(*amtCell);
        const qint64 qtyPaise = money::paise(*qtCell);
        if (amount > 0) {
            const qint64 qty = qtyPaise > 0 ? qtyPaise : 100;
            if (qtyPaise <= 0)
                m_grid->setText(row, QTY, opdQuantityText(1));
            m_grid->setText(row, RATE,
                            numtext::moneyText(money::Paise(money::paise(amount) * 100 / qty)));
        }
        m_grid->setText(row, AMOUNT, numtext::moneyText(amount));
        return true;
    }
    const double qt = *qtCell;
    const double rt = *rtCell;
    // The line's amount to the paisa; one the bill cannot hold is refused, the cell
    // emptied and the total worked out again at once.
    const double amt = money::round(qt * rt);
    if (!money::fits(amt)) {
        m_grid->setText(row, column, QString());
        MessageBox::show(money::refusal(m_grid->column(column).title, typed), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        m_grid->moveTo(row, column);
        return false;
    }
    m_grid->setText(row, QTY, opdQuantityText(qt));
    m_grid->setText(row, RATE, numtext::moneyText(rt));
    m_grid->setText(row, AMOUNT, numtext::moneyText(amt));
    // Enter walks the line in the order the clerk reads it: QTY. to RATE, RATE to AMOUNT.
    m_grid->moveTo(row, column == QTY ? RATE : AMOUNT);
    return false;
}

void OpdChargeGrid::ROWDEL()
{
    // The line goes with its tax column: a marker left behind would store a line
    // without a charge.
    m_grid->removeLine(m_grid->currentRow());
}

// The item the master picker saved, into the current line when the cursor is on
// DESCRIPTION. The pick is taken once: the picker's name is looked up in the working
// year's item master, then the pick is over.
void OpdChargeGrid::fromPicker()
{
    if (!m_pick.waiting() || m_grid->currentColumn() != DESCRIPTION)
        return;
    const auto item = masters::loadItem(db::data(), working(*m_grid).YearCode, m_pick.take());
    if (!item || !item->has_value())
        return;
    const masters::LoadedItem& it = **item;
    const int row = m_grid->currentRow();
    const double price = it.price.toDouble();
    fillLine(row, it.name.toString(), opdQuantityText(1), priceText(price), priceText(price),
             numtext::percentText(it.tax.toDouble()));
    m_grid->closeEditor();
    m_search->clear();
    m_grid->moveTo(row, QTY);
}

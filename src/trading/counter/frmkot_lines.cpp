// The kitchen order screen's lines and documents: the item fill by name and by code,
// the next line, the reload by number, SAVE, CANCEL and the ticket.
#include "trading/counter/frmkot.h"

#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/datagrid.h"
#include "common/grid/picklist.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/print/printerlist.h"
#include "trading/counter/counter_screen.h"
#include "trading/counter/kot_print.h"

#include <QLineEdit>
#include <QSqlRecord>
#include <QTime>
#include <algorithm>
#include <QTimer>
#include <cmath>

using namespace trading::kot;

namespace {

using counterscreen::DateForm;

db::TableRef items(int year) { return db::TableRef::year(year, QStringLiteral("SCHEEM")); }

// A cell of the line set as a number: none when empty. The set holds what the grid's
// cell reader read, or what the screen wrote itself.
std::optional<double> cellNumber(const QVariant& v)
{
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const double n = v.toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

// An item's price as a line's rate holds it: to the paisa.
money::Paise priceOf(const QSqlRecord& item) { return money::Paise::fromRupees(item.value(QStringLiteral("PRICE")).toDouble()); }

// An item's code as a line holds it: a number, or none when the item's code is not one
// (an item stored before codes were numbers, or one without a code).
QVariant lineCode(const QVariant& stored)
{
    const std::optional<double> n = numtext::number(stored.toString());
    return n && *n > 0 && *n == std::floor(*n) ? QVariant(*n) : QVariant();
}

} // namespace

// An item chosen by name fills the current line's code, name, rate and tax; the
// quantity is typed next, and the amount follows at its edit.
void FRMKOT::itemChosen(const QString& name)
{
    // The box starts empty for the next item.
    m_items->reset();
    const auto found = db::selectFirst(db::data(), items(working(*this).YearCode), {{}, {db::eq(QStringLiteral("SG_NAME"), name)}});
    if (!found || !*found) {
        MessageBox::show(found ? QStringLiteral("ITEM  NOT FOUND") : QStringLiteral("ERROR") + found.status().error(),
                         MessageBox::OkOnly, MessageBox::Exclamation);
        icombo->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QSqlRecord& item = **found;
    const int row = qMax(0, DataGrid1->currentIndex().row());
    m_picked.insert(row, item.value(QStringLiteral("SG_NAME")).toString());
    // The empty line after a shown order's lines has no serial number yet.
    if (!cellNumber(m_lines.value(row, QStringLiteral("SL"))))
        setCell(row, SL, row + 1);
    setCell(row, ICODE, lineCode(item.value(QStringLiteral("SG_CODE"))));
    setCell(row, ITEM, item.value(QStringLiteral("SG_NAME")).toString().left(25));
    setCell(row, RATE, priceOf(item).rupees());
    setCell(row, TAX, item.value(QStringLiteral("TAX")).toDouble());
    toCell(QTY);
}

void FRMKOT::toCell(int column)
{
    const int row = qMax(0, DataGrid1->currentIndex().row());
    m_busy = true;
    DataGrid1->setCurrentIndex(DataGrid1->model()->index(row, column));
    m_busy = false;
    DataGrid1->setFocus(Qt::OtherFocusReason);
}

Result<std::optional<QSqlRecord>> FRMKOT::itemOf(int row) const
{
    if (const auto code = cellNumber(m_lines.value(row, QStringLiteral("ICODE"))); code && *code != 0)
        return db::selectFirst(db::data(), items(working(*this).YearCode),
                               {{}, {db::eq(QStringLiteral("SG_CODE"), numtext::plainNumber(*code))}});
    return itemNamed(row, m_lines.value(row, QStringLiteral("ITEM")).toString());
}

Result<std::optional<QSqlRecord>> FRMKOT::itemNamed(int row, const QString& typed) const
{
    if (typed.trimmed().isEmpty())
        return std::optional<QSqlRecord>();
    const QString picked = m_picked.value(row);
    const QString name = picked.left(25) == typed ? picked : typed;
    const auto found = db::selectFirst(db::data(), items(working(*this).YearCode), {{}, {db::eq(QStringLiteral("SG_NAME"), name)}});
    if (!found || *found || typed.size() < 25)
        return found;
    // A line holds 25 characters of a longer name (a reloaded order): the item whose name
    // begins with them.
    return db::selectFirst(db::data(), items(working(*this).YearCode),
                           {{},
                            {{QStringLiteral("SG_NAME"), QStringLiteral(">="), typed},
                             {QStringLiteral("SG_NAME"), QStringLiteral("<"), typed + QChar(0xFFFF)}},
                            {QStringLiteral("SG_NAME")},
                            1});
}

// The line as it would stand with that item and quantity: refused when its amount is
// past the largest amount an order line holds.
std::optional<QString> FRMKOT::refusedLine(int row, std::optional<QSqlRecord> item, std::optional<double> qty) const
{
    // What the set holds was read by the cell reader (an empty cell is 0): one that reads
    // no figure is refused as it stands, never taken as 0.
    const auto held = [this, row](const char* column) {
        return cellreader::read(m_lines.value(row, QLatin1String(column)).toString(), QLatin1String(column),
                                cellreader::Typed::Figure);
    };
    const cellreader::Reading heldRate = held("RATE");
    const cellreader::Reading heldQty = held("QTY");
    if (!item && !heldRate.ok())
        return heldRate.refusal;
    if (!qty && !heldQty.ok())
        return heldQty.refusal;
    const money::Paise rate = item ? priceOf(*item) : money::Paise::fromRupees(*heldRate.figure());
    const double q = qty ? *qty : *heldQty.figure();
    if (lineAmount(rate, q))
        return std::nullopt;
    return QStringLiteral("THE AMOUNT OF %1 x %2 IS TOO LARGE FOR ONE ORDER")
        .arg(numtext::plainNumber(q), numtext::moneyText(rate));
}

void FRMKOT::readsCells()
{
    using Check = std::function<std::optional<QString>(int row, const QString& text)>;
    const auto reads = [this](const char* field, Check own) {
        DataGrid1->setAccepts(QLatin1String(field), [this, own](int row, const QString& text) -> std::optional<QString> {
            // What the screen writes itself (a pick, a reload) is its own.
            if (m_busy)
                return std::nullopt;
            if (tcombo->text().isEmpty() || wcombo->text().isEmpty())
                return QStringLiteral("TABLE NO OR WATER NAME IS EMPTY");
            return own ? own(row, text) : std::nullopt;
        });
    };
    const auto failed = [](const Status& s) { return QStringLiteral("ERROR") + s.error(); };
    // A code is that of an item of the master; a text that is no number the grid's own
    // reading refuses, naming the box.
    reads("ICODE", [this, failed](int row, const QString& text) -> std::optional<QString> {
        const std::optional<double> code = numtext::number(text.trimmed());
        if (text.trimmed().isEmpty() || !code)
            return std::nullopt;
        const auto found =
            db::selectFirst(db::data(), items(working(*this).YearCode), {{}, {db::eq(QStringLiteral("SG_CODE"), numtext::plainNumber(*code))}});
        if (!found)
            return failed(found.status());
        if (!*found)
            return QStringLiteral("CODE NOT FOUND");
        return refusedLine(row, *found, std::nullopt);
    });
    // A name typed is that of an item of the master, which the line then orders (its
    // code too): a line never keeps another item's name than the one it bills.
    reads("ITEM", [this, failed](int row, const QString& text) -> std::optional<QString> {
        if (text.trimmed().isEmpty())
            return std::nullopt;
        const auto found = itemNamed(row, text);
        if (!found)
            return failed(found.status());
        if (!*found)
            return QStringLiteral("ITEM  NOT FOUND");
        return refusedLine(row, *found, std::nullopt);
    });
    for (const char* other : {"SL", "RATE", "AMOUNT", "TAX"})
        reads(other, nullptr);
    // A quantity is read as the counter reads one; 0 takes the line off the order.
    reads("QTY", [this, failed](int row, const QString& text) -> std::optional<QString> {
        const QString what = QStringLiteral("QTY");
        const cellreader::Reading r = cellreader::read(text, what);
        if (!r.ok()) {
            const cellreader::Reading asQuantity = cellreader::read(text, what, cellreader::Typed::Quantity);
            return asQuantity.ok() ? r.refusal : asQuantity.refusal;
        }
        if (text.trimmed().isEmpty())
            return std::nullopt;
        const auto found = itemOf(row);
        if (!found)
            return failed(found.status());
        return refusedLine(row, *found, *r.figure());
    });
}

// An edit taken into a line: the line's name, rate and tax come from the item master by
// its code (an item without a code by its name; a name typed names the item), and the
// amount from rate and quantity. The grid has read the text already, so the item is
// there and the amount fits.
void FRMKOT::cellEdited(int row, int column)
{
    const QString typedName = m_lines.value(row, QStringLiteral("ITEM")).toString();
    const bool byName = column == ITEM && !typedName.trimmed().isEmpty();
    const auto code = cellNumber(m_lines.value(row, QStringLiteral("ICODE")));
    const bool byCode = !byName && code && *code != 0;
    if (!byCode && typedName.trimmed().isEmpty())
        return;
    const auto found = byName ? itemNamed(row, typedName) : itemOf(row);
    if (!found) {
        MessageBox::show(QStringLiteral("ERROR") + found.status().error());
        return;
    }
    if (!*found)
        return;
    const QSqlRecord& item = **found;
    const money::Paise rate = priceOf(item);
    if (byName) {
        m_picked.insert(row, item.value(QStringLiteral("SG_NAME")).toString());
        setCell(row, ICODE, lineCode(item.value(QStringLiteral("SG_CODE"))));
    }
    setCell(row, ITEM, item.value(QStringLiteral("SG_NAME")).toString().left(25));
    setCell(row, RATE, rate.rupees());
    setCell(row, TAX, item.value(QStringLiteral("TAX")).toDouble());
    const auto qty = cellNumber(m_lines.value(row, QStringLiteral("QTY")));
    if (qty && *qty >= 0 && rate.isPositive())
        if (const auto amount = lineAmount(rate, *qty))
            setCell(row, AMOUNT, amount->rupees());
    // Once the cell's editor has closed.
    if (column == ICODE && byCode)
        QTimer::singleShot(0, this, [this, row] {
            if (DataGrid1->currentIndex().row() == row)
                toCell(QTY);
        });
    // A quantity taken by Enter leaves the cursor on it: the clerk goes on to the next
    // line. A key that moved the cursor has gone on by itself.
    if (column == QTY)
        QTimer::singleShot(0, this, [this, row] { quantityEntered(row); });
}

void FRMKOT::quantityEntered(int row)
{
    const QModelIndex at = DataGrid1->currentIndex();
    if (!at.isValid() || at.row() != row || at.column() != QTY)
        return;
    if (!nextLineFromNewest()) {
        // A stored order's lines, or a line without an amount: the next line's code, if any.
        if (row + 1 >= m_lines.rowCount())
            return;
        m_busy = true;
        DataGrid1->setCurrentIndex(DataGrid1->model()->index(row + 1, ICODE));
        m_busy = false;
    }
    DataGrid1->setFocus(Qt::OtherFocusReason);
}

bool FRMKOT::nextLineFromNewest()
{
    const QModelIndex at = DataGrid1->currentIndex();
    if (GRIDHOLD || !at.isValid() || at.row() >= m_lines.rowCount())
        return false;
    const int row = at.row();
    const auto sl = cellNumber(m_lines.value(row, QStringLiteral("SL")));
    const auto amount = cellNumber(m_lines.value(row, QStringLiteral("AMOUNT")));
    if (!sl || !(amount && *amount > 0) || row + 1 != KK)
        return false;
    // The next line's figures are empty, not 0: an item picked into it and saved with no
    // quantity typed is named at SAVE, never taken off the order as a 0 would take it.
    m_lines.addRow({m_lines.rowCount() + 1, QVariant(), QString(), QVariant(), QVariant(), QVariant(), QVariant()});
    bindGrid();
    ++KK;
    if (icombo->y() < twips::toPixels(4000))
        icombo->move(icombo->x(), icombo->y() + twips::toPixels(600));
    m_busy = true;
    DataGrid1->setCurrentIndex(DataGrid1->model()->index(m_lines.rowCount() - 1, ICODE));
    m_busy = false;
    return true;
}

// The cursor leaving the newest line once it has an amount opens the next line; on any
// other line the TAX column sends it back to the line's code, where a line starts (the
// serial number is the screen's). Appending moves the cursor, which raises no second
// append.
void FRMKOT::cellMoved()
{
    const QModelIndex at = DataGrid1->currentIndex();
    if (GRIDHOLD || !at.isValid() || at.row() >= m_lines.rowCount())
        return;
    if (nextLineFromNewest()) {
        DataGrid1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (at.column() == TAX) {
        m_busy = true;
        DataGrid1->setCurrentIndex(DataGrid1->model()->index(at.row(), ICODE));
        m_busy = false;
    }
}

bool FRMKOT::unsavedLines() const { return m_cellTyped || linesOf(m_lines) != m_shown; }

bool FRMKOT::emptyLineAfterLines(int row) const
{
    // A figure of an empty line is none or 0 (a line added empty holds 0s).
    const auto blank = [this](int at, const char* field) {
        const QVariant v = m_lines.value(at, QLatin1String(field));
        bool number = false;
        const double n = v.toDouble(&number);
        return v.toString().trimmed().isEmpty() || (number && n == 0);
    };
    if (row < 0 || row >= m_lines.rowCount() || !blank(row, "ICODE") || !blank(row, "ITEM") || !blank(row, "QTY"))
        return false;
    for (int above = 0; above < row; ++above)
        if (!blank(above, "ITEM"))
            return true;
    return false;
}

Result<bool> FRMKOT::load(qint64 number)
{
    KK = 0;
    const auto found = loadKot(db::data(), number);
    if (!found)
        return Status::failure(QStringLiteral("ERROR") + found.status().error());
    if (!found->has_value())
        return false;
    const KotOrder& o = **found;
    m_lines = KOTLINES();
    m_lines.clear();
    m_picked.clear();
    // A line of an item without a code holds none (stored as 0).
    for (const KotLine& l : o.lines)
        if (l.qty >= 0)
            m_lines.addRow(
                {l.row, l.itemCode != 0 ? QVariant(l.itemCode) : QVariant(), l.item, l.qty, l.rate.rupees(), l.amount.rupees(), l.tax});
    m_lines.addRow({});
    txtdt->setText(o.date.toString(DateForm));
    m_tables->setText(tableName(db::data(), o.table).valueOr(QString::number(o.table)));
    m_waiters->setText(o.waiter);
    m_shown = linesOf(m_lines);
    m_cellTyped = false;
    m_screen->shownLoaded(number);
    bindGrid();
    // The cursor waits on the empty line after the stored ones: an item picked for a
    // correction is added there, the stored lines stay as they are.
    m_busy = true;
    DataGrid1->setCurrentIndex(DataGrid1->model()->index(m_lines.rowCount() - 1, ICODE));
    m_busy = false;
    DataGrid1->setFocus(Qt::OtherFocusReason);
    GRIDHOLD = true;
    return true;
}

Result<KotOrder> FRMKOT::gather()
{
    // The check reads a copy of the lines: what it makes of an empty tax goes into the
    // order, not back into the screen's lines.
    RecordSet lines = m_lines;
    const QString table = cellreader::readText(tcombo), waiterName = cellreader::readText(wcombo);
    const SaveCheck check = SAVECHK(cellreader::readText(txtkot), cellreader::readText(txtdt), table, waiterName, lines);
    if (!check.ok) {
        MessageBox::show(check.message, MessageBox::OkOnly, MessageBox::Information);
        QWidget* focus[] = {nullptr, txtkot, txtdt, tcombo, wcombo};
        if (focus[check.focus])
            focus[check.focus]->setFocus(Qt::OtherFocusReason);
        // A line that cannot be stored: the keyboard on its cell at fault.
        if (check.row >= 0) {
            m_busy = true;
            DataGrid1->setCurrentIndex(DataGrid1->model()->index(check.row, DataGrid1->columnOf(check.field)));
            m_busy = false;
            DataGrid1->setFocus(Qt::OtherFocusReason);
        }
        return DocumentFlow::refusalSaid();
    }
    if (linesOf(lines).isEmpty()) {
        MessageBox::show(trading::kot::NoLineToSave);
        DataGrid1->setFocus(Qt::OtherFocusReason);
        return DocumentFlow::refusalSaid();
    }
    KotOrder o;
    o.number = billload::billNumberOf(cellreader::readText(txtkot));
    o.date = QDate::fromString(cellreader::readText(txtdt).trimmed(), DateForm);
    if (!o.date.isValid())
        o.date = numtext::fromAnyText(cellreader::readText(txtdt).trimmed());
    if (!o.date.isValid()) {
        MessageBox::show(QStringLiteral("DATE IS NOT CORRECT"));
        txtdt->setFocus(Qt::OtherFocusReason);
        return DocumentFlow::refusalSaid();
    }
    // The table and waiter are those of the masters; the store refuses any other too.
    const auto tableNo = knownTable(db::data(), table);
    const auto waiter = knownWaiter(db::data(), waiterName);
    if (!tableNo || !waiter) {
        MessageBox::show(QStringLiteral("ERROR") + (tableNo ? waiter.error() : tableNo.error()));
        return DocumentFlow::refusalSaid();
    }
    if (!*tableNo) {
        refuseBox(tcombo, notInList(TableNotFound, table));
        return DocumentFlow::refusalSaid();
    }
    if (!*waiter) {
        refuseBox(wcombo, notInList(WaiterNotFound, waiterName));
        return DocumentFlow::refusalSaid();
    }
    o.table = **tableNo;
    o.waiter = **waiter;
    o.time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    o.lines = linesOf(lines);
    return o;
}

// After the order was stored: the print question, then the next order.
void FRMKOT::saved(const KotOrder& order)
{
    m_shown = order.lines;
    if (MessageBox::show(QStringLiteral("PRINT INVOICE"), MessageBox::YesNo, MessageBox::Question) == MessageBox::Yes)
        PRT(order);
    CLEAR_FIELDS();
    BILLGEON();
    LINEBUF();
}

// REPRINT prints the stored order on the screen as storage holds it; a screen without
// one, or an order left without a line to cook, prints nothing and says so.
bool FRMKOT::reprintStored()
{
    GRIDHOLD = true;
    const auto stored = m_screen->shown().isLoaded() ? loadKot(db::data(), m_screen->shown().loaded())
                                                     : Result<std::optional<KotOrder>>(std::optional<KotOrder>());
    if (!stored) {
        MessageBox::show(QStringLiteral("THE KOT WAS NOT PRINTED: ") + stored.status().error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return false;
    }
    const auto cooks = [](const KotLine& l) { return l.amount.isPositive(); };
    if (!stored->has_value() || std::none_of((*stored)->lines.begin(), (*stored)->lines.end(), cooks)) {
        MessageBox::show(QStringLiteral("No Data Found to Print "));
        return false;
    }
    return PRT(**stored);
}

// The order's ticket, on the current printer without a dialog (the preview when that
// printer is not installed).
bool FRMKOT::PRT(const KotOrder& order)
{
    GRIDHOLD = true;
    auto designer = ticket(order, trading::counter::shopHead(working(*this), app()));
    QString why;
    if (!designer)
        why = QStringLiteral("THE TICKET LAYOUT COULD NOT BE MADE: ") + designer.status().error();
    else if (sendTicket)
        sendTicket(*designer);
    else if (!designer->printAll())
        why = printers().currentPrinter().isEmpty()
                  ? QStringLiteral("NO PRINTER IS INSTALLED")
                  : QStringLiteral("THE PRINTER \"%1\" DID NOT TAKE THE TICKET").arg(printers().currentPrinter());
    if (!why.isEmpty()) {
        MessageBox::show(QStringLiteral("THE KOT WAS NOT PRINTED: ") + why, MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return false;
    }
    return true;
}

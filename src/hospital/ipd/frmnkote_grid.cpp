// The charge grid of the IPD bill edit screen: the dated-charge columns, the editor and
// charge list over PARTICULARS, the ward-rate lookup, the line recomputation from the
// line's own cells and the hand-back of the charge master.
#include "hospital/ipd/frmnkote.h"

#include "common/appstate.h"
#include "common/billfoot/billfooter.h"
#include "common/controls.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "core/numtext.h"
#include "core/runvalue.h"
#include "db/database.h"
#include "hospital/ipd/ipd_edit.h"
#include "hospital/ipd/ipd_lines.h"
#include "hospital/ipd/ipd_lookup.h"
#include "hospital/ipd/ward_rates.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace hospital;

namespace {
struct EditGridFocus
{
    bool focused = false;
};
} // namespace

bool& FRMNKOTE::gridFocused() { return runValue<EditGridFocus>().focused; }

void FRMNKOTE::wireGrid()
{
    EntryGrid::Options o;
    o.rows = Lines;
    // A long stay needs more lines than the screen starts with.
    o.maxRows = -1;
    o.atLastRow = EntryGrid::AtLastRow::Grow;
    o.typing = EntryGrid::Typing::CharacterOnly;
    o.lineNumberTwips = 500;
    o.keys.insert(Qt::Key_F2, [this] { footer->TXTDISP->setFocus(Qt::OtherFocusReason); });
    o.keys.insert(Qt::Key_F3, [this] {
        m_pick.expect();
        forms().show(QStringLiteral("FRMSC"), HandOver{.picked = m_pick.receiver(this)});
    });
    o.keys.insert(Qt::Key_F7, [this] { ROWDEL(); });
    o.escape = [this] { ES_CALL(); };
    o.totals = [this] { TOTCAL(); };
    o.editorEscape = [this](int, int) {
        ES_CALL();
        return true;
    };
    o.editorEnter = [this](int, int column) {
        if (column != PARTICULARS)
            return false;
        const QListWidgetItem* entry = List1->currentItem();
        takeCharge(entry ? entry->text() : Text2->text());
        return true;
    };
    o.editorKey = [this](QKeyEvent* e, int row, int column) { return editorKey(e, row, column); };
    // The figures read through the one cell reader; the count is a number of days (or
    // months), never a date typed into the wrong cell.
    const auto number = [](const QString& title, int width, std::function<bool(int)> committed) {
        EntryGrid::Column c{.title = title, .kind = EntryGrid::Kind::Number, .widthTwips = width, .committed = committed};
        cellreader::readsTyped(c);
        return c;
    };
    EntryGrid::Column count =
        number(QStringLiteral("NO OF DAYS"), 1900, [this](int row) { return lineChanged(row); });
    count.accepts = [read = count.accepts](int row, const QString& text) {
        if (!read(row, text))
            return false;
        if (numtext::cellValue(text) <= MaxEditDays)
            return true;
        MessageBox::show(QStringLiteral("NO OF DAYS \"%1\" IS NOT A NUMBER OF DAYS: TYPE AT MOST %2")
                             .arg(text.trimmed())
                             .arg(MaxEditDays),
                         MessageBox::OkOnly, MessageBox::Exclamation);
        return false;
    };
    // FROM and TO take a date, typed through the date mask: an impossible date is refused
    // at the cell.
    const auto date = [](const QString& title, std::function<bool(int)> committed) {
        return EntryGrid::Column{
            .title = title,
            .kind = EntryGrid::Kind::Date,
            .widthTwips = 1500,
            .committed = committed,
            .accepts = [title](int, const QString& text) {
                if (text.trimmed().isEmpty() || numtext::fromBoxText(text).isValid())
                    return true;
                MessageBox::show(QStringLiteral("%1 \"%2\" IS NOT A DATE: TYPE IT AS DD/MM/YYYY").arg(title, text),
                                 MessageBox::OkOnly, MessageBox::Exclamation);
                return false;
            }};
    };
    MF2 = new EntryGrid(this,
                        {{.title = QStringLiteral("PARTICULARS"),
                          .widthTwips = 4600,
                          .gridEnter = [this](int row) { return gridEnter(row); },
                          .typing = [this](int row, const QString& text) { return typing(row, text); }},
                         date(QStringLiteral("FROM"), [this](int row) { return fromDate(row); }),
                         date(QStringLiteral("TO"), nullptr),
                         {.title = QStringLiteral("FM"), .widthTwips = 1000},
                         count,
                         number(QStringLiteral("CHARGE"), 0, [this](int row) { return chargeEntered(row); }),
                         number(QStringLiteral("TOTAL"), 0,
                                [this](int) {
                                    TOTCAL();
                                    return true;
                                })},
                        o);
    MF2->setObjectName(QStringLiteral("MF2"));
    MF2->setGeometry(twips::rect(120, 2100, 17000, 5300));
    Text2 = MF2->editor();
    Text2->setObjectName(QStringLiteral("Text2"));
    List1 = controls::list(this, "List1", {600, 2800, 4600, 2940}, QFont());
    List1->hide();
    m_search = new GridPickSearch(MF2, List1, {.notFound = QStringLiteral("CHARGE NOT FOUND")});
    events::onEnter(List1, [this] {
        const QListWidgetItem* entry = List1->currentItem();
        takeCharge(entry ? entry->text() : QString());
        MF2->setFocus(Qt::OtherFocusReason);
    });
    events::onGotFocus(MF2, [this] {
        FRMNKOTE::gridFocused() = true;
        if (MF2->currentRow() < 0)
            MF2->setCurrentCell(0, PARTICULARS);
        footer->tlist->hide();
        fromPicker();
        arriveAtCell();
    });
    events::onLostFocus(MF2, [] { FRMNKOTE::gridFocused() = false; });
}

bool FRMNKOTE::typing(int row, const QString& text)
{
    if (!MF2->ROWCH(row, PARTICULARS))
        return false;
    return m_search->typedOnGrid(text);
}

bool FRMNKOTE::gridEnter(int row)
{
    if (!MF2->ROWCH(row, PARTICULARS))
        return true;
    return m_search->openOnEmpty(row, PARTICULARS);
}

bool FRMNKOTE::editorKey(QKeyEvent* e, int, int column)
{
    if (column != PARTICULARS)
        return false;
    return m_search->editorKey(e);
}

// A charge into the current line: its rate and fee mode for the patient's ward, fee
// category and admission type.
void FRMNKOTE::takeCharge(const QString& name)
{
    const int row = MF2->currentRow();
    const auto rate = findWardRate(db::data(), app().YearCode, name, TXTCLASS->text(), TXTFEECATEG->text(),
                                   txtadty->text());
    if (rate && rate->has_value()) {
        const WardRate& r = **rate;
        MF2->setText(row, PARTICULARS, r.charge);
        MF2->setText(row, FM, r.feeMode);
        MF2->setText(row, NO_OF_DAYS, r.feeMode == FixedFeeMode ? QStringLiteral("12") : QStringLiteral("1"));
        MF2->setText(row, CHARGE, r.amount);
    } else {
        MF2->setText(row, PARTICULARS, name);
        // A new line whose charge the ward rates do not price for this patient comes at
        // the charge master's price, for one day; a line with a charge keeps its numbers.
        const auto charge = MF2->text(row, CHARGE).trimmed().isEmpty()
                                ? ipdCharge(db::data(), app().YearCode, name)
                                : Result<std::optional<IpdPick>>(std::optional<IpdPick>());
        if (charge && charge->has_value() && (*charge)->rate) {
            MF2->setText(row, NO_OF_DAYS, QStringLiteral("1"));
            MF2->setText(row, CHARGE, *(*charge)->rate);
        }
    }
    m_search->clear();
    m_search->hide();
    MF2->closeEditor();
    MF2->moveTo(row, FROM);
    arriveAtCell();
}

// The cursor arriving on FROM opens the date box over it, on NO OF DAYS the editor
// (empty), so the line is typed on without a key to open them.
void FRMNKOTE::arriveAtCell()
{
    if (MF2->editing())
        return;
    const int column = MF2->currentColumn();
    if (column == FROM || column == NO_OF_DAYS)
        MF2->openEditor(QString());
}

// A line's TOTAL from its own count and charge. Its TO is worked out from its FROM and
// count only on the FROM step of the line, or when it has none: a stored TO (a date or
// the time the bill entry kept there) is never written over by a new count or charge.
bool FRMNKOTE::lineChanged(int row)
{
    const double count = numtext::val(MF2->text(row, NO_OF_DAYS));
    const double charge = numtext::val(MF2->text(row, CHARGE));
    const QString mode = MF2->text(row, FM);
    MF2->setText(row, NO_OF_DAYS, storedFigureText(count));
    MF2->setText(row, CHARGE, numtext::plainNumber(charge));
    const QDate from = numtext::fromBoxText(MF2->text(row, FROM));
    if (from.isValid() && (row == m_fromStepRow || MF2->text(row, TO).trimmed().isEmpty())) {
        const int months = int(numtext::roundHalfEven(count));
        MF2->setText(row, TO, numtext::boxText(dtcalto(from, months, mode, charge).end));
    }
    if (row == m_fromStepRow)
        m_fromStepRow = -1;
    MF2->setText(row, TOTAL, money::plainText(editLineTotal(count, charge, mode)));
    TOTCAL();
    return true;
}

// Enter on CHARGE: the line's total, then the cursor on PARTICULARS of the line after
// the last line with a total, where the next charge is typed.
bool FRMNKOTE::chargeEntered(int row)
{
    lineChanged(row);
    int next = 0;
    const QList<QStringList> rows = MF2->rows();
    for (int r = 0; r < rows.size(); ++r)
        if (numtext::val(rows[r].value(TOTAL)) > 0)
            next = r + 1;
    MF2->moveTo(next, PARTICULARS);
    return false;
}

// Enter in the FROM editor: a fixed charge runs twelve months and its line is done;
// any other line goes on to its count.
bool FRMNKOTE::fromDate(int row)
{
    m_fromStepRow = row;
    if (MF2->text(row, FM).trimmed() != FixedFeeMode) {
        MF2->moveTo(row, NO_OF_DAYS);
        arriveAtCell();
        return false;
    }
    MF2->setText(row, NO_OF_DAYS, QStringLiteral("12"));
    lineChanged(row);
    MF2->moveTo(row + 1, PARTICULARS);
    return false;
}

money::Paise FRMNKOTE::linesTotal() const { return editTotal(MF2->rows()); }

// The total itself shows in the grid's form, its paise whenever it has any.
QLabel* FRMNKOTE::totalLabel() const { return footer->lbltot; }

// The footer follows every change of a line: the discount, the net and the dues are
// worked out from the new total at once, not only at the save.
void FRMNKOTE::totalChanged() { footer->linesChanged(); }

void FRMNKOTE::lineRemoved(int row)
{
    if (row < m_departments.size())
        m_departments.removeAt(row);
}

// The charge the master picker saved, into the current line only, once: the pick is
// over as soon as it is taken.
void FRMNKOTE::fromPicker()
{
    if (!m_pick.waiting() || MF2->currentColumn() != PARTICULARS)
        return;
    takeCharge(m_pick.take());
}

// The charge grid of the IPD bill edit screen: the dated-charge columns, the editor and
// charge list over PARTICULARS, the ward-rate lookup, the line recomputation from the
// line's own cells and the hand-back of the charge master.
#include "hospital/ipd/frmnkote.h"

#include "common/form/keys/formworking.h"
#include "common/billfoot/billfooter.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "core/money.h"
#include "core/numtext.h"
#include "core/runvalue.h"
#include "db/database.h"
#include "hospital/ipd/ipd_bill_screen.h"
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

// A figure cell as the cell reader takes it: a count keeps every digit it was stored
// with, money is to the paisa. Every such cell was read when it was typed, and the
// screen writes only figures it worked out: a cell that does not read is the program's
// own fault, said in words naming the column (readHeld), and counts for nothing.
double cellFigure(const EntryGrid* grid, int row, int column, cellreader::Typed how = cellreader::Typed::Unsigned)
{
    const std::optional<double> held = cellreader::readHeld(grid->text(row, column), grid->column(column).title, how);
    return held ? *held : 0;
}

double countOf(const EntryGrid* grid, int row) { return cellFigure(grid, row, NO_OF_DAYS, cellreader::Typed::Factor); }
money::Paise chargeOf(const EntryGrid* grid, int row)
{
    return money::Paise::fromRupees(cellFigure(grid, row, CHARGE));
}

void refuse(const QString& text) { MessageBox::show(text, MessageBox::OkOnly, MessageBox::Exclamation); }

// The column's own reading first, then the screen's check of what it read.
void alsoChecks(EntryGrid::Column& c, std::function<bool(int row, const QString& text)> check)
{
    c.accepts = [read = c.accepts, check = std::move(check)](int row, const QString& text) {
        return read(row, text) && check(row, text);
    };
}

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
        // Enter over a name not typed takes the charge the shown list has current; with
        // no list in sight it takes nothing, no charge being billed unseen.
        if (Text2->text().trimmed().isEmpty() && !List1->isVisible()) {
            m_search->hide();
            MF2->closeEditor();
            return true;
        }
        const QListWidgetItem* entry = List1->currentItem();
        takeCharge(entry ? entry->text() : Text2->text());
        return true;
    };
    o.editorKey = [this](QKeyEvent* e, int row, int column) { return editorKey(e, row, column); };
    // The figures read through the one cell reader; the count is a number of days, never
    // 0 and never a date typed into the wrong cell.
    const auto number = [](const QString& title, int width, std::function<bool(int)> committed,
                           cellreader::Typed how = cellreader::Typed::Unsigned) {
        EntryGrid::Column c{.title = title, .kind = EntryGrid::Kind::Number, .widthTwips = width, .committed = committed};
        cellreader::readsTyped(c, how);
        return c;
    };
    EntryGrid::Column count = number(
        QStringLiteral("NO OF DAYS"), 1900, [this](int row) { return lineChanged(row); }, cellreader::Typed::Quantity);
    alsoChecks(count, [this](int row, const QString& text) {
        // An editor emptied and left by Enter keeps the days shown: a line of no days
        // would total 0.00 while its FROM and TO still show a period.
        m_countEmptiedRow = text.trimmed().isEmpty() ? row : -1;
        m_countShown = MF2->text(row, NO_OF_DAYS);
        const double days = *cellreader::read(text, QString(), cellreader::Typed::Quantity).figure();
        if (days > MaxEditDays) {
            refuse(QStringLiteral("NO OF DAYS \"%1\" IS NOT A NUMBER OF DAYS: TYPE AT MOST %2")
                       .arg(text.trimmed())
                       .arg(MaxEditDays));
            return false;
        }
        if (comesToNothing(row, QStringLiteral("NO OF DAYS"), text, days, chargeOf(MF2, row)))
            return false;
        // The days run from FROM, held to the stay and to today as a TO is.
        const bool anew = text.trimmed() != MF2->text(row, NO_OF_DAYS).trimmed();
        if (!takesEnd(row, QStringLiteral("NO OF DAYS \"%1\"").arg(text.trimmed()),
                      editPeriodEnd(numtext::fromBoxText(MF2->text(row, FROM)), days, MF2->text(row, FM))))
            return false;
        // A count typed anew moves the line's TO; the days shown taken again do not.
        m_countTypedRow = anew ? row : -1;
        return true;
    });
    // CHARGE and TOTAL are wide enough for a charge of 99,99,99,999.99 and its total.
    EntryGrid::Column charge = number(QStringLiteral("CHARGE"), 1900, [this](int row) { return chargeEntered(row); });
    alsoChecks(charge, [this](int row, const QString& text) {
        const money::Paise rate = money::Paise::fromRupees(*cellreader::read(text, QString()).figure());
        return !comesToNothing(row, QStringLiteral("CHARGE"), text, countOf(MF2, row), rate);
    });
    // A TOTAL typed over NO OF DAYS x CHARGE is the clerk's, asked about once so that a
    // printed row adds across; No, the answer Enter gives, keeps the worked-out total.
    EntryGrid::Column total = number(QStringLiteral("TOTAL"), 1900, [this](int) {
        TOTCAL();
        return true;
    });
    alsoChecks(total, [this](int row, const QString& text) {
        const double count = countOf(MF2, row);
        const money::Paise rate = chargeOf(MF2, row);
        // The column's own reader took the text before this check runs.
        const money::Paise typed = money::Paise::fromRupees(*cellreader::read(text, QString()).figure());
        const money::Paise worked = editLineTotal(count, rate, MF2->text(row, FM));
        if (typed == worked || MF2->text(row, FM).trimmed() == FixedFeeMode || !rate.isPositive() || !(count > 0))
            return true;
        return MessageBox::show(QStringLiteral("TOTAL \"%1\" IS NOT %2 x %3 = %4: TAKE IT?")
                                    .arg(text.trimmed(), storedFigureText(count), numtext::moneyText(rate),
                                         numtext::moneyText(worked)),
                                MessageBox::YesNo, MessageBox::Question, QString(), MessageBox::No)
               == MessageBox::Yes;
    });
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
                refuse(QStringLiteral("%1 \"%2\" IS NOT A DATE: TYPE IT AS DD/MM/YYYY").arg(title, text));
                return false;
            }};
    };
    // A charge starts within the stay: not before the admission, not after the discharge.
    EntryGrid::Column from = date(QStringLiteral("FROM"), [this](int row) { return fromDate(row); });
    alsoChecks(from, [this](int row, const QString& text) {
        const QDate d = numtext::fromBoxText(text);
        const QDate admitted = TXT_ADT->date();
        const QDate discharged = txt_d_dt->date();
        QString outside;
        if (d.isValid() && admitted.isValid() && d < admitted)
            outside = QStringLiteral("BEFORE THE ADMISSION ON ") + numtext::boxText(admitted);
        else if (d.isValid() && discharged.isValid() && d > discharged)
            outside = QStringLiteral("AFTER THE DISCHARGE ON ") + numtext::boxText(discharged);
        if (!outside.isEmpty()) {
            refuse(QStringLiteral("FROM \"%1\" IS %2: A CHARGE STARTS WITHIN THE STAY").arg(text, outside));
            return false;
        }
        // A new FROM moves the line's TO by the days it has (fromDate).
        return takesEnd(row, QStringLiteral("FROM \"%1\"").arg(text),
                        editPeriodEnd(d, countOf(MF2, row), MF2->text(row, FM)));
    });
    // A period ends on or after its start; typed, it gives the line its days.
    EntryGrid::Column to = date(QStringLiteral("TO"), [this](int row) { return toDate(row); });
    alsoChecks(to, [this](int row, const QString& text) {
        const QDate end = numtext::fromBoxText(text);
        const QDate start = numtext::fromBoxText(MF2->text(row, FROM));
        if (!end.isValid() || !start.isValid())
            return true;
        if (end < start) {
            refuse(QStringLiteral("TO \"%1\" IS BEFORE FROM %2: A CHARGE ENDS ON OR AFTER ITS START")
                       .arg(text, numtext::boxText(start)));
            return false;
        }
        if (start.daysTo(end) + 1 > MaxEditDays) {
            refuse(QStringLiteral("TO \"%1\" MAKES MORE THAN %2 DAYS FROM %3")
                       .arg(text)
                       .arg(MaxEditDays)
                       .arg(numtext::boxText(start)));
            return false;
        }
        return takesEnd(row, QStringLiteral("TO \"%1\"").arg(text), end);
    });
    MF2 = new EntryGrid(this,
                        {{.title = QStringLiteral("PARTICULARS"),
                          .widthTwips = 4600,
                          .gridEnter = [this](int row) { return gridEnter(row); },
                          .typing = [this](int row, const QString& text) { return typing(row, text); }},
                         from,
                         to,
                         {.title = QStringLiteral("FM"), .widthTwips = 1000},
                         count,
                         charge,
                         total},
                        o);
    MF2->setObjectName(QStringLiteral("MF2"));
    MF2->setGeometry(twips::rect(120, 2100, 17000, 5300));
    Text2 = MF2->editor();
    Text2->setObjectName(QStringLiteral("Text2"));
    List1 = controls::list(this, "List1", {600, 2800, 4600, 2940}, QFont());
    List1->hide();
    // A line after the bill's first may stay empty: Enter goes on.
    m_search = new GridPickSearch(MF2, List1,
                                  {.notFound = QStringLiteral("CHARGE NOT FOUND"),
                                   .emptyEnter = PickList::EmptyEnter::GoesOn,
                                   .firstLineMustHold = true,
                                   .column = PARTICULARS});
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
    const auto rate = findWardRate(db::data(), working(*this).YearCode, name, TXTCLASS->text(), TXTFEECATEG->text(),
                                   txtadty->text());
    if (rate && rate->has_value()) {
        const WardRate& r = **rate;
        MF2->setText(row, PARTICULARS, r.charge);
        MF2->setText(row, FM, r.feeMode);
        MF2->setText(row, NO_OF_DAYS, r.feeMode == FixedFeeMode ? QStringLiteral("12") : QStringLiteral("1"));
        MF2->setText(row, CHARGE, numtext::moneyText(r.amount));
    } else {
        MF2->setText(row, PARTICULARS, name);
        // A new line whose charge the ward rates do not price for this patient comes at
        // the charge master's price, for one day; a line with a charge keeps its numbers.
        const auto charge = MF2->text(row, CHARGE).trimmed().isEmpty()
                                ? ipdCharge(db::data(), working(*this).YearCode, name)
                                : Result<std::optional<IpdPick>>(std::optional<IpdPick>());
        if (charge && charge->has_value() && (*charge)->rate) {
            MF2->setText(row, NO_OF_DAYS, QStringLiteral("1"));
            // In the one money form at once, as the line shows it once its days are
            // typed; a price stored past the paisa keeps every digit it holds.
            // A stored text that reads no price stands as it is, for the cell's reader to
            // refuse.
            const QString stored = *(*charge)->rate;
            MF2->setText(row, CHARGE, stored);
            if (const std::optional<double> price = money::typed(stored))
                MF2->setText(row, CHARGE,
                             money::pastTwoDecimals(*price) ? numtext::everyDigit(*price)
                                                            : numtext::moneyText(money::Paise::fromRupees(*price)));
        }
    }
    m_search->clear();
    m_search->hide();
    MF2->closeEditor();
    MF2->moveTo(row, FROM);
    arriveAtCell();
}

// The cursor arriving on FROM opens the date box over it, on NO OF DAYS the editor over
// the days shown, selected: a key types the count anew, and Enter without one keeps it.
void FRMNKOTE::arriveAtCell()
{
    if (MF2->editing())
        return;
    const int column = MF2->currentColumn();
    if (column == FROM)
        MF2->openEditor(QString());
    if (column == NO_OF_DAYS) {
        MF2->openEditor(MF2->text(MF2->currentRow(), NO_OF_DAYS));
        Text2->selectAll();
    }
}

bool FRMNKOTE::comesToNothing(int row, const QString& what, const QString& text, double count, money::Paise charge)
{
    if (!(count > 0) || !charge.isPositive() || editLineTotal(count, charge, MF2->text(row, FM)).isPositive())
        return false;
    refuse(QStringLiteral("%1 \"%2\" MAKES A LINE OF 0.00: TYPE A LARGER FIGURE").arg(what, text.trimmed()));
    return true;
}

bool FRMNKOTE::takesEnd(int row, const QString& what, const QDate& end)
{
    const QString mode = MF2->text(row, FM);
    const bool moves = end != numtext::fromBoxText(MF2->text(row, TO));
    if (moves || !keepsStoredTime(MF2->text(row, TO), m_kept.value(row)))
        if (const QString late = endsAfterDischarge(what, end, txt_d_dt->date(), mode); !late.isEmpty()) {
            refuse(late);
            return false;
        }
    return !moves || takesChargeAhead(what, end, txt_d_dt->date(), mode);
}

// A line's TOTAL from its own count and charge, and its TO from its FROM and its days
// (editPeriodEnd): the period runs FROM + days - 1 (3 days from 20/12/2026 end on
// 22/12/2026). TO is worked out on the FROM step of the line, when it is empty, and when
// a new count is typed over it. A fixed charge keeps the year its FROM step gave it,
// whatever its count.
bool FRMNKOTE::lineChanged(int row)
{
    if (row == m_countEmptiedRow && MF2->text(row, NO_OF_DAYS).trimmed().isEmpty())
        MF2->setText(row, NO_OF_DAYS, m_countShown);
    m_countEmptiedRow = -1;
    const double count = countOf(MF2, row);
    const money::Paise charge = chargeOf(MF2, row);
    const QString mode = MF2->text(row, FM);
    if (!MF2->text(row, NO_OF_DAYS).trimmed().isEmpty())
        MF2->setText(row, NO_OF_DAYS, storedFigureText(count));
    MF2->setText(row, CHARGE, numtext::moneyText(charge));
    const bool fixed = mode.trimmed() == FixedFeeMode;
    const bool toFollows = row == m_fromStepRow || MF2->text(row, TO).trimmed().isEmpty()
                           || (row == m_countTypedRow && !fixed);
    if (const QDate end = editPeriodEnd(numtext::fromBoxText(MF2->text(row, FROM)), count, mode);
        end.isValid() && toFollows)
        MF2->setText(row, TO, numtext::boxText(end));
    if (row == m_fromStepRow)
        m_fromStepRow = -1;
    m_countTypedRow = -1;
    MF2->setText(row, TOTAL, numtext::moneyText(editLineTotal(count, charge, mode)));
    TOTCAL();
    return true;
}

// A TO typed gives the line its days, FROM to TO both counted; a fixed charge keeps its
// count, which does not price it.
bool FRMNKOTE::toDate(int row)
{
    const QDate from = numtext::fromBoxText(MF2->text(row, FROM));
    const QDate to = numtext::fromBoxText(MF2->text(row, TO));
    if (from.isValid() && to.isValid() && to >= from && MF2->text(row, FM).trimmed() != FixedFeeMode)
        MF2->setText(row, NO_OF_DAYS, storedFigureText(double(from.daysTo(to) + 1)));
    return lineChanged(row);
}

// Enter on CHARGE: the line's total, then the cursor on PARTICULARS of the line after
// the last line with a total, where the next charge is typed.
bool FRMNKOTE::chargeEntered(int row)
{
    lineChanged(row);
    int next = 0;
    for (int r = 0; r < MF2->rows().size(); ++r)
        if (cellFigure(MF2, r, TOTAL) > 0)
            next = r + 1;
    MF2->moveTo(next, PARTICULARS);
    return false;
}

// Enter in the FROM editor: the line's TO is worked out from its days at once; a fixed
// charge takes its count of twelve and a year from FROM, and its line is done; any other
// line goes on to its count.
bool FRMNKOTE::fromDate(int row)
{
    m_fromStepRow = row;
    if (MF2->text(row, FM).trimmed() != FixedFeeMode) {
        lineChanged(row);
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
    if (row < m_kept.size())
        m_kept.removeAt(row);
}

// The charge the master picker saved, into the current line only, once: the pick is
// over as soon as it is taken.
void FRMNKOTE::fromPicker()
{
    if (!m_pick.waiting() || MF2->currentColumn() != PARTICULARS)
        return;
    takeCharge(m_pick.take());
}

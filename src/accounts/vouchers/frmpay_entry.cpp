// The voucher grid's keys on the screen: the side column, the account search, the line
// finished, F2 and F7, the date box and the stored voucher read onto the screen. The
// rules are the voucher entry's; this file moves the cursor and shows the messages by
// them.
#include "accounts/vouchers/frmpay.h"

#include "accounts/vouchers/voucher_load.h"
#include "accounts/vouchers/voucher_store.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString DateLayout = QStringLiteral("dd/MM/yyyy");

} // namespace

bool VoucherForm::sideTyped(int row, const QString& text)
{
    if (const auto gap = accounts::sideGap(sheet().lines, row)) {
        MF2->moveTo(*gap, DC);
        MessageBox::show(accounts::sideGapMessage(*gap));
        return false;
    }
    const auto side = accounts::sideKey(text);
    if (!side || (!m_policy.smallSideLetters && text != *side))
        return false;
    m_sideLetter = *side;
    MF2->openEditor(*side);
    return false;
}

// Whatever else went into the editor, the cell takes the side; the amount follows it.
void VoucherForm::sideCommitted(int row)
{
    const QString side = m_sideLetter;
    MF2->setText(row, DC, side);
    accounts::VoucherCells line;
    line.debit = MF2->text(row, DEBIT);
    line.credit = MF2->text(row, CREDIT);
    if (accounts::sideKey(side)) {
        m_lineSide = *accounts::sideKey(side);
        accounts::settleSide(line, side);
        MF2->setText(row, DEBIT, line.debit);
        MF2->setText(row, CREDIT, line.credit);
    }
    CLEARLIST();
}

// A character on the account cell searches the list; Backspace, where the policy says
// so, opens the list as the search stands.
bool VoucherForm::accountTyped(const QString& text)
{
    const bool backspace = text == QStringLiteral("\b");
    if (!text.at(0).isPrint() && !(backspace && m_policy.backspaceOpensList))
        return false;
    if (const int row = std::max(0, MF2->currentRow()); noListForLine(row)) {
        refuseSideless(row);
        return false;
    }
    if (!backspace) {
        // Every letter is kept; a text the list cannot match highlights no entry.
        m_search.type(listNames(), text, m_policy.search);
        List1->setCurrentRow(m_search.found());
    }
    showList(false);
    MF2->openEditor(m_search.text());
    return false;
}

// Enter on a filled account cell goes on to the amount of the line's side; on an empty
// one it opens the search at the list's first entry.
bool VoucherForm::accountEnter(int row)
{
    if (entryEnded(row))
        return true;
    if (!MF2->text(row, ACCOUNT).isEmpty()) {
        MF2->moveTo(row, lineSide(row).value_or(m_sideLetter.toUpper()) == QStringLiteral("C") ? CREDIT : DEBIT);
        return true;
    }
    if (noListForLine(row))
        return refuseSideless(row);
    m_search.reset();
    List1->setCurrentRow(0);
    showList(false);
    MF2->openEditor(QString());
    return true;
}

void VoucherForm::showList(bool whileTyping)
{
    const int below = whileTyping ? m_policy.listBelowCellWhileTyping : m_policy.listBelowCell;
    if (below > 0) {
        const QRect cell = MF2->visualRect(MF2->model()->index(std::max(0, MF2->currentRow()), ACCOUNT));
        const QPoint topLeft = MF2->viewport()->mapTo(this, cell.topLeft());
        List1->setGeometry(topLeft.x(), topLeft.y() + twips::toPixels(below), cell.width(), List1->height());
    }
    List1->show();
    List1->raise();
}

std::optional<QString> VoucherForm::lineSide(int row) const { return accounts::sideKey(MF2->text(row, DC)); }

// A line without a side picks from the list the last side filled. Where no side has
// filled it yet (the receipt voucher's list starts empty) there is nothing to pick, and
// every name typed would be "not in the list".
bool VoucherForm::noListForLine(int row) const { return !lineSide(row) && List1->count() == 0; }

// Such a line is sent back to its D/C, saying why, as its amount is.
bool VoucherForm::refuseSideless(int row)
{
    List1->hide();
    MF2->closeEditor();
    MessageBox::show(accounts::noSideRefusal(row));
    MF2->moveTo(row, DC);
    MF2->setFocus(Qt::OtherFocusReason);
    return true;
}

// An amount entered: it is read whole, to the paisa, or refused with a message naming
// the text; the cell keeps what it held and the cursor stays on it. The line's own D/C
// cell decides its side, however the cursor reached the cell: an amount under the other
// side's column, or on a line without a side, is refused too. The totals run, and the
// cursor goes on along the edited line: in a one-debit-account voucher to its narration.
bool VoucherForm::amountEntered(int row, int column)
{
    const QString typed = MF2->editor()->text();
    const QString title = MF2->column(column).title;
    auto refuse = [&](const QString& message, int to) {
        MF2->closeEditor();
        MessageBox::show(message);
        MF2->moveTo(row, to);
        MF2->setFocus(Qt::OtherFocusReason);
        return true;
    };
    const cellreader::Reading amount = cellreader::read(typed, title);
    if (!amount.ok())
        return refuse(amount.refusal, column);
    if (accounts::beyondThePaisa(typed))
        return refuse(accounts::beyondThePaisaRefusal(title, typed), column);
    const auto side = lineSide(row);
    const int sideColumn = side == QStringLiteral("C") ? CREDIT : DEBIT;
    if (money::paise(*amount.figure()) > 0 && !side)
        return refuse(accounts::noSideRefusal(row), DC);
    if (money::paise(*amount.figure()) > 0 && column != sideColumn)
        return refuse(accounts::otherSideRefusal(row, *side, title, typed), sideColumn);
    m_proposal.reset();
    MF2->closeEditor();
    // Every amount cell shows the one grouped money form the proposal and a reload show.
    MF2->setText(row, column,
                 typed.trimmed().isEmpty() ? QString() : numtext::moneyText(money::Paise::fromRupees(*amount.figure())));
    TOTCAL();
    int to = NARRATION;
    if (m_policy.proposes) {
        const Result<QList<accounts::VoucherLine>> shown = accounts::linesShown(sheet().lines);
        if (!shown) {
            MessageBox::show(shown.error(), MessageBox::OkOnly, MessageBox::Exclamation);
            return false;
        }
        to = (accounts::isLaterCreditLine(*shown, row) ? ACCOUNT : CREDIT) + 1;
    }
    MF2->moveTo(row, to);
    MF2->setFocus(Qt::OtherFocusReason);
    return true;
}

// The empty line after a balanced voucher ends it on every voucher screen: its Enter
// takes no account and opens no list, so a voucher walked by Enter is saved as it was.
bool VoucherForm::entryEnded(int row)
{
    const accounts::VoucherCells line = sheet().lines.value(row);
    const bool empty = line.side.trimmed().isEmpty() && line.account.trimmed().isEmpty()
                       && line.debit.trimmed().isEmpty() && line.credit.trimmed().isEmpty();
    if (!empty || !m_totals.debit.isPositive() || m_totals.debit != m_totals.credit)
        return false;
    List1->hide();
    focusSave();
    return true;
}

// SAVE takes the focus, painted, and records the row after the current one.
void VoucherForm::focusSave()
{
    events::setBackColor(Command1, QColor(255, 100, 100));
    Command1->setFocus(Qt::OtherFocusReason);
}

// The cursor on another line takes that line's side as the side being entered, with
// its account list: a line's side is its own D/C cell, however the cursor got there.
// The cursor entering a side cell of a voucher whose totals agree above 0 hands the
// focus to SAVE, when the clerk is in the grid.
void VoucherForm::cellEntered(int row, int column, int previousRow)
{
    if (row >= 0 && row != previousRow) {
        const QString side = lineSide(row).value_or(QString());
        if (side != m_sideLetter && (!side.isEmpty() || !MF2->text(row, ACCOUNT).isEmpty())) {
            m_sideLetter = side;
            if (!side.isEmpty())
                m_lineSide = side;
            CLEARLIST();
        }
    }
    if (row < 0 || column != DC || !MF2->hasFocus() || !m_policy.proposes)
        return;
    if (m_totals.debit.isPositive() && m_totals.debit == m_totals.credit)
        focusSave();
}

// A finished line: the cursor goes to the next line, which is offered the side that
// balances the voucher; when the totals agree SAVE takes the focus and, unless the policy
// leaves the clerk there, gives it back to the grid. The last line stays where it is and
// keeps its side.
void VoucherForm::lineDone(int row)
{
    TOTCAL();
    if (!m_policy.proposes)
        return;
    const QPair<int, int> next = MF2->nextCell(row, m_policy.narrationEnterToClearing ? CLEARING : NARRATION);
    MF2->moveTo(next.first, next.second);
    // The side offered balances the finished line's own side.
    const auto offered = accounts::balancingSide(m_totals, MF2->text(row, DC));
    if (offered && offered->isEmpty()) {
        focusSave();
        if (!m_policy.balancedLineKeepsSave)
            MF2->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (offered && next.first != row) {
        m_sideLetter = *offered;
        MF2->setText(next.first, DC, *offered);
    }
    CLEARLIST();
}

void VoucherForm::F2()
{
    if (const auto refusal = accounts::saveRefusal(m_totals)) {
        MessageBox::show(*refusal);
        return;
    }
    focusSave();
}

void VoucherForm::ROWDEL()
{
    const int row = MF2->currentRow();
    const int column = MF2->currentColumn();
    QList<accounts::VoucherCells> lines = sheet().lines;
    if (row < 0 || row >= lines.size())
        return;
    accounts::deleteLine(lines, row);
    setLines(lines);
    MF2->moveTo(row, std::max(0, column));
}

// A date outside the working year keeps the focus in the box; a text that is no date
// is left to the save.
bool VoucherForm::dateLeft()
{
    events::setBackColor(txtdt, QColor(255, 255, 255));
    const QDate d = txtdt->date();
    if (!d.isValid())
        return true;
    const Working& a = working(*this);
    if (d >= a.YearStart && d <= a.YearEnd)
        return true;
    MessageBox::show(QStringLiteral("YOUR DATE MUST BE >") + a.YearStart.toString(DateLayout) + QStringLiteral(" AND  < ")
                     + a.YearEnd.toString(DateLayout));
    txtdt->setFocus(Qt::OtherFocusReason);
    return false;
}

Result<bool> VoucherForm::storedUnder(qint64 no)
{
    const auto loaded = accounts::loadVoucher(db::data(), m_kind, working(*this).YearCode, no);
    if (!loaded)
        return loaded.status();
    return loaded->has_value();
}

Result<bool> VoucherForm::loadStored(qint64 no)
{
    const auto loaded = accounts::loadVoucher(db::data(), m_kind, working(*this).YearCode, no);
    if (!loaded)
        return loaded.status();
    if (!loaded->has_value())
        return false;
    CLEAR_FIELDS2();
    const accounts::LoadedVoucher& v = **loaded;
    if (v.cancelled)
        MessageBox::show(accounts::cancelledVoucherMessage(m_kind, QString::number(no)));
    if (v.cancelled && !m_kind.showsCancelled) {
        BILLGEON();
        m_clean = sheet().lines;
        return true;
    }
    txtdt->setDate(v.voucher.date);
    setLines(accounts::cellsOf(v.voucher.lines));
    m_doc->shownLoaded(no, v.cancelled);
    m_clean = sheet().lines;
    return true;
}

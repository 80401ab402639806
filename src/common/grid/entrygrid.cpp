#include "common/grid/entrygrid.h"

#include "common/grid/cellreader.h"
#include "core/numtext.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/forms/wholefigure.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace {

const QString DateMask = QStringLiteral("99/99/9999");

bool hasDigit(const QString& text)
{
    for (const QChar ch : text)
        if (ch.isDigit())
            return true;
    return false;
}

} // namespace

EntryGrid::EntryGrid(QWidget* parent, QList<Column> columns, Options options)
    : QTableWidget(parent), m_columns(std::move(columns)), m_options(std::move(options))
{
    if (m_options.escape)
        m_options.keys.insert(Qt::Key_Escape, m_options.escape);
    // A number column the screen gives no reader of its own reads through the one cell
    // reader: a text that is no number is refused before it reaches the cell.
    for (Column& c : m_columns)
        if (c.kind == Kind::Number && !c.readOnly && !c.accepts)
            cellreader::readsTyped(c);
    setColumnCount(int(m_columns.size()));
    QList<int> money;
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].money)
            money << c;
    wholefigure::marksMoneyColumns(this, money);
    QStringList titles;
    for (const Column& c : m_columns)
        titles << c.title;
    setHorizontalHeaderLabels(titles);
    // A column is never narrower than its heading: the heading shows whole.
    const QFontMetrics heads(horizontalHeader()->font());
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].widthTwips > 0)
            setColumnWidth(c, std::max(twips::toPixels(m_columns[c].widthTwips),
                                       heads.horizontalAdvance(m_columns[c].title) + 10));
    for (int c = 0; c < m_columns.size(); ++c)
        setColumnHidden(c, m_columns[c].hidden);
    if (m_options.lineNumberTwips > 0)
        verticalHeader()->setFixedWidth(twips::toPixels(m_options.lineNumberTwips));
    else
        verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The cursor is the painted current cell; nothing is ever selected, and Tab leaves
    // the grid for the next control of the form.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setRowCount(std::max(m_options.rows, 0));

    m_editor = new QLineEdit(viewport());
    m_editor->hide();
    m_editor->setFrame(false);
    m_editor->installEventFilter(this);

    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column, int oldRow, int oldColumn) {
        paint(oldRow, oldColumn, m_options.left);
        if ((!m_options.paintsWithFocus || hasFocus()) && (!m_options.paintsEntered || m_options.paintsEntered()))
            paint(row, column, m_options.current);
    });
    // The editor stays over its cell while the grid scrolls.
    auto follow = [this] {
        if (editing())
            m_editor->setGeometry(visualRect(model()->index(m_editRow, m_editColumn)));
    };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
}

QTableWidgetItem* EntryGrid::cell(int row, int column)
{
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem;
        if (m_columns[column].kind == Kind::Number)
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, column, it);
    }
    return it;
}

void EntryGrid::paint(int row, int column, const QColor& colour)
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return;
    cell(row, column)->setBackground(colour);
}

QString EntryGrid::text(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void EntryGrid::setText(int row, int column, const QString& text)
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return;
    if (text.isEmpty() && !item(row, column))
        return;
    if (m_columns[column].money)
        if (const std::optional<double> figure = numtext::number(text))
            return cell(row, column)->setText(numtext::moneyText(*figure));
    cell(row, column)->setText(text);
}

EntryGrid::Rows EntryGrid::rows() const
{
    int last = -1;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (!text(r, c).isEmpty())
                last = r;
    Rows out;
    for (int r = 0; r <= last; ++r) {
        QStringList line;
        for (int c = 0; c < columnCount(); ++c)
            line << text(r, c);
        out << line;
    }
    return out;
}

void EntryGrid::clearRows()
{
    closeEditor();
    clearContents();
    setRowCount(0);
    setRowCount(std::max(m_options.rows, 0));
    // Nothing painted and no cell current stays of the lines before: the cursor is where
    // a new document starts it.
    if (m_options.startColumn >= 0 && rowCount() > 0)
        setCurrentCell(0, m_options.startColumn);
}

void EntryGrid::setRows(const Rows& rows)
{
    clearRows();
    ensureRows(int(rows.size()));
    for (int r = 0; r < rows.size() && r < rowCount(); ++r)
        for (int c = 0; c < rows[r].size() && c < columnCount(); ++c)
            setText(r, c, rows[r][c]);
}

void EntryGrid::ensureRows(int count)
{
    if (m_options.maxRows >= 0)
        count = std::min(count, m_options.maxRows);
    if (count > rowCount())
        setRowCount(count);
}

void EntryGrid::clearCells(int row, const QList<int>& columns)
{
    for (int c : columns)
        setText(row, c, QString());
}

void EntryGrid::removeLine(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    for (int r = row; r + 1 < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            setText(r, c, text(r + 1, c));
    clearCells(rowCount() - 1, [this] {
        QList<int> all;
        for (int c = 0; c < columnCount(); ++c)
            all << c;
        return all;
    }());
    if (m_options.totals)
        m_options.totals();
}

void EntryGrid::moveTo(int row, int column)
{
    ensureRows(row + 1);
    if (row < rowCount() && column < columnCount())
        setCurrentCell(row, column);
}

int EntryGrid::nextShown(int column) const
{
    const int to = m_columns.value(column).enterTo;
    int next = to >= 0 ? to : column + 1;
    while (next < columnCount() && m_columns[next].hidden)
        ++next;
    return next;
}

QPair<int, int> EntryGrid::nextCell(int row, int column) const
{
    const int next = nextShown(column);
    if (next < columnCount())
        return {row, next};
    const bool canGrow = m_options.atLastRow == AtLastRow::Grow
                         && (m_options.maxRows < 0 || row + 1 < m_options.maxRows);
    if (row + 1 < rowCount() || canGrow)
        return {row + 1, 0};
    return {row, 0};
}

void EntryGrid::advance(int row, int column)
{
    const bool leavesRow = nextShown(column) >= columnCount();
    if (leavesRow && m_options.rowDone)
        m_options.rowDone(row);
    const QPair<int, int> next = nextCell(row, column);
    moveTo(next.first, next.second);
}

void EntryGrid::enter()
{
    const int row = currentRow();
    const int column = currentColumn();
    closeEditor();
    if (row < 0 || column < 0)
        return;
    const Column& c = m_columns[column];
    if (c.gridEnter && c.gridEnter(row))
        return;
    advance(row, column);
}

bool EntryGrid::editing() const { return m_editor->isVisible(); }

void EntryGrid::placeEditor() { m_editor->setGeometry(visualRect(currentIndex())); }

void EntryGrid::openEditor(const QString& text)
{
    m_editRow = currentRow();
    m_editColumn = currentColumn();
    if (m_editRow < 0 || m_editColumn < 0)
        return;
    const Kind kind = m_columns[m_editColumn].kind;
    m_editor->setAlignment(kind == Kind::Number ? Qt::AlignRight : Qt::AlignLeft);
    placeEditor();
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    if (kind == Kind::Date) {
        // The typed character goes into the mask's first place over the cell's date.
        m_editor->setInputMask(DateMask);
        m_editor->setText(this->text(m_editRow, m_editColumn));
        m_editor->home(false);
        if (!text.isEmpty())
            m_editor->insert(text.right(1));
        return;
    }
    m_editor->setInputMask(QString());
    m_editor->setText(text);
    m_editor->end(false);
}

void EntryGrid::closeEditor()
{
    // The editor gives the focus back unwritten: its focus leaving is no commit here.
    const bool wasClosing = m_closing;
    m_closing = true;
    if (m_editor->hasFocus())
        setFocus(Qt::OtherFocusReason);
    m_closing = wasClosing;
    m_editor->hide();
    m_editor->setInputMask(QString());
    m_editor->clear();
    placeEditor();
}

bool EntryGrid::actOnFunctionKey(int key)
{
    const auto action = m_options.keys.constFind(key);
    if (key < Qt::Key_F1 || key > Qt::Key_F35 || action == m_options.keys.constEnd())
        return false;
    const std::function<void()> act = action.value();
    closeEditor();
    act();
    return true;
}

bool EntryGrid::commitEditor() { return commit(true); }

bool EntryGrid::commit(bool moveOn)
{
    if (!editing() || m_committing)
        return true;
    m_committing = true;
    const int row = m_editRow;
    const int column = m_editColumn;
    QString value = m_editor->text();
    if (m_columns[column].kind == Kind::Date && !hasDigit(value))
        value.clear();
    if (m_editor->hasFocus())
        setFocus(Qt::OtherFocusReason);
    closeEditor();
    const Column& c = m_columns[column];
    if (!takes(row, column, value)) {
        placeEditor();
        m_committing = false;
        return false;
    }
    setText(row, column, value);
    const bool move = !c.committed || c.committed(row);
    if (m_options.totals)
        m_options.totals();
    if (move && moveOn)
        advance(row, column);
    placeEditor();
    m_committing = false;
    return true;
}

bool EntryGrid::takes(int row, int column, const QString& text)
{
    const Column& c = m_columns[column];
    bool taken = !c.accepts || c.accepts(row, text);
    if (taken && m_options.refusesLine) {
        const QString refusal = m_options.refusesLine(row, column, text);
        if (!refusal.isEmpty())
            MessageBox::show(refusal, MessageBox::OkOnly, MessageBox::Exclamation);
        taken = refusal.isEmpty();
    }
    if (!taken) {
        setFocus(Qt::OtherFocusReason);
        moveTo(row, column);
    }
    return taken;
}

bool EntryGrid::leaveEditor()
{
    // An editor left empty (one the form opened for the next figure, or one typed away)
    // writes nothing: the cell keeps what it held.
    if (m_editor->text().trimmed().isEmpty()) {
        closeEditor();
        return true;
    }
    return commit(false);
}

bool EntryGrid::editingNumber() const
{
    return editing() && m_editColumn >= 0 && m_editColumn < m_columns.size()
           && m_columns[m_editColumn].kind == Kind::Number;
}

bool EntryGrid::editingKeptAsTyped() const
{
    if (editingNumber())
        return true;
    if (!editing() || m_editColumn < 0 || m_editColumn >= m_columns.size())
        return false;
    return m_columns[m_editColumn].writtenWhenLeft;
}

void EntryGrid::typed(const QString& text)
{
    if (currentRow() < 0 || currentColumn() < 0)
        return;
    const Column& c = m_columns[currentColumn()];
    if (c.readOnly)
        return;
    if (c.typing && !c.typing(currentRow(), text))
        return;
    const int row = currentRow();
    const int column = currentColumn();
    // A figure is typed anew: a key on a number cell replaces what it holds.
    const bool appends = m_options.typing == Typing::AppendToCell && c.kind != Kind::Number;
    // A control character is a key, never a letter of the cell: it would stand unseen in
    // the text the cell is read from ("12x" and Backspace read as no bill number). Backspace
    // takes the last character off a text that is typed on, and empties one typed anew.
    if (text.size() == 1 && text.front().category() == QChar::Other_Control) {
        if (text.front() != QLatin1Char('\b'))
            return;
        const QString held = this->text(row, column);
        openEditor(appends ? held.left(held.size() - 1) : QString());
        return;
    }
    openEditor(appends ? this->text(row, column) + text : text);
}

void EntryGrid::selectCell()
{
    const int row = currentRow();
    const int column = currentColumn();
    if (row < 0 || column < 0 || m_columns[column].readOnly)
        return;
    openEditor(text(row, column));
    m_editor->selectAll();
}

void EntryGrid::clearFigure()
{
    const int row = currentRow();
    const int column = currentColumn();
    if (row < 0 || column < 0 || m_columns[column].kind != Kind::Number || m_columns[column].readOnly
        || text(row, column).isEmpty())
        return;
    // Written as an emptied editor is: the column's checks and the totals run.
    closeEditor();
    m_committing = true;
    const Column& c = m_columns[column];
    if (!takes(row, column, QString())) {
        m_committing = false;
        return;
    }
    setText(row, column, QString());
    if (c.committed)
        c.committed(row);
    if (m_options.totals)
        m_options.totals();
    setFocus(Qt::OtherFocusReason);
    moveTo(row, column);
    m_committing = false;
}

void EntryGrid::keyPressEvent(QKeyEvent* e)
{
    const auto key = m_options.keys.constFind(e->key());
    if (key != m_options.keys.constEnd()) {
        const std::function<void()> action = key.value();
        action();
        return;
    }
    if (events::isEnter(e)) {
        enter();
        return;
    }
    if (e->key() == Qt::Key_Up && currentRow() == 0 && m_options.upFromFirstRow) {
        m_options.upFromFirstRow();
        return;
    }
    // An Esc the grid has no step for is no typing: it goes on to the form, which closes.
    if (events::isEscape(e)) {
        e->ignore();
        return;
    }
    // Delete empties a number cell.
    if (e->key() == Qt::Key_Delete) {
        clearFigure();
        return;
    }
    // Ctrl+A selects the cell's text, as in every box, so that what is typed next
    // replaces it.
    if (e->matches(QKeySequence::SelectAll)) {
        selectCell();
        return;
    }
    // Every character is typing (Backspace among them: a grid may open its list on it);
    // Delete is a key, not a character. A key with Ctrl is a command, never a letter:
    // its control character would stand unseen in the text the cell is read from.
    if (!e->text().isEmpty()) {
        const bool command = (e->modifiers() & Qt::ControlModifier) && !(e->modifiers() & Qt::AltModifier);
        if (!command)
            typed(e->text());
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void EntryGrid::focusInEvent(QFocusEvent* e)
{
    QTableWidget::focusInEvent(e);
    if (m_options.paintsWithFocus)
        paint(currentRow(), currentColumn(), m_options.current);
}

void EntryGrid::focusOutEvent(QFocusEvent* e)
{
    QTableWidget::focusOutEvent(e);
    if (m_options.paintsWithFocus)
        paint(currentRow(), currentColumn(), m_options.left);
}

bool EntryGrid::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_editor && e->type() == QEvent::KeyPress)
        return editorKey(static_cast<QKeyEvent*>(e));
    // A number typed and left by a click or a form's shortcut counts as typed: the
    // totals and the proposed payment never miss a figure the grid shows; so does a column
    // written when left (a narration). Another window taking the keyboard (a message, a
    // picker) leaves the editor open.
    if (watched == m_editor && e->type() == QEvent::FocusOut && !m_committing && !m_closing && editingKeptAsTyped()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            leaveEditor();
    }
    return QTableWidget::eventFilter(watched, e);
}

bool EntryGrid::editorKey(QKeyEvent* e)
{
    if (events::isEscape(e) && m_options.editorEscape && m_options.editorEscape(m_editRow, m_editColumn))
        return true;
    if (events::isEnter(e) && m_options.editorEnter && m_options.editorEnter(m_editRow, m_editColumn))
        return true;
    if (m_options.editorKey && m_options.editorKey(e, m_editRow, m_editColumn))
        return true;
    if (events::isEnter(e)) {
        commitEditor();
        return true;
    }
    // Leaving a number cell (or one written when left) by a key writes it first, then the
    // key does what it does on the grid: the form's keys (F2 to the footer, F7), Tab and Shift+Tab to
    // the next control, Up and Down to the next line. A refused text keeps the cursor on
    // its cell.
    if (editingKeptAsTyped()) {
        const int key = e->key();
        if (m_options.keys.contains(key)) {
            if (leaveEditor()) {
                const std::function<void()> action = m_options.keys.value(key);
                action();
            }
            return true;
        }
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            if (leaveEditor())
                focusNextPrevChild(key == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            if (leaveEditor() && !editing())
                keyPressEvent(e);
            return true;
        }
    }
    // Every other key is the editor's alone: one it leaves alone (Up, Down, Esc) must
    // not come on to the grid, which would move the cursor or take it as typing.
    static_cast<QObject*>(m_editor)->event(e);
    e->accept();
    return true;
}

bool EntryGrid::ROWCH(int row, int column)
{
    if (row < 1 || !text(row - 1, column).isEmpty())
        return true;
    setCurrentCell(row - 1, column);
    MessageBox::show(QStringLiteral("INVALID SL.NO") + QString::number(row - 1));
    return false;
}

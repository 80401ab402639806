#include "platform/forms/simplecombo.h"

#include "platform/forms/events.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The list part. An item view that takes the focus makes its first row current; here
// only the user selects, so a focus that arrives selects nothing.
class ComboList : public QListWidget
{
public:
    explicit ComboList(QWidget* parent, bool* quiet) : QListWidget(parent), m_quiet(quiet) {}

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        const int row = currentRow();
        *m_quiet = true;
        QListWidget::focusInEvent(e);
        if (row < 0)
            setCurrentRow(-1);
        *m_quiet = false;
    }

private:
    bool* m_quiet;
};

} // namespace

SimpleCombo::SimpleCombo(QWidget* parent) : QWidget(parent)
{
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("edit"));
    m_list = new ComboList(this, &m_quiet);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::currentRowChanged, this, &SimpleCombo::selectionChanged);
    connect(m_edit, &QLineEdit::textEdited, this, &SimpleCombo::typed);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { pick(m_list->row(item)); });
}

void SimpleCombo::clear()
{
    m_quiet = true;
    m_list->clear();
    m_edit->clear();
    m_quiet = false;
}

void SimpleCombo::addItem(const QString& text)
{
    const int row = m_list->currentRow();
    m_quiet = true;
    m_list->addItem(text);
    if (m_list->currentRow() != row)
        m_list->setCurrentRow(row);
    m_quiet = false;
}

QString SimpleCombo::itemText(int index) const
{
    const QListWidgetItem* item = m_list->item(index);
    return item ? item->text() : QString();
}

QString SimpleCombo::text() const { return m_edit->text(); }

void SimpleCombo::setListIndex(int index) { m_list->setCurrentRow(index); }

void SimpleCombo::selectionChanged(int row)
{
    if (m_quiet || row < 0)
        return;
    m_edit->setText(itemText(row));
}

void SimpleCombo::typed(const QString& text)
{
    // The line keeps what was typed; the entry it begins is selected, and none when no
    // entry begins with it, so that Enter never picks an entry the line does not name.
    int row = -1;
    for (int i = 0; i < m_list->count() && row < 0 && !text.isEmpty(); ++i)
        if (m_list->item(i)->text().startsWith(text, Qt::CaseInsensitive))
            row = i;
    m_quiet = true;
    m_list->setCurrentRow(row);
    m_quiet = false;
    if (row >= 0)
        m_list->scrollToItem(m_list->item(row));
}

void SimpleCombo::pick(int row)
{
    if (row < 0 || row >= m_list->count())
        return;
    m_edit->setText(itemText(row));
    emit Click();
}

void SimpleCombo::resizeEvent(QResizeEvent*)
{
    const int h = m_edit->sizeHint().height();
    m_edit->setGeometry(0, 0, width(), h);
    m_list->setGeometry(0, h, width(), qMax(0, height() - h));
}

bool SimpleCombo::eventFilter(QObject* watched, QEvent* e)
{
    if ((watched == m_edit || watched == m_list) && e->type() == QEvent::KeyPress) {
        if (events::isEnter(static_cast<QKeyEvent*>(e))) {
            pick(m_list->currentRow());
            return true;
        }
    }
    // The arrows in the edit line walk the list, as in the list itself.
    if (watched == m_edit && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            const int last = m_list->count() - 1;
            if (last < 0)
                return true;
            int row = m_list->currentRow();
            row = key == Qt::Key_Down ? qMin(row + 1, last) : qMax(row - 1, 0);
            setListIndex(row);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

/*
 * Shows a RecordSet in an editable table and writes typed cells back to it. The model turns stored
 * values into text by the field's type, and turns typed text back into a value of that type before
 * storing it. The grid holds the model and passes binding and column locks on to it, while hidden
 * columns are a state of the view. Binding comes first: it clears the locks and shows the columns
 * again, so locking and hiding have to follow it.
 */
#include "common/datagrid.h"

#include "core/numtext.h"
#include "platform/forms/messagebox.h"

#include <QDate>
#include <QHeaderView>

// The set is pointed to, not copied, so it must stay alive while bound; null gives an empty grid.
// The reset makes views drop their indexes into the former set.
void RecordSetModel::bind(RecordSet* set)
{
    beginResetModel();
    m_set = set;
    m_locked.clear();
    endResetModel();
}

int RecordSetModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and the cells of a flat table have no rows under them.
    return parent.isValid() || !m_set ? 0 : m_set->rowCount();
}

int RecordSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_set ? 0 : m_set->fieldCount();
}

QString RecordSetModel::cellText(const QVariant& value, QMetaType type)
{
    // Null shows as an empty cell, so it can be told from a stored 0.
    if (value.isNull() || !value.isValid())
        return {};
    switch (type.id()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return numtext::plainNumber(value.toDouble());
    case QMetaType::QDate:
        return numtext::boxText(value.toDate());
    default:
        return value.toString();
    }
}

namespace {

bool numeric(QMetaType type)
{
    return type.id() == QMetaType::Double || type.id() == QMetaType::Int || type.id() == QMetaType::LongLong;
}

// A typed date: d/m/yyyy or dd/mm/yyyy as the screens show dates, or ISO.
QDate typedDate(const QString& text)
{
    // The day comes first: 3/4/2024 is 3 April, not 4 March.
    for (const QString& format : {QStringLiteral("d/M/yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate d = QDate::fromString(text, format);
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace

// There are three outcomes: no value for text that cannot be read as the type, a null QVariant for
// an emptied number or date, and otherwise the value read. Callers must keep the first two apart,
// since one is a typing error and the other clears the cell.
std::optional<QVariant> RecordSetModel::typed(const QString& text, QMetaType type)
{
    const QString t = text.trimmed();
    if (numeric(type)) {
        if (t.isEmpty())
            return QVariant();
        const std::optional<double> n = numtext::number(t);
        return n ? std::optional<QVariant>(*n) : std::nullopt;
    }
    if (type.id() == QMetaType::QDate) {
        // An emptied box, or the box's empty mask, holds no date.
        if (QString(t).remove(QLatin1Char('/')).trimmed().isEmpty())
            return QVariant();
        const QDate d = typedDate(t);
        return d.isValid() ? std::optional<QVariant>(d) : std::nullopt;
    }
    // Text fields take the text as typed, blanks at its ends included; the trimmed copy serves
    // only numbers and dates.
    return QVariant(text);
}

QVariant RecordSetModel::typedValue(const QString& text, QMetaType type)
{
    // Unreadable text and an emptied box both come back as null here, which is why setData calls
    // typed() directly.
    return typed(text, type).value_or(QVariant());
}

QString RecordSetModel::refusal(const QString& field, const QString& text, QMetaType type)
{
    // typed() refuses only numbers and dates, so whatever is not numeric is worded as a date.
    const QString kind = numeric(type) ? QStringLiteral("A NUMBER") : QStringLiteral("A DATE (DD/MM/YYYY)");
    // The three texts go in with one arg() call, so a "%1" inside the typed text is not itself
    // replaced.
    return QStringLiteral("%1 TAKES %2: \"%3\" WAS NOT TAKEN").arg(field, kind, text);
}

QVariant RecordSetModel::data(const QModelIndex& index, int role) const
{
    if (!m_set || !index.isValid())
        return {};
    const RecordSet::Field& f = m_set->field(index.column());
    const QVariant v = m_set->value(index.row(), index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return cellText(v, f.type);
    if (role == Qt::TextAlignmentRole && f.type.id() == QMetaType::Double)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool RecordSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The lock is tested here as well as in flags(), because code can call setData without going
    // through an editor.
    if (!m_set || !index.isValid() || role != Qt::EditRole || locked(index.column()))
        return false;
    const RecordSet::Field& f = m_set->field(index.column());
    // A typing error is refused with a message naming the column, and the cell keeps
    // what it held: it never stores 0 or erases a date.
    const std::optional<QVariant> v = typed(value.toString(), f.type);
    // An emptied number cell passes this test: the optional holds a null QVariant, which is then
    // stored as null.
    if (!v) {
        MessageBox::show(refusal(m_captions.value(f.name, f.name), value.toString(), f.type), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return false;
    }
    if (!m_set->setValue(index.row(), f.name, *v))
        return false;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags RecordSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && !locked(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant RecordSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_set)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section < m_set->fieldCount() ? QVariant(m_set->field(section).name) : QVariant();
}

bool RecordSetModel::locked(int column) const
{
    // A column outside the set counts as locked, so the name lookup below stays within range.
    if (!m_set || column < 0 || column >= m_set->fieldCount())
        return true;
    return m_locked.contains(m_set->field(column).name, Qt::CaseInsensitive);
}

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), m_model(this)
{
    setModel(&m_model);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setHighlightSections(false);
}

void DataGrid::bind(RecordSet* set)
{
    m_model.bind(set);
    // Columns are hidden by position, so one left hidden would cover whatever field of the new set
    // stands there.
    for (int c = 0; c < m_model.columnCount(); ++c)
        setColumnHidden(c, false);
}

void DataGrid::lockColumns(const QStringList& fields) { m_model.setLocked(fields); }

void DataGrid::hideColumns(const QStringList& fields)
{
    // Names that columnOf() does not find are passed over; with no set bound that is every name.
    for (const QString& f : fields)
        if (const int c = columnOf(f); c >= 0)
            setColumnHidden(c, true);
}

int DataGrid::columnOf(const QString& field) const { return set() ? set()->indexOf(field) : -1; }

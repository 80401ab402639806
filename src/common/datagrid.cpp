#include "common/datagrid.h"

#include "core/numtext.h"

#include <QDate>
#include <QHeaderView>

void RecordSetModel::bind(RecordSet* set)
{
    beginResetModel();
    m_set = set;
    m_locked.clear();
    endResetModel();
}

int RecordSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_set ? 0 : m_set->rowCount();
}

int RecordSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_set ? 0 : m_set->fieldCount();
}

QString RecordSetModel::cellText(const QVariant& value, QMetaType type)
{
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

QVariant RecordSetModel::typedValue(const QString& text, QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong: {
        const std::optional<double> n = numtext::number(text);
        return n ? QVariant(*n) : QVariant();
    }
    case QMetaType::QDate: {
        const QDate d = numtext::fromBoxText(text.trimmed());
        return d.isValid() ? QVariant(d) : QVariant();
    }
    default:
        return text;
    }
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
    if (!m_set || !index.isValid() || role != Qt::EditRole || locked(index.column()))
        return false;
    const RecordSet::Field& f = m_set->field(index.column());
    if (!m_set->setValue(index.row(), f.name, typedValue(value.toString(), f.type)))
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
    for (int c = 0; c < m_model.columnCount(); ++c)
        setColumnHidden(c, false);
}

void DataGrid::lockColumns(const QStringList& fields) { m_model.setLocked(fields); }

void DataGrid::hideColumns(const QStringList& fields)
{
    for (const QString& f : fields)
        if (const int c = columnOf(f); c >= 0)
            setColumnHidden(c, true);
}

int DataGrid::columnOf(const QString& field) const { return set() ? set()->indexOf(field) : -1; }

/*
 * Keeps every row exactly as long as the field list, so a field's index is also its position in
 * each row. addField lengthens the rows already held, addRow pads or cuts its values to fit, and
 * addRow and setValue both store through converted.
 */
#include "core/record_set.h"

RecordSet::RecordSet(const QList<Field>& fields)
{
    // A repeated name takes no new position: A, a, B leaves B at index 1, and rows must be given
    // in that order.
    for (const Field& f : fields)
        addField(f.name, f.type);
}

int RecordSet::addField(const QString& name, QMetaType type)
{
    const int existing = indexOf(name);
    if (existing >= 0)
        return existing;
    m_fields.append({name, type});
    for (QVariantList& row : m_rows)
        row.append(QVariant(type));
    return fieldCount() - 1;
}

int RecordSet::indexOf(const QString& name) const
{
    for (int i = 0; i < fieldCount(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant RecordSet::converted(const QVariant& value, int field) const
{
    const QMetaType type = m_fields[field].type;
    // An invalid value stays invalid even in a typed field.
    if (!type.isValid() || !value.isValid() || value.metaType() == type)
        return value;
    if (value.isNull())
        return QVariant(type);
    QVariant v = value;
    // convert changes its object, hence the copy: in an int field "12" becomes 12 and "abc" a Null
    // int.
    return v.convert(type) ? v : QVariant(type);
}

void RecordSet::addRow(const QVariantList& values)
{
    QVariantList row;
    row.reserve(fieldCount());
    for (int i = 0; i < fieldCount(); ++i)
        row.append(i < values.size() ? converted(values[i], i) : QVariant(m_fields[i].type));
    m_rows.append(row);
}

void RecordSet::clear()
{
    // The fields stay; only the rows go.
    m_rows.clear();
    m_cursor = 0;
}

QVariant RecordSet::value(int row, int field) const
{
    if (row < 0 || row >= rowCount() || field < 0 || field >= fieldCount())
        return {};
    return m_rows[row][field];
}

QVariant RecordSet::value(int row, const QString& name) const { return value(row, indexOf(name)); }

bool RecordSet::setValue(int row, const QString& name, const QVariant& value)
{
    const int field = indexOf(name);
    if (row < 0 || row >= rowCount() || field < 0)
        return false;
    m_rows[row][field] = converted(value, field);
    return true;
}

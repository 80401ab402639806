#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

// Rows held in memory under ordered, typed fields: print rows, working lines, lists
// bound to grids and reports. A field is found by name without regard to letter case.
// Rows are read by index, or through a cursor that walks them as the old record sets
// did: moveFirst, then value(name) and moveNext until eof.
class RecordSet
{
public:
    struct Field
    {
        QString name;
        QMetaType type; // invalid: values are kept as given
    };

    RecordSet() = default;
    explicit RecordSet(const QList<Field>& fields);

    // Adds a field at the end and returns its index. A name already present (in any
    // letter case) is not added again: its index is returned. Rows already held get Null.
    int addField(const QString& name, QMetaType type = {});
    int fieldCount() const { return int(m_fields.size()); }
    const Field& field(int index) const { return m_fields.at(index); }
    const QList<Field>& fields() const { return m_fields; }
    // The index of a field, -1 when there is none by that name.
    int indexOf(const QString& name) const;
    bool hasField(const QString& name) const { return indexOf(name) >= 0; }

    // Adds a row, values by field position: missing values are Null, extra values are
    // dropped, each value is converted to its field's type (a value that does not
    // convert is kept as Null of that type).
    void addRow(const QVariantList& values);
    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    void clear();

    // A value by row and field; an invalid QVariant for a row or field that is not there.
    QVariant value(int row, int field) const;
    QVariant value(int row, const QString& name) const;
    // Sets a value (converted to the field's type); false for a row or field that is not there.
    bool setValue(int row, const QString& name, const QVariant& value);

    // The cursor: before the first row when the set is empty, otherwise on a row until
    // moveNext passes the last one.
    void moveFirst() { m_cursor = 0; }
    void moveNext()
    {
        if (m_cursor < rowCount())
            ++m_cursor;
    }
    bool eof() const { return m_cursor >= rowCount(); }
    int position() const { return m_cursor; }
    // The value of a field in the row under the cursor; invalid at eof.
    QVariant value(const QString& name) const { return value(m_cursor, name); }

private:
    QVariant converted(const QVariant& value, int field) const;

    QList<Field> m_fields;
    QList<QVariantList> m_rows;
    int m_cursor = 0;
};

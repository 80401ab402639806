#include "db/rows.h"

#include "db/database.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace rows {

namespace {

double numberFromText(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? d : 0.0;
}

QVariant dateFromText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QVariant(QMetaType(QMetaType::QString));
    static const QRegularExpression dmy(QStringLiteral("^(\\d{1,2})[-/.](\\d{1,2})[-/.](\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    auto m = dmy.match(t);
    if (m.hasMatch()) {
        const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        if (d.isValid())
            return d.toString(Qt::ISODate);
    }
    if (iso.match(t).hasMatch())
        return t;
    // Not a date: stored as given so nothing is lost.
    return t;
}

} // namespace

QVariant toColumn(const QVariant& value, schema::Type type)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    using schema::Type;
    const int id = value.metaType().id();
    switch (type) {
    case Type::Text:
    case Type::Memo:
        if (id == QMetaType::QDate)
            return value.toDate().toString(QStringLiteral("dd-MM-yyyy"));
        return value.toString();
    case Type::Date:
        if (id == QMetaType::QDate)
            return value.toDate().toString(Qt::ISODate);
        if (id == QMetaType::QDateTime)
            return value.toDateTime().date().toString(Qt::ISODate);
        return dateFromText(value.toString());
    case Type::Integer:
    case Type::Long: {
        const double d = id == QMetaType::QString ? numberFromText(value.toString()) : value.toDouble();
        return static_cast<qlonglong>(std::nearbyint(d)); // half to even in the default mode
    }
    case Type::Number:
    case Type::Single:
    case Type::Double:
        if (id == QMetaType::QString)
            return numberFromText(value.toString());
        return value.toDouble();
    }
    return value;
}

bool insert(QSqlDatabase db, const schema::Table& table, const QString& actualName, const QVariantList& values,
            QString* error)
{
    if (values.size() > table.columns.size()) {
        if (error)
            *error = QStringLiteral("%1 values for the %2 columns of %3")
                         .arg(values.size())
                         .arg(table.columns.size())
                         .arg(actualName);
        return false;
    }
    QStringList cols;
    QStringList marks;
    QVariantList bound;
    for (int i = 0; i < values.size(); ++i) {
        cols << schema::quoted(table.columns[i].name);
        marks << QStringLiteral("?");
        bound << toColumn(values[i], table.columns[i].type);
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(schema::quoted(actualName), cols.join(QLatin1String(", ")),
                                 marks.join(QLatin1String(", ")));
    return db::exec(db, sql, bound, error);
}

bool insertYear(QSqlDatabase db, int yearCode, const QString& base, const QVariantList& values, QString* error)
{
    const schema::Table* t = schema::yearTable(base);
    if (!t) {
        if (error)
            *error = QStringLiteral("no year table %1").arg(base);
        return false;
    }
    return insert(db, *t, schema::yearName(yearCode, t->name), values, error);
}

bool insertFixed(QSqlDatabase db, const QString& name, const QVariantList& values, QString* error)
{
    const schema::Table* t = schema::fixedTable(name);
    if (!t) {
        if (error)
            *error = QStringLiteral("no table %1").arg(name);
        return false;
    }
    return insert(db, *t, t->name, values, error);
}

} // namespace rows

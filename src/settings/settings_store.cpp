#include "settings/settings_store.h"

#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"

#include <QSqlError>
#include <QSqlQuery>

namespace settingsstore {

namespace {

std::optional<QSqlRecord> firstRow(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return std::nullopt;
    return q.record();
}

// Runs one UPDATE without a WHERE clause; Written only when it changed a row.
WriteResult update(QSqlDatabase db, const QString& table, const ColumnValues& values)
{
    QStringList sets;
    QVariantList bound;
    for (const auto& [column, value] : values) {
        sets << column + QStringLiteral(" = ?");
        bound << value;
    }
    WriteResult r;
    const QString sql = QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(QStringLiteral(", ")));
    const auto changed = db::exec(db, sql, bound);
    if (!changed.ok()) {
        r.error = changed.error();
        r.status = WriteResult::Failed;
        return r;
    }
    r.status = *changed > 0 ? WriteResult::Written : WriteResult::NoRow;
    return r;
}

WriteResult notOpened(QSqlDatabase db)
{
    WriteResult r;
    r.status = WriteResult::Failed;
    r.error = db.isOpen() ? db.lastError().text() : QStringLiteral("the settings database could not be opened");
    if (r.error.trimmed().isEmpty())
        r.error = QStringLiteral("the settings database could not be written");
    return r;
}

ColumnValues fromSettings(const RptSettings& rpt, const QStringList& columns)
{
    ColumnValues values;
    for (const QString& c : columns)
        values.append({c, columnValue(rpt, c)});
    return values;
}

} // namespace

QString WriteResult::reason() const
{
    switch (status) {
    case Written: return {};
    case NoRow: return QStringLiteral("the settings table has no row to update");
    case Failed: return error;
    }
    return {};
}

std::optional<QSqlRecord> readSettingsRow(QSqlDatabase db) { return firstRow(db, QStringLiteral("SELECT * FROM RPTSS")); }

std::optional<QSqlRecord> readScreenRow(QSqlDatabase db) { return firstRow(db, QStringLiteral("SELECT * FROM SC")); }

void takeColumns(const QSqlRecord& row, const QStringList& columns, RptSettings& rpt, const QStringList& nullGivesEmpty)
{
    for (const QString& c : columns) {
        const int i = row.indexOf(c);
        if (i < 0)
            continue;
        const QVariant v = row.value(i);
        if (v.isNull() && nullGivesEmpty.contains(c, Qt::CaseInsensitive))
            rpt.set(c, QString());
        else
            rpt.set(c, v);
    }
}

QVariant columnValue(const RptSettings& rpt, const QString& column)
{
    const RptSettings::Field* f = RptSettings::field(column);
    if (!f)
        return {};
    const QVariant v = rpt.get(column);
    if (f->kind == RptSettings::Kind::Single)
        return numtext::singleText(v.toFloat()).toDouble();
    return v;
}

WriteResult writeSettings(QSqlDatabase db, const ColumnValues& values)
{
    db::Tx tx(db);
    if (!tx.ok())
        return notOpened(db);
    WriteResult r = update(db, QStringLiteral("RPTSS"), values);
    if (r.written() && !tx.commit().ok())
        return notOpened(db);
    return r;
}

WriteResult writeSettings(QSqlDatabase db, const RptSettings& rpt, const QStringList& columns)
{
    return writeSettings(db, fromSettings(rpt, columns));
}

WriteResult writeSettingsAndScreen(QSqlDatabase db, const RptSettings& rpt, const QStringList& columns,
                                   const ScreenSize& screen)
{
    db::Tx tx(db);
    if (!tx.ok())
        return notOpened(db);
    WriteResult r = update(db, QStringLiteral("RPTSS"), fromSettings(rpt, columns));
    if (!r.written())
        return r;
    r = update(db, QStringLiteral("SC"),
               {{QStringLiteral("s_WIDTH"), int(screen.width)}, {QStringLiteral("s_height"), int(screen.height)}});
    if (r.written() && !tx.commit().ok())
        return notOpened(db);
    return r;
}

} // namespace settingsstore

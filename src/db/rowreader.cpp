/*
 * Runs one SQL statement directly on the SQLite connection that a Qt database handle wraps, and
 * reads its rows field by field. prepare() compiles and binds, next() steps, and the column
 * readers are meant for the time after next() has returned true. The first failure is kept in
 * m_failure, which stops next() and is what status() reports until prepare() is called again.
 */
#include "db/rowreader.h"

#include <QByteArray>
#include <QSqlDriver>
#include <sqlite3.h>

namespace db {

namespace {

// The connection under a database handle of the SQLite driver; none for another driver.
sqlite3* handleOf(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The driver hands its connection over as an untyped variant; the type name is compared first
    // because the cast below would misread any other driver's handle. The connection still belongs
    // to the driver and is not closed here.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

RowReader::RowReader(QSqlDatabase db) : m_db(std::move(db)) {}

// SQLite does not fully close a connection while statements on it are unfinalized, so a reader
// should go before its connection is closed. Finalizing a null statement does nothing.
RowReader::~RowReader() { sqlite3_finalize(m_statement); }

Status RowReader::prepare(const QString& sql, const QVariantList& values)
{
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    m_failure.clear();
    sqlite3* connection = handleOf(m_db);
    if (!connection) {
        m_failure = QStringLiteral("the database is not open");
        return Status::failure(m_failure);
    }
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(connection, utf8.constData(), int(utf8.size()), &m_statement, nullptr) != SQLITE_OK) {
        m_failure = QString::fromUtf8(sqlite3_errmsg(connection));
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        return Status::failure(m_failure);
    }
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values[i];
        int bound = SQLITE_OK;
        // A Null of any type is bound as Null. Types without a case of their own, such as dates,
        // are bound as their text.
        switch (v.isNull() ? QMetaType::UnknownType : v.typeId()) {
        case QMetaType::UnknownType: bound = sqlite3_bind_null(m_statement, i + 1); break;
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong: bound = sqlite3_bind_int64(m_statement, i + 1, v.toLongLong()); break;
        case QMetaType::Double: bound = sqlite3_bind_double(m_statement, i + 1, v.toDouble()); break;
        default: {
            const QByteArray text = v.toString().toUtf8();
            // SQLite parameters count from 1, hence i + 1. SQLITE_TRANSIENT makes SQLite copy the
            // bytes, since the buffer is gone before the first step.
            bound = sqlite3_bind_text(m_statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
        if (bound != SQLITE_OK) {
            m_failure = QString::fromUtf8(sqlite3_errmsg(connection));
            return Status::failure(m_failure);
        }
    }
    return Status::success();
}

bool RowReader::next()
{
    if (!m_statement || !m_failure.isEmpty())
        return false;
    const int stepped = sqlite3_step(m_statement);
    if (stepped == SQLITE_ROW)
        return true;
    // Both the end of the rows and an error give false; only an error leaves a message, so
    // status() is to be asked after the loop.
    if (stepped != SQLITE_DONE)
        m_failure = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
    return false;
}

Status RowReader::status() const
{
    return m_failure.isEmpty() ? Status::success() : Status::failure(m_failure);
}

qint64 RowReader::integer(int column) const { return sqlite3_column_int64(m_statement, column); }

double RowReader::real(int column) const { return sqlite3_column_double(m_statement, column); }

QString RowReader::text(int column) const
{
    // The text is fetched before its length: the fetch may convert the field, and the byte count
    // then belongs to the converted text.
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return utf8 ? QString::fromUtf8(utf8, sqlite3_column_bytes(m_statement, column)) : QString();
}

QVariant RowReader::value(int column) const
{
    // The stored type of this very field decides, not the column's declaration, so one column can
    // give different types from row to row. It is asked before any reader that could convert the
    // field.
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(integer(column)));
    case SQLITE_FLOAT: return QVariant(real(column));
    case SQLITE_NULL: return QVariant();
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    default: return text(column);
    }
}

} // namespace db

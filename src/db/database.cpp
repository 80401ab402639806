#include "db/database.h"

#include "db/installsettings.h"
#include "db/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace db {

namespace {
QString g_dataFile;

QSqlDatabase openFile(const QString& connection, const QString& path, bool withPassword, bool mayCreate = true)
{
    if (QSqlDatabase::contains(connection)) {
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        if (db.databaseName() == path) {
            if (!db.isOpen() && (mayCreate || QFile::exists(path)))
                db.open();
            return db;
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    if (withPassword)
        db.setPassword(installsettings::databasePassword());
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    // A data file that is not there is not made empty in its place: its statements fail
    // instead of writing documents into a new, empty file.
    if (!mayCreate && !QFile::exists(path))
        return db;
    if (db.open()) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    }
    return db;
}
} // namespace

QSqlDatabase employee()
{
    return openFile(QStringLiteral("EMPLOYEE"), paths::employeeDb(), true);
}

void setDataFile(const QString& path) { g_dataFile = path.trimmed(); }

QString dataFilePath()
{
    if (g_dataFile.isEmpty())
        return paths::employeeDb();
    QFileInfo fi(g_dataFile);
    if (fi.isRelative())
        return QDir::cleanPath(QDir(paths::programFolder()).filePath(g_dataFile));
    return QDir::cleanPath(g_dataFile);
}

QSqlDatabase data()
{
    const QString path = dataFilePath();
    if (path == QDir::cleanPath(paths::employeeDb()))
        return employee();
    return openFile(QStringLiteral("DATA"), path, true, false);
}

QSqlDatabase print() { return openFile(QStringLiteral("PRINT"), paths::printDb(), false); }

void closeAll()
{
    for (const QString& name : QSqlDatabase::connectionNames()) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
}

bool run(QSqlQuery& q, const QString& sql, const QVariantList& values, QString* error)
{
    if (!q.prepare(sql)) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    return true;
}

bool exec(QSqlDatabase db, const QString& sql, const QVariantList& values, QString* error, int* rowsAffected)
{
    QSqlQuery q(db);
    if (!run(q, sql, values, error))
        return false;
    if (rowsAffected)
        *rowsAffected = q.numRowsAffected();
    return true;
}

QVariant scalar(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    if (!run(q, sql, values) || !q.next())
        return {};
    return q.value(0);
}

Transaction::Transaction(QSqlDatabase db) : m_db(db) { m_open = m_db.isOpen() && m_db.transaction(); }

Transaction::~Transaction()
{
    if (m_open)
        m_db.rollback();
}

bool Transaction::commit()
{
    if (!m_open)
        return false;
    m_open = false;
    return m_db.commit();
}

} // namespace db

#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class QSqlQuery;

// Connections to the program's database files. The shell, the login, the settings
// screens and the years read EMPLOYEE.db in the program folder; the data forms open
// the data file that the settings name, normally the same file.
namespace db {

// EMPLOYEE.db of the program folder, opened on first use (WAL, synchronous NORMAL,
// busy timeout). The returned handle is invalid/closed when the file cannot be opened.
QSqlDatabase employee();
// The data file. An empty path, or the path of EMPLOYEE.db, gives employee(); a
// relative path is taken in the program folder. A data file that does not exist is
// not created: the handle stays closed and its statements fail.
QSqlDatabase data();
void setDataFile(const QString& path);
QString dataFilePath();
// PRINT.db of the program folder.
QSqlDatabase print();

// Closes and forgets every connection (tests, a change of program folder).
void closeAll();

// Prepares sql on q, binds the values in order and runs it, leaving q on its result
// rows. On failure returns false and puts the database's description into *error.
bool run(QSqlQuery& q, const QString& sql, const QVariantList& values = {}, QString* error = nullptr);
// Runs one statement with bound values. On failure returns false and puts the
// database's description into *error.
bool exec(QSqlDatabase db, const QString& sql, const QVariantList& values = {}, QString* error = nullptr,
          int* rowsAffected = nullptr);
// The first column of the first row, or an invalid QVariant.
QVariant scalar(QSqlDatabase db, const QString& sql, const QVariantList& values = {});

// One transaction: commit() makes it land; leaving scope without commit rolls back.
class Transaction
{
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    bool ok() const { return m_open; }
    bool commit();

private:
    QSqlDatabase m_db;
    bool m_open = false;
};

} // namespace db

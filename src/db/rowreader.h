#pragma once

#include "core/result.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3_stmt;

// A forward reader of one statement's rows through the database's own calls, for the
// long reads a report makes over a year of lines: a number is read as a number and a
// text is made only when asked for, where a query would turn every field of every row
// into a value first. Columns count from 0 in the statement's select list.
namespace db {

class RowReader
{
public:
    explicit RowReader(QSqlDatabase db);
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // Prepares the statement and binds the values in order (texts, whole numbers,
    // numbers, Null). Fails, saying why, when the connection is not open or the
    // statement is refused.
    Status prepare(const QString& sql, const QVariantList& values = {});
    // Steps to the next row; false after the last row or on a failure (`status()`).
    bool next();
    Status status() const;

    qint64 integer(int column) const; // a text or a Null reads as the database converts it
    double real(int column) const;
    QString text(int column) const;   // empty for a Null
    // The field as a query gives it: a whole number, a number, a text, bytes or Null.
    QVariant value(int column) const;

private:
    QSqlDatabase m_db;
    sqlite3_stmt* m_statement = nullptr;
    QString m_failure;
};

} // namespace db

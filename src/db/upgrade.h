#pragma once

#include "core/result.h"
#include "db/schema.h"
#include "db/tx.h"

#include <QList>
#include <QSqlDatabase>
#include <functional>

// Schema versions. A database carries the version of the build that made or last
// upgraded it (PRAGMA user_version). At start, a database of an older version is
// brought up to this build's in one unit of work: first the ordered steps above its
// version (for changes the schema cannot say, such as moving values), then the sync
// derived from the schema, which creates missing tables and adds missing columns to
// the fixed tables and to every existing year's tables; rows are never removed. A
// database of a newer version is left alone and refused.
//
// A change of layout is: the new column or table in the schema, Version raised by 1,
// and a step only when existing rows need more than the column's default.
namespace upgrade {

// This build's version.
constexpr int Version = 21;

struct Step
{
    int version; // the version the database has after the step
    std::function<Status(db::Tx&)> run;
};

// What the upgrade brings a database to: normally the schema of this build.
struct Target
{
    int version = Version;
    QList<schema::Table> fixed;
    QList<schema::Table> year;
    QList<Step> steps;
    // Create fixed tables that are missing (the program's own database); a separate
    // data file only gets its existing tables completed and its years' tables made.
    bool createFixed = true;
};
Target thisBuild(bool createFixed = true);

// The database's version; 0 for one made before versions were kept.
Result<int> versionOf(QSqlDatabase db);
// Marks a database as made by this build (a new database, made from the schema).
Status stamp(db::Tx& tx, int version = Version);

// Brings db up to target.version; nothing to do when it is there already.
Status run(QSqlDatabase db, const Target& target);
inline Status run(QSqlDatabase db) { return run(db, thisBuild()); }

} // namespace upgrade

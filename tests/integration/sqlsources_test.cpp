// Only the database library runs a statement of its own. Every other source reads and
// writes through its functions (db::select, db::insert, db::exec on a unit of work...),
// which refuse a unit of work that did not begin, bind every value and name the table
// in a failure. A query built elsewhere on the same connection would run outside the
// unit of work when the unit did not begin, and write half a document in autocommit.
#include "screensources.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Every use of Qt's own query classes in `text`, as "file:line: the line": in the code,
// or as an include of their header.
QStringList ownQueries(const QString& file, const QString& text)
{
    static const QRegularExpression inCode(QStringLiteral(R"(\bQSql(?:Query|QueryModel|TableModel|RelationalTableModel)\b)"));
    static const QRegularExpression included(
        QStringLiteral(R"(^\s*#\s*include\s*[<"](?:QtSql/)?QSql(?:Query|QueryModel|TableModel|RelationalTableModel)[>"])"),
        QRegularExpression::MultilineOption);
    const QString code = screensources::codeOnly(text);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QList<int> at;
    const auto lineOf = [&](qsizetype offset) { return int(text.left(offset).count(QLatin1Char('\n'))) + 1; };
    for (const auto& m : inCode.globalMatch(code))
        at << lineOf(m.capturedStart());
    for (const auto& m : included.globalMatch(text))
        at << lineOf(m.capturedStart());
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    QStringList out;
    for (int line : at)
        out << QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(lines.value(line - 1).trimmed());
    return out;
}

TEST(SqlSources, TheRuleFindsAQueryOfItsOwnAndPassesTheDatabaseLibrarysFunctions)
{
    const struct
    {
        const char* code;
        bool found;
    } cases[] = {
        {"QSqlQuery q(tx.db());\nq.exec(\"INSERT INTO SCHEEM VALUES (1)\");", true},
        {"if (!QSqlQuery(db).exec(sql))\n    return false;", true},
        {"#include <QSqlQuery>", true},
        {"#include <QtSql/QSqlQuery>", true},
        {"auto* model = new QSqlQueryModel(this);", true},
        {"QSqlTableModel m(nullptr, db);", true},
        {"const auto rows = db::query(db, sql, {name});", false},
        {"const Status s = db::insert(tx, table, values);", false},
        {"// a QSqlQuery here would run outside the unit", false},
        {"const QString what = QStringLiteral(\"QSqlQuery\");", false},
        {"QSqlRecord r = rows->first();", false},
        {"#include <QSqlRecord>", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!ownQueries(QStringLiteral("f.cpp"), QLatin1String(c.code)).isEmpty(), c.found) << c.code;
    EXPECT_EQ(ownQueries(QStringLiteral("f.cpp"), QStringLiteral("int a;\n\nQSqlQuery q(db);\n")),
              QStringList{"f.cpp:3: QSqlQuery q(db);"});
}

// Every source under src/, whether a library's list names it or not: the program's own
// main and any file a list forgot are read too.
TEST(SqlSources, NoSourceOutsideTheDatabaseLibraryRunsAQueryOfItsOwn)
{
    const QDir src = screensources::root();
    QDirIterator it(src.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int read = 0;
    QStringList found;
    while (it.hasNext()) {
        const QString file = src.relativeFilePath(it.next());
        if (file.startsWith(QLatin1String("db/")))
            continue;
        ++read;
        found << ownQueries(file, screensources::readAll(src.filePath(file)));
    }
    // The walk reached the sources: a short count means the folder was not found.
    ASSERT_GT(read, 300);
    EXPECT_TRUE(found.isEmpty()) << "a statement runs outside the database library's functions:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace

#pragma once

#include "accounts/posting/document_story.h"
#include "core/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The sale register's reports and the sales chart read the bills by their story, so a
// report of any day tells what the books of that day hold: each bill on its own day as
// it stood then, a later change, cancel or delete on the act's day with by how much it
// moved the figures.
namespace trading {

// What a report reads of one year table of a kind (its lines, or with `heads` its
// totals rows).
struct StoryRead
{
    story::Kind kind;
    QString table;       // the base name: the kind's lines or totals table
    QStringList columns; // the declared names the subquery gives; the kind's number among them
    QString dateColumn;  // the act's day on every row of a later act
    QStringList amounts; // negated on the rows of the snapshot an act follows
    QString partyColumn = {}; // when set, a later act's mark before the party
    bool heads = false;
};

// A subquery standing for the table over the period (both days included; with either
// day invalid, every act of the year): its columns, then RID, ACT and ACTW as story::readSql gives them. The
// rows of a bill without a story are its rows as they stand now; a row its kind does
// not count (cancelled) is left out.
Result<QString> toldTable(int yearCode, const StoryRead& read, const QDate& from, const QDate& to);

} // namespace trading

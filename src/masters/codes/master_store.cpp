/*
 * Reads and writes master tables that are described by a MasterTable instead of being fixed in the
 * code. Each function resolves the table through tableRef, so per-year and fixed tables share the
 * same statements. Writers test names and codes through the transaction's own connection before
 * they write, and leave the commit to the caller. Read failures are passed up and never taken for
 * "not found".
 */
#include "masters/codes/master_store.h"

#include "db/database.h"

#include <limits>

namespace masters {

db::TableRef tableRef(const MasterTable& t, int yearCode)
{
    return t.perYear ? db::TableRef::year(yearCode, t.base) : db::TableRef::fixed(t.base);
}

// Outer blanks are dropped and the range is 0 to 2147483647: " 12 " gives 12. "-1" and
// "2147483648" are numbers but out of range, so they get the first message; "", "12abc" and a
// number too long for 64 bits get the second.
Result<qint64> parseCode(const QString& text)
{
    bool ok = false;
    const qint64 code = text.trimmed().toLongLong(&ok);
    if (ok && code >= 0 && code <= std::numeric_limits<qint32>::max())
        return code;
    if (ok)
        return Result<qint64>::failure(QStringLiteral("\"%1\" is not a code this program can hold").arg(text));
    return Result<qint64>::failure(QStringLiteral("\"%1\" is not a whole number").arg(text));
}

Result<qint64> nextCode(QSqlDatabase db, const MasterTable& t, int yearCode)
{
    // Only the highest code counts, so gaps are not filled: codes 1, 2 and 7 propose 8.
    const auto top = db::selectFirst(db, tableRef(t, yearCode), {{t.codeColumn}, {}, {t.codeColumn + " DESC"}});
    if (!top)
        return top.status();
    // A null code on top is treated like an empty table.
    if (!*top || (*top)->isNull(0))
        return qint64(1);
    return (*top)->value(0).toLongLong() + 1;
}

namespace {

Result<bool> anyRow(QSqlDatabase db, const MasterTable& t, int yearCode, const db::Cond& cond)
{
    const auto row = db::selectFirst(db, tableRef(t, yearCode), {{t.codeColumn}, {cond}});
    if (!row)
        return row.status();
    // The outer result tells whether the read worked, the inner optional whether a row was found.
    return row->has_value();
}

} // namespace

Result<bool> nameTaken(QSqlDatabase db, const MasterTable& t, int yearCode, const QString& name)
{
    return anyRow(db, t, yearCode, db::eq(t.nameColumn, name));
}

Result<Saved> insertCoded(db::Tx& tx, const MasterTable& t, int yearCode, qint64 code, Numbering numbering,
                          const db::Values& rest, const std::optional<QString>& refuseName)
{
    Saved saved;
    // The name is tested first, so a refused save never goes on to take a number; it returns with
    // code 0 and 0 rows.
    if (refuseName) {
        const Result<bool> taken = nameTaken(tx.db(), t, yearCode, *refuseName);
        if (!taken)
            return taken.status();
        if (*taken) {
            saved.nameExists = true;
            return saved;
        }
    }
    const db::TableRef table = tableRef(t, yearCode);
    if (numbering == Numbering::NextWhenTaken) {
        // Read inside the unit of work, which holds the write lock: no other save can take
        // the code between this test and the insert.
        const Result<bool> used = anyRow(tx.db(), t, yearCode, db::eq(t.codeColumn, code));
        if (!used)
            return used.status();
        if (*used) {
            const Result<qint64> next = db::nextNumber(tx, table, t.codeColumn);
            if (!next)
                return next.status();
            code = *next;
        }
    }
    // The code column is put in front of rest, so rest must name only the other columns. The code
    // may by now differ from the one passed in, which is why it is reported back.
    const Status written = db::insert(tx, table, db::Values{{t.codeColumn, code}} + rest);
    if (!written)
        return written;
    saved.code = code;
    saved.rows = written.rows();
    return saved;
}

Status updateByCode(db::Tx& tx, const MasterTable& t, int yearCode, qint64 code, const db::Values& set,
                    const std::optional<QString>& refuseName)
{
    // The row's own code is left out of the count: code 3 can be saved again under its own name,
    // or with other letter case, but not under a name code 4 holds. Table and column names are put
    // into the text because they cannot be bound; the name and the code are bound in the order of
    // the question marks.
    if (refuseName) {
        // Any row of that name under another code: the rename would list the name twice.
        const auto clash = db::scalar(tx.db(),
                                      QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND %3 <> ?")
                                          .arg(tableRef(t, yearCode).sqlName(), t.nameColumn, t.codeColumn),
                                      {*refuseName, code});
        if (!clash)
            return clash.status();
        if (clash->toLongLong() > 0)
            return Status::refusal(QStringLiteral("THE NAME IS HELD BY ANOTHER ENTRY"), NameTaken);
    }
    return db::update(tx, tableRef(t, yearCode), set, {db::eq(t.codeColumn, code)});
}

Status deleteByCode(db::Tx& tx, const MasterTable& t, int yearCode, qint64 code)
{
    return db::remove(tx, tableRef(t, yearCode), {db::eq(t.codeColumn, code)});
}

// Three results are possible: a failure when the table cannot be read, an empty optional when no
// row has the code, and otherwise the name, with a null name given as an empty string.
Result<std::optional<QString>> nameByCode(QSqlDatabase db, const MasterTable& t, int yearCode, qint64 code)
{
    const auto row = db::selectFirst(db, tableRef(t, yearCode), {{t.nameColumn}, {db::eq(t.codeColumn, code)}});
    if (!row)
        return row.status();
    if (!*row)
        return std::optional<QString>();
    return std::optional<QString>((*row)->value(0).toString());
}

} // namespace masters

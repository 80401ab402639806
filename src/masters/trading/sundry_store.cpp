/*
 * Checks a bill sundry's words and default value before a save or an update, and passes each
 * database call on to the coded-master functions with the sundry table and the year. A save is
 * judged by the fixed lists alone. An update first reads the stored row, so that a word outside
 * the lists can stay as it is. A refusal returns before anything is written.
 */
#include "masters/trading/sundry_store.h"

#include "masters/codes/master_tables.h"

#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"

#include <cmath>

namespace masters {

Result<qint64> nextSundryNo(QSqlDatabase db, int yearCode) { return nextCode(db, sundryTable(), yearCode); }

namespace {

// Words are compared letter for letter: a new sundry typed "additive" is refused. On an update, a
// sundry stored with type "Add" may keep "Add" but cannot change to "ADD". Only the first fault
// found is reported.
QString refusalBeside(const Sundry& s, const std::optional<Sundry>& stored)
{
    const bool typeKept = stored && s.type == stored->type;
    const bool effectKept = stored && s.effect == stored->effect;
    if (!typeKept && s.type != QStringLiteral("Additive") && s.type != QStringLiteral("Substractive"))
        return QStringLiteral("SUNDRY TYPE IS Additive OR Substractive: \"%1\" WAS NOT TAKEN").arg(s.type);
    if (!effectKept && s.effect != QStringLiteral("Absolute") && s.effect != QStringLiteral("Percentage"))
        return QStringLiteral("BILL SUNDRY TYPE IS Absolute OR Percentage: \"%1\" WAS NOT TAKEN").arg(s.effect);
    // The default value as its box reads it: never below 0, and a percentage's a percent
    // from 0 to 100, by the bound of every percent.
    const QString value = QStringLiteral("SUNDRY DEFAULT VALUE");
    if (s.effect == QStringLiteral("Percentage"))
        return cellreader::percentRefusal(s.amount, value);
    // NaN compares false with every number, so the test below 0 alone would let it through.
    if (s.amount < 0 || std::isnan(s.amount))
        return money::belowZeroRefusal(value, numtext::everyDigit(s.amount));
    return {};
}

} // namespace

QString sundryRefusal(const Sundry& s) { return refusalBeside(s, std::nullopt); }

Result<Saved> saveSundry(db::Tx& tx, int yearCode, const Sundry& s, Numbering numbering)
{
    if (const QString refused = sundryRefusal(s); !refused.isEmpty())
        return Status::refusal(refused);
    // No test for an existing name is made here; the nameExists result comes back from
    // insertCoded.
    return insertCoded(tx, sundryTable(), yearCode, s.number, numbering,
                       {{QStringLiteral("SU_NAME"), s.name},
                        {QStringLiteral("SU_TYPE"), s.type},
                        {QStringLiteral("SU_EF"), s.effect},
                        {QStringLiteral("SU_AMT"), s.amount}},
                       s.name);
}

Status updateSundry(db::Tx& tx, int yearCode, const Sundry& s)
{
    // Read through the transaction's own connection, so changes made earlier in it are seen. A
    // number that has no row gives none, and the words are then judged as for a new sundry.
    const Result<std::optional<Sundry>> stored = sundryByNo(tx.db(), yearCode, s.number);
    if (!stored)
        return stored.status();
    if (const QString refused = refusalBeside(s, *stored); !refused.isEmpty())
        return Status::refusal(refused);
    return updateByCode(tx, sundryTable(), yearCode, s.number,
                        {{QStringLiteral("SU_NAME"), s.name},
                         {QStringLiteral("SU_TYPE"), s.type},
                         {QStringLiteral("SU_EF"), s.effect},
                         {QStringLiteral("SU_AMT"), s.amount}},
                        s.name);
}

Status deleteSundry(db::Tx& tx, int yearCode, qint64 number)
{
    return deleteByCode(tx, sundryTable(), yearCode, number);
}

Result<std::optional<QString>> sundryName(QSqlDatabase db, int yearCode, qint64 number)
{
    return nameByCode(db, sundryTable(), yearCode, number);
}

Result<std::optional<Sundry>> sundryByNo(QSqlDatabase db, int yearCode, qint64 number)
{
    const auto row = db::selectFirst(db, tableRef(sundryTable(), yearCode),
                                     {{"SU_NO", "SU_NAME", "SU_TYPE", "SU_EF", "SU_AMT"},
                                      {db::eq(QStringLiteral("SU_NO"), number)}});
    if (!row)
        return row.status();
    // The outer result tells a failed read, the inner one a missing row; a missing row is no
    // failure.
    if (!*row)
        return std::optional<Sundry>();
    const QSqlRecord& r = **row;
    // The indexes follow the column order of the select above, so both must change together. A
    // null text reads as empty and a null amount as 0.
    return std::optional<Sundry>(Sundry{r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString(),
                                        r.value(3).toString(), r.value(4).toDouble()});
}

} // namespace masters

/*
 * Moves the editable part of EMPMAST into a record set and back. One column table gives the grid's
 * fields, the select list, the field check and most of the update, so a column added there takes
 * part in all four. Loading builds an empty set from the table and fills it by position. Updating
 * first reads the stored basics and halves, then works out and writes one master row per grid row
 * in the caller's transaction, stopping at the first refusal.
 */
#include "payroll/employees/emp_update.h"

#include "core/numtext.h"
#include "db/sql.h"
#include "payroll/employees/emp_master.h"
#include "payroll/percent.h"
#include "payroll/sheet/month_fill.h"

#include <QDate>
#include <QHash>
#include <QSqlRecord>

namespace payroll {

namespace {

// Decides two things for a column: the type of its grid field in typeOf, and what an emptied cell
// turns into in stored.
enum class Kind { Code, Name, Text, Number, Date };

struct EmpColumn
{
    const char* field;
    const char* column;
    Kind kind;
};

// The order here is the grid's column order. The list is built once and handed out by reference,
// so callers can walk it as often as they need.
const QList<EmpColumn>& empColumns()
{
    // Headed in the clerk's words, the employee master's own captions where it has them.
    static const QList<EmpColumn> columns{{"CODE", "EMP_CODE", Kind::Code},
                                          {"NAME", "EMP_NAME", Kind::Name},
                                          {"PF A/C", "ACCOUNT_NUMBER", Kind::Text},
                                          {"DESIGNATION", "DESIGN", Kind::Text},
                                          {"EMPLOYEE TYPE", "EMP_TYPE", Kind::Text},
                                          {"BASIC", "BASIC", Kind::Number},
                                          {"DATE OF BIRTH", "DT_BIRTH", Kind::Date},
                                          {"DATE OF JOINING", "DT_JOIN", Kind::Date},
                                          {"SEX", "SEX", Kind::Text},
                                          {"FATHER'S / HUSBAND'S NAME", "FATHER_HUS", Kind::Text},
                                          {"ADDRESS", "ADDRESS", Kind::Text},
                                          {"QUALIFICATION", "QUALIFICATION", Kind::Text},
                                          {"SCHEME", "TECHQUALI", Kind::Text},
                                          {"BANK A/C", "insurance_number", Kind::Text},
                                          {"ESI NO.", "ESI_NO", Kind::Text}};
    return columns;
}

// Codes and numbers share Double in the grid; updateEmployees turns the code into a whole number
// when it looks up the stored parts. Names and texts fall to the default.
QMetaType typeOf(Kind kind)
{
    switch (kind) {
    case Kind::Code:
    case Kind::Number:
        return QMetaType(QMetaType::Double);
    case Kind::Date:
        return QMetaType(QMetaType::QDate);
    default:
        return QMetaType(QMetaType::QString);
    }
}

// A cell holding a single blank is not empty by this test, so the blank written for an emptied
// text comes back and is stored again unchanged.
bool empty(const QVariant& v) { return v.isNull() || v.toString().isEmpty(); }

// The value a cell stores: an empty cell gives a blank text, 0 or no date.
QVariant stored(const QVariant& v, Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return empty(v) ? QVariant(QStringLiteral(" ")) : QVariant(v.toString());
    case Kind::Number:
        return empty(v) ? QVariant(0.0) : QVariant(v.toDouble());
    case Kind::Date:
        return v.toDate().isValid() ? QVariant(v.toDate()) : QVariant();
    case Kind::Name:
        return QVariant(v.isNull() ? QString() : v.toString());
    default:
        return v;
    }
}

} // namespace

// These texts are stored as they stand and offered as the grid's choices. They must match what
// FRMEM writes and compares, down to "None Teaching", or its screen would select another option.
QStringList employeeTypes() { return {QStringLiteral("Teaching"), QStringLiteral("None Teaching"), CasualType}; }

RecordSet empGridRows()
{
    RecordSet set;
    for (const EmpColumn& c : empColumns())
        set.addField(QLatin1String(c.field), typeOf(c.kind));
    return set;
}

Result<RecordSet> loadEmpGrid(QSqlDatabase db)
{
    QStringList columns;
    for (const EmpColumn& c : empColumns())
        columns << QLatin1String(c.column);
    auto rows = db::select(db, db::TableRef::fixed(QStringLiteral("EMPMAST")), {columns});
    if (!rows)
        return rows.status();
    RecordSet set = empGridRows();
    for (const QSqlRecord& r : *rows) {
        QVariantList values;
        // Values are taken by position, which works because the select list and the set's fields
        // both follow empColumns().
        for (int i = 0; i < columns.size(); ++i)
            values << r.value(i);
        set.addRow(values);
    }
    return set;
}

// Rows written before a later one is refused are not undone here: all or none holds only if the
// caller drops the transaction when the returned status is a failure.
Status updateEmployees(db::Tx& tx, const RecordSet& grid)
{
    if (!tx.ok())
        return tx.status();
    const db::TableRef master = db::TableRef::fixed(QStringLiteral("EMPMAST"));
    db::FieldMap names;
    for (const EmpColumn& c : empColumns())
        names << qMakePair(QString::fromLatin1(c.column), QString::fromLatin1(c.field));
    // Checked before the first row is written, so a grid that does not fit the master stops the
    // whole update at once.
    if (Status s = db::checkFieldMap(master, grid, names); !s)
        return s.prefixed(QStringLiteral("The employees were not updated: "));
    // The basics and halves as stored: a changed basic proposes its half again, as the
    // employee master does, and the total basic is always the two.
    const auto parts = db::select(tx.db(), master, {{"EMP_CODE", "BASIC", "DA_amt"}, {}, {}});
    if (!parts)
        return parts.status().prefixed(QStringLiteral("The employees were not updated: "));
    // Keyed by employee code, each entry holding the basic and then the half. Both are brought to
    // whole rupees first, so the comparison below is between integers and not between doubles.
    QHash<qint64, std::pair<qint64, qint64>> storedParts;
    for (const QSqlRecord& r : *parts)
        storedParts.insert(r.value(0).toLongLong(),
                           {wholeRupees(r.value(1).toDouble()), wholeRupees(r.value(2).toDouble())});
    for (int row = 0; row < grid.rowCount(); ++row) {
        // The code is left out because it only selects the row, and BASIC because it is written
        // further down together with the two figures that depend on it.
        db::Values set;
        for (const EmpColumn& c : empColumns())
            if (c.kind != Kind::Code && QLatin1String(c.column) != QLatin1String("BASIC"))
                set << qMakePair(QString::fromLatin1(c.column), stored(grid.value(row, QLatin1String(c.field)), c.kind));
        // The basic is held in whole rupees: one with paise is refused, never rounded.
        const double typedBasic = grid.value(row, QLatin1String(EmpGridBasic)).toDouble();
        if (const QString paise = paiseRefusal(QStringLiteral("BASIC"), typedBasic, numtext::everyDigit(typedBasic));
            !paise.isEmpty())
            return Status::refusal(paise).prefixed(QStringLiteral("The employees were not updated: "));
        const qint64 basic = wholeRupees(typedBasic);
        const auto was = storedParts.constFind(grid.value(row, QLatin1String(EmpGridCode)).toLongLong());
        // The half starts as the stored one and is replaced only when the basic differs. Stored
        // 10000 with half 0 and typed 10000 keeps 0, so TOTAL is 10000; typed 12000 gives half
        // 6000 and TOTAL 18000.
        qint64 half = was != storedParts.constEnd() ? was->second : 0;
        if ((was == storedParts.constEnd() || was->first != basic) && basic > 0)
            half = wholeRupees(double(basic) / 2.0);
        // The three figures go into the same update, so a master row never holds a basic beside a
        // total worked out from another one.
        set << qMakePair(QStringLiteral("BASIC"), QVariant(double(basic)))
            << qMakePair(QStringLiteral("DA_amt"), QVariant(double(half)))
            << qMakePair(QStringLiteral("TOTAL"), QVariant(double(basic + half)));
        const db::Where where{db::eq("EMP_CODE", grid.value(row, QLatin1String(EmpGridCode)))};
        if (Status s = db::update(tx, master, set, where); !s)
            return s.prefixed(QStringLiteral("The employees were not updated: "));
    }
    // The count is that of the grid's rows, including a row whose code matched no employee.
    return Status::success(grid.rowCount());
}

} // namespace payroll

/*
 * Turns rows of the admission, charge, doctor and bill tables into IpdAdmission, IpdPick and
 * IpdBill values. An admission lookup runs agenWhere, then withAddress3, which maps the first row
 * with admissionOf and adds the third address line from a second table; charges and doctors both
 * end in pickOf. Saved bills are read through the column map of ipdLoad, whose table names the
 * cancel check shares. A failed query comes back as its status and a missing admission, charge or
 * doctor as an empty optional, so callers must test both.
 */
#include "hospital/ipd/ipd_lookup.h"

#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "hospital/ipd/ipd_lines.h"

#include <QSqlRecord>

#include <algorithm>

namespace hospital {

namespace {

using db::Blank;

db::TableRef agen(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("AGEN")); }

// Only Null, or a column the record does not have, gives `none`; a stored empty text comes back
// empty.
QString textOr(const QSqlRecord& r, const char* column, const QString& none)
{
    const QVariant v = r.value(QLatin1String(column));
    return v.isNull() ? none : v.toString();
}

// A stored number as the box shows it: 12 rather than 12.0.
QString plainText(const QVariant& v)
{
    if (v.isNull())
        return {};
    // The type is tested as well as the conversion, so a text column keeps its digits as stored:
    // the text "007" converts to 7 but still shows "007", while a numeric 12.0 shows "12".
    bool isNumber = false;
    const double d = v.toDouble(&isNumber);
    return isNumber && v.typeId() != QMetaType::QString ? numtext::plainNumber(d) : v.toString();
}


// Expects a whole AGEN row, since columns are found by name and one left out of the SELECT would
// read as Null without an error.
IpdAdmission admissionOf(const QSqlRecord& r)
{
    IpdAdmission a;
    a.ipdNo = textOr(r, "ADNO", {});
    a.admissionDate = numtext::fromAnyText(textOr(r, "ADATE", {}));
    a.admissionTime = textOr(r, "D_TM", Blank);
    a.admissionType = textOr(r, "DAD_TY", {});
    a.ward = textOr(r, "CLASS", {});
    a.section = textOr(r, "SECTION", {});
    a.bed = plainText(r.value(QStringLiteral("ROLL")));
    a.name = textOr(r, "NAME", {});
    a.fatherName = textOr(r, "FNAME", {});
    a.feeCategory = textOr(r, "DFCATEG", {});
    a.address1 = textOr(r, "ADD1", Blank);
    a.address2 = textOr(r, "ADD2", Blank);
    // Strips the space character only, and only at the front; tabs and trailing blanks stay.
    auto leftTrimmed = [](QString s) {
        while (!s.isEmpty() && s.front() == QLatin1Char(' '))
            s.remove(0, 1);
        return s;
    };
    // The slash is there even when a part is missing: "  45" and "M" give "45/M", and Null in both
    // gives "/".
    a.ageSex = leftTrimmed(textOr(r, "DBIRTH", Blank)) + QLatin1Char('/') + leftTrimmed(textOr(r, "DSEX", Blank));
    a.doctor = textOr(r, "DR_NAME", Blank);
    a.mobile = textOr(r, "DMBN", Blank);
    a.dischargeDate = numtext::fromAnyText(textOr(r, "DIS_DATE", {}).trimmed());
    return a;
}

// With several matching rows the first one wins, which is the lowest rowid because agenWhere
// orders by it.
Result<std::optional<IpdAdmission>> withAddress3(QSqlDatabase db, int yearCode, const QList<QSqlRecord>& rows)
{
    if (rows.isEmpty())
        return std::optional<IpdAdmission>();
    IpdAdmission a = admissionOf(rows.first());
    const auto more = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("AGENO")),
                                      {{QStringLiteral("ADD3")}, {db::eq(QStringLiteral("ADNO"), a.ipdNo)}});
    // A failure here fails the whole lookup, so an admission is never returned with its third
    // address line silently missing.
    if (!more)
        return more.status();
    // Keeps two cases apart: no AGENO row leaves address3 without a value, while a row with Null
    // in ADD3 sets it to a blank.
    if (more->has_value())
        a.address3 = (*more)->isNull(0) ? Blank : (*more)->value(0).toString();
    return std::optional<IpdAdmission>(a);
}

Result<QList<QSqlRecord>> agenWhere(QSqlDatabase db, int yearCode, const QString& column, const QString& text)
{
    const db::TableRef t = agen(yearCode);
    const auto col = t.column(column);
    // The column name becomes part of the SQL text, so it is resolved through the table first and
    // an error stops here; the searched text is bound as a parameter.
    if (!col)
        return col.status();
    // The whole text: no blank is dropped and no wildcard stands for anything; letter
    // case is ignored as the column does.
    return db::query(db, QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid").arg(t.sqlName(), *col), {text});
}

// Takes the query's Result as it is, so callers can pass selectFirst straight in and errors travel
// through. The name is read by position, so it must be the first column selected; the other three
// are found by column name.
Result<std::optional<IpdPick>> pickOf(const Result<std::optional<QSqlRecord>>& row, const char* rate,
                                      const char* code, const char* name)
{
    if (!row)
        return row.status();
    if (!row->has_value())
        return std::optional<IpdPick>();
    const QSqlRecord& r = **row;
    // Null becomes no value, but a stored empty text is still a value, an empty one.
    auto value = [&r](const char* column) -> std::optional<QString> {
        const QVariant v = r.value(QLatin1String(column));
        if (v.isNull())
            return std::nullopt;
        return plainText(v);
    };
    return std::optional<IpdPick>(IpdPick{r.value(0).toString(), value(rate), value(code), value(name)});
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const BillLoad<IpdBill, IpdLine>& ipdLoad()
{
    using Bill = ColumnMap<IpdBill>;
    using Line = ColumnMap<IpdLine>;
    // The first Bill map fills the header from a line row of NFEE, the Line map fills each line,
    // and the last Bill map takes payment, discount and fine from the FEESALE totals row. BILL_NO
    // goes through plainText so that a number stored as 12.0 reads "12".
    static const BillLoad<IpdBill, IpdLine> how{
        {QStringLiteral("NFEE"), QStringLiteral("FEESALE"), QStringLiteral("BILL_NO"), {QStringLiteral("SLNO")}},
        Bill{.texts = {{"BILL_NO", &IpdBill::billNo, plainText},
                       {"ADNO", &IpdBill::ipdNo},
                       {"ROLL", &IpdBill::bed},
                       {"CLASS", &IpdBill::ward},
                       {"SECTION", &IpdBill::block},
                       {"NAME", &IpdBill::name},
                       {"FNAME", &IpdBill::fatherName},
                       {"ADD1", &IpdBill::address1},
                       {"ADD2", &IpdBill::address2},
                       {"CATEGR", &IpdBill::feeCategory},
                       {"dad_ty", &IpdBill::admissionType},
                       {"D_TM", &IpdBill::admissionTime},
                       {"D_DTM", &IpdBill::dischargeTime},
                       {"d_AGE_sex", &IpdBill::ageSex},
                       {"D_MOBILE", &IpdBill::mobile},
                       {"D_DR", &IpdBill::doctor}},
             .dates = {{"BLDate", &IpdBill::date}, {"adate", &IpdBill::admissionDate}, {"D_DT", &IpdBill::dischargeDate}}},
        &IpdBill::lines,
        Line{.texts = {{"FEETO", &IpdLine::time},
                       {"FEENAME", &IpdLine::description},
                       {"DP_CODE", &IpdLine::deptCode},
                       {"DP_NAME", &IpdLine::deptName},
                       {"FEEMOD", &IpdLine::feeMode}},
             .numbers = {{"MONTHNO", &IpdLine::qty}},
             .amounts = {{"FEEPM", &IpdLine::rate}, {"AMOUNT", &IpdLine::amount}},
             .dates = {{"FEEF", &IpdLine::date}}},
        Bill{.texts = {{"PAY_MODE", &IpdBill::payMode},
                       {"DBANK", &IpdBill::bank},
                       {"noteS", &IpdBill::chequeNo},
                       {"DBKDT", &IpdBill::chequeDate}},
             .numbers = {{"discp", &IpdBill::discountPercent}},
             .amounts = {{"sv_amt", &IpdBill::fine}}}};
    return how;
}

} // namespace

Result<std::optional<IpdAdmission>> admissionByNumber(QSqlDatabase db, int yearCode, const QString& ipdNo)
{
    const auto rows = agenWhere(db, yearCode, QStringLiteral("ADNO"), ipdNo);
    if (!rows)
        return rows.status();
    return withAddress3(db, yearCode, *rows);
}

Result<std::optional<IpdAdmission>> admissionByName(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto rows = agenWhere(db, yearCode, QStringLiteral("NAME"), name);
    if (!rows)
        return rows.status();
    return withAddress3(db, yearCode, *rows);
}

Result<QStringList> ipdChargeNames(QSqlDatabase db, int yearCode)
{
    const auto rows = db::query(db, QStringLiteral("SELECT FEENAME FROM %1 ORDER BY rowid")
                                        .arg(db::TableRef::year(yearCode, QStringLiteral("FEEN")).sqlName()));
    if (!rows)
        return rows.status();
    return db::firstColumnTexts(*rows);
}

Result<QStringList> ipdDoctorNames(QSqlDatabase db)
{
    return db::selectTexts(db, db::TableRef::fixed(QStringLiteral("DNMK")), QStringLiteral("DR_NAME"));
}

// FEENAME has to stay first in the column list, because pickOf takes the name from position 0.
Result<std::optional<IpdPick>> ipdCharge(QSqlDatabase db, int yearCode, const QString& name)
{
    return pickOf(db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("FEEN")),
                                  {{QStringLiteral("FEENAME"), QStringLiteral("PRICE"), QStringLiteral("DP_CODE"),
                                    QStringLiteral("DPNAME")},
                                   {db::eq(QStringLiteral("FEENAME"), name)}}),
                  "PRICE", "DP_CODE", "DPNAME");
}

// Tries the plain name first and the serial-and-name form second. Either way the pick carries
// DR_NAME alone, so "D2 DR BOSE" comes back as "DR BOSE".
Result<std::optional<IpdPick>> ipdDoctor(QSqlDatabase db, const QString& name)
{
    const db::TableRef dnmk = db::TableRef::fixed(QStringLiteral("DNMK"));
    const QStringList columns{QStringLiteral("DR_NAME"), QStringLiteral("CPER"), QStringLiteral("DP_CODE"),
                              QStringLiteral("DP_NAME")};
    auto found = pickOf(db::selectFirst(db, dnmk, {columns, {db::eq(QStringLiteral("DR_NAME"), name)}}), "CPER",
                        "DP_CODE", "DP_NAME");
    // Returns on an error as well as on a match; the second query runs only when the first
    // succeeded and found nobody.
    if (!found || found->has_value())
        return found;
    // The admission keeps its doctor as the registration's pick shows him, serial and
    // name ("D2 DR BOSE"): the same doctor as the list's "DR BOSE", with his department.
    const auto rows = db::query(db,
                                QStringLiteral("SELECT %1 FROM %2 WHERE SN || ' ' || DR_NAME = ? ORDER BY rowid LIMIT 1")
                                    .arg(columns.join(QStringLiteral(", ")), dnmk.sqlName()),
                                {name});
    if (!rows)
        return rows.status();
    return pickOf(rows->isEmpty() ? std::optional<QSqlRecord>() : std::optional<QSqlRecord>(rows->first()), "CPER",
                  "DP_CODE", "DP_NAME");
}

Result<LoadedBill<IpdBill>> loadIpdBill(QSqlDatabase db, int yearCode, qint64 number)
{
    // Not const, because the discharge time is corrected in the loaded copy below; the stored rows
    // are left as they are.
    auto loaded = loadBill(db, yearCode, ipdLoad(), number);
    // A time stored without a discharge date (by an earlier build) is no discharge.
    if (loaded)
        loaded->bill.dischargeTime = dischargeTimeOf(loaded->bill);
    return loaded;
}

// One marked row is enough, and a bill with no rows is not cancelled. The whole trimmed text must
// equal the mark: " cancel " counts, "CANCELLED" does not.
bool ipdBillCancelled(const StoredBill& rows)
{
    const auto marked = [](const QSqlRecord& r) {
        return r.value(QStringLiteral("BREMARK")).toString().trimmed().compare(IpdCancelMark, Qt::CaseInsensitive)
               == 0;
    };
    // The totals row may be absent, so it is tested before it is read.
    if (rows.totals && marked(*rows.totals))
        return true;
    return std::any_of(rows.lines.begin(), rows.lines.end(), marked);
}

Result<bool> ipdBillCancelled(QSqlDatabase db, int yearCode, qint64 number)
{
    // A failed read is returned as a status, not as false, so it cannot pass for a bill that is
    // not cancelled.
    const auto rows = readStoredBill(db, yearCode, ipdLoad().tables, number);
    if (!rows)
        return rows.status();
    return ipdBillCancelled(*rows);
}

} // namespace hospital

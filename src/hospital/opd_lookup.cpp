/*
 * Supplies the look-ups for OPD bill entry: doctors and their fee figure, charges and their price,
 * the accounts a payment can go to, and a returning patient's earlier bills. Doctors come from a
 * fixed table, the rest from tables of the given year. The list functions give names in order; the
 * find functions take one name and tell a failed read from a name that is not stored.
 */
#include "hospital/opd_lookup.h"

#include "accounts/master/account_store.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"

namespace hospital {

namespace {

const QString Name = QStringLiteral("NAME");

// Null becomes an empty text, so the lists and records below hold plain strings throughout.
QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

Result<QStringList> doctorNames(QSqlDatabase db)
{
    const db::TableRef t = db::TableRef::fixed(QStringLiteral("DNMK"));
    const auto rows = db::select(db, t, {{QStringLiteral("DR_NAME")}, {}, {QStringLiteral("DR_NAME")}});
    if (!rows)
        return rows.status();
    QStringList out;
    for (const QSqlRecord& r : *rows)
        out << text(r.value(0));
    return out;
}

// Three outcomes: a failed status when the read fails, an empty optional when no doctor has that
// name, otherwise the fee record.
Result<std::optional<DoctorFee>> findDoctor(QSqlDatabase db, const QString& name)
{
    const auto row = db::selectFirst(db, db::TableRef::fixed(QStringLiteral("DNMK")),
                                     {{QStringLiteral("SN"), QStringLiteral("DR_NAME"), QStringLiteral("CPER")},
                                      {db::eq(QStringLiteral("DR_NAME"), name)}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return std::optional<DoctorFee>();
    const QSqlRecord& r = **row;
    // SN and DR_NAME are passed on as stored values, Null included; a Null CPER becomes 0.
    return std::optional<DoctorFee>(DoctorFee{r.value(0), r.value(1), r.value(2).toDouble()});
}

Result<QStringList> chargeNames(QSqlDatabase db, int yearCode)
{
    const db::TableRef t = db::TableRef::year(yearCode, QStringLiteral("FEEN"));
    const auto rows = db::select(db, t, {{QStringLiteral("FEENAME")}, {}, {QStringLiteral("FEENAME")}});
    if (!rows)
        return rows.status();
    QStringList out;
    for (const QSqlRecord& r : *rows)
        out << text(r.value(0));
    return out;
}

Result<std::optional<ChargeRate>> findCharge(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto row = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("FEEN")),
                                     {{QStringLiteral("FEENAME"), QStringLiteral("PRICE")},
                                      {db::eq(QStringLiteral("FEENAME"), name)}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return std::optional<ChargeRate>();
    // A Null PRICE reads as 0, so a charge without a price looks the same as one priced at zero.
    return std::optional<ChargeRate>(ChargeRate{text((*row)->value(0)), (*row)->value(1).toDouble()});
}

Result<QStringList> paymentAccounts(QSqlDatabase db, int yearCode)
{
    const db::TableRef t = db::TableRef::year(yearCode, QStringLiteral("ACCOUNT"));
    // Column names go through the table layout because the statement is written by hand; if either
    // is refused, its status is returned and no query runs.
    const auto name = t.column(Name);
    const auto group = t.column(QStringLiteral("AC_GROUP"));
    if (!name || !group)
        return name ? group.status() : name.status();
    // The table's own order: the order the accounts were made in.
    const auto rows = db::query(db,
                                QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? OR %3 = ? ORDER BY rowid")
                                    .arg(*name, t.sqlName(), *group),
                                {QStringLiteral("Cash in Hands"), QStringLiteral("Bank Accounts")});
    if (!rows)
        return rows.status();
    QStringList out;
    for (const QSqlRecord& r : *rows)
        out << text(r.value(0));
    return out;
}

Result<Recall> recallByMobile(QSqlDatabase db, int yearCode, const QString& mobile)
{
    Recall out;
    const auto line = db::selectFirst(
        db, db::TableRef::year(yearCode, QStringLiteral("SALES")),
        {{QStringLiteral("WT_NAME"), QStringLiteral("DFNAME"), QStringLiteral("DAD1"), QStringLiteral("DAD3")},
         {db::eq(QStringLiteral("D_MOB"), mobile)}});
    if (!line)
        return line.status();
    // With no matching line `patient` stays unset, yet the bills are still read, since DSALE is
    // searched on its own D_MOB.
    if (line->has_value()) {
        const QSqlRecord& r = **line;
        out.patient = QStringList{text(r.value(0)), text(r.value(1)), text(r.value(2)), text(r.value(3))};
    }
    const db::TableRef dsale = db::TableRef::year(yearCode, QStringLiteral("DSALE"));
    const auto bills = db::query(
        db, QStringLiteral("SELECT BILL_NO, BILL_DT, DR_NAME, NET_AMOUNT FROM %1 WHERE D_MOB = ? ORDER BY rowid")
                .arg(dsale.sqlName()),
        {mobile});
    if (!bills)
        return bills.status();
    for (const QSqlRecord& r : *bills) {
        // Skips rows whose number is Null, zero or not numeric, before they reach the list or the
        // total.
        if (!(r.value(0).toDouble() > 0))
            continue;
        // A stored date shows as the bill's "dd-mm-yyyy".
        const QDate date = numtext::fromAnyText(text(r.value(1)));
        // A date text that cannot be read as a date is shown as stored instead of being dropped.
        out.bills.append({text(r.value(0)), date.isValid() ? numtext::dashText(date) : text(r.value(1)),
                          text(r.value(2)), text(r.value(3))});
        out.netTotal += r.value(3).toDouble();
    }
    return out;
}

// Gives only the group or nothing: a failed read and an unknown account both come back as nullopt,
// so a caller that must tell them apart has to use accounts::findAccount itself.
std::optional<QString> accountGroupOf(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto a = accounts::findAccount(db, yearCode, name);
    if (!a || !a->has_value())
        return std::nullopt;
    return (*a)->AC_GROUP;
}

} // namespace hospital

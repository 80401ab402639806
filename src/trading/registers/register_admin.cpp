#include "trading/registers/register_admin.h"

#include "common/grid/cellread.h"

#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "trading/counter/counter_sale.h"
#include "users/rights.h"
#include "users/usm_store.h"

#include <QSqlRecord>

namespace trading {

double raisedPrice(double price, double percent)
{
    const double increase = numtext::roundHalfEven(price * percent / 100);
    return numtext::roundHalfEven(price + increase);
}

Status raisePrices(db::Tx& tx, int yearCode, double percent)
{
    const db::TableRef copy = db::TableRef::year(yearCode, QStringLiteral("SCHEEM_F"));
    const auto rows = db::select(tx.db(), copy,
                                 {{QStringLiteral("SG_NAME"), QStringLiteral("PRICE")}, {}, {QStringLiteral("SG_NAME")}});
    if (!rows)
        return rows.status();
    int changed = 0;
    // Keyed by name as the master keys its items: names that repeat take the price the
    // last of their rows gives.
    for (const QSqlRecord& r : *rows) {
        if (r.isNull(1))
            continue;
        const double raised = raisedPrice(r.value(1).toDouble(), percent);
        const Status s = db::update(tx, copy, {{QStringLiteral("PRICE"), raised}},
                                    {db::eq(QStringLiteral("SG_NAME"), r.value(0))});
        if (!s)
            return s;
        changed += s.rows();
    }
    return Status::success(changed);
}

std::optional<double> reportPercent(const QString& text)
{
    const std::optional<double> p = money::typedPercent(text);
    if (!p || *p < 0 || *p > 100)
        return std::nullopt;
    return p;
}

QString vatNotANumber(const QString& text)
{
    return QStringLiteral("VAT % \"%1\" IS NOT A NUMBER: NOTHING WAS SAVED").arg(text.trimmed());
}

QString reportPercentRefusal(const QString& text)
{
    return QStringLiteral("THE REPORT % \"%1\" IS NOT A PERCENT FROM 0 TO 100: NOTHING WAS SAVED").arg(text.trimmed());
}

Status saveRegisterSettings(db::Tx& tx, int yearCode, const QString& percentText, const QString& password,
                            const QString& vatText)
{
    // An emptied password box would leave the settings, the price update and CLEAR DATA
    // open to anyone: a supervisor password is never empty.
    if (password.trimmed().isEmpty())
        return Status::failure(EmptySupervisorPassword);
    if (usm::isSeedPassword(password))
        return Status::failure(usm::SeedSupervisorPassword);
    const auto percent = reportPercent(percentText);
    if (!percent)
        return Status::refusal(reportPercentRefusal(percentText), PercentRefused);
    // The tax goes to every item as its tax rate: a percent, from 0 to 100, by the bound
    // of every percent.
    const auto vat = numtext::number(vatText);
    if (!vat)
        return Status::refusal(vatNotANumber(vatText));
    if (const QString outside = cellreader::percentRefusal(*vat, QStringLiteral("VAT %"), vatText); !outside.isEmpty())
        return Status::refusal(outside);
    usm::ReportOptionChange change;
    change.DDISp = *percent;
    change.DPASS = password;
    change.VATP = *vat;
    const Status saved = usm::setReportOptions(tx, change);
    if (!saved)
        return saved;
    const Status taxed = db::update(tx, db::TableRef::year(yearCode, QStringLiteral("SCHEEM_F")),
                                    {{QStringLiteral("TAX"), *vat}}, {});
    if (!taxed)
        return taxed;
    return saved;
}

bool supervisorMatches(const QString& stored, const QString& typed) { return usm::supervisorOpens(stored, typed); }

QString clearPeriodQuestion(const QDate& from, const QDate& to)
{
    return QStringLiteral("DELETION CONFIRMED: EVERY COUNTER BILL AND KITCHEN ORDER FROM %1 TO %2 WILL BE DELETED "
                          "(EACH BILL IS LISTED IN CANCEL BILL DETAILS)")
        .arg(numtext::boxText(from), numtext::boxText(to));
}

Status clearPeriod(db::Tx& tx, int yearCode, const QDate& from, const QDate& to, const QString& byUser)
{
    // Checked at the moment of the act, whatever screen reached it: knowing the
    // supervisor password is not the right to delete a period's bills.
    if (const Status may = rights::check(byUser, rights::Step::ClearCounterPeriod); !may)
        return may;
    if (!from.isValid() || !to.isValid())
        return Status::success(0);
    const auto between = [&](const char* column) {
        return db::Where{{QLatin1String(column), QStringLiteral(">="), from},
                         {QLatin1String(column), QStringLiteral("<="), to}};
    };
    // Each bill's trace first, while its lines and its kitchen orders' waiter are there.
    const auto bills = db::select(tx.db(), db::TableRef::fixed(QStringLiteral("COUNTER_SALES")),
                                  {{QStringLiteral("BILL_NO")}, between("BILL_DT"), {QStringLiteral("BILL_NO")}});
    if (!bills)
        return bills.status();
    qint64 last = 0;
    for (const QSqlRecord& r : *bills) {
        const qint64 number = r.value(0).toLongLong();
        if (number == last)
            continue;
        last = number;
        if (const Status kept = counter::keepDeleted(tx, number, yearCode); !kept)
            return kept;
    }
    // A cleared kitchen order's number is not given again either: the kitchen keeps its
    // printed order, and no later order may bear the number.
    const auto orders = db::select(tx.db(), db::TableRef::fixed(QStringLiteral("KOT")),
                                   {{QStringLiteral("KOT_NO")}, between("date"), {QStringLiteral("KOT_NO")}});
    if (!orders)
        return orders.status();
    last = 0;
    for (const QSqlRecord& r : *orders) {
        const qint64 number = r.value(0).toLongLong();
        if (number == last)
            continue;
        last = number;
        const Status retired =
            billnumber::retire(tx, billnumber::fixedSeries(QStringLiteral("KOT"), QStringLiteral("KOT_NO")), number);
        if (!retired)
            return retired;
    }
    const std::pair<db::TableRef, const char*> targets[] = {
        {db::TableRef::fixed(QStringLiteral("COUNTER_SALES")), "BILL_DT"},
        {db::TableRef::fixed(QStringLiteral("COUNTER_DSALE")), "BILL_DT"},
        {db::TableRef::fixed(QStringLiteral("KOT")), "date"},
        {db::TableRef::year(yearCode, QStringLiteral("KOT")), "BILL_DT"},
    };
    int deleted = 0;
    for (const auto& [table, column] : targets) {
        const Status s = db::remove(tx, table, between(column));
        if (!s)
            return s;
        deleted += s.rows();
    }
    const db::TableRef tbl = db::TableRef::fixed(QStringLiteral("TBL"));
    const db::TableRef kot = db::TableRef::fixed(QStringLiteral("KOT"));
    // The kitchen orders' own rule: a table is open while it has an unbilled line with
    // an amount (a cancelled line keeps BLR 0 with amount 0 and leaves it free).
    const auto marked = db::exec(tx, QStringLiteral("UPDATE %1 SET BNR = CASE WHEN EXISTS (SELECT 1 FROM %2 k "
                                                         "WHERE k.TBL_NO = %1.TBL_NO AND k.BLR = 0 AND k.AMOUNT > 0) "
                                                         "THEN 1 ELSE 0 END")
                                              .arg(tbl.sqlName(), kot.sqlName()));
    if (!marked)
        return marked.status();
    return Status::success(deleted);
}

} // namespace trading

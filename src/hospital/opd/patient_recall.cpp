/*
 * Finds a returning patient by mobile number. The patient's name and address come from one
 * matching SALES line, while the earlier bills, their net total and the age and sex come from
 * DSALE. The two reads are independent, so either part may be empty without the other being so.
 */
#include "hospital/opd/patient_recall.h"

#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"

namespace hospital {

namespace {

QString recallText(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

Result<Recall> recallByMobile(QSqlDatabase db, int yearCode, const QString& mobile)
{
    Recall out;
    const auto line = db::selectFirst(
        db, db::TableRef::year(yearCode, QStringLiteral("SALES")),
        {{QStringLiteral("WT_NAME"), QStringLiteral("DFNAME"), QStringLiteral("DAD1"), QStringLiteral("DAD3")},
         {db::eq(QStringLiteral("D_MOB"), mobile)}});
    if (!line)
        return line.status();
    if (line->has_value()) {
        const QSqlRecord& r = **line;
        out.patient = QStringList{recallText(r.value(0)), recallText(r.value(1)), recallText(r.value(2)), recallText(r.value(3))};
    }
    const db::TableRef dsale = db::TableRef::year(yearCode, QStringLiteral("DSALE"));
    const auto bills = db::query(
        db, QStringLiteral("SELECT BILL_NO, BILL_DT, DR_NAME, NET_AMOUNT, D_AGE_SEX FROM %1 WHERE D_MOB = ? ORDER BY rowid")
                .arg(dsale.sqlName()),
        {mobile});
    if (!bills)
        return bills.status();
    for (const QSqlRecord& r : *bills) {
        // Null or text that is no number reads as 0, so such a row is neither listed nor added to
        // the total.
        if (!(r.value(0).toDouble() > 0))
            continue;
        // A stored date shows as the bill's "dd-mm-yyyy".
        const QDate date = numtext::fromAnyText(recallText(r.value(1)));
        out.bills.append({recallText(r.value(0)), date.isValid() ? numtext::dashText(date) : recallText(r.value(1)),
                          recallText(r.value(2)), recallText(r.value(3))});
        out.netTotal += money::Paise::fromRupees(r.value(3).toDouble());
        // Rows come in rowid order and each filled value replaces the last, so "30/M" followed by
        // a blank stays "30/M".
        if (const QString ageSex = recallText(r.value(4)); !ageSex.trimmed().isEmpty())
            out.ageSex = ageSex;
    }
    return out;
}
} // namespace hospital

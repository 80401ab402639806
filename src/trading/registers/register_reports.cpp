#include "trading/registers/register_reports.h"
#include "trading/registers/register_admin.h"

#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/recordset.h"
#include "db/sql.h"

#include <QSqlRecord>

namespace trading {

namespace {

const int Head = report::Designer::PageHeader;
const int Foot = report::Designer::ReportFooter;

struct Period
{
    QString from, to; // ISO; empty when a box holds no date
    bool valid() const { return !from.isEmpty() && !to.isEmpty(); }
};

Period periodOf(const RegisterRun& run)
{
    const QDate from = numtext::fromBoxText(run.fromText);
    const QDate to = numtext::fromBoxText(run.toText);
    if (!from.isValid() || !to.isValid())
        return {};
    return {numtext::isoText(from), numtext::isoText(to)};
}

bool on(const QString& filter) { return !filter.trimmed().isEmpty(); }

QString quoted(const QString& column) { return QLatin1Char('"') + column + QLatin1Char('"'); }

// "<title> FROM <from> TO  <to>": the boxes' texts as typed, two blanks before the end.
QString titleLine(const char* title, const RegisterRun& run)
{
    return QLatin1String(title) + QStringLiteral(" FROM ") + run.fromText + QStringLiteral(" TO  ") + run.toText;
}

} // namespace

// A layout bound to its rows, the firm's name and the title line in its page header.
Result<report::Designer> headedReport(const char* layout, const char* window, const RecordSet& rows,
                                      const RegisterRun& run, const char* title)
{
    auto d = report::Designer::named(QLatin1String(layout), QLatin1String(window));
    if (!d)
        return d;
    d->bind(rows);
    d->setCaption(Head, QStringLiteral("LBLHD1"), run.company);
    d->setCaption(Head, QStringLiteral("LBLHD2"), titleLine(title, run));
    return d;
}

namespace {

// The columns TDSALE and the year's DSALE share, as the work table declares them.
Result<QString> sharedColumns(QSqlDatabase db, const db::TableRef& work, const db::TableRef& year)
{
    const auto present = db::columnsOf(db, year.name());
    if (!present)
        return present.status();
    QStringList names;
    for (const auto& c : work.layout()->columns)
        if (present->contains(c.name, Qt::CaseInsensitive))
            names << quoted(c.name);
    return names.join(QStringLiteral(", "));
}

// Empties TDSALE and copies the period's bills of the year's DSALE into it, by name.
Status copyBills(db::Tx& tx, int yearCode, const RegisterRun& run, const Period& period)
{
    const db::TableRef work = db::TableRef::fixed(QStringLiteral("TDSALE"));
    const db::TableRef year = db::TableRef::year(yearCode, QStringLiteral("DSALE"));
    if (Status s = db::remove(tx, work, {}); !s)
        return s;
    if (!period.valid())
        return Status::success();
    const auto columns = sharedColumns(tx.db(), work, year);
    if (!columns)
        return columns.status();
    QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE BILL_DT BETWEEN ? AND ?")
                      .arg(work.sqlName(), *columns, year.sqlName());
    QVariantList values{period.from, period.to};
    if (on(run.user)) {
        sql += QStringLiteral(" AND D_USER = ?");
        values << run.user;
    }
    if (on(run.payMode)) {
        sql += QStringLiteral(" AND D_PAY_TY = ?");
        values << run.payMode;
    }
    const auto copied = db::exec(tx.db(), sql, values);
    return copied ? Status::success(*copied) : copied.status();
}

Result<RecordSet> workBills(db::Tx& tx, const Period& period)
{
    if (!period.valid())
        return RecordSet();
    const db::TableRef work = db::TableRef::fixed(QStringLiteral("TDSALE"));
    const auto rows = db::select(tx.db(), work,
                                 {{},
                                  {{QStringLiteral("BILL_DT"), QStringLiteral(">="), period.from},
                                   {QStringLiteral("BILL_DT"), QStringLiteral("<="), period.to}},
                                  {QStringLiteral("BILL_NO")}});
    if (!rows)
        return rows.status();
    return db::toRecordSet(*rows);
}

} // namespace

Result<RecordSet> billWiseRows(db::Tx& tx, int yearCode, const RegisterRun& run)
{
    const Period period = periodOf(run);
    if (Status s = copyBills(tx, yearCode, run, period); !s)
        return s;
    return workBills(tx, period);
}

Result<report::Designer> billWiseReport(const RecordSet& rows, const RegisterRun& run)
{
    // The "3 INCH" reports print on the receipt printer's roll.
    auto d = headedReport("RPTBILLD", "BILL WISE DETAILS", rows, run, "BILL WISE DETAILS");
    if (d)
        d->useRoll(report::Designer::ThreeInchRoll);
    return d;
}

Result<RecordSet> paymentSummaryRows(db::Tx& tx, int yearCode, const RegisterRun& run)
{
    const Period period = periodOf(run);
    if (!period.valid())
        return Result<RecordSet>::failure(QStringLiteral("THE PERIOD IS NOT A DATE: NO PAYMENT SUMMARY WAS MADE"));
    const db::TableRef ledger = db::TableRef::fixed(QStringLiteral("TEMP_LEDGER"));
    const db::TableRef summary = db::TableRef::fixed(QStringLiteral("TDSALE_SUMERY"));
    const db::TableRef yearLedger = db::TableRef::year(yearCode, QStringLiteral("LEDGER"));
    for (const db::TableRef& t : {ledger, summary})
        if (Status s = db::remove(tx, t, {}); !s)
            return s;
    const auto columns = sharedColumns(tx.db(), ledger, yearLedger);
    if (!columns)
        return columns.status();
    const auto copied = db::exec(tx.db(), QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE LRDATE BETWEEN ? AND ?")
                                              .arg(ledger.sqlName(), *columns, yearLedger.sqlName()),
                                 {period.from, period.to});
    if (!copied)
        return copied.status();
    const auto sums = db::query(tx.db(), QStringLiteral("SELECT a.NAME, (SELECT SUM(l.DEBIT) FROM %1 l WHERE l.NAME = a.NAME) "
                                                        "FROM %2 a WHERE a.AC_GROUP IN ('Cash in Hands', 'Bank Accounts') "
                                                        "ORDER BY a.rowid")
                                             .arg(ledger.sqlName(), db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")).sqlName()));
    if (!sums)
        return sums.status();
    for (const QSqlRecord& r : *sums) {
        const double total = money::round(r.value(1).toDouble());
        if (total > 0)
            if (Status s = db::insert(tx, summary, {{QStringLiteral("DESC"), r.value(0).toString()}, {QStringLiteral("NET_AMOUNT"), total}}); !s)
                return s;
    }
    const auto rows = db::select(tx.db(), summary, {});
    if (!rows)
        return rows.status();
    return db::toRecordSet(*rows);
}

Result<report::Designer> paymentSummaryReport(const RecordSet& rows, const RegisterRun& run)
{
    return headedReport("RPTSALES_SUMERY", "PAYMENT SUMMERY", rows, run, "PAYMENT SUMMERY");
}

Result<GstRows> gstRows(db::Tx& tx, int yearCode, const RegisterRun& run)
{
    const Period period = periodOf(run);
    if (Status s = copyBills(tx, yearCode, run, period); !s)
        return s;
    // The screen refused a text that is no percent from 0 to 100 before the run.
    const double f = reportPercent(run.percentText).value_or(0) / 100.0;
    const db::TableRef work = db::TableRef::fixed(QStringLiteral("TDSALE"));
    QStringList set;
    for (const char* c : {"gross", "discount", "sv_amt", "net_amount"})
        set << QStringLiteral("%1 = ROUND(%1 * ?, 2)").arg(quoted(QLatin1String(c)));
    const auto scaled = db::exec(tx.db(), QStringLiteral("UPDATE %1 SET %2").arg(work.sqlName(), set.join(QStringLiteral(", "))),
                                 {f, f, f, f});
    if (!scaled)
        return scaled.status();
    const auto tax = db::scalar(tx.db(), QStringLiteral("SELECT SUM(sv_amt) FROM %1").arg(work.sqlName()));
    if (!tax)
        return tax.status();
    auto rows = workBills(tx, period);
    if (!rows)
        return rows.status();
    return GstRows{*rows, money::round(tax->toDouble())};
}

QString halfRateText(int vat) { return numtext::plainNumber(vat / 2.0); }

Result<report::Designer> gstReport(const GstRows& rows, const RegisterRun& run)
{
    auto d = headedReport("RPTGST3", "GST REPORT", rows.rows, run, "BILL WISE DETAILS");
    if (!d)
        return d;
    d->useRoll(report::Designer::ThreeInchRoll);
    d->setCaption(Head, QStringLiteral("LBLUSER"), QStringLiteral("USER : ") + run.user);
    const QString half = halfRateText(run.vat);
    // Each half is rounded to the paisa, a half paisa away from zero, then grouped in
    // lakhs; an amount the grouping cannot write shows as a plain number.
    auto amount = [](double v) {
        const double r = money::round(v);
        return numtext::indComma(r).value_or(numtext::plainNumber(r));
    };
    d->setCaption(Foot, QStringLiteral("LBLGR1_C"), QStringLiteral("CGST @ ") + half + QStringLiteral("  %"));
    d->setCaption(Foot, QStringLiteral("LBL_TOT1_GR"), amount(rows.tax / 2));
    d->setCaption(Foot, QStringLiteral("LBLGR2_C"), QStringLiteral("SGST @ ") + half + QStringLiteral("  %"));
    d->setCaption(Foot, QStringLiteral("LBL_TOT2_GR"), amount(rows.tax / 2));
    d->setCaption(Foot, QStringLiteral("LBLGR3_C"),
                  QStringLiteral("TOTAL GST @ ") + QString::number(run.vat) + QStringLiteral("  %"));
    d->setCaption(Foot, QStringLiteral("LBL_TOT3_GR"), amount(rows.tax));
    return d;
}

} // namespace trading

#include "trading/registers/register_reports.h"
#include "trading/registers/register_admin.h"

#include "core/money.h"
#include "trading/registers/register_story.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/recordset.h"
#include "db/sql.h"

#include <QHash>
#include <QSqlRecord>
#include <algorithm>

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
Result<QStringList> sharedNames(QSqlDatabase db, const db::TableRef& work, const db::TableRef& year)
{
    const auto present = db::columnsOf(db, year.name());
    if (!present)
        return present.status();
    QStringList names;
    for (const auto& c : work.layout()->columns)
        if (present->contains(c.name, Qt::CaseInsensitive))
            names << c.name;
    return names;
}

Result<QString> sharedColumns(QSqlDatabase db, const db::TableRef& work, const db::TableRef& year)
{
    const auto names = sharedNames(db, work, year);
    if (!names)
        return names.status();
    QStringList out;
    for (const QString& n : *names)
        out << quoted(n);
    return out.join(QStringLiteral(", "));
}

// The money columns of a bill's totals row: an act's row carries by how much each moved.
const QStringList BillAmounts{QStringLiteral("gross"),    QStringLiteral("discount"), QStringLiteral("sv_amt"),
                              QStringLiteral("net_amount"), QStringLiteral("DFREIGHT"), QStringLiteral("DTX1_AMT"),
                              QStringLiteral("DTX2_AMT"), QStringLiteral("DTX3_AMT"), QStringLiteral("DTX4_AMT")};

bool isAmount(const QString& column) { return BillAmounts.contains(column, Qt::CaseInsensitive); }

// One row of TDSALE: a bill on its own day, or one act of it netted from the snapshot
// after the act and the negated one before it.
struct WorkBill
{
    QSqlRecord first;
    QHash<QString, qint64> paise; // by column, the act's movement
    QString party;                // the act's mark and the bill's party
    bool act = false;
};

// The act's mark before the party that names it: a cancel blanks the party of the
// bill as it stands after, so the snapshot before it names the party.
bool namesParty(const QString& markedParty, const QString& mark)
{
    return !markedParty.mid(mark.size()).trimmed().isEmpty();
}

// The period's bills of the year's DSALE as the books tell them, narrowed by the filters.
Result<QList<WorkBill>> toldBills(QSqlDatabase db, int yearCode, const RegisterRun& run, const QDate& from,
                                  const QDate& to, const QStringList& columns)
{
    QStringList amounts;
    for (const QString& c : columns)
        if (isAmount(c))
            amounts << c;
    const auto told = toldTable(yearCode,
                                {story::opdKind(), QStringLiteral("DSALE"), columns, QStringLiteral("BILL_DT"), amounts,
                                 QStringLiteral("WT_NAME"), true},
                                from, to);
    if (!told)
        return told.status();
    QString sql = QStringLiteral("SELECT * FROM %1 AS t WHERE BILL_DT BETWEEN ? AND ?").arg(*told);
    QVariantList values{numtext::isoText(from), numtext::isoText(to)};
    if (on(run.user)) {
        sql += QStringLiteral(" AND D_USER = ?");
        values << run.user;
    }
    if (on(run.payMode)) {
        sql += QStringLiteral(" AND D_PAY_TY = ?");
        values << run.payMode;
    }
    const auto rows = db::query(db, sql + QStringLiteral(" ORDER BY BILL_NO, RID"), values);
    if (!rows)
        return rows.status();
    QList<WorkBill> out;
    QString last;
    for (const QSqlRecord& r : *rows) {
        const bool act = r.value(QStringLiteral("ACT")).toInt() == 1;
        const QString key = QStringList{r.value(QStringLiteral("BILL_NO")).toString(),
                                        r.value(QStringLiteral("BILL_DT")).toString(), QString::number(act),
                                        r.value(QStringLiteral("ACTW")).toString()}
                                .join(QLatin1Char('|'));
        const QString party = r.value(QStringLiteral("WT_NAME")).toString();
        if (out.isEmpty() || key != last || !act) {
            out << WorkBill{r, {}, party, act};
            last = key;
        }
        WorkBill& b = out.last();
        if (!act)
            continue;
        const QString mark = r.value(QStringLiteral("ACTW")).toString();
        if (!namesParty(b.party, mark) && namesParty(party, mark))
            b.party = party;
        for (const QString& c : amounts)
            b.paise[c] += money::paise(r.value(c).toDouble());
    }
    // A change that moved no figure of the bill's totals leaves no row.
    out.removeIf([](const WorkBill& b) {
        return b.act && b.first.value(QStringLiteral("ACTW")).toString() == story::ChangedMark
               && std::all_of(b.paise.cbegin(), b.paise.cend(), [](qint64 p) { return p == 0; });
    });
    return out;
}

// Empties TDSALE and copies the period's bills of the year's DSALE into it, by name:
// each bill on its own day as it stood then, a later act of it a row of its own on the
// act's day.
Status copyBills(db::Tx& tx, int yearCode, const RegisterRun& run, const Period& period)
{
    const db::TableRef work = db::TableRef::fixed(QStringLiteral("TDSALE"));
    const db::TableRef year = db::TableRef::year(yearCode, QStringLiteral("DSALE"));
    if (Status s = db::remove(tx, work, {}); !s)
        return s;
    if (!period.valid())
        return Status::success();
    const auto columns = sharedNames(tx.db(), work, year);
    if (!columns)
        return columns.status();
    const auto bills = toldBills(tx.db(), yearCode, run, QDate::fromString(period.from, Qt::ISODate),
                                 QDate::fromString(period.to, Qt::ISODate), *columns);
    if (!bills)
        return bills.status();
    for (const WorkBill& b : *bills) {
        db::Values values;
        for (const QString& c : *columns) {
            if (b.act && isAmount(c))
                values.append({c, double(b.paise.value(c)) / 100.0});
            else if (c.compare(QLatin1String("WT_NAME"), Qt::CaseInsensitive) == 0)
                values.append({c, b.party});
            else
                values.append({c, b.first.value(c)});
        }
        if (Status s = db::insert(tx, work, values); !s)
            return s;
    }
    return Status::success(int(bills->size()));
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
                                  // A later act of a bill after the bill's own row.
                                  {QStringLiteral("BILL_NO"), QStringLiteral("BILL_DT")}});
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
    const auto copied = db::exec(tx, QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE LRDATE BETWEEN ? AND ?")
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
    const auto scaled = db::exec(tx, QStringLiteral("UPDATE %1 SET %2").arg(work.sqlName(), set.join(QStringLiteral(", "))),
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

/*
 * Computes the trial balance of one year from its ACCOUNT and LEDGER tables and words it for
 * screen, print, sheet and designer. report() picks groupFigures() or accountFigures(), tableOf()
 * turns the balances into rows and totals, and the line functions add the headings. The period's
 * end date limits the postings; its start date appears in texts but does not limit the sums. The
 * group-wise view also writes: it brings the ledger's m_group up to date before it sums by it. A
 * database error is passed up as a status in place of a report.
 */
#include "accounts/trial_report.h"

#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"

#include <QSqlRecord>

namespace trialreport {

namespace {

const QString Title = QStringLiteral("TRAIL BALANCE");

// A negative count gives an empty string, so a text longer than its line is not cut.
QString blanks(qsizetype n) { return QString(std::max<qsizetype>(0, n), QLatin1Char(' ')); }

// One row of a view: a group's or an account's balance on its side.
struct Balance
{
    // The amount carries no sign of its own; the credit flag tells the column.
    QString name;
    double amount = 0;
    bool credit = false;
};

struct Figures
{
    QList<Balance> lines;
    double debit = 0, credit = 0;
};

// The balance (OD + D) - (OC + C): positive in DEBIT, negative without its sign in
// CREDIT. A zero stands in DEBIT when neither the opening nor the movement leans to
// credit, else in CREDIT.
Balance net(const QString& name, double od, double oc, double d, double c)
{
    // Opening 100 D with 50 debited and 200 credited gives 150 - 200 = -50, shown as 50 in CREDIT.
    // For a zero both pairs are looked at: opening 500 D with 500 credited is zero, but the
    // movement leans to credit, so it stands in CREDIT.
    const double balance = (od + d) - (oc + c);
    if (balance > 0 || (balance == 0 && od >= oc && d >= c))
        return {name, balance, false};
    return {name, -balance, true};
}

// A table name cannot be bound as a query value, so it is quoted here and put into the SQL text.
QString yearTable(int16_t year, const char* base) { return schema::quoted(schema::yearName(year, QLatin1String(base))); }

QString isoEnd(const Period& period)
{
    // No date in the end box: no posting counts.
    const QDate end = period.end();
    // LRDATE is compared with this text, and year-month-day texts sort in date order. The zero
    // date sorts before any real one, so the comparison finds no posting.
    return end.isValid() ? end.toString(Qt::ISODate) : QStringLiteral("0000-00-00");
}

// The side of an opening is compared exactly: "d" is neither side.
Result<Figures> groupFigures(QSqlDatabase db, int16_t year, const Period& period)
{
    const QString account = yearTable(year, "ACCOUNT");
    const QString ledger = yearTable(year, "LEDGER");
    // Only rows whose group differs from their account's are rewritten, in one unit of
    // work; the later of two accounts of one name decides their rows' group.
    const QString group = QStringLiteral("(SELECT a.AC_GROUP FROM %2 a WHERE a.NAME = %1.NAME ORDER BY a.rowid DESC LIMIT 1)")
                              .arg(ledger, account);
    {
        // The block ends the unit of work before the sums are read, and the commit has to succeed
        // first. Otherwise the query below could sum by groups that were not stored.
        db::Tx tx(db);
        if (!tx.ok())
            return tx.status();
        // IS NOT also compares NULL, so a row that has no group yet is stamped, which <> would
        // pass over. Ledger rows whose name has no account are left as they are. The three texts
        // are put in by one arg() call, so the inserted subquery is not searched for place marks
        // again.
        const auto stamped = db::exec(db, QStringLiteral("UPDATE %1 SET m_group = %3 WHERE NAME IN (SELECT NAME FROM %2) "
                                                         "AND m_group IS NOT %3")
                                              .arg(ledger, account, group));
        if (!stamped)
            return stamped.status();
        if (Status s = tx.commit(); !s)
            return s;
    }
    // TOTAL gives 0.0 where no row matches, while SUM would give NULL. A group of GP without an
    // account in this year is left out. The end date is bound twice, once for each ledger sum.
    const auto rows = db::query(
        db, QStringLiteral("SELECT g.NAME, "
                           "(SELECT TOTAL(OP_BAL) FROM %1 WHERE AC_GROUP = g.NAME AND ADC = 'D' COLLATE BINARY), "
                           "(SELECT TOTAL(OP_BAL) FROM %1 WHERE AC_GROUP = g.NAME AND ADC = 'C' COLLATE BINARY), "
                           "(SELECT TOTAL(DEBIT) FROM %2 WHERE m_group = g.NAME AND LRDATE <= ?), "
                           "(SELECT TOTAL(CREDIT) FROM %2 WHERE m_group = g.NAME AND LRDATE <= ?) "
                           "FROM GP g WHERE EXISTS (SELECT 1 FROM %1 WHERE AC_GROUP = g.NAME) ORDER BY g.NAME")
                .arg(account, ledger),
        {isoEnd(period), isoEnd(period)});
    if (!rows)
        return rows.status();
    Figures f;
    for (const QSqlRecord& r : *rows) {
        const Balance b = net(r.value(0).toString(), r.value(1).toDouble(), r.value(2).toDouble(), r.value(3).toDouble(),
                              r.value(4).toDouble());
        (b.credit ? f.credit : f.debit) += b.amount;
        f.lines << b;
    }
    return f;
}

// A null group means every account of the year; otherwise the list is limited to the accounts of
// that group.
Result<Figures> accountFigures(QSqlDatabase db, int16_t year, const Period& period, const QString* group)
{
    const QString account = yearTable(year, "ACCOUNT");
    const QString ledger = yearTable(year, "LEDGER");
    // Values are bound by position: the two dates belong to the subqueries, which stand before the
    // WHERE clause, so the group must come last.
    QVariantList values{isoEnd(period), isoEnd(period)};
    if (group)
        values << *group;
    const auto rows = db::query(
        db, QStringLiteral("SELECT a.NAME, "
                           "(SELECT TOTAL(OP_BAL) FROM %1 WHERE NAME = a.NAME AND ADC = 'D' COLLATE BINARY), "
                           "(SELECT TOTAL(OP_BAL) FROM %1 WHERE NAME = a.NAME AND ADC = 'C' COLLATE BINARY), "
                           "(SELECT TOTAL(DEBIT) FROM %2 WHERE NAME = a.NAME AND LRDATE <= ?), "
                           "(SELECT TOTAL(CREDIT) FROM %2 WHERE NAME = a.NAME AND LRDATE <= ?), "
                           "a.ADC, a.OP_BAL FROM %1 a %3 ORDER BY a.NAME")
                .arg(account, ledger, group ? QStringLiteral("WHERE a.AC_GROUP = ?") : QString()),
        values);
    if (!rows)
        return rows.status();
    Figures f;
    for (const QSqlRecord& r : *rows) {
        Balance b;
        if (group) {
            // The group's list sums the openings of every row of the name, and equal
            // sides stand in DEBIT.
            const double d = r.value(1).toDouble() + r.value(3).toDouble();
            const double c = r.value(2).toDouble() + r.value(4).toDouble();
            // Here opening 500 D with 500 credited gives 500 >= 500 and a zero in DEBIT, where
            // net() would put it in CREDIT.
            b = d >= c ? Balance{r.value(0).toString(), d - c, false} : Balance{r.value(0).toString(), c - d, true};
        } else {
            // The opening comes from the account row itself, columns 5 and 6, not from the sums by
            // name in columns 1 and 2. A side other than D or C counts as no opening.
            const QString side = r.value(5).toString();
            const double op = r.value(6).toDouble();
            b = net(r.value(0).toString(), side == QLatin1String("D") ? op : 0, side == QLatin1String("C") ? op : 0,
                    r.value(3).toDouble(), r.value(4).toDouble());
        }
        (b.credit ? f.credit : f.debit) += b.amount;
        f.lines << b;
    }
    return f;
}

// Below the balances come two closing rows: the difference or a blank one, then END. Code that
// walks the table, such as designerRows(), depends on this order.
reporttable::Report tableOf(const Figures& f, bool differenceRow)
{
    reporttable::Report r;
    r.table.headings = headings();
    for (const Balance& b : f.lines) {
        const QString amount = reporttable::amountText(b.amount);
        r.table.rows << reporttable::Row{{b.name, b.credit ? QString() : amount, b.credit ? amount : QString()}};
    }
    double debit = f.debit, credit = f.credit;
    // Totals that differ by less than a paisa agree.
    if (differenceRow && money::paise(debit) != money::paise(credit)) {
        // The gap goes to the smaller side and both totals show the larger sum. Debits of 1000
        // against credits of 900 give a row with 100 in CREDIT and 1000 under both columns.
        const double gap = std::abs(debit - credit);
        const QString amount = reporttable::amountText(gap);
        const bool debitLarger = debit > credit;
        r.table.rows << reporttable::Row{{QStringLiteral("DIFFERENCE IN OB"), debitLarger ? QString() : amount,
                                          debitLarger ? amount : QString()},
                                         reporttable::RowKind::Total};
        debit = credit = std::max(debit, credit);
    } else {
        // The blank row takes the place of the difference row, so END is the second row after the
        // balances either way.
        r.table.rows << reporttable::Row{{QString(), QString(), QString()}};
    }
    r.table.rows << reporttable::Row{{QStringLiteral("END"), QString(), QString()}};
    r.debitTotal = reporttable::totalText(debit);
    r.creditTotal = reporttable::totalText(credit);
    return r;
}

} // namespace

Result<reporttable::Report> report(QSqlDatabase db, int16_t year, View view, const QString& company,
                                   const Period& period, const QString& group)
{
    // The one-group view passes its group and gets no difference row, since the accounts of a
    // single group need not balance among themselves.
    const auto figures = view == View::GroupWise ? groupFigures(db, year, period)
                                                 : accountFigures(db, year, period, view == View::OneGroup ? &group : nullptr);
    if (!figures)
        return figures.status();
    reporttable::Report r = tableOf(*figures, view != View::OneGroup);
    r.firm = firmLine(view, company);
    r.title = titleLine(view, company);
    r.period = periodLine(view, period, group);
    return r;
}

QDate Period::end() const { return numtext::fromBoxText(to); }

Result<std::optional<AccountOpening>> accountOpening(QSqlDatabase db, int16_t year, const QString& name)
{
    // Of several accounts with the same name the one with the lowest rowid is taken.
    const auto rows = db::query(
        db, QStringLiteral("SELECT NAME, OP_BAL, ADC FROM %1 WHERE NAME = ? ORDER BY rowid LIMIT 1").arg(yearTable(year, "ACCOUNT")),
        {name});
    if (!rows)
        return rows.status();
    // No such account is a good result holding an empty optional, so callers can tell it from a
    // failed query.
    if (rows->isEmpty())
        return std::optional<AccountOpening>();
    const QSqlRecord& r = rows->first();
    // The stored name is returned, and the ledger is then opened under it.
    AccountOpening o{r.value(0).toString()};
    const QString side = r.value(2).toString();
    if (side == QLatin1String("D"))
        o.debit = r.value(1).toDouble();
    else if (side == QLatin1String("C"))
        o.credit = r.value(1).toDouble();
    return std::optional<AccountOpening>(o);
}

QStringList headings()
{
    return {QStringLiteral("ACCOUNT GROUP"), QStringLiteral("DEBIT"), QStringLiteral("CREDIT")};
}

// The firm's name stands right-aligned in a line of 100 characters (125 in the view of
// every account); a longer name stands alone. The one-group view has no firm line.
QString firmLine(View view, const QString& company)
{
    switch (view) {
    // A name of 20 characters gets 80 blanks before it in this view and 105 in the next.
    case View::GroupWise: return blanks(100 - company.size()) + company;
    case View::AllAccounts: return blanks(125 - company.size()) + company;
    case View::OneGroup: break;
    }
    return {};
}

QString titleLine(View view, const QString& company)
{
    if (view == View::AllAccounts)
        return blanks(125 - Title.size() + company.size() / 2) + Title;
    return Title;
}

QString periodLine(View view, const Period& period, const QString& group)
{
    switch (view) {
    case View::GroupWise:
        return QStringLiteral(" ALL GROUP : ") + blanks(150) + QStringLiteral("FROM :") + period.from
               + QStringLiteral(" TO ") + period.to;
    case View::AllAccounts:
        // One blank more than in the group-wise view makes up for the label being one character
        // shorter: 12 + 151 and 13 + 150 both put FROM after 163 characters.
        return QStringLiteral(" ALL GROUP :") + blanks(151) + QStringLiteral("FROM :") + period.from
               + QStringLiteral(" TO ") + period.to;
    case View::OneGroup:
        // The blanks are a fixed number here, so the dates move to the right with the length of
        // the group's name.
        return QStringLiteral("GROUP : ") + group + blanks(150) + QStringLiteral("From ") + period.from
               + QStringLiteral(" To ") + period.to;
    }
    return {};
}

reportprintout::Print printout(const QString& company, const Period& period, const QString& subHeading)
{
    reportprintout::Print p;
    p.company = company;
    p.title = Title;
    p.period = QStringLiteral("From ") + period.from + QStringLiteral(" to ") + period.to;
    p.subHeading = subHeading;
    return p;
}

QList<sheetexport::HeadingText> sheetHeadings(View view, const QString& company, const Period& period,
                                               const QString& group)
{
    // This view puts the title and both dates into one text and has no group line; the other two
    // spread them over three entries.
    if (view == View::AllAccounts)
        return {{2, 3, company},
                {3, 3, QStringLiteral("TRAIL BALANCE FROM  ") + period.from + QStringLiteral(" TO ") + period.to}};
    const QString fourth = view == View::OneGroup ? QStringLiteral("GROUP : ") + group
                                                  : blanks(15) + QStringLiteral("ALL GROUP :");
    return {{2, 2, company},
            {3, 1, QStringLiteral("TRAIL BALANCE ")},
            {3, 2, QStringLiteral("FROM ") + period.from},
            {3, 3, QStringLiteral(" TO ") + period.to},
            {4, 1, fourth}};
}

RecordSet designerRows(const reporttable::Table& table)
{
    RecordSet rs({{QStringLiteral("DescrIption"), QMetaType(QMetaType::QString)},
                  {QStringLiteral("debit"), QMetaType(QMetaType::QString)},
                  {QStringLiteral("credit"), QMetaType(QMetaType::QString)}});
    for (const reporttable::Row& row : table.rows) {
        // The blank row that tableOf() adds when the totals agree ends the copy, so END behind it
        // is left out. With a difference row there is no such blank row and the copy runs on.
        if (row.cells.value(0).isEmpty())
            break;
        rs.addRow({row.cells.value(0), row.cells.value(1), row.cells.value(2)});
    }
    // The set ends with a row without values, so it has one row even when the table is empty.
    rs.addRow({});
    return rs;
}

// Rows, period line and totals are taken as they stand in the given report, so the print agrees
// with the screen. The company and the end date come from the caller. A layout that cannot be
// loaded is returned as an error before anything is bound.
Result<report::Designer> designer(const reporttable::Report& shown, const QString& company, const Period& period)
{
    auto d = report::Designer::named(QStringLiteral("RPTTRIAL"), QStringLiteral("TRIAL BALANCE"));
    if (!d)
        return d.status();
    d->bind(designerRows(shown.table));
    constexpr int Head = report::Designer::PageHeader;
    constexpr int Foot = report::Designer::ReportFooter;
    d->setCaption(Head, QStringLiteral("LBLHD1"), company);
    d->setCaption(Head, QStringLiteral("LBLHD2"), QStringLiteral("TRIAL BALANCE UPTO  ") + period.to);
    d->setCaption(Head, QStringLiteral("LBLGP"), shown.period);
    d->setCaption(Foot, QStringLiteral("LBLDBTOT"), shown.debitTotal);
    d->setCaption(Foot, QStringLiteral("LBLCBTOT"), shown.creditTotal);
    return d;
}

} // namespace trialreport

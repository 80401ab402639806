/*
 * Turns the trial balance's figures into the texts that the screen, the printout and the workbook
 * show. report() picks the query for the view, hands back its error if it fails, and otherwise
 * lets tableOf() lay out rows and totals before the heading lines are added. The texts carry the
 * dates as typed; only the sums work from parsed dates. Nothing is kept between calls, so
 * printout() and sheetHeadings() must be handed the period and group of the report they go with.
 */
#include "accounts/books/trial_report.h"

#include "accounts/books/trial_balance.h"
#include "core/numtext.h"

namespace trialreport {

namespace {

const QString Title = QStringLiteral("TRAIL BALANCE");

// A negative count gives an empty text, so a name longer than its line gets no padding.
QString blanks(qsizetype n) { return QString(std::max<qsizetype>(0, n), QLatin1Char(' ')); }

// The view's rows from the trial balance's figures: each line's balance in its column,
// then the difference row (views that show it, for totals a paisa or more apart) or a
// blank row, then "END".
reporttable::Report tableOf(const accounts::TrialBalance& tb, View view)
{
    // The one-group view keeps each column's own total even when they differ. In the other views,
    // debits of 500.00 against credits of 450.00 give a row with 50.00 in CREDIT and 500.00 in
    // both labels.
    const bool differenceRow = view != View::OneGroup;
    reporttable::Report r;
    r.table.headings = headings(view);
    auto row = [](const QString& name, const accounts::TrialNet& net) {
        const QString amount = reporttable::amountText(net.amount);
        const bool credit = net.side == accounts::TrialSide::Credit;
        return reporttable::Row{{name, credit ? QString() : amount, credit ? amount : QString()}};
    };
    for (const accounts::TrialLine& line : tb.lines)
        r.table.rows << row(line.name, line.net);
    // Exactly one row is added here either way, and "END" after it: TrialForm::fill takes two off
    // the row count to know which rows Enter may open.
    const bool difference = differenceRow && tb.hasDifference();
    if (difference) {
        reporttable::Row d = row(accounts::DifferenceInOb, {tb.difference(), tb.differenceSide()});
        d.kind = reporttable::RowKind::Total;
        r.table.rows << d;
    } else {
        r.table.rows << reporttable::Row{{QString(), QString(), QString()}};
    }
    r.table.rows << reporttable::Row{{QStringLiteral("END"), QString(), QString()}};
    // The totals grouped as the rows above them.
    r.debitTotal = reporttable::amountText(difference ? tb.debitLabel() : tb.debitTotal);
    r.creditTotal = reporttable::amountText(difference ? tb.creditLabel() : tb.creditTotal);
    return r;
}

} // namespace

Result<reporttable::Report> report(QSqlDatabase db, int16_t year, View view, const QString& company,
                                   const Period& period, const QString& group)
{
    // An end box that holds no date counts no posting of the year.
    const QDate end = period.end().isValid() ? period.end() : QDate(1, 1, 1);
    // The start date goes in unchecked, since it enters no figure.
    const accounts::LedgerPeriod lp{numtext::fromBoxText(period.from), end};
    // The group-wise call also writes: it stamps and commits the groups first, because its sums go
    // by the group held in each ledger row.
    const Result<accounts::TrialBalance> tb =
        view == View::GroupWise     ? accounts::stampAndGroupWiseTrialBalance(db, year, lp)
        : view == View::AllAccounts ? accounts::allAccountsTrialBalance(db, year, lp)
                                    : accounts::groupAccountsTrialBalance(db, year, group, lp);
    if (!tb)
        return tb.status();
    reporttable::Report r = tableOf(*tb, view);
    r.firm = firmLine(view, company);
    r.title = titleLine(view, company);
    r.period = periodLine(view, period, group);
    return r;
}

QDate Period::end() const { return numtext::fromBoxText(to); }

QStringList headings(View view)
{
    return {view == View::GroupWise ? QStringLiteral("ACCOUNT GROUP") : QStringLiteral("ACCOUNT NAME"),
            QStringLiteral("DEBIT"), QStringLiteral("CREDIT")};
}

// The firm's name stands right-aligned in a line of 100 characters (125 in the view of
// every account); a longer name stands alone. The one-group view has no firm line.
QString firmLine(View view, const QString& company)
{
    switch (view) {
    // A name of 20 characters gets 80 blanks here and 105 in the view of every account.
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
        // One blank more than in the group-wise line makes up for the shorter label, so "FROM :"
        // follows 163 characters in both.
        return QStringLiteral(" ALL GROUP :") + blanks(151) + QStringLiteral("FROM :") + period.from
               + QStringLiteral(" TO ") + period.to;
    case View::OneGroup:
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
    // An end text that is no date still prints as typed, though the sums then count no posting.
    p.period = QStringLiteral("From ") + period.from + QStringLiteral(" to ") + period.to;
    p.subHeading = subHeading;
    return p;
}

QList<sheetexport::HeadingText> sheetHeadings(View view, const QString& company, const Period& period,
                                               const QString& group)
{
    // The view of every account holds title and dates in one cell and has no group line; the other
    // views spread them over three cells.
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

} // namespace trialreport

/*
 * Drives the day book's three screens from one form class whose View picks the layout, the query,
 * the heading texts and what Enter opens. fill() reads the period and the handed-over group, asks
 * the accounts functions for a TrialBalance and lets daybook::table() turn it into grid rows and
 * total labels. It also keeps the group and period in members, which Command1_Click() later
 * prints. The screens open one another by form name through the registry, passing the row's first
 * column as the hand-over.
 */
#include "accounts/books/daybookform.h"

#include "common/form/keys/colours.h"
#include "common/form/keys/formworking.h"
#include "core/padding.h"
#include "accounts/books/day_book.h"
#include "accounts/books/trialform.h"
#include "common/firm/appstate.h"
#include "common/form/keys/controls.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/formregistry.h"

using daybook::View;

namespace {

const QString Title = QStringLiteral("DAY BOOK");
using colours::DarkGreen;

using padding::blanks;

ReportForm::LabelPlace place(QRectF rect, double points, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                             QColor text = {})
{
    return {rect, controls::sansSerif(points, true), align, text};
}

// The group and account views share one layout with a firm line; the one-group view moves its
// parts and returns early.
ReportForm::Config dayBookConfig(View view, const QHash<int, std::function<void()>>& keys)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    ReportForm::Config c;
    c.fillOnLoad = true;
    // The day book by group is titled "DAY BOOK"; the one-group list has no caption text.
    c.caption = view == View::Accounts ? QStringLiteral("TRIAL BALANCE")
                : view == View::Groups ? Title
                                       : QString();
    const QStringList heads = trialreport::headings();
    c.gridOptions.columns = {{heads.at(0), 7000}, {heads.at(1), 3000, right}, {heads.at(2), 3000, right}};
    c.gridOptions.current = QColor(255, 100, 100);
    c.gridOptions.left = view == View::Accounts ? QColor(255, 255, 200) : QColor(255, 255, 255);
    c.gridOptions.keys = keys;
    c.debitTotal = place({9000, 8040, 1500, 375}, 9.75, right);
    c.creditTotal = place({12000, 8040, 1500, 375}, 9.75, right);
    c.print = {1440, 7680, 1455, 375};
    if (view == View::GroupAccounts) {
        c.title = place({0, 0, 15135, 615}, 12, Qt::AlignCenter, DarkGreen);
        c.period = place({0, 600, 18450, 495}, 9.75);
        c.grid = {0, 1200, 13935, 5775};
        // The one-group grid ends at 1200 + 5775 = 6975 instead of 1080 + 6132 = 7212, so the
        // totals move up with it; only their top changes, and width and alignment stay.
        c.debitTotal.rect.moveTop(7305);
        c.creditTotal.rect.moveTop(7305);
        c.print = {360, 7560, 1455, 375};
        // As wide as the period line, which ends with the period's last day.
        c.place = [] { return QRectF(100, 600, 18600, 10000); };
        // No firm place is set for this view, and fill() accordingly gives it no firm text.
        return c;
    }
    c.firm = place({0, 0, 15135, 375}, view == View::Groups ? 12 : 9.75, Qt::AlignLeft | Qt::AlignVCenter, DarkGreen);
    // The negative left edge goes with the run of blanks titleLine() puts before the words; change
    // the two together.
    c.title = place({-2640, 360, 17775, 375}, 9.75, Qt::AlignLeft | Qt::AlignVCenter, DarkGreen);
    c.period = place({0, 720, 18450, 255}, 9.75);
    c.grid = {0, 1080, 13932, 6132};
    // The screen size is read when the form asks for its place, not when the configuration is
    // built; a width or height of zero or less falls back to the fixed size.
    c.place = [] {
        const ScreenSize& s = app().Screen;
        return QRectF(s.left, s.top, s.width > 0 ? s.width : 18600, s.height > 0 ? s.height : 10000);
    };
    return c;
}

} // namespace

namespace daybook {

reporttable::Report table(const accounts::TrialBalance& tb, View view)
{
    reporttable::Report r;
    r.table.headings = trialreport::headings();
    const bool oneGroup = view == View::GroupAccounts;
    for (const accounts::TrialLine& line : tb.lines) {
        const QString amount = reporttable::totalText(line.net.amount);
        const bool credit = line.net.side == accounts::TrialSide::Credit;
        r.table.rows << reporttable::Row{{line.name, credit ? QString() : amount, credit ? amount : QString()}};
    }
    // One group's accounts are only part of the books and need not balance, so that list gets no
    // difference line.
    const bool difference = !oneGroup && tb.hasDifference();
    if (difference) {
        // With a debit total of 500 and a credit total of 300, the difference of 200 goes into the
        // credit column and both labels show 500.
        const QString amount = numtext::plainNumber(tb.difference());
        const bool credit = tb.differenceSide() == accounts::TrialSide::Credit;
        r.table.rows << reporttable::Row{{accounts::DifferenceInTotal, credit ? QString() : amount,
                                          credit ? amount : QString()},
                                         reporttable::RowKind::Total};
    }
    r.debitTotal = reporttable::totalText(difference ? tb.debitLabel() : tb.debitTotal);
    r.creditTotal = reporttable::totalText(difference ? tb.creditLabel() : tb.creditTotal);
    return r;
}

// Pads on the left so that the line is 125 characters long: a name of 25 characters gets 100
// blanks.
QString firmLine(const QString& company) { return blanks(125 - company.size()) + company; }

QString titleLine(View view, const QString& company)
{
    if (view == View::GroupAccounts)
        return Title;
    // Sets the title by the middle of the padded firm name: for a company of 20 characters, 125 +
    // 10 - 8 = 127 blanks. The one-group view needs none, as its label is centred.
    return blanks(125 + company.size() / 2 - Title.size()) + Title;
}

// The line says what its figures are: the day book by group counts the period's
// postings only, the lists it opens each account's balance with its opening, up to the
// period's end. The words take the place of blanks, so the dates stay where they were.
QString periodLine(View view, const trialreport::Period& period, const QString& group)
{
    // These words are 24 characters long and leave 126 blanks, while the postings text has 25 and
    // leaves 125, so words and blanks together fill 150 either way.
    const QString balances = QStringLiteral(" : BALANCES WITH OPENING");
    if (view == View::GroupAccounts)
        return QStringLiteral("GROUP : ") + group + balances + blanks(150 - balances.size()) + QStringLiteral("From ") + period.from
               + QStringLiteral(" To ") + period.to;
    const QString what = view == View::Groups ? QStringLiteral(" : POSTINGS OF THE PERIOD") : balances;
    return QStringLiteral(" ALL GROUP") + what + blanks(150 - what.size()) + QStringLiteral("FROM :") + period.from
           + QStringLiteral(" TO ") + period.to;
}

reportprintout::Print printout(const QString& company, const trialreport::Period& period, const QString& subHeading)
{
    // Everything but the title comes from the trial balance's printout, so a change there shows
    // here too.
    reportprintout::Print p = trialreport::printout(company, period, subHeading);
    p.title = Title;
    return p;
}

} // namespace daybook

DayBookForm::DayBookForm(const char* name, View view, const QHash<int, std::function<void()>>& keys)
    : ReportForm(name, dayBookConfig(view, keys)), m_view(view)
{
}

Result<reporttable::Report> DayBookForm::fill()
{
    const Working& a = working(*this);
    const trialreport::Period period = TrialForm::period();
    // A box that holds no date counts no posting.
    const QDate end = period.end().isValid() ? period.end() : QDate(1, 1, 1);
    // The start date matters only to the day book by group; the account lists count every posting
    // up to the end, and for an end that is no date they still show the openings.
    const accounts::LedgerPeriod lp{numtext::fromBoxText(period.from), end};
    // Enter in FRMDB hands over this group name; only the one-group view uses it.
    m_group = handOver().name;
    m_period = period;
    // Only the day book by group sums by the group stamped in the ledger, so only it stamps first;
    // the other two match ledger rows by account name.
    const Result<accounts::TrialBalance> tb =
        m_view == View::Groups     ? accounts::stampAndDayBookByGroup(db::data(), a.YearCode, lp)
        : m_view == View::Accounts ? accounts::dayBookAccountBalances(db::data(), a.YearCode, lp)
                                   : accounts::dayBookGroupAccounts(db::data(), a.YearCode, m_group, lp);
    if (!tb)
        return tb.status();
    reporttable::Report r = daybook::table(*tb, m_view);
    if (m_view != View::GroupAccounts)
        r.firm = daybook::firmLine(a.CompName);
    r.title = daybook::titleLine(m_view, a.CompName);
    r.period = daybook::periodLine(m_view, period, m_group);
    return r;
}

void DayBookForm::rowEnter(int row)
{
    // The first column holds the group's name in the day book by group and the account's name in
    // the other two views.
    const QString first = MF2->text(row, 0);
    switch (m_view) {
    case View::Groups:
        forms().show(QStringLiteral("FRMDBEN"), HandOver{.name = first});
        break;
    case View::Accounts:
        forms().show(QStringLiteral("FRMTRIALEN"), HandOver{.name = first});
        break;
    case View::GroupAccounts:
        TrialForm::openAccountLedger(working(*this).YearCode, first);
        break;
    }
}

void DayBookForm::Command1_Click()
{
    // Uses the group kept by fill(), so the printed heading belongs to the rows in the grid.
    const QString subHeading = m_view == View::GroupAccounts ? m_group : QStringLiteral("ALL GROUP");
    printGrid(daybook::printout(working(*this).CompName, m_period, subHeading));
}

// The key's lambda captures nothing and looks the target form up by name when F2 is pressed, so it
// does not depend on this form's state.
FRMDB::FRMDB()
    : DayBookForm(Name, View::Groups, {{Qt::Key_F2, [] { forms().show(QStringLiteral("FRMDBDET")); }}})
{
}

FRMDBDET::FRMDBDET()
    : DayBookForm(Name, View::Accounts, {{Qt::Key_F2, [] { forms().show(QStringLiteral("FRMTRIALDET")); }}})
{
}

/*
 * Computes the profit and loss statement for the date dialog's period, shows it in two columns,
 * and prints or exports it. fill keeps both the period and the computed statement, and the later
 * commands work from these instead of computing again. The grid gets each line's ready-made
 * display text, while the workbook is built from the separate names and amounts of the same lines.
 * The plreport functions take all they need as arguments and touch no form state.
 */
#include "accounts/books/frmpl.h"

#include "accounts/books/trialform.h"
#include "common/firm/appstate.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"

#include <QLabel>
#include <algorithm>

namespace {

const QColor PlGreen(0, 64, 0);
const QString PlTitle = QStringLiteral("Profit & Loss A/c");

// A negative count is raised to 0, so a caller may subtract a length without checking it first.
QString plBlanks(qsizetype n) { return QString(std::max<qsizetype>(0, n), QLatin1Char(' ')); }

ReportForm::LabelPlace plPlace(QRectF rect, double points, Qt::Alignment align, QColor text = {})
{
    return {rect, controls::sansSerif(points, true), align, text};
}

ReportForm::Config plConfig()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    ReportForm::Config c;
    c.caption = QStringLiteral("Profit  & loss A/c");
    c.firm = plPlace({120, 0, 14055, 450}, 12, Qt::AlignCenter, PlGreen);
    c.title = plPlace({-2640, 360, 17775, 375}, 12, Qt::AlignCenter, PlGreen);
    c.period = plPlace({0, 720, 15135, 255}, 9.75, Qt::AlignCenter);
    c.grid = {0, 1080, 15735, 6135};
    c.gridOptions.columns = {{QString(), 7000}, {QString(), 7000}};
    c.gridOptions.keys = {{Qt::Key_F2, [] { forms().show(QStringLiteral("FRMTRIALDET")); }}};
    c.debitTotal = plPlace({9000, 8040, 1500, 375}, 9.75, right);
    c.creditTotal = plPlace({12000, 8040, 1500, 375}, 9.75, right);
    c.print = {240, 7680, 1455, 375};
    c.exportButton = {1800, 7680, 1935, 375};
    // The screen values are read when this function is called, not when the config is built. A
    // height of 0 or less gives way to 10000.
    c.place = [] {
        const ScreenSize& s = app().Screen;
        return QRectF(s.left, s.top, 18000, s.height > 0 ? s.height : 10000);
    };
    return c;
}

} // namespace

namespace plreport {

// The firm's name is padded on the left up to 100 characters: a name of 20 gets 80 blanks, while
// one of 110 gets none and keeps its full length. The title and the headings take a fixed number
// of blanks instead. The total texts are not set here.
reporttable::Report report(const accounts::ProfitAndLoss& pl, const QString& company,
                           const trialreport::Period& period)
{
    reporttable::Report r;
    r.firm = plBlanks(100 - company.size()) + company;
    r.title = plBlanks(30) + PlTitle;
    r.period = QStringLiteral("For the Period Ending ") + period.to;
    r.table.headings = {plBlanks(35) + QStringLiteral("D E B I T         (Rs.)"),
                        plBlanks(35) + QStringLiteral("C R E D I T       (Rs.)")};
    for (const accounts::PlLine& line : pl.lines)
        r.table.rows << reporttable::Row{{line.debit, line.credit}};
    return r;
}

reportprintout::Print printout(const QString& company, const trialreport::Period& period)
{
    reportprintout::Print p;
    p.company = company;
    p.title = PlTitle;
    p.period = QStringLiteral("From ") + period.from + QStringLiteral(" to ") + period.to;
    p.subHeading = QStringLiteral("ALL GROUP");
    p.everyRow = true;
    return p;
}

QList<sheetexport::HeadingText> sheetHeadings(const QString& company, const trialreport::Period& period)
{
    return {{2, 2, company},
            {3, 1, PlTitle},
            {3, 2, QStringLiteral("FROM ") + period.from},
            {3, 3, QStringLiteral(" TO ") + period.to},
            {4, 1, plBlanks(15) + QStringLiteral("ALL GROUP :")}};
}

QList<QStringList> sheetBody(const accounts::ProfitAndLoss& pl)
{
    // The optional decides, not the value: a missing amount gives an empty cell, but an amount of
    // 0 is still written as a figure.
    const auto amount = [](const std::optional<double>& a) {
        return a ? accounts::finalAmountText(*a) : QString();
    };
    QList<QStringList> body{{QStringLiteral("D E B I T"), QStringLiteral("(Rs.)"), QStringLiteral("C R E D I T"),
                             QStringLiteral("(Rs.)")}};
    for (const accounts::PlLine& line : pl.lines)
        body << QStringList{line.debitFigure.name, amount(line.debitFigure.amount), line.creditFigure.name,
                            amount(line.creditFigure.amount)};
    return body;
}

} // namespace plreport

FRMPL::FRMPL() : ReportForm(Name, plConfig()) {}

Result<reporttable::Report> FRMPL::fill()
{
    const Working& a = working(*this);
    const trialreport::Period period = TrialForm::period();
    // An end box that holds no date counts no posting of the year.
    const QDate end = period.end().isValid() ? period.end() : QDate(1, 1, 1);
    const auto pl = accounts::stampAndProfitAndLoss(db::data(), a.YearCode,
                                                    {numtext::fromBoxText(period.from), end});
    if (!pl)
        return pl.status();
    // Period and statement are replaced together and only after a successful computation, so the
    // export never pairs one period's dates with another period's figures.
    m_period = period;
    m_pl = *pl;
    return plreport::report(*pl, a.CompName, period);
}

// The name handed over is the text of the row's debit side as the grid shows it. The credit column
// is not read, so a row gives the same name whichever side the user is looking at.
void FRMPL::rowEnter(int row)
{
    forms().show(QStringLiteral("FRMTRIALEN"), HandOver{.name = MF2->text(row, 0)});
}

// Uses the stored period, so a change in the date dialog since the last fill does not alter the
// heading.
void FRMPL::Command1_Click() { printGrid(plreport::printout(working(*this).CompName, m_period)); }

void FRMPL::Command2_Click()
{
    sheetexport::Sheet sheet;
    sheet.templateName = QStringLiteral("PROFIT_AND_LOSS.xlsx");
    sheet.headings = plreport::sheetHeadings(working(*this).CompName, m_period);
    sheet.bodyRow = 6;
    sheet.body = plreport::sheetBody(m_pl);
    // One width for each of the four cells in a sheetBody row: label 30 and amount 16, for debit
    // and then for credit.
    sheet.columnWidths = {30, 16, 30, 16};
    // A failed export is reported to the user here, and the stored statement stays unchanged, so
    // the command can be tried again.
    if (const auto done = sheetexport::exportSheet(sheet); !done)
        MessageBox::show(done.error(), MessageBox::OkOnly, MessageBox::Exclamation);
}

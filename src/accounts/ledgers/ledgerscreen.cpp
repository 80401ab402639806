/*
 * Builds a ledger window from a Config and gives the derived forms the steps they share: filling,
 * printing and opening a row's document. The constructor creates empty labels, the grid, the
 * totals and the button; a fill then writes texts into them through setFirmLines, showRows and
 * setBalances. Printing goes the other way: writePrintout reads rows and totals back from the
 * widgets, so the file matches the screen. printStatement also uses the period and balance texts
 * held in members, so showStatementBalances has to run, and m_from and m_to have to be set, before
 * it.
 */
#include "accounts/ledgers/ledgerscreen.h"

#include "common/form/keys/colours.h"
#include "common/form/keys/formworking.h"
#include "core/padding.h"
#include "accounts/ledgers/account_statement.h"
#include "accounts/ledgers/ledger_items.h"
#include "accounts/ledgers/ledger_open.h"
#include "accounts/ledgers/ledger_print.h"
#include "common/form/keys/controls.h"
#include "common/grid/entrygrid.h"
#include "common/printout/textprintout.h"
#include "common/printout/textprintoutview.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

using colours::DarkGreen;
const QColor Orange(0xFF, 0x80, 0);
const QColor TipBack(255, 255, 225);

using padding::blanks;

} // namespace

LedgerScreen::LedgerScreen(const char* name, Config config)
    : Form(QString::fromLatin1(name), Kind::TopLevel), m_config(std::move(config))
{
    // The member is read, not the parameter: config was moved from in the initialiser list, so its
    // texts and lists can no longer be relied on.
    const Config& c = m_config;
    setWindowTitle(c.caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // The labels start without text; the setters below find them again by name.
    for (const Label& l : c.labels) {
        QLabel* w = controls::label(this, l.name, QString(), l.place, controls::sansSerif(l.points, true),
                                    l.green ? DarkGreen : QColor());
        // A child label paints its own background only with auto-fill on; without this the Window
        // colour set below would not show.
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, TipBack);
        w->setPalette(p);
    }

    // The call happens when Enter is pressed, not in this constructor, where drillDown is still
    // pure virtual.
    auto enter = [this](int row) {
        drillDown(row);
        return true;
    };
    auto refuse = [](int, const QString&) { return false; };
    QList<EntryGrid::Column> columns;
    // The width list may be shorter than the headings: value(i) gives 0 past its end. With eight
    // headings and six widths, the last two columns keep the default width.
    for (qsizetype i = 0; i < c.headings.size(); ++i)
        columns << EntryGrid::Column{.title = c.headings[i],
                                     .widthTwips = c.widths.value(i),
                                     .readOnly = true,
                                     .gridEnter = enter,
                                     .typing = refuse};
    EntryGrid::Options o;
    o.rows = c.rows;
    o.atLastRow = EntryGrid::AtLastRow::Stay;
    o.current = c.entered;
    o.left = c.left;
    o.escape = [this] { Unload(); };
    MF2 = new EntryGrid(this, columns, o);
    closesOnEscape();
    MF2->setObjectName(QStringLiteral("MF2"));
    MF2->setGeometry(twips::rect(c.grid.x(), c.grid.y(), c.grid.width(), c.grid.height()));
    MF2->setFont(controls::sansSerif(9.75));
    // The test matters because name() of an invalid colour is "#000000": an unset colour would
    // otherwise paint the grid black.
    if (c.cells.isValid())
        MF2->setStyleSheet(QStringLiteral("QTableWidget { background-color: %1; }").arg(c.cells.name()));

    const QFont bold = controls::sansSerif(9.75, true);
    LBLDBTOT = controls::label(this, "LBLDBTOT", QString(), {c.debitLeft, c.totalsTop, 1500, 372}, bold);
    LBLCBTOT = controls::label(this, "LBLCBTOT", QString(), {c.creditLeft, c.totalsTop, 1500, 372}, bold);
    for (QLabel* l : {LBLDBTOT, LBLCBTOT})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Command1 = controls::button(this, "Command1", QStringLiteral("PRINT"), c.print);
    QPalette p = Command1->palette();
    p.setColor(QPalette::Button, Orange);
    Command1->setPalette(p);
    connect(Command1, &QPushButton::clicked, this, [this] { print(); });
    setTabOrder(MF2, Command1);
}

// Gives null when the configuration listed no label of that name. A config must therefore list
// LBLHD7 and LBLHD1 for setFirmLines, and LBLHD3 and LBLHD4 for setBalances.
QLabel* LedgerScreen::label(const char* name) const { return findChild<QLabel*>(QLatin1String(name)); }

// A window the user has moved returns to its configured place here; a form overriding this must
// call it to keep that.
void LedgerScreen::Form_Activate()
{
    const QRectF& p = m_config.place;
    setTwipsGeometry(p.x(), p.y(), p.width(), p.height());
}

// Unused blank rows are included, up to rowCount(); the printout itself stops at the first row
// with an empty date.
QList<QStringList> LedgerScreen::gridRows() const
{
    QList<QStringList> rows;
    for (int r = 0; r < MF2->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < MF2->columnCount(); ++c)
            row << MF2->text(r, c);
        rows << row;
    }
    return rows;
}

void LedgerScreen::showRows(const QList<QStringList>& rows)
{
    MF2->setRows(rows);
    MF2->setCurrentCell(0, 0);
}

void LedgerScreen::setFirmLines(int lead, const QString& title)
{
    const QString& firm = working(*this).CompName;
    // The title's indent depends on the firm's length, not on its own. A firm of 20 characters
    // with a lead of 130 gets 110 blanks, and the title 125 - 20 + 10 = 115; with 21 characters
    // the halving rounds down and the title gets 114.
    const int L = int(firm.size());
    label("LBLHD7")->setText(blanks(lead - L) + firm);
    label("LBLHD1")->setText(blanks(125 - L + L / 2) + title);
}

void LedgerScreen::setBalances(const QString& openText, const QString& closeText, double debit, double credit)
{
    label("LBLHD3")->setText(blanks(190) + QStringLiteral("OPENING BALANCE ") + openText);
    label("LBLHD4")->setText(blanks(190) + QStringLiteral("CLOSING BALANCE ") + closeText);
    LBLDBTOT->setText(accounts::ledgerTotalText(debit));
    LBLCBTOT->setText(accounts::ledgerTotalText(credit));
}

QPair<QString, QString> LedgerScreen::dialogPeriod(const QString& dialog)
{
    // A dialog or box that is not found yields an empty text instead of failing. Object names are
    // matched case-sensitively, so the mixed spelling of the two box names must stay.
    Form* d = forms().get(dialog);
    auto box = [d](const char* name) {
        const DateBox* b = d ? d->findChild<DateBox*>(QLatin1String(name)) : nullptr;
        return b ? b->Text() : QString();
    };
    return {box("txtdt1"), box("TXTDT2")};
}

LedgerScreen::Config LedgerScreen::statementConfig(QList<Label> labels, QList<int> widths, QRectF print)
{
    Config c;
    c.caption = QStringLiteral("LEDGER");
    c.labels = std::move(labels);
    // The order is that of StatementColumn. lineLead fills the first four cells by it and
    // openRowDocument reads the type and number from columns 1 and 2, so the four change together.
    c.headings = {QStringLiteral("DATE"),        QStringLiteral("TYPE"),         QStringLiteral("VCH/BILL"),
                  QStringLiteral("PARTICULARS"), QStringLiteral("DEBIT (Rs.)"), QStringLiteral("CREDIT (Rs.)"),
                  QStringLiteral("BALANCE"),     QStringLiteral("NARRATION")};
    c.widths = std::move(widths);
    c.grid = {240, 1560, 17535, 5295};
    c.rows = 30;
    c.print = print;
    c.place = {100, 600, 19000, 10000};
    return c;
}

QStringList LedgerScreen::lineLead(const accounts::StatementLine& l)
{
    return {numtext::dashText(l.date), l.type, l.voucher, l.particulars};
}

void LedgerScreen::showStatementBalances(const accounts::AccountStatement& s)
{
    // The bare balance texts are kept apart from the labels, whose texts also carry 190 blanks and
    // a caption.
    m_openText = accounts::ledgerBalanceText(s.openingNet(), s.openingDebit());
    m_closeText = accounts::ledgerBalanceText(s.closingNet(), s.closingDebit());
    setBalances(m_openText, m_closeText, s.periodDr, s.periodCr);
}

// The title and type width must already be in p, as accountLedgerPrintout or bankPrintout sets
// them; this adds the statement's own texts and writePrintout the rest.
QString LedgerScreen::printStatement(accounts::LedgerPrintout p, const QString& account) const
{
    p.account = account;
    p.from = m_from;
    p.to = m_to;
    p.openText = m_openText;
    p.closeText = m_closeText;
    return writePrintout(p);
}

// A caller other than printStatement has to set the account, period and balance texts itself, as
// they are not filled here.
QString LedgerScreen::writePrintout(accounts::LedgerPrintout p) const
{
    p.company = working(*this).CompName;
    p.headings = m_config.headings;
    p.rows = gridRows();
    p.debitTotal = LBLDBTOT->text();
    p.creditTotal = LBLCBTOT->text();
    const auto written = textprintout::write(accounts::ledgerPrintoutLines(p), QStringLiteral("LEDGER.txt"));
    if (!written) {
        MessageBox::show(written.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return QString();
    }
    openTextPrintout(*written);
    return *written;
}

void LedgerScreen::openRowDocument(int row, accounts::DrillFrom from)
{
    // The statements' columns: the type after the date, the number after the type.
    MF2->setCurrentCell(row, 1);
    const QString type = MF2->text(row, 1);
    // Moved before the lookup, so the cursor rests on the number even when the row has no document
    // to open.
    MF2->setCurrentCell(row, 2);
    const auto target = accounts::drillTarget(db::data(), working(*this).YearCode, from, type, MF2->text(row, 2));
    if (!target)
        return;
    accounts::openLedgerDocument(target->form, target->number, target->fromList);
}

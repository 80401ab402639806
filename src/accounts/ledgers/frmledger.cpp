/*
 * Shows one account's ledger with its bills opened into item lines, built once from what the
 * opener handed over. Loading keeps the account, the period and the two balance texts in members;
 * printing joins them with the grid's rows and the total labels, so it does not read the ledger
 * again. Enter on a row looks up the document by the type and number in its cells.
 */
#include "accounts/ledgers/frmledger.h"

#include "common/form/keys/formworking.h"
#include "core/padding.h"
#include "accounts/ledgers/ledger_items.h"
#include "accounts/ledgers/ledger_items_report.h"
#include "accounts/ledgers/ledger_open.h"
#include "common/grid/entrygrid.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/messagebox.h"
#include "platform/report/preview.h"

#include <QLabel>

namespace {

LedgerScreen::Config ledgerConfig()
{
    LedgerScreen::Config c;
    c.caption = QStringLiteral("LEDGER WITH  ITEM");
    c.labels = {{"LBLHD1", {0, 0, 15135, 375}, 9.75, true},
                {"LBLHD2", {0, 360, 15135, 375}, 8.25, false},
                {"LBLHD3", {0, 720, 15135, 375}, 8.25, false},
                {"LBLHD4", {0, 8760, 15135, 375}, 8.25, false}};
    // Headings and widths pair by position, twelve of each. TYPE and VCH/BILL NO have to stay
    // columns 1 and 2, because drillDown reads them by index.
    c.headings = {QStringLiteral("DATE"),         QStringLiteral("TYPE"),         QStringLiteral("VCH/BILL NO"),
                  QStringLiteral("ACCOUNT/ITEM"), QStringLiteral("RATE"),         QStringLiteral("QTY."),
                  QStringLiteral("AMOUNT"),       QStringLiteral("SITE/LOCATION"), QStringLiteral("DEBIT (Rs.)"),
                  QStringLiteral("CREDIT (Rs.)"), QStringLiteral("BALANCE"),      QStringLiteral("NARRATION")};
    // The two zeros are DEBIT and CREDIT: they keep their places in the row but take no width on
    // screen.
    c.widths = {1100, 1000, 600, 1400, 800, 1000, 1000, 2500, 0, 0, 1500, 2500};
    c.grid = {240, 1200, 13932, 5532};
    c.rows = 104;
    c.debitLeft = 9800;
    c.creditLeft = 10900;
    c.print = {1560, 7800, 1455, 375};
    c.place = {100, 600, 15000, 10000};
    return c;
}

using padding::blanks;

// A day not handed counts as today.
QDate periodDay(const QDate& handed) { return handed.isValid() ? handed : QDate::currentDate(); }

} // namespace

FRMLEDGER::FRMLEDGER() : LedgerScreen(Name, ledgerConfig()) {}

void FRMLEDGER::Form_Load()
{
    const Working& a = working(*this);
    m_account = handOver().name;
    const HandOver& h = handOver();
    // The heading and the print show the period as the dialog's boxes showed it, and
    // nothing for a day not handed.
    m_from = numtext::boxText(h.from);
    m_to = numtext::boxText(h.to);
    // A missing day is read as today though its heading stays blank: with only a start day handed
    // over, the ledger runs from that day to today.
    accounts::LedgerItemsRequest request{m_account, periodDay(h.from), periodDay(h.to), h.openDr.rupees(),
                                          h.openCr.rupees()};
    const auto ledger = accounts::ledgerWithItems(db::data(), a.YearCode, request);
    if (!ledger) {
        MessageBox::show(QStringLiteral("THE LEDGER WAS NOT READ: ") + ledger.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        // Leaves before the headings, rows and balances are set, so m_openText and m_closeText
        // stay empty.
        return;
    }
    const accounts::LedgerItems& l = *ledger;
    m_openText = l.openText;
    m_closeText = l.closeText;
    label("LBLHD1")->setText(QStringLiteral("ACCOUNT LEDGER"));
    label("LBLHD2")->setText(QStringLiteral(" ACCOUNT : ") + m_account + blanks(150) + QStringLiteral("FROM ") + m_from
                             + QStringLiteral(" TO ") + m_to);
    showRows(l.rows);
    setBalances(l.openText, l.closeText, l.periodDr, l.periodCr);
}

void FRMLEDGER::drillDown(int row)
{
    // The current cell goes to the type and then to the number, and stays on the number when the
    // row opens nothing.
    MF2->setCurrentCell(row, 1);
    const QString type = MF2->text(row, 1);
    MF2->setCurrentCell(row, 2);
    // Every line of an opened bill carries its type and number; its totals lines open
    // nothing.
    const auto document = accounts::itemLedgerDocument(db::data(), working(*this).YearCode, type, MF2->text(row, 2));
    if (!document)
        return;
    accounts::openLedgerDocument(document->form, document->number, document->fromList);
}

void FRMLEDGER::print()
{
    accounts::LedgerItemsReport r;
    r.company = working(*this).CompName;
    r.title = label("LBLHD1")->text();
    r.account = m_account;
    r.from = m_from;
    r.to = m_to;
    r.openText = m_openText;
    r.closeText = m_closeText;
    // The totals are taken as the labels' text, not added up from the rows, so the report agrees
    // with the screen.
    r.debitTotal = LBLDBTOT->text();
    r.creditTotal = LBLCBTOT->text();
    r.rows = gridRows();
    auto report = accounts::ledgerItemsReport(r);
    // A report that could not be built ends in a message with its error, and no preview opens.
    if (!report) {
        MessageBox::show(QStringLiteral("THE LEDGER WAS NOT PRINTED: ") + report.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    report::showPreview(*report, this);
}

/*
 * Builds the bank group's statement once, when the form loads. The ledger rows first get their
 * accounts' groups, then the group's openings are summed, and the postings of the dialog's period
 * are read on top of them. The stamping has to come before the reading, which picks rows by the
 * group stored in them. A failure in any of these steps gives one message and a grid without
 * postings.
 */
#include "accounts/ledgers/frmbk.h"

#include "common/form/keys/formworking.h"
#include "core/padding.h"
#include "accounts/ledgers/account_statement.h"
#include "accounts/ledgers/ledger_items.h"
#include "accounts/ledgers/ledger_print.h"
#include "accounts/posting/ledger_sums.h"
#include "common/grid/entrygrid.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/messagebox.h"

#include <QLabel>

namespace {

LedgerScreen::Config bankConfig()
{
    LedgerScreen::Config c = LedgerScreen::statementConfig({{"LBLHD7", {0, 0, 15135, 375}, 9.75, true},
                                                            {"LBLHD1", {0, 360, 15135, 375}, 9.75, true},
                                                            {"LBLHD2", {0, 720, 15135, 375}, 8.25, false},
                                                            {"LBLHD3", {0, 1080, 15135, 375}, 8.25, false},
                                                            {"LBLHD4", {0, 8760, 15135, 375}, 8.25, false}},
                                                           {1500, 1500, 1500, 4300, 1500, 1500, 1500, 2500},
                                                           {2760, 7800, 1455, 375});
    c.left = QColor(255, 255, 200);
    c.cells = QColor(255, 255, 192);
    return c;
}

using padding::blanks;

// Debits and credits grouped above 0; 0 and a negative amount as plain two decimals.
QString amount(double v) { return numtext::moneyText(v); }

} // namespace

FRMBK::FRMBK() : LedgerScreen(Name, bankConfig()) {}

void FRMBK::Form_Load()
{
    const Working& a = working(*this);
    std::tie(m_from, m_to) = dialogPeriod(QStringLiteral("FRMDT"));
    const QString group = QLatin1String(Group);

    // The statement selects the rows by their group: each row first takes its
    // account's group of today.
    QSqlDatabase db = db::data();
    // Carries the first failure through the stamping, its commit and the openings; the statement
    // is read only while it is still good.
    Status stamped;
    {
        db::Tx tx(db);
        stamped = tx.ok() ? accounts::stampLedgerGroups(tx, a.YearCode) : tx.status();
        if (stamped)
            stamped = tx.commit();
    }
    // The bank accounts' own openings start the balance.
    // An opening that cannot be read shows no statement, as a ledger that cannot be read.
    const Result<accounts::AccountOpening> opened = accounts::groupOpening(db, a.YearCode, group);
    // An error from the stamping is kept in preference to one from the openings.
    if (!opened && stamped)
        stamped = opened.status();
    const accounts::AccountOpening opening = opened ? *opened : accounts::AccountOpening{};
    accounts::AccountStatement s;
    // Stands when no period is read: totals equal to the openings make the closing balance repeat
    // the opening one. Openings of 5000 debit and 2000 credit give 3000 on the debit side for
    // both.
    s.openingDr = s.totalDr = opening.dr;
    s.openingCr = s.totalCr = opening.cr;
    const QDate from = numtext::fromBoxText(m_from);
    const QDate to = numtext::fromBoxText(m_to);
    if (!stamped) {
        MessageBox::show(QStringLiteral("THE BANK ACCOUNTS WERE NOT READ: ") + stamped.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
    } else if (from.isValid() && to.isValid()) {
        // The two sides go in unnetted, and groupStatement adds the postings dated before the
        // start day to each. Its result replaces the whole of s, so the openings shown then
        // include those earlier postings.
        const auto read = accounts::groupStatement(db, a.YearCode, group, opening.dr, opening.cr, {from, to});
        if (read)
            s = *read;
        else
            MessageBox::show(QStringLiteral("THE BANK ACCOUNTS WERE NOT READ: ") + read.error(), MessageBox::OkOnly,
                             MessageBox::Exclamation);
    }

    setFirmLines(125, QStringLiteral("BANK RECONCILLATION"));
    label("LBLHD2")->setText(QStringLiteral(" ACCOUNT : ") + group + blanks(150) + QStringLiteral("FROM ") + m_from
                             + QStringLiteral(" TO ") + m_to);

    // Rows of several bank accounts are mixed here, so the last cell names the posting's own
    // account.
    QList<QStringList> rows;
    for (const accounts::StatementLine& l : s.lines)
        rows << lineLead(l) + QStringList{amount(l.debit), amount(l.credit),
                                          accounts::ledgerBalanceText(l.balance, l.balanceDebit), l.account};
    showRows(rows);
    // Enter at once acts on the last posting, on its bank account.
    if (!rows.isEmpty())
        MF2->setCurrentCell(int(rows.size()) - 1, NARRATION);
    showStatementBalances(s);
}

// BankStatement makes drillTarget search its bank table: SALES opens only when its number has rows
// in NFEE, and RECEIVE turns to FRMREC when the number has rows in RECEIVE but none in DREC.
void FRMBK::drillDown(int row) { openRowDocument(row, accounts::DrillFrom::BankStatement); }

QString FRMBK::PRT()
{
    return printStatement(accounts::bankPrintout(), QLatin1String(Group));
}

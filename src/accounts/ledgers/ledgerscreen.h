#pragma once

#include "platform/forms/form.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QStringList>

namespace accounts {
struct AccountStatement;
struct LedgerPrintout;
struct StatementLine;
enum class DrillFrom;
}
class EntryGrid;
class QLabel;
class QPushButton;

// The screen of a ledger statement: heading labels over a read-only grid of postings
// (the line numbers are the grid's row header), the period's two totals under it, a
// PRINT button and the closing line. Enter on a row runs the form's drill-down, Esc
// closes the form; the current cell is coloured. Each ledger form is this screen
// configured; a fill puts its rows on an emptied grid, which grows to hold them.
class LedgerScreen : public Form
{
    Q_OBJECT
public:
    struct Label
    {
        const char* name;
        QRectF place; // twips
        double points;
        bool green; // the firm's and the title's dark green
    };
    struct Config
    {
        QString caption;
        QList<Label> labels;
        QStringList headings; // DATE onwards
        QList<int> widths;    // twips; 0 keeps the grid's default
        QRectF grid;
        // Rows the grid shows before it grows.
        int rows = 104;
        QColor entered{255, 100, 100};
        QColor left{255, 255, 255};
        QColor cells; // invalid: the grid's own
        double totalsTop = 7300;
        double debitLeft = 9400, creditLeft = 10900;
        QRectF print;
        // Each activation.
        QRectF place;
    };

    // A statement's columns as statementConfig heads them (the bank reconciliation
    // shows each posting's bank account under NARRATION).
    enum StatementColumn { DATE, TYPE, VCH, PARTICULARS, DEBIT, CREDIT, BALANCE, NARRATION };
    // What every statement of postings shares: the caption "LEDGER", its eight headings
    // from DATE, the grid's place and its 30 rows, the window's place; the form gives its
    // labels, the column widths and the PRINT button's place.
    static Config statementConfig(QList<Label> labels, QList<int> widths, QRectF print);

    EntryGrid* MF2;
    QLabel* LBLDBTOT;
    QLabel* LBLCBTOT;
    QPushButton* Command1; // PRINT

    QLabel* label(const char* name) const;
    // Every grid row, one text per column, as the screen holds them.
    QList<QStringList> gridRows() const;

protected:
    LedgerScreen(const char* name, Config config);

    void Form_Activate() override;
    // Enter on a grid row; the cursor stays on the row's number cell.
    virtual void drillDown(int row) = 0;
    virtual void print() = 0;

    // The rows from the top of an emptied grid.
    void showRows(const QList<QStringList>& rows);
    // The firm's line (its name after `lead` less its length in blanks, in LBLHD7) and
    // the title's (LBLHD1) over the grid.
    void setFirmLines(int lead, const QString& title);
    // The opening line (LBLHD3), the closing line (LBLHD4) and the period's totals.
    void setBalances(const QString& openText, const QString& closeText, double debit, double credit);
    // The start and end boxes of a period dialog as they show (touching the dialog
    // loads it when it is not loaded).
    static QPair<QString, QString> dialogPeriod(const QString& dialog);
    // The screen as LEDGER.txt in the printout's layout, opened through the launcher;
    // the file's path, or "" when it was not written (which is said).
    QString writePrintout(accounts::LedgerPrintout p) const;
    // Enter on a statement's row: its type and number open the
    // document by the statement's table; the cursor is left on the number.
    void openRowDocument(int row, accounts::DrillFrom from);

    // A statement line's first four cells: its date, type, number and particulars.
    static QStringList lineLead(const accounts::StatementLine& l);
    // The statement's opening and closing lines and its period's totals, kept for PRINT.
    void showStatementBalances(const accounts::AccountStatement& s);
    // PRINT of the statement shown: `p` filled with `account`, the period and the
    // balances, written as writePrintout writes it.
    QString printStatement(accounts::LedgerPrintout p, const QString& account) const;

    // The period as the dialog's boxes showed it, and the balance lines shown.
    QString m_from, m_to;
    QString m_openText, m_closeText;

private:
    Config m_config;
};

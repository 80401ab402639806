#include "accounts/ledgers/frmoled.h"

#include "common/form/keys/formworking.h"
#include "core/padding.h"
#include "accounts/ledgers/account_statement.h"
#include "accounts/ledgers/ledger_items.h"
#include "accounts/ledgers/ledger_print.h"
#include "common/form/keys/callertag.h"
#include "common/form/keys/controls.h"
#include "common/grid/entrygrid.h"
#include "common/reportform/sheetexport.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <cmath>

namespace {

LedgerScreen::Config oledConfig()
{
    LedgerScreen::Config c = LedgerScreen::statementConfig(
        {{"LBLHD7", {0, 0, 15135, 375}, 12, true},
         {"LBLHD1", {0, 360, 15135, 375}, 9.75, true},
         {"LBLHD2", {0, 720, 15135, 375}, 9.75, false},
         // The opening balance stands at the right of the grid below it, whole.
         {"LBLHD3", {0, 1080, 17775, 375}, 9.75, false},
         {"LBLHD4", {0, 8760, 15135, 375}, 8.25, false}},
        {1500, 1500, 1500, 3500, 1500, 1500, 1500, 4500}, {480, 7680, 1455, 375});
    c.entered = QColor(125, 125, 255);
    return c;
}

using padding::blanks;

// An amount in the grid: Indian grouping with two decimals; below 0 and from ten crore
// up, where the grouping has no form, the plain number with its sign.
QString gridAmount(double v) { return numtext::indComma(v).value_or(numtext::plainNumber(v)); }

// The dialog's date as the statement's heading names it: 01-Apr-2025.
QString headingDate(const QString& boxText)
{
    return QLocale::c().toString(numtext::fromBoxText(boxText), QStringLiteral("dd-MMM-yyyy"));
}

// A name indented by half of what it falls short of 48 characters, a half blank to the
// even count; a longer name stands without indent.
QString centredIn48(const QString& text, const QString& name)
{
    return blanks(int(std::nearbyint((48 - int(name.size())) / 2.0))) + text;
}

} // namespace

FRMOLED::FRMOLED() : LedgerScreen(Name, oledConfig())
{
    Command3 = controls::button(this, "Command3", QStringLiteral("EXPORT TO EXCEL"), {2040, 7680, 1935, 375});
    QPalette p = Command3->palette();
    p.setColor(QPalette::Button, QColor(0xFF, 0x80, 0));
    Command3->setPalette(p);
    connect(Command3, &QPushButton::clicked, this, [this] { EXPORT(); });
    label("LBLHD2")->setAlignment(Qt::AlignCenter);
    // The opening and closing lines lead with blanks; set to the right, a text longer
    // than its box loses blanks, never the balance.
    for (const char* line : {"LBLHD3", "LBLHD4"})
        label(line)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTabOrder(Command1, Command3);
}

void FRMOLED::Form_Shown()
{
    // Each showing from the ledger dialog is a new hand-over, whatever was shown before.
    m_fromLedgerDialog = handOver().caller == CallerTag::FRMRPL;
    if (m_fromLedgerDialog)
        m_handed = false;
}

void FRMOLED::Form_Activate()
{
    LedgerScreen::Form_Activate();
    takeHandOver();
    fill_fields();
}

void FRMOLED::openHandedOver(const QString& account, money::Paise openDr, money::Paise openCr)
{
    if (!forms().has(QString::fromLatin1(Name)))
        return;
    if (auto* f = qobject_cast<FRMOLED*>(forms().get(QString::fromLatin1(Name))))
        f->m_handed = false;
    forms().show(QString::fromLatin1(Name), HandOver{.name = account, .openDr = openDr, .openCr = openCr});
}

// Nothing but a hand-over changes the statement: coming back to its window shows the
// account and period it was last handed.
void FRMOLED::takeHandOver()
{
    if (m_handed)
        return;
    m_handed = true;
    m_account = handOver().name;
    m_openDr = handOver().openDr;
    m_openCr = handOver().openCr;
    // The period is read once, from the dialog that opened the statement; the flag is
    // spent, so a later opener's statement takes its own dialog's dates.
    std::tie(m_from, m_to) = dialogPeriod(m_fromLedgerDialog ? QStringLiteral("FRMRPL") : QStringLiteral("FRMDT"));
    m_fromLedgerDialog = false;
}

void FRMOLED::fill_fields()
{
    const Working& a = working(*this);
    const QDate from = numtext::fromBoxText(m_from);
    const QDate to = numtext::fromBoxText(m_to);
    accounts::AccountStatement s;
    s.openingDr = s.totalDr = m_openDr.rupees();
    s.openingCr = s.totalCr = m_openCr.rupees();
    if (from.isValid() && to.isValid()) {
        const auto read = accounts::accountStatement(db::data(), a.YearCode, m_account, m_openDr.rupees(),
                                                     m_openCr.rupees(), {from, to});
        if (read)
            s = *read;
        else
            MessageBox::show(QStringLiteral("THE LEDGER WAS NOT READ: ") + read.error(), MessageBox::OkOnly,
                             MessageBox::Exclamation);
    }

    setFirmLines(110, QStringLiteral("ACCOUNT LEDGER"));
    label("LBLHD2")->setText(QStringLiteral(" ACCOUNT : ") + m_account + blanks(120) + QStringLiteral("FROM ")
                             + headingDate(m_from) + QStringLiteral(" TO ") + headingDate(m_to));

    // The running balance says its side, as the opening and closing lines do.
    QList<QStringList> rows;
    for (const accounts::StatementLine& l : s.lines)
        rows << lineLead(l) + QStringList{gridAmount(l.debit), gridAmount(l.credit),
                                          gridAmount(l.balance)
                                              + (l.balanceDebit ? QStringLiteral(" Dr.") : QStringLiteral(" Cr.")),
                                          l.narration};
    rows << QStringList(8);
    // The TOTAL row carries the opening with the period, unlike the labels under the
    // grid; it is written as they are and says so.
    rows << QStringList{QString(),
                        QString(),
                        QString(),
                        QStringLiteral("TOTAL"),
                        accounts::ledgerTotalText(s.totalDr),
                        accounts::ledgerTotalText(s.totalCr),
                        QString(),
                        QStringLiteral("OPENING BALANCE INCLUDED")};
    rows << QStringList{QStringLiteral("END"), QString(), QString(), QString(), QString(), QString(), QString(),
                        QString()};
    showRows(rows);
    // Enter right after a fill stands on the END row and opens nothing.
    MF2->setCurrentCell(int(rows.size()) - 1, DATE);
    showStatementBalances(s);
}

void FRMOLED::drillDown(int row) { openRowDocument(row, accounts::DrillFrom::AccountLedger); }

QString FRMOLED::PRT()
{
    return printStatement(accounts::accountLedgerPrintout(), m_account);
}

QList<QStringList> FRMOLED::withHeadings() const
{
    QList<QStringList> grid{QStringList{QStringLiteral("SL")} + oledConfig().headings};
    const QList<QStringList> rows = gridRows();
    for (qsizetype r = 0; r < rows.size(); ++r)
        grid << QStringList{QString::number(r + 1)} + rows[r];
    return grid;
}

QString FRMOLED::EXPORT()
{
    const QString comp = working(*this).CompName;
    sheetexport::Sheet sheet;
    sheet.templateName = QStringLiteral("ACCOUNT_LEDGER.xlsx");
    sheet.headings = {{2, 3, centredIn48(comp, comp)},
                      {3, 3, QStringLiteral("   ACCOUNT STATEMENT FROM  ") + m_from + QStringLiteral(" TO ") + m_to},
                      {4, 3, centredIn48(QStringLiteral("ACCOUNT : ") + m_account, m_account)}};
    sheet.bodyRow = 6;
    sheet.body = sheetexport::copiedRows(withHeadings(), {1, 2, 3, 4, 5, 6, 7, 8});
    // BALANCE goes in as a number a spreadsheet can add, its side in a column of its own
    // beside it: "1,200.00 Dr." is 1200 and "Dr.".
    for (qsizetype r = 0; r < sheet.body.size(); ++r) {
        QStringList& row = sheet.body[r];
        QString& balance = row[BALANCE];
        QString side;
        if (r == 0)
            side = QStringLiteral("Dr./Cr.");
        else if (balance.endsWith(QLatin1String(" Dr.")) || balance.endsWith(QLatin1String(" Cr.")))
            side = balance.right(3);
        if (r > 0 && !side.isEmpty())
            balance.chop(4);
        row.insert(BALANCE + 1, side);
    }
    sheet.columnWidths = {12, 10, 9, 28, 13, 13, 13, 8, 34};
    const auto written = sheetexport::exportSheet(sheet);
    if (!written) {
        MessageBox::show(written.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return QString();
    }
    return *written;
}

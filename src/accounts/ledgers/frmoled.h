#pragma once

#include "accounts/ledgers/ledgerscreen.h"

#include <QDate>

// "LEDGER": one account's postings between two dates with the opening balance, a
// running balance, a TOTAL row, the END mark, the period's totals and the closing
// balance. Its opener hands over the account (by name) and its opening; the period is
// the ledger dialog's when that dialog opened it (its hand-over), else the date-range
// dialog's. Every opener's hand-over is taken as new, also the same
// account again with other dates. The form fills at every activation, from what was
// handed over last, so coming back from a document opened by Enter (or from any other
// window) shows the same statement with that document's new rows. PRINT writes LEDGER.txt, EXPORT TO EXCEL a workbook,
// both of the account and period shown.
class FRMOLED : public LedgerScreen
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMOLED";
    FRMOLED();

    QPushButton* Command3; // EXPORT TO EXCEL

    // An opener other than the ledger dialog (the one-group trial balance, day book and
    // balance sheet) hands over an account, its opening and the date-range dialog's
    // period: the statement shows them, whatever it showed before.
    static void openHandedOver(const QString& account, money::Paise openDr, money::Paise openCr);

    // Writes LEDGER.txt and opens it; the file's path, or "" when it was not written
    // (which is said).
    QString PRT();
    // The workbook's path, or "" when it was not written (which is said).
    QString EXPORT();

protected:
    void Form_Shown() override;
    void Form_Activate() override;
    void drillDown(int row) override;
    void print() override { PRT(); }

private:
    // A new hand-over (a first showing, the ledger dialog's OK, openHandedOver) is
    // taken; a mere return to the form keeps the one it has.
    void takeHandOver();
    void fill_fields();
    QList<QStringList> withHeadings() const;

    bool m_handed = false;
    // Set by a showing from the ledger dialog: the next take reads that dialog's period.
    bool m_fromLedgerDialog = false;
    QString m_account;
    money::Paise m_openDr, m_openCr;
};

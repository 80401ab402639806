#pragma once

#include "accounts/voucher.h"
#include "accounts/voucher_entry.h"
#include "common/accounttaker.h"
#include "core/result.h"
#include "db/tx.h"
#include "platform/forms/form.h"

#include <QColor>
#include <array>
#include <functional>

class DateBox;
class EntryGrid;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

// How a voucher form looks: its back colour, its width and its grid's, in twips, and
// the widths of the D/C to CLEARING DT. columns.
struct VoucherLook
{
    QColor back{255, 232, 221};
    double width = 20500;
    double gridWidth = 18375;
    std::array<int, 7> columns{500, 4000, 1500, 1500, 2300, 5000, 1900};
};

// The voucher screen: a number, a date and up to 104 lines of debits and credits in the
// line grid, the account pick list over the grid, the chosen party's unpaid purchase
// bills beside it, the two totals, and SAVE, QUIT, DELETE, CANCEL and REPRINT. What
// tells the payment, journal and contra vouchers apart (table, number column, type word,
// caption, words and lists) is its VoucherKind; each voucher form is this screen
// configured.
class VoucherForm : public Form, public AccountTaker
{
    Q_OBJECT
public:
    // The grid's columns (the line numbers are the grid's row header).
    enum Col { DC, ACCOUNT, DEBIT, CREDIT, REFERENCE, NARRATION, CLEARING };
    static constexpr int Lines = 104;

    using Look = VoucherLook;

    VoucherForm(const char* name, const accounts::VoucherKind& kind, const Look& look = Look());

    const accounts::VoucherKind& kind() const { return m_kind; }

    QLabel* Label1;
    QLineEdit* TXTKOT;
    QLabel* Label2;
    DateBox* txtdt;
    EntryGrid* MF2;
    QListWidget* List1;
    QTableWidget* MF3;
    QLabel* LBLDRTOT;
    QLabel* LBLCRTOT;
    QPushButton* Command1; // SAVE
    QPushButton* Command3; // QUIT
    QPushButton* Command7; // DELETE
    QPushButton* Command8; // CANCEL
    QPushButton* Command9; // REPRINT

    // The screen as a voucher; its lines put on the grid from the first row down.
    accounts::Voucher voucher() const;
    void setLines(const QList<accounts::VoucherLine>& lines);
    // Whether the voucher on the screen was loaded from storage: its save then
    // replaces the stored one of its number.
    bool loadedFromStorage() const { return m_loaded; }
    void setLoadedFromStorage(bool loaded) { m_loaded = loaded; }

    // The proposed number: the one handed over in OpenBillNo (used once), else one more
    // than the year's highest.
    void BILLGEON();
    // Stores the voucher in one unit of work; on success offers the print, clears the
    // screen and proposes the next number. A refusal or failure is shown and the screen
    // keeps its lines.
    void SAVE();
    // The debit and credit totals of the lines the save stores, into the two labels.
    void TOTCAL();
    void CLEAR_FIELDS();
    void CLEAR_FIELDS2();
    void ES_CALL2();
    // The text printout of the screen as it stands, opened through the launcher.
    void PRT();
    // The chosen party's unpaid purchase bills into MF3; hidden when it has none.
    void DUES_FILL();
    // The account list for the side of the line being entered.
    void CLEARLIST();
    // F7: the current line goes, the lines below move up.
    void ROWDEL();
    // F2: on to SAVE when the totals agree.
    void F2();
    // Leaving the number box: the stored voucher of the number shown replaces the
    // screen; lines not saved are dropped only when the clerk says so.
    void reloadShown();
    void Command7_Click();
    void Command8_Click();

    // The account the pick list or the account master chose last.
    QString party() const { return m_party; }

    void takeNewAccount(const QString& name, const QStringList& address) override;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildGrid();
    void buildButtons();
    void fillAccountList();
    bool pickAccount();
    void openAccountMaster();
    bool editorKey(QKeyEvent* e, int row, int column);
    bool sideTyped(int row, const QString& text);
    void sideCommitted(int row);
    bool accountTyped(const QString& text);
    bool accountEnter(int row);
    void lineDone(int row);
    bool dateLeft();
    QStringList listNames() const;
    // The number in TXTKOT when it names a voucher (above 0), else 0.
    qint64 shownNumber() const;
    bool actOnStored(qint64 no, const QString& question, const QString& done,
                     const std::function<Status(db::Tx&)>& action);

    const accounts::VoucherKind& m_kind;
    const Look m_look;
    const accounts::VoucherEntryPolicy m_policy;
    accounts::AccountSearch m_search;
    // The lines as last loaded or cleared: anything else on the screen is not saved.
    QList<accounts::VoucherLine> m_clean;
    QString m_party;
    bool m_loaded = false;
};

// The payment voucher "PAYMENT ENTRY SYSTEM".
class FRMPAY : public VoucherForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPAY";
    FRMPAY();
};

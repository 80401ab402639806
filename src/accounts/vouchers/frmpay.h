#pragma once

#include "accounts/vouchers/voucher.h"
#include "accounts/vouchers/voucher_entry.h"
#include "common/form/keys/accounttaker.h"
#include "common/document/billload.h"
#include "common/document/documentscreen.h"
#include "core/result.h"
#include "db/tx.h"
#include "platform/forms/form.h"

#include <QColor>
#include <array>
#include <functional>
#include <optional>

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
    // DEBIT and CREDIT each hold the largest amount a voucher line takes, whole.
    std::array<int, 7> columns{500, 4000, 2000, 2000, 2300, 5000, 1900};
    // The grid's cells, its headings and line numbers, and its lines; an invalid colour
    // keeps the platform's. A cell the cursor leaves takes `cellLeft`; where
    // `cursorWithFocus` is set the cursor's cell is painted only while the grid has the
    // focus.
    QColor cells{}, fixedCells{}, gridLines{};
    QColor cellLeft{255, 255, 255};
    bool cursorWithFocus = false;
    // The column of the first line where a new voucher's cursor waits; -1 for none.
    int startColumn = -1;
    // The buttons' back colours with the focus and after it; DELETE and CANCEL take them
    // too, or keep the button colour.
    QColor buttonFocus{255, 204, 204}, buttonLeft{240, 240, 240};
    bool deleteAndCancelColoured = true;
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

    VoucherForm(const char* name, const accounts::VoucherKind& kind, const Look& look = Look(),
                Form::Kind window = Form::Kind::MdiChild);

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

    // The screen as it stands; lines put on the grid from the first row down.
    accounts::VoucherSheet sheet() const;
    void setLines(const QList<accounts::VoucherCells>& lines);
    // The voucher on the screen: the number it was loaded from (its save replaces that
    // stored voucher and no other), or a new voucher under its proposed number.
    const billload::ShownDocument& shown() const { return m_doc->shown(); }

    // The proposed number: the one handed over with the screen's opening (used once),
    // else one more than the year's highest.
    void BILLGEON();
    // The number a new voucher takes next: `handed` when not 0, else one more than the
    // year's highest.
    Result<qint64> nextNumber(qint64 handed = 0) const;
    // Stores the voucher in one unit of work; on success offers the print, clears the
    // screen and proposes the next number. A refusal or failure is shown and the screen
    // keeps its lines.
    void SAVE() { m_doc->save(); }
    // The debit and credit totals of the lines the save stores, into the two labels.
    void TOTCAL();
    void CLEAR_FIELDS();
    void CLEAR_FIELDS2();
    // Esc, as the policy says, and QUIT.
    void ES_CALL2();
    // REPRINT: the text printout of the screen as it stands, opened through the launcher.
    virtual void PRT();
    // The chosen party's unpaid purchase bills into MF3; hidden when it has none.
    void DUES_FILL();
    // The account list for the side of the line being entered, where the policy refills
    // it for each line.
    void CLEARLIST();
    // F7: the current line goes, the lines below move up.
    void ROWDEL();
    // F2: on to SAVE when the totals agree.
    void F2();
    // DELETE and CANCEL of the loaded voucher, each asked first, in one unit of work.
    void Command7_Click();
    void Command8_Click();

    // The account the pick list or the account master chose last.
    QString party() const { return m_party; }
    // The debit and credit totals of the latest TOTCAL, and what it keeps from run to run.
    const accounts::VoucherTotals& totals() const { return m_totals; }
    const accounts::VoucherRepeats& repeats() const { return m_repeats; }
    // The side of the line being entered, and the side last accepted in a side cell.
    const QString& sideLetter() const { return m_sideLetter; }
    const QString& lineSide() const { return m_lineSide; }
    // The address lines of the party last picked or made for a line: a payment's debit
    // line gives its first, a receipt's credit line both; a receipt saves and prints them.
    const QString& partyAdd1() const { return m_partyAdd1; }
    const QString& partyAdd2() const { return m_partyAdd2; }

    void takeNewAccount(const QString& name, const QStringList& address, const QString& gstin) override;

protected:
    void Form_Load() override;
    void Form_Activate() override;

    // The document flow over the number box, configured by the screen's hooks: each
    // voucher screen opens it once, as its construction ends, from voucherHooks() or,
    // for a document of its own, from sharedHooks().
    template <class Doc>
    void open(typename DocumentScreen<Doc>::Hooks hooks)
    {
        m_doc = new DocumentScreen<Doc>(TXTKOT, std::move(hooks));
    }
    // What every voucher screen configures alike: a number none holds is a new
    // voucher's, unsaved lines are asked about only when a stored voucher would take
    // their place, the stores' failures already name the voucher; the kind's voucher
    // loaded, marked and deleted.
    DocumentFlow::Hooks sharedHooks();
    // The same over the kind's voucher as the document: the screen gathered, stored in
    // the kind's tables, and after the save the print question (the print made from the
    // saved voucher), then a new voucher under the next number.
    DocumentScreen<accounts::Voucher>::Hooks voucherHooks();
    DocumentFlow* m_doc = nullptr;
    // CANCEL of the loaded voucher: the kind's right, words and store; a screen whose
    // voucher is stored elsewhere puts its own step in `act`.
    DocumentFlow::Change m_cancel;

    // The amount cell that holds a proposal not typed over yet: typing there replaces it.
    std::optional<std::pair<int, int>> m_proposal;
    // The control Enter in the date box leads to; the grid when none.
    QWidget* m_afterDate = nullptr;
    const accounts::VoucherEntryPolicy m_policy;
    // The lines as last loaded or cleared: anything else on the screen is not saved.
    QList<accounts::VoucherCells> m_clean;
    // A number the opening that loaded the screen handed over for a new voucher, until
    // it is proposed.
    qint64 m_handed = 0;
    // The balance side letter ("D" or "C") of the line being entered, whose accounts the
    // list holds, and the side last accepted in a side cell.
    QString m_sideLetter, m_lineSide;
    QString m_partyAdd1, m_partyAdd2;

private:
    void buildGrid();
    void buildButtons();
    void fillAccountList();
    // Shows the account list, under the ACCOUNT cell where the policy places it there.
    void showList(bool whileTyping);
    // Enter in the editor or in the list: the chosen account into the line.
    bool pickAccount(bool fromList);
    bool editorKey(QKeyEvent* e, int row, int column);
    bool editorEnter(int row, int column);
    bool sideTyped(int row, const QString& text);
    void sideCommitted(int row);
    bool accountTyped(const QString& text);
    bool accountEnter(int row);
    bool amountEntered(int row, int column);
    // The side a line's D/C cell holds ("D" or "C"); nothing when it holds neither.
    std::optional<QString> lineSide(int row) const;
    // A line without a side while no side has filled the account list: its account is
    // refused, back to its D/C.
    bool noListForLine(int row) const;
    bool refuseSideless(int row);
    void cellEntered(int row, int column, int previousRow);
    // Enter on a line that holds nothing, below lines whose totals agree above 0: the
    // entry is over and SAVE takes the focus; true when it did.
    bool entryEnded(int row);
    void focusSave();
    void lineDone(int row);
    bool dateLeft();
    QStringList listNames() const;
    void askQuit();
    void openAccountMasterForKind();
    // The text printout of a voucher's lines with the number, the date and the totals as
    // they are to show.
    void printText(const QString& number, const QList<accounts::VoucherLine>& lines, const QString& date,
                   const QString& debitTotal, const QString& creditTotal);
    Result<bool> storedUnder(qint64 no);
    Result<bool> loadStored(qint64 no);
    void saved(qint64 no, const accounts::Voucher& v);
    // After DELETE and CANCEL, as the policy says.
    void afterRemove();
    void afterCancel(qint64 no);
    // A done message of the kind, %1 the number.
    static void sayDone(const QString& done, qint64 no);

    const accounts::VoucherKind& m_kind;
    const Look m_look;
    accounts::AccountSearch m_search;
    QString m_party;
    accounts::VoucherTotals m_totals;
    accounts::VoucherRepeats m_repeats;
};

// The payment voucher "PAYMENT ENTRY SYSTEM".
class FRMPAY : public VoucherForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPAY";
    FRMPAY();
};

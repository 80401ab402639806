#pragma once

#include "accounts/vouchers/frmpay.h"
#include "accounts/vouchers/receipt_voucher_print.h"
#include "accounts/vouchers/receipt_voucher.h"

#include <functional>

// The receipt voucher "RECEIVE ENTRY SYSTEM": the voucher screen configured for money
// received into one cash or bank account, with the bank, its date and an admission
// number that puts the patient on the first line. Its grid takes capital side letters
// only, proposes nothing and finds accounts by the start of their names; Esc means
// nothing and F3 opens the patient registration. SAVE stores the voucher in the year's
// RECEIVE and offers the money receipt. The side of the line being edited (RowDc) and
// the side last confirmed (PickSide) are the voucher grid's side letter and line side,
// as in every voucher grid; the debit account (HeldDrName) is the save's to find.
class FRMREC : public VoucherForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMREC";
    FRMREC();

    QLabel* Label20;
    QLineEdit* TXTBANK;
    QLabel* Label12;
    DateBox* TXTBKDT;
    QLabel* Label10;
    QLineEdit* txtadno;
    QLabel* Label11;
    QLineEdit* TXTNAME;

    // The screen read into the receipt voucher, with the receipt's own header boxes.
    Result<accounts::ReceiptVoucher> receipt() const;

    // Enter in the admission number: the patient goes on the first line as its credit.
    void admissionLookup();

    // Shows the money receipt; tests record it instead.
    std::function<void(const namedreport::Request&)> previewer;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // The receipt's own document in the flow: its number, load, mark, store and delete,
    // the header boxes with the lines.
    DocumentScreen<accounts::ReceiptVoucher>::Hooks receiptHooks();
    // A number that holds receipts against bills is theirs, not a voucher's.
    Result<bool> storedUnder(qint64 no);
    Result<bool> loadStored(qint64 no);
    void clearForLoad();
    // The money receipt offered, then a new voucher under the next number.
    void saved(qint64 no, const accounts::ReceiptVoucher& r);

    void buildHeader();
    void colourCaptions();
    void layOut();
    void printReceipt(qint64 no, const accounts::ReceiptVoucher& r);

    // The bank, its date and the admission number as last loaded or cleared; blanks
    // alone count as empty.
    QStringList headerTexts() const;
    void headerClean() { m_cleanHeader = headerTexts(); }
    QStringList m_cleanHeader;
};

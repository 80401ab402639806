#pragma once

#include "common/accounttaker.h"
#include "platform/forms/form.h"

#include <functional>

namespace billhead {
class BillHead;
}
class DateBox;
class EntryGrid;
class QLineEdit;
class QListWidget;
class QPushButton;

// The screen under the GST and the VAT trading bills: the boxes both show under the same
// names (the number row, the party, the item grid with its list, the payment footer and
// REPRINT), the bill head over them, and what both do with them the same way: the
// account master's new account, a list's hand-over, the item master's item, the payment
// typed. Each bill screen lays these out in its own places and keeps its own grid's
// columns, totals, store and print.
class BillScreen : public Form, public AccountTaker
{
public:
    QLineEdit* TXTKOT = nullptr;
    DateBox* txtdt = nullptr;
    QLineEdit* TXTCODE = nullptr;
    QLineEdit* txtname = nullptr;
    QListWidget* wlist = nullptr;
    QLineEdit* TXTAD1 = nullptr;
    QLineEdit* TXTAD2 = nullptr;
    QLineEdit* Txtad3 = nullptr;
    EntryGrid* MF2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* TXTCHQDD = nullptr;
    QLineEdit* TXTPAYMOD = nullptr;
    QListWidget* tlist = nullptr;
    QLineEdit* TXTPAYMENT = nullptr;
    QLineEdit* TXTDUES = nullptr;
    QPushButton* CMDRP = nullptr; // REPRINT

    // The new account goes into the party boxes with the GSTIN the master set.
    void takeNewAccount(const QString& name, const QStringList& address) override;

protected:
    BillScreen(const QString& name);

    // A list opened the screen for a stored bill: kept until the screen takes it.
    void Form_Shown() override;

    // The head over the boxes once they are made.
    void makeHead();
    // The party, item and payment lists put away.
    void hideLists();
    // The item the item master saved after F3 goes, once, to `fill` when the grid takes
    // the focus on its item column. Taking the focus also puts the payment and the
    // party lists away.
    void takesMasterItem(int itemColumn, std::function<void(const QString& item)> fill);

    // Enter on the payment: the typed payment read and kept in whole rupees, then the
    // screen's own step. A payment that does not read keeps the focus in the box.
    void paymentEnter();
    // The payment kept: the screen shows its dues and saves the bill.
    virtual void paymentKept() = 0;

    billhead::BillHead* m_head = nullptr;
    // Opened by a list for the stored bill whose number it wrote into the box, until the
    // bill is taken.
    bool m_fromList = false;
    // The payment the bill on the screen was given, in whole rupees.
    qint64 m_payment = 0;
};

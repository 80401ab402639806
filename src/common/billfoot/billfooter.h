#pragma once

#include "common/billfoot/billfoot.h"

#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class PickList;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

// The footer of a bill: the total, the payment account picked by type-ahead from a
// list of cash and bank accounts, the payment, the dues, and the discount-percent,
// extra-amount and freight boxes with their labels. Enter in the payment box takes the
// payment (paycal), recomputes the footer (SUNCAL) and saves. A form places the
// controls and says what its total is, how an account's group is found and what
// saving and leaving are.
class BillFooter : public QObject
{
public:
    struct Places
    {
        QRectF lbltot, TXTPAYMOD, tlist, TXTPAYMENT, TXTDUES, TXTDISP, TXTTXP, TXTFRPM, TXTFREIGHT, LBLDISAMT,
            LBLSVAMT, LBLNETAMT;
    };
    struct Options
    {
        std::function<money::Paise()> gridtot;
        // The group of the account of that name; none when the year has no such account.
        std::function<std::optional<QString>(const QString& account)> accountGroup;
        std::function<void()> save;
        // The payment accounts as the books hold them now, read each time the payment-mode
        // box takes the focus or a key, so that an account added while the screen is open
        // is offered; none when they cannot be read (the list stays as it is). Unset: the
        // list is what setAccounts gave.
        std::function<std::optional<QStringList>()> accounts;
        // The account list starts with one blank entry (Enter on the empty box shows the
        // list under it); false: it starts with the first account.
        bool blankFirst = true;
        // Esc in the payment-mode, payment and dues boxes.
        std::function<void()> escape;
        // The discount, extra-amount and freight boxes and their labels are shown.
        bool extrasShown = false;
        // Without freight boxes: Enter in the extra-amount box goes here (the freight
        // boxes stay hidden even when the extras are shown).
        QWidget* afterExtra = nullptr;
        // A picked account proposes the total as the payment.
        bool proposesTotal = true;
        // The payment box takes whole rupees (a bill's own payment) or the paisa (a
        // receipt's); see billfoot::PaymentIn.
        billfoot::PaymentIn paymentIn = billfoot::PaymentIn::WholeRupees;
        // A payment above the net amount is refused at the payment box's Enter (a bill
        // that takes no advance).
        bool paymentUpToNet = false;
        // The discount-percent and extra-amount boxes as their captions and refusals
        // name them.
        QString discountCaption = billfoot::DiscountPercentBox;
        QString extraCaption = QStringLiteral("EXTRA AMOUNT");
        // The dues as the screen shows them (the figure in TXTDUES and what stands beside
        // it), each time they are worked out; unset: the figure in TXTDUES as it is.
        std::function<void(money::Paise dues)> showDues = {};
    };

    BillFooter(QWidget* form, const Places& places, Options options);

    QLabel* lbltot;
    QLineEdit* TXTPAYMOD;
    QListWidget* tlist;
    QLineEdit* TXTPAYMENT;
    QLineEdit* TXTDUES;
    QLineEdit* TXTDISP;
    QLineEdit* TXTTXP;
    QLineEdit* TXTFRPM;
    QLineEdit* TXTFREIGHT;
    QLabel* LBLDISAMT;
    QLabel* LBLSVAMT;
    QLabel* LBLNETAMT;

    // The payment accounts, after one blank entry when `blankFirst` says so.
    void setAccounts(const QStringList& accounts);
    // The accounts read again through the `accounts` hook; an unchanged list is left alone.
    void readAccounts();

    // Recomputes discount, net amount and dues from the total and the boxes.
    void SUNCAL();
    // The same figures after a change to the bill's lines: the total, discount, net and
    // dues follow at once, while the discount and payment boxes keep what the clerk typed
    // or the account pick proposed (an empty payment box stays empty until its Enter).
    void linesChanged();
    // Takes the payment in the payment box: after its Enter what was typed, read by the
    // box's own rule; after a load, the stored payment the screen put there, which receipts
    // against the bill may have raised by paise: that one is held as showStoredPayment
    // holds it.
    void paycal();
    // A stored bill's payment into the box, to the paisa: what the bill took itself and
    // what receipts against it paid. It is held as received: the box's Enter takes it
    // unchanged, an account picked proposes nothing over it, and a payment typed over it
    // is read to the paisa and must differ from it by whole rupees, since only what the
    // bill takes now is taken in whole rupees.
    void showStoredPayment(money::Paise paid);
    // The payment box read as its Enter reads it: by the box's rule, or, while a stored
    // payment is held, to the paisa and by whole rupees from it.
    billfoot::Paid readPayment() const;
    // Takes the account selected in the list: its name, its group, the total as the
    // payment (the dues follow it) unless a stored payment is held; the focus goes on to
    // the payment box.
    void pick();

    // A cancelled bill owes nothing: while set, its dues are 0.00 whatever its lines and
    // payment (the cancel returned what it took); clear() ends it.
    void owesNothing();

    // The payment account box shows the name as its typed text (a stored bill's).
    void showAccount(const QString& name);

    // Empties the boxes and the totals for a new bill, the account's type-ahead started
    // afresh; the extra amount becomes `extraText`.
    void clear(const QString& extraText);

    const billfoot::Sums& sums() const { return m_sums; }
    // The payment taken: whole rupees as typed, or a loaded payment to the paisa.
    money::Paise paid() const { return m_payment; }
    // The group of the account picked on this bill; empty until one is picked.
    const QString& accountGroup() const { return m_group; }

private:
    void wireExtras();
    QStringList listed(const QStringList& accounts) const;
    // The figures over the boxes into the labels and the dues; `boxes`: an empty discount
    // box and a payment not above 0 show "0".
    void refigure(bool boxes);

    Options m_options;
    PickList* m_pick;
    billfoot::Sums m_sums;
    // The payment box reads by the rule its text is held under: the box's own, or to the
    // paisa while a stored payment is held.
    void holdStoredPayment(std::optional<money::Paise> stored);
    // A refusal of the payment `paid` read from the box when it is above the net amount.
    QString aboveNet(const billfoot::Paid& paid);

    money::Paise m_payment;
    // The stored payment a loaded bill received, while the box holds one.
    std::optional<money::Paise> m_stored;
    QString m_group;
    bool m_owesNothing = false;
};

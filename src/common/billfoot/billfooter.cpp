#include "common/billfoot/billfooter.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/fieldchain.h"
#include "common/grid/cellreader.h"
#include "common/grid/picklist.h"
#include "core/money.h"
#include "core/numtext.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/wholefigure.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QString AccountNotFound = QStringLiteral("ACCOUNT NOT FOUND");
// A new database holds no cash or bank account to take the payment.
const QString WhereAccountsAdded = QStringLiteral("CASH AND BANK ACCOUNTS ARE ADDED IN MASTER > ACCOUNT > ADD");

} // namespace

BillFooter::BillFooter(QWidget* form, const Places& p, Options options) : QObject(form), m_options(std::move(options))
{
    lbltot = controls::label(form, "lbltot", QString(), p.lbltot);
    TXTPAYMOD = controls::box(form, "TXTPAYMOD", p.TXTPAYMOD);
    cellreader::marksText(TXTPAYMOD, cellreader::Plain::Choice);
    TXTPAYMENT = controls::box(form, "TXTPAYMENT", p.TXTPAYMENT);
    TXTDUES = controls::box(form, "TXTDUES", p.TXTDUES);
    cellreader::readsNumber(TXTDUES, QStringLiteral("DUES"), cellreader::Typed::Signed);
    for (QLineEdit* amount : {TXTPAYMENT, TXTDUES}) {
        controls::holdsWhole(amount, QLatin1String(controls::LongestAmount));
        wholefigure::marksMoney(amount);
    }
    TXTDISP = controls::box(form, "TXTDISP", p.TXTDISP);
    TXTTXP = controls::box(form, "TXTTXP", p.TXTTXP);
    TXTFRPM = controls::box(form, "TXTFRPM", p.TXTFRPM);
    cellreader::marksText(TXTFRPM, cellreader::Plain::Choice);
    TXTFREIGHT = controls::box(form, "TXTFREIGHT", p.TXTFREIGHT);
    LBLDISAMT = controls::label(form, "LBLDISAMT", QString(), p.LBLDISAMT);
    LBLSVAMT = controls::label(form, "LBLSVAMT", QString(), p.LBLSVAMT);
    LBLNETAMT = controls::label(form, "LBLNETAMT", QString(), p.LBLNETAMT);
    for (QLabel* figure : {lbltot, LBLDISAMT, LBLSVAMT, LBLNETAMT})
        wholefigure::marksMoney(figure);
    tlist = controls::list(form, "tlist", p.tlist, QFont());
    tlist->hide();
    TXTFRPM->setText(QStringLiteral("-"));
    for (QWidget* w : std::initializer_list<QWidget*>{TXTDISP, TXTTXP, TXTFRPM, TXTFREIGHT, LBLDISAMT, LBLSVAMT,
                                                      LBLNETAMT})
        w->setVisible(m_options.extrasShown);
    if (m_options.afterExtra) {
        TXTFRPM->hide();
        TXTFREIGHT->hide();
    }

    PickList::Options o;
    o.typing = PickList::Typing::Match;
    o.refusal = PickList::Refusal::CutToTrimmedLength;
    o.backspaceTrims = true;
    o.backspaceKeepsLeadingBlanks = true;
    o.down = PickList::Down::AfterLastMatch;
    o.emptyEnter = PickList::EmptyEnter::OpensOnce;
    o.notFound = AccountNotFound;
    o.whereAdded = WhereAccountsAdded;
    o.enter = [this] { pick(); };
    o.take = [this] { pick(); };
    o.escape = [this] {
        if (m_options.escape)
            m_options.escape();
        return false;
    };
    // Ahead of the pick's own keys: the list it shows or searches is the books' list now.
    events::onKeyPress(TXTPAYMOD, [this](QKeyEvent*) {
        readAccounts();
        return false;
    });
    events::onGotFocus(TXTPAYMOD, [this] { readAccounts(); });
    m_pick = new PickList(TXTPAYMOD, tlist, o);
    events::focusColours(TXTPAYMOD);
    events::onGotFocus(TXTPAYMOD, [this] { m_pick->setText(m_pick->typed()); });
    events::onLostFocus(tlist, [this] { tlist->hide(); });

    // The figure boxes read through the one cell reader: Enter refuses a text that is
    // no figure the box can hold before the footer takes it.
    cellreader::readsNumber(TXTPAYMENT, QStringLiteral("PAYMENT"),
                            m_options.paymentIn == billfoot::PaymentIn::WholeRupees ? cellreader::Typed::Payment
                                                                                    : cellreader::Typed::Unsigned);
    // The discount percent is read as a discount: above 100 it is refused at Enter and
    // however the box is left (Tab, a click on a box or a button), as SAVE refuses it.
    cellreader::readsNumber(TXTDISP, m_options.discountCaption, cellreader::Typed::Discount);
    cellreader::refusesWhenLeft(TXTDISP);
    cellreader::readsNumber(TXTTXP, m_options.extraCaption);
    cellreader::readsNumber(TXTFREIGHT, QStringLiteral("FREIGHT"));
    events::onEnter(TXTPAYMENT, [this] {
        // A payment the bill cannot take is refused where it was typed; nothing is saved.
        const billfoot::Paid paid = readPayment();
        if (const QString refused = paid.refused ? paid.refusal : aboveNet(paid); !refused.isEmpty()) {
            MessageBox::show(refused, MessageBox::OkOnly, MessageBox::Exclamation);
            TXTPAYMENT->setFocus(Qt::OtherFocusReason);
            TXTPAYMENT->selectAll();
            return;
        }
        paycal();
        SUNCAL();
        if (m_options.save)
            m_options.save();
    });
    // The dues follow the payment as it is typed: a figure that reads is the payment the
    // dues are worked from (and the one Enter takes); one that does not waits for Enter's
    // refusal, the dues standing.
    connect(TXTPAYMENT, &QLineEdit::textEdited, this, [this] {
        if (const billfoot::Paid typed = readPayment(); !typed.refused && aboveNet(typed).isEmpty()) {
            m_payment = typed.amount;
            refigure(false);
        }
    });
    events::onEscape({TXTPAYMENT, TXTDUES}, [this] {
        if (m_options.escape)
            m_options.escape();
    });
    wireExtras();
}

void BillFooter::wireExtras()
{
    // Enter walks the discount, extra-amount and freight boxes; each recomputes the
    // footer when left, and Enter in the freight box saves.
    QList<QWidget*> boxes{TXTDISP, TXTTXP, TXTFRPM, TXTFREIGHT};
    if (m_options.afterExtra)
        boxes = {TXTDISP, TXTTXP, m_options.afterExtra};
    auto* chain = new FieldChain(qobject_cast<QWidget*>(parent()), boxes);
    const QList<QLineEdit*> walked = m_options.afterExtra ? QList<QLineEdit*>{TXTTXP} : QList<QLineEdit*>{TXTTXP, TXTFRPM};
    for (QLineEdit* box : walked)
        chain->setEnterAction(box, [this, chain, box] {
            events::setBackColor(box, Qt::white);
            SUNCAL();
            if (QWidget* n = chain->next(box))
                n->setFocus(Qt::TabFocusReason);
        });
    if (m_options.afterExtra)
        chain->setEnterAction(m_options.afterExtra, [this] { TXTPAYMOD->setFocus(Qt::TabFocusReason); });
    else
        chain->setEnterAction(TXTFREIGHT, [this] {
            events::setBackColor(TXTFREIGHT, Qt::white);
            SUNCAL();
            if (m_options.save)
                m_options.save();
        });
    for (QLineEdit* box : {TXTDISP, TXTTXP, TXTFRPM, TXTFREIGHT}) {
        events::onLostFocus(box, [this] { SUNCAL(); });
        connect(box, &QLineEdit::textChanged, this, [box] { events::setBackColor(box, Qt::white); });
    }
}

void BillFooter::setAccounts(const QStringList& accounts)
{
    tlist->clear();
    tlist->addItems(listed(accounts));
}

QStringList BillFooter::listed(const QStringList& accounts) const
{
    return m_options.blankFirst ? QStringList{QStringLiteral(" ")} + accounts : accounts;
}

void BillFooter::readAccounts()
{
    if (!m_options.accounts)
        return;
    const std::optional<QStringList> accounts = m_options.accounts();
    if (accounts)
        controls::refill(tlist, listed(*accounts));
}

void BillFooter::SUNCAL() { refigure(true); }

void BillFooter::linesChanged() { refigure(false); }

void BillFooter::refigure(bool boxes)
{
    billfoot::Entry e;
    e.gridtot = m_options.gridtot ? m_options.gridtot() : money::Paise();
    e.discount = cellreader::boxReading(TXTDISP);
    e.extra = cellreader::boxReading(TXTTXP);
    e.payment = m_payment;
    e.discountPercent = m_sums.discountPercent;
    m_sums = billfoot::SUNCAL(e);
    if (m_owesNothing) {
        m_sums.figures.dues = {};
        m_sums.duesText = numtext::moneyText(money::Paise());
    }
    if (boxes && m_sums.discountBoxZero)
        TXTDISP->setText(QStringLiteral("0"));
    // Every figure shows whole, up to the largest amount a bill holds.
    const billfoot::Figures& f = m_sums.figures;
    wholefigure::money(LBLDISAMT, f.discount);
    wholefigure::money(lbltot, f.total);
    wholefigure::money(LBLSVAMT, f.extra);
    wholefigure::money(LBLNETAMT, f.net);
    if (boxes && m_sums.paymentBoxZero)
        wholefigure::money(TXTPAYMENT, money::Paise());
    if (m_options.showDues)
        m_options.showDues(f.dues);
    else
        wholefigure::money(TXTDUES, f.dues);
    TXTDUES->setEnabled(false);
}

void BillFooter::paycal()
{
    if (m_stored && m_options.paymentIn == billfoot::PaymentIn::WholeRupees) {
        const billfoot::Paid held = readPayment();
        if (!held.refused) {
            m_payment = held.amount;
            if (held.text)
                TXTPAYMENT->setText(*held.text);
        }
        return;
    }
    const billfoot::Paid paid = billfoot::paycal(TXTPAYMENT->text(), m_options.paymentIn);
    if (paid.refused && m_options.paymentIn == billfoot::PaymentIn::WholeRupees) {
        // Only a stored payment gets here (a typed one was read at its Enter): one that
        // receipts raised by paise is shown and kept exactly as stored, so the bill saved
        // unchanged stores it again.
        if (const billfoot::Paid exact = billfoot::paycal(TXTPAYMENT->text(), billfoot::PaymentIn::Paise);
            !exact.refused) {
            showStoredPayment(exact.amount);
            return;
        }
    }
    m_payment = paid.refused ? money::Paise() : money::Paise::wholeRupees(paid.payment);
    if (paid.text)
        wholefigure::money(TXTPAYMENT, paid.amount);
}

void BillFooter::showStoredPayment(money::Paise paid)
{
    wholefigure::money(TXTPAYMENT, paid);
    m_payment = paid;
    holdStoredPayment(paid);
}

billfoot::Paid BillFooter::readPayment() const
{
    if (!m_stored || m_options.paymentIn != billfoot::PaymentIn::WholeRupees)
        return billfoot::paycal(TXTPAYMENT->text(), m_options.paymentIn);
    billfoot::Paid paid = billfoot::paycal(TXTPAYMENT->text(), billfoot::PaymentIn::Paise);
    if (!paid.refused && (paid.amount - *m_stored).count() % 100 != 0) {
        paid = {};
        paid.refused = true;
        paid.refusal = QStringLiteral("PAYMENT \"%1\" IS REFUSED: THE BILL HAS RECEIVED %2, AND WHAT IT TAKES "
                                      "BEYOND OR BELOW THAT IS WHOLE RUPEES")
                           .arg(TXTPAYMENT->text().trimmed(), numtext::moneyText(*m_stored));
    }
    return paid;
}

QString BillFooter::aboveNet(const billfoot::Paid& paid)
{
    if (!m_options.paymentUpToNet)
        return {};
    refigure(false);
    // A bill of no amount yet is refused for its amount when it is saved.
    const money::Paise net = m_sums.figures.net;
    if (paid.amount <= net || !net.isPositive())
        return {};
    return QStringLiteral("PAYMENT \"%1\" IS MORE THAN THE NET AMOUNT OF %2: THE BILL TAKES AT MOST ITS NET AMOUNT")
        .arg(TXTPAYMENT->text().trimmed(), numtext::moneyText(net));
}

void BillFooter::holdStoredPayment(std::optional<money::Paise> stored)
{
    const bool changes = stored.has_value() != m_stored.has_value();
    m_stored = stored;
    if (changes && m_options.paymentIn == billfoot::PaymentIn::WholeRupees)
        cellreader::readsNumber(TXTPAYMENT, QStringLiteral("PAYMENT"),
                                stored ? cellreader::Typed::Unsigned : cellreader::Typed::Payment);
}

void BillFooter::pick()
{
    const QListWidgetItem* entry = tlist->currentItem();
    const std::optional<QString> group =
        entry && m_options.accountGroup ? m_options.accountGroup(entry->text()) : std::nullopt;
    if (!group) {
        tlist->hide();
        // With no account to list, a typed name is refused as one the list lacks, in
        // words that say where accounts are added; the keyboard stays in the box.
        if (const QString typed = m_pick->typed().trimmed(); !entry && tlist->count() == 0 && !typed.isEmpty()) {
            MessageBox::show(notInList(AccountNotFound, typed, tlist, WhereAccountsAdded));
            TXTPAYMOD->setFocus(Qt::OtherFocusReason);
            return;
        }
        TXTPAYMENT->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString name = entry->text();
    m_pick->setText(name);
    m_group = *group;
    tlist->hide();
    // A loaded bill's payment is what it received: nothing more is proposed over it.
    if (m_options.proposesTotal && !m_stored) {
        const money::Paise total = m_options.gridtot ? m_options.gridtot() : money::Paise();
        const int64_t proposed = int64_t(total.toWholeRupees().count() / 100);
        m_payment = money::Paise::wholeRupees(proposed);
        if (proposed > 0)
            wholefigure::money(TXTPAYMENT, m_payment);
        // The dues follow the payment proposed.
        refigure(false);
    }
    TXTPAYMENT->setFocus(Qt::OtherFocusReason);
}

void BillFooter::showAccount(const QString& name) { m_pick->setText(name); }

void BillFooter::owesNothing()
{
    // What it took went back with its cancel, whichever screen cancelled it (one keeps the
    // payment in its stored row): the payment shows as 0 beside dues of 0.
    m_owesNothing = true;
    m_payment = money::Paise();
    refigure(false);
    wholefigure::money(TXTPAYMENT, money::Paise());
}

void BillFooter::clear(const QString& extraText)
{
    m_pick->reset();
    for (QLabel* l : {lbltot, LBLDISAMT, LBLSVAMT, LBLNETAMT})
        l->clear();
    for (QLineEdit* b : {TXTDISP, TXTFREIGHT, TXTPAYMOD, TXTPAYMENT, TXTDUES})
        b->clear();
    TXTTXP->setText(extraText);
    // The account list goes with the bill it was opened for.
    tlist->hide();
    m_sums = {};
    m_payment = {};
    holdStoredPayment(std::nullopt);
    m_group.clear();
    m_owesNothing = false;
}

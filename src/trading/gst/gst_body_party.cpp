// The GST bill's party block, tax class and payment account: type-ahead boxes over
// their lists, the code box, and the account master's hand-back.
#include "trading/gst/gst_body.h"
#include "platform/forms/wholefigure.h"
#include "trading/trading_bill_screen.h"

#include "common/form/keys/formworking.h"
#include "common/form/dialogs/pricepopup.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/picklist.h"
#include "core/money.h"
#include "core/numtext.h"
#include "common/billfoot/billfoot.h"
#include "common/document/documentscreen.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "trading/bill_head.h"
#include "trading/bill/bill_postings.h"
#include "trading/trading_lookup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using billhead::currentText;

void GstBody::wireParty()
{
    m_screen.makeHead();
    PickList::Options o;
    // "Others": the name is typed freely, not picked from the accounts.
    o.typesFreely = [this] { return Option4->isChecked(); };
    o.enter = [this] {
        if (Option4->isChecked()) {
            // A party typed freely has no account: no other party's values stay with it.
            m_screen.head().nameParty(m_screen.head().typedName());
            m_screen.TXTAD1->setFocus(Qt::TabFocusReason);
            return;
        }
        QListWidget* parties = m_screen.wlist;
        const bool listed = parties->isVisible() || m_screen.head().partyListOpened();
        if (m_screen.head().takeParty(listed ? currentText(parties) : m_screen.head().typedName(), false))
            toGrid();
    };
    o.take = [this] {
        m_gridReady = -1;
        m_screen.takeListedParty();
    };
    o.escape = [this] { return !m_screen.escape(); };
    m_screen.head().pickParty(o, m_screen.screenKind().callerTag, [this] { m_word = m_screen.screenKind().callerTag; });
    // Another choice of where the name comes from leaves no account's values behind.
    for (QRadioButton* o3 : {Option3, Option4})
        connect(o3, &QRadioButton::toggled, this, [this] {
            m_screen.head().partyPick()->clear();
            m_screen.head().nameParty(QString());
        });
}

// Enter in the code box: on "Manual" the admission of that number, else the account of
// that code (then the tax class while the bill has none); neither found goes on to the
// tax class.
void GstBody::codeEnter()
{
    if (Option2->isChecked()) {
        const auto admission = trading::findAdmission(db::data(), working(m_screen).YearCode, m_screen.TXTCODE->text());
        if (!admission) {
            MessageBox::show(QStringLiteral("ERROR ") + admission.error());
            return;
        }
        if (!admission->has_value()) {
            m_screen.txtname->setFocus(Qt::TabFocusReason);
            return;
        }
        m_screen.head().setParty(**admission);
        toGrid();
        return;
    }
    // A bill with no tax class yet goes to it after the party: the grid would take the
    // lines with no class, and the bill be saved with none for the registers to file.
    m_screen.takeCode(txtclp, m_taxType.isEmpty() ? txtclp : nullptr);
}

void GstBody::wireClassAndPayment()
{
    // The class list keeps its own last match: a refused letter goes back to the class
    // the box showed, never to a row another list matched.
    PickList::Options c;
    c.refusal = PickList::Refusal::BackToMatchKeepsSelection;
    c.belowOnTyping = 550;
    c.belowOnEnter = 400;
    c.down = PickList::Down::AfterLastMatch;
    c.notFound = m_config.classCaption.toUpper() + QStringLiteral(" NOT FOUND");
    c.enter = [this] { classTaken(currentText(LIST2), false); };
    c.take = [this] { classTaken(currentText(LIST2), true); };
    m_class = billhead::boxPick(txtclp, LIST2, c);
    events::onKeyPress(txtclp, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Up)
            return false;
        m_screen.txtname->setFocus(Qt::BacktabFocusReason);
        return true;
    });
    // Letters typed and left without Enter take no class: the box shows the bill's class
    // again once the keyboard goes to another box of the bill.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* was, QWidget* now) {
        if (was == txtclp && now && now != LIST2 && m_screen.isAncestorOf(now) && txtclp->text() != m_taxType) {
            LIST2->hide();
            showClass(m_taxType);
        }
    });

    PickList::Options p;
    p.refusal = PickList::Refusal::CutToTrimmedLength;
    p.escape = [this] { return !m_screen.escape(); };
    // The payment account taken proposes the net total as the payment (on a return whose
    // party may carry dues, none), rounded to whole rupees as every bill's net amount is.
    m_screen.pickPayment(p, [this](bool wholeNet) {
        const double pay = m_config.proposesNetPayment || wholeNet ? money::billNet(netTotal(), {}, {}).net.rupees() : 0;
        return numtext::moneyText(pay);
    });
    billhead::opensAccountMaster({m_screen.TXTPAYMOD, m_screen.tlist}, m_config.payCallerWord,
                                 [this] { m_word = m_config.payCallerWord; });
    // The payment list is put away once the keyboard goes to another control of the
    // form (a click on the date, the grid); a message over the form leaves it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        QWidget* list = m_screen.tlist;
        if (list->isVisible() && now && now != m_screen.TXTPAYMOD && now != list && m_screen.isAncestorOf(now))
            list->hide();
    });
    const auto upToSundries = [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Up || !m_screen.TXTPAYMOD->hasFocus())
            return false;
        MF6->setFocus(Qt::BacktabFocusReason);
        MF6->moveTo(0, trading::SundryName - 1);
        return true;
    };
    events::onKeyPress(m_screen.TXTPAYMOD, upToSundries);
    events::onKeyPress(m_screen.tlist, upToSundries);
    events::onKeyPress(m_screen.TXTPAYMENT, [this](QKeyEvent* e) {
        overtypeDigit(e);
        return false;
    });
}

// Once the price pop-up has been used, a digit typed in the payment box replaces the
// character after the caret; a selection, the end of the text and other keys type as
// usual.
void GstBody::overtypeDigit(const QKeyEvent* e)
{
    const QString c = e->text();
    if (!pricePopUpShown() || c.size() != 1 || !c.front().isDigit() || m_screen.TXTPAYMENT->hasSelectedText())
        return;
    const int at = m_screen.TXTPAYMENT->cursorPosition();
    const QString text = m_screen.TXTPAYMENT->text();
    if (at < text.size() && text[at] != QLatin1Char('\r'))
        m_screen.TXTPAYMENT->setSelection(at, 1);
}

// The class chosen from the list, else the typed class; neither found keeps the focus.
void GstBody::classTaken(const QString& entry, bool fromList)
{
    auto found = trading::findTaxClass(db::data(), working(m_screen).YearCode, entry);
    if (!fromList && (!found || !found->has_value())) {
        found = trading::findTaxClass(db::data(), working(m_screen).YearCode, m_class->typed());
        if (found && found->has_value() && LIST2->findItems(**found, Qt::MatchFixedString).isEmpty())
            LIST2->addItem(**found);
        m_class->setOpened(0);
    }
    if (!found || !found->has_value()) {
        // The focus stays for another class; the clerk learns why. A year without any
        // class (a new database) is told where classes are added, and may open it.
        const QString notFound = m_config.classCaption.toUpper() + QStringLiteral(" NOT FOUND");
        if (found && LIST2->count() == 0 && forms().has(QStringLiteral("FRMCC"))) {
            if (MessageBox::show(notFound + QStringLiteral("\nTAX CLASSES ARE ADDED IN MASTER > CAST CATEGORY > ADD. "
                                                           "ADD ONE NOW?"),
                                 MessageBox::YesNo, MessageBox::Question)
                == MessageBox::Yes)
                forms().show(QStringLiteral("FRMCC"));
            return;
        }
        MessageBox::show(notFound);
        return;
    }
    if (fromList)
        m_gridReady = -1;
    LIST2->hide();
    showClass(**found);
    m_screen.txtname->setFocus(Qt::TabFocusReason);
}

// The box, its list and the bill agree on the class: the box shows it, the list's
// selection and last match stand on it, so an Enter on the box takes the class it shows
// and not the entry a bill typed before left selected.
void GstBody::showClass(const QString& name)
{
    m_taxType = name;
    m_class->setText(name);
    const QList<QListWidgetItem*> rows = LIST2->findItems(name, Qt::MatchFixedString);
    m_class->markMatched(rows.isEmpty() ? 0 : LIST2->row(rows.front()));
    if (rows.isEmpty())
        LIST2->setCurrentRow(-1);
    else
        LIST2->setCurrentItem(rows.front());
    const bool igst = trading::isIgst(m_taxType);
    Label6->setText(igst ? QStringLiteral("IGST") : QStringLiteral("CGST"));
    Label4_1->setText(igst ? QString() : QStringLiteral("SGST"));
}

void GstBody::paymentKept() { duesFollow(true); }

void GstBody::showDues(money::Paise payment)
{
    m_screen.showDues(payment, trading::billDues(netTotal(), payment));
    m_duesShown = true;
}

// Dues follow every change to the bill once shown (and at the payment's Enter): the net
// worked out again less the payment the box shows, read as the bill reads it (left as
// they are while the box holds no payment it takes).
void GstBody::duesFollow(bool shown)
{
    if (!shown && !m_duesShown)
        return;
    trading::BillCharges paid;
    trading::readPayment(paid, cellreader::boxReading(m_screen.TXTPAYMENT));
    if (paid.refusal.isEmpty())
        showDues(paid.payment);
}

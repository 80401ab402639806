// The receipt's payer: an admitted patient by IPD number (typed, or taken from the
// search panel's admissions), or an account of the year by name through the pick
// list, with F3 to the account master; the payer's balance and earlier receipts.
#include "hospital/receipts/frmnkotr.h"
#include "platform/forms/wholefigure.h"

#include "accounts/master/account_store.h"
#include "common/form/keys/formworking.h"
#include "common/form/keys/callertag.h"
#include "common/grid/entrygrid.h"
#include "common/form/keys/fieldchain.h"
#include "common/grid/picklist.h"
#include "common/grid/searchpanel.h"
#include "db/database.h"
#include "hospital/admission/admission_panel.h"
#include "hospital/receipts/receipt_payer.h"
#include "hospital/receipts/receipt_save.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

namespace {

using colours::Focus;

} // namespace

void FRMNKOTR::wirePayer()
{
    PickList::Options o;
    o.typing = PickList::Typing::Match;
    o.refusal = PickList::Refusal::CutToTrimmedLength;
    o.backspaceTrims = true;
    o.down = PickList::Down::AfterLastMatch;
    o.emptyEnter = PickList::EmptyEnter::OpensOnce;
    o.notFound = QStringLiteral("ACCOUNT NOT FOUND");
    // A cash or bank account is no payer: the box says so in the save's words.
    o.notListed = [this](const QString& typed) {
        return hospital::payerRefusal(db::data(), working(*this).YearCode, typed).valueOr(QString());
    };
    o.enter = [this] { accountLookup(); };
    o.take = [this] { accountLookup(); };
    o.escape = [this] {
        ES_CALL2();
        return isVisible();
    };
    m_names = new PickList(txtname, wlist, o);
    // The box shows the name typed or taken, whatever else reaches it; any change hides
    // the search panel.
    connect(txtname, &QLineEdit::textChanged, this, [this] {
        Frame5->hide();
        if (txtname->text() != m_names->typed()) {
            const QSignalBlocker quiet(txtname);
            txtname->setText(m_names->typed());
        }
        events::setBackColor(txtname, Qt::white);
    });
    events::onGotFocus(txtname, [this] {
        events::setBackColor(txtname, Focus);
        const QSignalBlocker quiet(txtname);
        txtname->setText(m_names->typed());
        txtname->end(false);
    });
    events::onLostFocus(txtname, [this] {
        events::setBackColor(txtname, Qt::white);
        DUES_CAL();
        DUES_FILL();
    });
    auto toMaster = [] {
        forms().show(QStringLiteral("FRMACN"), HandOver{.caller = CallerTag::RECEIVE});
    };
    events::onKeyPress(txtname, [toMaster](QKeyEvent* e) {
        if (e->key() != Qt::Key_F3)
            return false;
        toMaster();
        return true;
    });
    events::onKeyPress(wlist, [toMaster](QKeyEvent* e) {
        if (e->key() != Qt::Key_F3)
            return false;
        toMaster();
        return true;
    });
    events::onEscape(wlist, [this] {
        ES_CALL2();
        if (isVisible()) {
            MF2->setFocus(Qt::OtherFocusReason);
            MF2->setCurrentCell(0, DESCRIPTION);
        }
    });
    // A character typed in the list goes on to the lines.
    events::onKeyPress(wlist, [this](QKeyEvent* e) {
        if (e->text().isEmpty() || !e->text().at(0).isPrint())
            return false;
        MF2->setFocus(Qt::OtherFocusReason);
        MF2->setCurrentCell(0, DESCRIPTION);
        return true;
    });

    // The address lines walk into the grid; Esc asks before leaving.
    m_chain = new FieldChain(this, {TXTAD1, TXTAD2, Txtad3},
                             FieldChain::Options{true, false, true, [this] { ES_CALL2(); }});
    m_chain->setEnterAction(Txtad3, [this] {
        MF2->setFocus(Qt::TabFocusReason);
        MF2->setCurrentCell(0, DESCRIPTION);
    });
    for (QLineEdit* box : {TXTAD1, TXTAD2, Txtad3})
        connect(box, &QLineEdit::textChanged, this, [box] { events::setBackColor(box, Qt::white); });
}

void FRMNKOTR::IPD_STAT() { hospital::showAdmissions(Frame5, working(*this).YearCode); }

void FRMNKOTR::IPD_REG()
{
    events::setBackColor(TXTCODE, Qt::white);
    const auto found = hospital::admissionOf(db::data(), working(*this).YearCode, TXTCODE->text());
    if (!found || !found->has_value()) {
        // A blank or unknown number leaves the payer to be named.
        txtname->setFocus(Qt::OtherFocusReason);
        return;
    }
    const hospital::PayerAdmission& adm = **found;
    m_names->setText(adm.name);
    txtname->setText(adm.name);
    TXTAD1->setText(adm.address1);
    DUES_CAL();
    DUES_FILL();
    MF2->setCurrentCell(0, DESCRIPTION);
    MF2->setFocus(Qt::OtherFocusReason);
}

void FRMNKOTR::DUES_CAL()
{
    // The payer's own account: what the patient still owes after bills and receipts.
    const QString payer = m_names->typed().isEmpty() ? txtname->text() : m_names->typed();
    const auto b = hospital::payerBalance(db::data(), working(*this).YearCode, payer);
    const hospital::PayerBalance balance = b ? *b : hospital::PayerBalance{};
    wholefigure::money(TXTDUE_AMT, balance.amount);
    TXTDRCR->setText(balance.side);
}

void FRMNKOTR::DUES_FILL()
{
    const auto found = hospital::payerReceipts(db::data(), working(*this).YearCode, TXTCODE->text());
    const QList<QStringList> cells = hospital::receiptsListCells(found ? *found : QList<hospital::PayerReceipt>());
    MF3->clearContents();
    MF3->setRowCount(std::max<int>(16, int(cells.size())));
    for (int r = 0; r < cells.size(); ++r)
        for (int c = 0; c < cells[r].size(); ++c)
            MF3->setItem(r, c, new QTableWidgetItem(cells[r][c]));
    MF3->show();
}

// Enter in the name box or the list: the selected account, else the one typed.
void FRMNKOTR::accountLookup()
{
    const Working& a = working(*this);
    const QListWidgetItem* entry = wlist->currentItem();
    auto found = accounts::findAccount(db::data(), a.YearCode, entry ? entry->text() : QString());
    if (!found || !found->has_value())
        found = accounts::findAccount(db::data(), a.YearCode, m_names->typed());
    if (!found || !found->has_value())
        return;
    const accounts::Account& acc = **found;
    if (const QString refused = hospital::payerRefusal(db::data(), a.YearCode, acc.NAME).valueOr(QString());
        !refused.isEmpty()) {
        wlist->hide();
        MessageBox::show(refused);
        txtname->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_names->setText(acc.NAME);
    txtname->setText(acc.NAME);
    TXTAD1->setText(acc.ADD1);
    TXTAD2->setText(acc.ADD2);
    Txtad3->setText(acc.ADD3);
    wlist->hide();
    DUES_CAL();
    DUES_FILL();
    MF2->setCurrentCell(0, DESCRIPTION);
    MF2->setFocus(Qt::OtherFocusReason);
}

// The account list of the voucher grid: its filling by the line's side, the typed
// search in the editor and Enter on an account, from the editor or the list, and the
// account the account master hands back.
#include "accounts/vouchers/frmpay.h"

#include "accounts/master/account_store.h"
#include "accounts/master/frmacn.h"
#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/grid/entrygrid.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

void VoucherForm::CLEARLIST()
{
    if (m_policy.refillsList)
        fillAccountList();
}

// The list is the form's own.
void VoucherForm::fillAccountList()
{
    List1->clear();
    m_search.reset();
    const auto names = accounts::sideAccounts(db::data(), working(*this).YearCode, m_policy.lists, m_sideLetter,
                                              app().Rpt.SD_V_PAY_YN);
    if (names)
        List1->addItems(*names);
}

QStringList VoucherForm::listNames() const
{
    QStringList names;
    for (int i = 0; i < List1->count(); ++i)
        names << List1->item(i)->text();
    return names;
}

// Enter in the pick list: the chosen account goes into the line (its group into the
// clearing-date column where that column holds no date), and the cursor to the amount
// of the line's side; a credit line is offered what the debits exceed the credits by.
bool VoucherForm::pickAccount(bool fromList)
{
    // A name typed that the list does not hold is refused; the highlighted entry is never
    // taken in its place. The cell keeps what it held and the cursor stays on it, so the
    // next name typed goes into the account again.
    if (!fromList && m_search.unmatched()) {
        const QString typed = m_search.text();
        m_search.reset(true);
        List1->hide();
        MF2->closeEditor();
        MessageBox::show(accounts::accountNotInList(typed));
        MF2->moveTo(std::max(0, MF2->currentRow()), ACCOUNT);
        MF2->setFocus(Qt::OtherFocusReason);
        return false;
    }
    QListWidgetItem* item = List1->currentItem();
    const auto account = item ? accounts::findAccount(db::data(), working(*this).YearCode, item->text())
                              : Result<std::optional<accounts::Account>>(std::optional<accounts::Account>());
    List1->hide();
    const int row = std::max(0, MF2->currentRow());
    if (!account || !account->has_value()) {
        // The cell keeps its text and the cursor stays on it: the next name typed goes
        // into the account, never into an amount.
        MF2->closeEditor();
        m_search.reset(true);
        MessageBox::show(QStringLiteral("ACCOUNT NOT FOUND"));
        MF2->moveTo(row, ACCOUNT);
        MF2->setFocus(Qt::OtherFocusReason);
        return false;
    }
    m_search.reset(true);
    const QString name = (*account)->NAME;
    MF2->closeEditor();
    MF2->setText(row, ACCOUNT, name);
    if (m_policy.groupToClearing)
        MF2->setText(row, CLEARING, (*account)->AC_GROUP);
    m_party = name;
    // The address of the party: a payment's debit line, a receipt's credit line.
    if (m_policy.proposes && m_lineSide == QStringLiteral("D")) {
        m_partyAdd1 = (*account)->ADD1;
    } else if (!m_policy.proposes && m_lineSide == QStringLiteral("C")) {
        m_partyAdd1 = (*account)->ADD1;
        m_partyAdd2 = (*account)->ADD2;
    }
    // A credit line is offered what the debits exceed the credits by, whatever it is; a
    // list that keeps its own rules offers it only while the debits are the larger.
    const QString side = lineSide(row).value_or(m_sideLetter.toUpper());
    const bool creditLine = side == QStringLiteral("C");
    const bool toCredit = creditLine
                          || (fromList && m_policy.listPickWithoutSideToCredit && side != QStringLiteral("D"));
    // The list's own rule, where the policy keeps it for it.
    const bool listRules = fromList && m_policy.listEnterOwnRules;
    const bool offered = listRules ? toCredit && m_totals.debit > m_totals.credit
                                   : creditLine;
    if (offered && m_policy.proposes) {
        // The proposal counts as shown; typing on the cell replaces it.
        MF2->setText(row, CREDIT, numtext::moneyText(m_totals.debit - m_totals.credit));
        m_proposal = std::pair{row, int(CREDIT)};
        TOTCAL();
    }
    MF2->moveTo(row, toCredit ? CREDIT : DEBIT);
    if (m_kind.paysPurchaseBills)
        DUES_FILL();
    MF2->setFocus(Qt::OtherFocusReason);
    return true;
}

void VoucherForm::openAccountMasterForKind()
{
    if (m_policy.accountMasterIsPatients) {
        forms().show(QStringLiteral("FRMAC"));
        return;
    }
    // The master starts the party afresh: a master left without saving leaves no
    // first address line.
    m_partyAdd1.clear();
    forms().show<FRMACN>(HandOver{.caller = m_kind.callerWord});
}

bool VoucherForm::editorEnter(int row, int column)
{
    if (column == DEBIT || column == CREDIT)
        return amountEntered(row, column);
    if (column != ACCOUNT)
        return false;
    // The editor shows the search text; Enter takes the list's chosen account.
    pickAccount(false);
    return true;
}

bool VoucherForm::editorKey(QKeyEvent* e, int, int column)
{
    if (column == ACCOUNT) {
        if (e->key() == Qt::Key_Backspace) {
            m_search.backspace(listNames(), m_policy.search);
            List1->setCurrentRow(m_search.found());
            MF2->editor()->setText(m_search.text());
            return true;
        }
        if (!e->text().isEmpty() && e->text().at(0).isPrint()) {
            // Every letter is kept; a text the list cannot match highlights no entry.
            m_search.type(listNames(), e->text(), m_policy.search);
            List1->setCurrentRow(m_search.found());
            MF2->editor()->setText(m_search.text());
            if (m_policy.listBelowCellWhileTyping > 0)
                showList(true);
            return true;
        }
    }
    if (e->key() == Qt::Key_F3) {
        if (m_policy.accountMasterOffGrid)
            openAccountMasterForKind();
        return true;
    }
    if (e->key() == Qt::Key_Down && column == ACCOUNT && List1->count() > 0) {
        // The entry after the one the typed text matches; the last one stays chosen.
        List1->setCurrentRow(std::min(m_search.found() + 1, List1->count() - 1));
        List1->show();
        List1->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void VoucherForm::takeNewAccount(const QString& name, const QStringList& address, const QString& gstin)
{
    m_partyAdd1 = address.value(0);
    MF2->editor()->setText(name);
    List1->addItem(name);
    List1->hide();
    MF2->closeEditor();
    MF2->setText(std::max(0, MF2->currentRow()), ACCOUNT, name);
    m_party = name;
    MF2->setFocus(Qt::OtherFocusReason);
}

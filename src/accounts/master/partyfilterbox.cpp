#include "accounts/master/partyfilterbox.h"

#include "accounts/master/account_store.h"
#include "common/form/keys/callertag.h"
#include "common/form/keys/formworking.h"
#include "common/reportform/reportgrid.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

namespace {

const QColor BoxFocus(255, 100, 100);

} // namespace

PartyFilterBox::PartyFilterBox(QLineEdit* box, QListWidget* list, ReportGrid* grid, PickList::Options o,
                               std::function<void(const QString&)> chosen, NewAccount newAccount)
    : QObject(box), m_box(box), m_list(list), m_chosen(std::move(chosen))
{
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->hide();
    o.enter = [this] {
        // Once a name stands in the box after the list was offered, Enter waits for a
        // typed character.
        if (!m_box->text().isEmpty() && m_pick->opened() == -1)
            return;
        take(false);
    };
    o.take = [this] { take(true); };
    o.escape = nullptr;
    m_pick = new PickList(box, list, o);
    // Esc closes the open list, the keyboard staying in the box; with no list open it is
    // the report window's, which closes.
    events::onEscapeIf(box, [this] {
        if (!m_list->isVisible())
            return false;
        m_list->hide();
        return true;
    });

    events::onGotFocus(box, [this] {
        m_pick->setText(m_pick->typed());
        events::setBackColor(m_box, BoxFocus);
    });
    events::onLostFocus(box, [this] { events::setBackColor(m_box, Qt::white); });
    events::onKeyPress(box, [this, grid, newAccount](QKeyEvent* e) {
        if (e->key() == Qt::Key_F2) {
            grid->setCurrentCell(0, 0);
            grid->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (e->key() == Qt::Key_F3) {
            // A new account goes to the OPD bill, as after every F3 of a party box.
            HandOver h{.caller = CallerTag::SALES};
            if (newAccount == NewAccount::Typed)
                h.picked = [guard = QPointer<PartyFilterBox>(this)](const QString& name) {
                    if (guard)
                        guard->m_pick->setText(name);
                };
            forms().show(QStringLiteral("FRMACN"), h);
            return true;
        }
        return false;
    });
    events::onGotFocus(grid, [this] { m_list->hide(); });
}

void PartyFilterBox::load(int yearCode)
{
    m_list->clear();
    m_list->addItems(accounts::accountNames(db::data(), yearCode).valueOr({}));
    m_pick->setOpened(0);
}

void PartyFilterBox::take(bool fromList)
{
    const Working& a = working(*m_list);
    const QListWidgetItem* entry = m_list->currentItem();
    const QString highlighted = entry ? entry->text() : QString();
    // The name is looked up as the list shows it; from the list, the typed text next.
    // A lookup that cannot run counts as not found.
    auto accountNamed = [&a](const QString& name) -> std::optional<QString> {
        const auto found = accounts::findAccount(db::data(), a.YearCode, name);
        if (!found || !found->has_value())
            return std::nullopt;
        return (*found)->NAME;
    };
    std::optional<QString> name = accountNamed(highlighted);
    if (!name && fromList)
        name = accountNamed(m_pick->typed());
    // Not found, the entry's own text is the party (nothing, with no entry: every party).
    m_pick->setText(name.value_or(highlighted));
    const bool listHadFocus = m_list->hasFocus();
    m_chosen(m_box->text());
    if (listHadFocus)
        m_box->setFocus(Qt::OtherFocusReason);
}

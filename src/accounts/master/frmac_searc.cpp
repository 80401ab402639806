#include "accounts/master/frmac_searc.h"

#include "accounts/master/account_store.h"
#include "accounts/master/pick_store.h"
#include "common/form/keys/callertag.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/picklist.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

FRMAC_SEARC::FRMAC_SEARC() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips::rect(720, 480, 7335, 6495));
    Frame1->setFont(controls::sansSerif(12, true));
    LBLSHD = controls::label(Frame1, "LBLSHD", QString(), {360, 480, 6135, 495}, controls::sansSerif(9.75, true));
    LBLSHD->setAlignment(Qt::AlignCenter);
    Command1 = controls::button(Frame1, "Command1", QStringLiteral("SELEECT"), {2280, 5520, 1215, 495},
                                controls::sansSerif(8.25, true));
    Command2 = controls::button(Frame1, "Command2", QStringLiteral("QUIT"), {3480, 5520, 1215, 495},
                                controls::sansSerif(8.25, true));
    txtname = controls::box(this, "txtname", {1080, 1440, 6495, 372}, controls::sansSerif(9.75, true));
    cellreader::marksText(txtname, cellreader::Plain::Choice);
    wlist = controls::list(this, "wlist", {1080, 1920, 6495, 3900}, controls::sansSerif(9.75, true),
                           QColor(255, 192, 255));
    wlist->setSelectionMode(QAbstractItemView::SingleSelection);
    setTabOrder(txtname, wlist);
    wireKeys();
}

void FRMAC_SEARC::wireKeys()
{
    events::onGotFocus(txtname, [this] {
        m_pick->setText(m_pick->typed());
        events::setBackColor(txtname, QColor(255, 100, 100));
    });
    events::onLostFocus(txtname, [this] { events::setBackColor(txtname, Qt::white); });
    // Up steps back from the line the typing selected; F3 makes a new account.
    events::onKeyPress(txtname, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Up) {
            if (const int last = m_pick->lastMatch(); last > 1) {
                if (last - 1 < wlist->count())
                    wlist->setCurrentRow(last - 1);
                wlist->setFocus();
            }
            return true;
        }
        if (e->key() == Qt::Key_F3) {
            // The new account goes to the OPD bill, and its name into this box's typed
            // text, shown when the box next takes the focus.
            forms().show(QLatin1String(AccountMaster),
                         HandOver{.caller = CallerTag::SALES,
                                  .picked = [guard = QPointer<FRMAC_SEARC>(this)](const QString& name) {
                                      if (guard)
                                          guard->m_pick->setText(name);
                                  }});
            return true;
        }
        return false;
    });
    events::onEscape(wlist, [this] { ES_CALL2(); });

    // A character that begins no line stays, the line the last match selected staying
    // selected; Enter refuses such a text.
    PickList::Options o;
    o.refusal = PickList::Refusal::CutToTrimmedLength;
    o.backspaceTrims = true;
    o.backspaceKeepsLeadingBlanks = true;
    o.down = PickList::Down::AfterLastMatch;
    o.escape = [this] { return !ES_CALL2(); };
    // Enter in the box takes an account by the selected line or the typed text, an item
    // by the selected line as its code or its name; Enter in the list an account or an
    // item by the selected line or the typed text.
    o.enter = [this] { take(selectedLine(), m_pick->typed(), true); };
    o.take = [this] { take(selectedLine(), m_pick->typed(), false); };
    m_pick = new PickList(txtname, wlist, o);
}

QString FRMAC_SEARC::selectedLine() const
{
    const auto selected = wlist->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void FRMAC_SEARC::Form_Activate()
{
    setTwipsGeometry(100, 100, 9000, 8000);
    fill_fields();
}

void FRMAC_SEARC::fill_fields()
{
    wlist->clear();
    m_pick->setText(QString());
    const QString kind = m_kind;
    const int year = working(*this).YearCode;
    // A list that cannot be read stays empty; the form stays usable.
    if (kind == masterkind::ACCOUNT) {
        LBLSHD->setText(QStringLiteral("SELECT ACCOUNT TO MODIFY"));
        wlist->addItems(accounts::accountNames(db::data(), year).valueOr({}));
        wlist->show();
    } else if (kind == masterkind::PRODUCT) {
        LBLSHD->setText(QStringLiteral("SELECT PRODUCT TO MODIFY"));
        // Each item's code stands directly above its name, so typing can match either.
        for (const auto& item : accounts::pick::items(db::data(), year).valueOr({})) {
            if (!item.SG_CODE.isEmpty())
                wlist->addItem(item.SG_CODE);
            if (!item.SG_NAME.isEmpty())
                wlist->addItem(item.SG_NAME);
        }
        wlist->show();
    }
    txtname->setFocus(Qt::OtherFocusReason);
}

void FRMAC_SEARC::take(const QString& first, const QString& second, bool itemsByCode)
{
    const int year = working(*this).YearCode;
    std::optional<QString> found;
    // A lookup that fails counts as not found.
    if (m_kind == masterkind::ACCOUNT) {
        for (const QString& name : {first, second}) {
            if (const auto row = accounts::findAccount(db::data(), year, name); row && row->has_value()) {
                found = (*row)->NAME;
                break;
            }
        }
    } else if (m_kind == masterkind::PRODUCT) {
        const auto byFirst = itemsByCode ? accounts::pick::itemByCode(db::data(), year, first)
                                         : accounts::pick::itemByName(db::data(), year, first);
        if (byFirst && byFirst->has_value())
            found = **byFirst;
        else if (const auto bySecond = accounts::pick::itemByName(db::data(), year, itemsByCode ? first : second);
                 bySecond && bySecond->has_value())
            found = **bySecond;
    }
    if (!found)
        return;
    m_pick->setText(*found);
    wlist->hide();
    // The master is opened to edit, handed no word: no form waits for the account.
    forms().show(QLatin1String(m_kind == masterkind::ACCOUNT ? AccountMaster : ItemMaster), HandOver{.name = *found});
}

bool FRMAC_SEARC::ES_CALL2()
{
    if (wlist->isVisible()) {
        wlist->hide();
        txtname->setFocus(Qt::OtherFocusReason);
    }
    // A search with nothing typed closes at once; the question is asked over a typed text.
    if (!txtname->text().trimmed().isEmpty() && !MessageBox::confirm(QStringLiteral("DO WANT TO QUIT ")))
        return false;
    Unload();
    return true;
}

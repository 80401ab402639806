#include "accounts/oldervoucherform.h"

#include "accounts/oldervoucher_rules.h"
#include "accounts/voucher_load.h"
#include "accounts/voucher_store.h"
#include "common/appstate.h"
#include "common/entrygrid.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidgetItem>

#include <utility>

namespace {

// Notes Enter in the number box before the box's own keys move the focus on (a filter
// installed later runs first); the key goes on to them.
class EnterWatch : public QObject
{
public:
    EnterWatch(QObject* parent, bool* pressed) : QObject(parent), m_pressed(pressed) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && events::isEnter(static_cast<QKeyEvent*>(e)))
            *m_pressed = true;
        return false;
    }

private:
    bool* m_pressed;
};

} // namespace

OlderVoucherForm::OlderVoucherForm(const char* name, const accounts::VoucherKind& kind, const QColor& back)
    : VoucherForm(name, kind, {back, 15000, 13935, {500, 4000, 1300, 1300, 0, 6000, 0}}, Form::Kind::TopLevel)
{
    Label1->setText(QStringLiteral("VOUCHER NO"));
    // No reference column: the short narration, then the account's group untitled. The
    // hidden reference cells keep a stored line's reference with its line.
    MF2->setColumnHidden(REFERENCE, true);
    MF2->horizontalHeaderItem(NARRATION)->setText(QStringLiteral("SHORT NARRATION"));
    MF2->horizontalHeaderItem(CLEARING)->setText(QString());
    MF3->hide();
    const QList<std::pair<QWidget*, QRect>> places{
        {Label1, twips::rect(0, 0, 1335, 255)},         {TXTKOT, twips::rect(1440, 0, 972, 372)},
        {Label2, twips::rect(3840, 0, 615, 375)},       {txtdt, twips::rect(4680, 0, 1575, 405)},
        {MF2, twips::rect(120, 1320, 13935, 3975)},     {List1, twips::rect(8640, 1320, 2415, 3570)},
        {LBLDRTOT, twips::rect(5200, 5400, 1335, 255)}, {LBLCRTOT, twips::rect(6500, 5400, 1335, 255)},
        {Command1, twips::rect(1440, 6120, 975, 495)},  {Command3, twips::rect(2520, 6120, 855, 495)},
        {Command7, twips::rect(3480, 6120, 975, 495)},  {Command8, twips::rect(4560, 6120, 975, 495)},
        {Command9, twips::rect(5640, 6120, 975, 495)}};
    for (const auto& [widget, place] : places)
        widget->setGeometry(place);
    // A character typed while SAVE has the focus shows its code and saves nothing.
    events::onKeyPress(Command1, [](QKeyEvent* e) {
        if (e->text().isEmpty() || events::isEnter(e) || e->key() == Qt::Key_Space || e->key() == Qt::Key_Escape)
            return false;
        MessageBox::show(QString::number(e->text().at(0).unicode()));
        return true;
    });
    TXTKOT->installEventFilter(new EnterWatch(this, &m_enterInBox));
    m_checksYear = false;
}

void OlderVoucherForm::Form_Load()
{
    VoucherForm::Form_Load();
    m_shown.showNew(TXTKOT->text());
}

// A number written into the box from outside (a ledger's drill-down) is opened now.
void OlderVoucherForm::Form_Activate()
{
    VoucherForm::Form_Activate();
    if (!TXTKOT->hasFocus() && !m_shown.names(TXTKOT->text()))
        openNumber();
}

// Esc closes the pick list where it is open, and nothing else: no key leaves the form.
void OlderVoucherForm::ES_CALL2()
{
    if (List1->isVisible()) {
        List1->hide();
        MF2->setFocus(Qt::OtherFocusReason);
    }
}

void OlderVoucherForm::openAccountMaster()
{
    if (forms().has(QStringLiteral("FRMAC")))
        forms().show(QStringLiteral("FRMAC"));
}

void OlderVoucherForm::proposeNew()
{
    CLEAR_FIELDS();
    BILLGEON();
    m_shown.showNew(TXTKOT->text());
    m_clean = voucher().lines;
}

void OlderVoucherForm::showNumberAgain() { TXTKOT->setText(m_shown.boxText()); }

void OlderVoucherForm::reloadShown()
{
    const bool enter = std::exchange(m_enterInBox, false);
    if (enter)
        openNumber();
    else
        showNumberAgain();
}

void OlderVoucherForm::openNumber()
{
    const QString typed = TXTKOT->text();
    if (m_shown.names(typed)) {
        showNumberAgain();
        return;
    }
    const qint64 no = billload::billNumberOf(typed);
    if (no == 0) {
        showNumberAgain();
        return;
    }
    const auto loaded = accounts::loadVoucher(db::data(), kind(), app().YearCode, no);
    if (!loaded) {
        MessageBox::show(loaded.error());
        showNumberAgain();
        return;
    }
    const bool unsaved = voucher().lines != m_clean;
    if (!loaded->has_value()) {
        // No voucher of that number: a new voucher is typed under it. The changed lines
        // of a loaded voucher stay that voucher's, under its own number.
        if (unsaved && m_shown.isLoaded()) {
            showNumberAgain();
            return;
        }
        if (!unsaved)
            CLEAR_FIELDS2();
        m_shown.showNew(typed);
        return;
    }
    if (unsaved && !mayReplaceLines(true, no)) {
        showNumberAgain();
        return;
    }
    CLEAR_FIELDS2();
    const accounts::LoadedVoucher& v = **loaded;
    if (v.cancelled) {
        // A cancelled voucher is only reported; the next number is proposed in its place.
        MessageBox::show(accounts::cancelledVoucherMessage(kind(), typed));
        BILLGEON();
        m_shown.showNew(TXTKOT->text());
        m_clean = voucher().lines;
        return;
    }
    txtdt->setDate(v.voucher.date);
    setLines(v.voucher.lines);
    m_shown.showLoaded(no, typed);
    m_clean = voucher().lines;
}

QString OlderVoucherForm::saveRefusal() const
{
    if (const QString why = accounts::olderAmountRefusal(accounts::storedLines(voucher())); !why.isEmpty())
        return why;
    if (!m_shown.isLoaded())
        return {};
    // Another workstation may have cancelled the voucher since it was loaded.
    const auto stored = accounts::loadVoucher(db::data(), kind(), app().YearCode, m_shown.loaded());
    if (!stored)
        return stored.error();
    if (m_shown.isCancelled() || (stored->has_value() && (*stored)->cancelled))
        return billload::cancelledRefusal(kind().title, m_shown.loaded());
    return {};
}

void OlderVoucherForm::SAVE()
{
    if (const QString why = saveRefusal(); !why.isEmpty()) {
        MessageBox::show(why);
        return;
    }
    AppState& a = app();
    const accounts::Voucher v = voucher();
    if (const QString ask = accounts::outsideYearQuestion(v.date, a.YearStart, a.YearEnd); !ask.isEmpty()
        && MessageBox::show(ask, MessageBox::YesNo, MessageBox::Question) != MessageBox::Yes) {
        txtdt->setFocus(Qt::OtherFocusReason);
        return;
    }
    db::Tx tx(db::data());
    auto saved = accounts::saveVoucher(tx, kind(), {a.YearCode, a.YearStart, a.YearEnd}, v, m_shown.savesOver());
    Status done = saved ? tx.commit() : saved.status();
    if (!done) {
        MessageBox::show(done.error());
        return;
    }
    proposeNew();
    txtdt->setFocus(Qt::OtherFocusReason);
}

// Asks before acting on the loaded voucher, naming its number, and says how it went;
// true when it was done.
bool OlderVoucherForm::actOnLoaded(bool cancel)
{
    const AppState& a = app();
    const auto may = cancel ? accounts::mayCancelVoucher(kind(), db::data(), a.UserName)
                            : accounts::mayDeleteVoucher(db::data(), a.UserName);
    if (may && !*may) {
        MessageBox::show(accounts::VoucherNotAuthorised);
        return false;
    }
    const qint64 no = m_shown.actsOn();
    if (no == 0) {
        MessageBox::show(billload::nothingLoadedMessage(kind().title));
        return false;
    }
    showNumberAgain();
    const QString question = (cancel ? kind().cancelQuestion : kind().deleteQuestion).arg(no);
    if (MessageBox::show(question, MessageBox::YesNo, MessageBox::Question) != MessageBox::Yes)
        return false;
    db::Tx tx(db::data());
    Status s = cancel ? accounts::cancelVoucher(tx, kind(), a.YearCode, no, db::data(), a.UserName)
                      : accounts::deleteVoucher(tx, kind(), a.YearCode, no, db::data(), a.UserName);
    if (s)
        s = tx.commit();
    if (!s) {
        MessageBox::show(s.error());
        return false;
    }
    MessageBox::show(cancel ? kind().cancelledMessage : kind().deletedMessage);
    return true;
}

// The deleted voucher's lines go; its number stays in the box for a new voucher.
void OlderVoucherForm::Command7_Click()
{
    if (!actOnLoaded(false))
        return;
    CLEAR_FIELDS2();
    m_shown.showNew(TXTKOT->text());
}

void OlderVoucherForm::Command8_Click()
{
    if (actOnLoaded(true))
        proposeNew();
}

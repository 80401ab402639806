#include "app/frmrpl.h"

#include "common/form/keys/colours.h"
#include "app/dialogtargets.h"
#include "accounts/ledgers/account_statement.h"
#include "app/frmrpl_store.h"
#include "common/form/keys/callertag.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/fieldchain.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/picklist.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

using colours::Focus;

PeriodDialog::Config dialogConfig()
{
    PeriodDialog::Config c;
    c.caption = QStringLiteral("Report Option");
    c.place = QRectF(100, 600, 8500, 6000);
    c.from = {"Label5", QStringLiteral("STARTING DATE"), {600, 2160, 1575, 255}, "txtdt1", {2400, 2040, 1575, 405}};
    c.to = {{"Label1", QStringLiteral("ENDING DATE"), {600, 2640, 1575, 255}, "TXTDT2", {2400, 2520, 1575, 405}}};
    c.ok = {2640, 3600, 1095, 375};
    c.boxFont = controls::sansSerif(9.75);
    // The date boxes check the date on Enter; there is no Esc here.
    c.endEmpty = QStringLiteral("ENDING DATE IS EMPTY");
    c.keep = PeriodDialog::Keep::Period;
    // Any other tag: the values are set and nothing is shown.
    c.target = &dialogtargets::reportOption;
    return c;
}

} // namespace

FRMRPL::FRMRPL() : PeriodDialog(Name, dialogConfig()), Label5(fromLabel()), Label1(toLabel())
{
    buildControls();
    wireNameBox();
    dateKeys()->setEnterAction(txtadno, [this] { txtadno_Enter(); });
}

void FRMRPL::buildControls()
{
    const QColor light = palette().color(QPalette::Light);
    LBL1 = controls::label(this, "LBL1", QStringLiteral("IPD NO"), {600, 960, 1575, 255},
                           controls::sansSerif(8.25, true), light);
    txtadno = controls::box(this, "txtadno", {2400, 840, 2055, 420}, controls::sansSerif(9.75, true));
    cellreader::marksText(txtadno, cellreader::Plain::Code);
    LBL2 = controls::label(this, "LBL2", QStringLiteral("Select Account"), {600, 1680, 1680, 255},
                           controls::sansSerif(9.75, true), light);
    TXTNAME = controls::box(this, "TXTNAME", {2400, 1560, 5535, 405}, controls::sansSerif(9.75));
    cellreader::marksText(TXTNAME, cellreader::Plain::Choice);
    // Made last, so that the list lies over the date boxes it drops onto.
    wlist = controls::list(this, "wlist", {2400, 1560 + 500, 5535, 2220}, controls::sansSerif(9.75));
    wlist->setSelectionMode(QAbstractItemView::SingleSelection);

    setTabOrder(TXTNAME, txtadno);
    setTabOrder(txtadno, wlist);
    setTabOrder(wlist, txtdt1);
}

void FRMRPL::wireNameBox()
{
    events::onGotFocus(TXTNAME, [this] {
        events::setBackColor(TXTNAME, Focus);
        TXTNAME->setText(m_names->typed());
        TXTNAME->end(false);
    });
    events::onLostFocus(TXTNAME, [this] { events::setBackColor(TXTNAME, Qt::white); });
    // Type-ahead over the year's accounts: a character no account continues is
    // refused and the last match stays selected.
    PickList::Options o;
    o.enter = [this] { TXTNAME_Enter(); };
    o.take = [this] { wlist_Enter(); };
    m_names = new PickList(TXTNAME, wlist, o);
}

void FRMRPL::Form_Load()
{
    PeriodDialog::Form_Load();

    const Result<QStringList> names = rplstore::accountNames(db::data(), working(*this).YearCode);
    if (names)
        wlist->addItems(*names);
    else
        MessageBox::show(QStringLiteral("THE ACCOUNTS COULD NOT BE READ: ") + names.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
    wlist->raise();
    wlist->hide();

    if (handOver().caller == CallerTag::FRMSLR) {
        // The IPD register takes only a period.
        for (QWidget* w : {static_cast<QWidget*>(LBL1), static_cast<QWidget*>(LBL2), static_cast<QWidget*>(txtadno),
                           static_cast<QWidget*>(TXTNAME), static_cast<QWidget*>(wlist)})
            w->hide();
    }
    focusFirst();
}

void FRMRPL::focusFirst()
{
    if (handOver().caller == CallerTag::FRMSLR)
        txtdt1->setFocus();
    else
        TXTNAME->setFocus();
}

QString FRMRPL::selectedEntry() const
{
    const auto selected = wlist->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void FRMRPL::TXTNAME_Enter()
{
    // The first Enter in the empty box opened the list on its first entry, so this
    // Enter takes the selected account, or the one typed.
    const Working& a = working(*this);
    QSqlDatabase db = db::data();
    const Result<accounts::AccountOpening> account = accounts::accountOpening(db, a.YearCode, selectedEntry());
    const Result<accounts::AccountOpening> typed =
        account && !account->found ? accounts::accountOpening(db, a.YearCode, m_names->typed()) : account;
    if (!account || !typed) {
        // A read that failed names no account: the focus stays.
        MessageBox::show(QStringLiteral("THE ACCOUNT COULD NOT BE READ: ") + (!account ? account : typed).error(),
                         MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    if (account->found) {
        takeAccount(*account);
        wlist->hide();
    } else if (typed->found) {
        takeAccount(*typed);
        wlist->addItem(typed->name);
    } else {
        // No such account: the focus stays, and so does the connection.
        return;
    }
    txtdt1->setFocus();
}

void FRMRPL::takeAccount(const accounts::AccountOpening& account)
{
    m_names->setText(account.name);
}

void FRMRPL::wlist_Enter()
{
    m_names->setText(selectedEntry());
    wlist->hide();
    txtdt1->setFocus();
}

void FRMRPL::txtadno_Enter()
{
    // The patient's account bears the patient's name.
    const auto admission = rplstore::admission(db::data(), working(*this).YearCode, txtadno->text());
    if (!admission) {
        MessageBox::show(QStringLiteral("THE ADMISSION COULD NOT BE READ: ") + admission.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    if (*admission) {
        txtadno->setText((*admission)->adno);
        m_names->setText((*admission)->name);
    }
    TXTNAME->setFocus();
}

void FRMRPL::OBCAL()
{
    m_openDr = m_openCr = money::Paise();
    const Result<accounts::AccountOpening> account = accounts::accountOpening(db::data(), working(*this).YearCode, TXTNAME->text());
    if (!account) {
        MessageBox::show(QStringLiteral("THE ACCOUNT COULD NOT BE READ: ") + account.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
    } else if (account->found) {
        takeAccount(*account);
        m_openDr = money::Paise::fromRupees(account->dr);
        m_openCr = money::Paise::fromRupees(account->cr);
    }
}

void FRMRPL::accepted(CallerTag tag)
{
    Q_UNUSED(tag);
    // The account goes to the report as the box holds it at OK, before OBCAL writes
    // the stored name into the box.
    m_account = TXTNAME->text();
    OBCAL();
}

HandOver FRMRPL::targetHandOver(CallerTag tag) const
{
    HandOver h{.name = m_account, .openDr = m_openDr, .openCr = m_openCr};
    if (tag == CallerTag::FRMOLED)
        h.caller = CallerTag::FRMRPL;
    return h;
}

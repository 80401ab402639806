#include "app/frmrpl.h"

#include "app/dialogtargets.h"
#include "app/frmrpl_store.h"
#include "app/perioddialog.h"
#include "common/appstate.h"
#include "common/callertag.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const QColor White(255, 255, 255);
const QColor Focused(255, 100, 100);

QFont boxFont(bool bold = false)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(9.75);
    f.setBold(bold);
    return f;
}

QString withoutTrailingBlanks(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// The handlers stand in for the form's own connection: set while they read, cleared
// when they are done.
void connOpen(bool open) { app().ConnOpen = open ? -1 : 0; }

} // namespace

FRMRPL::FRMRPL() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("Report Option"));
    setBackColor(perioddialog::BackColour);
    buildControls();
    wireNameBox();

    events::onKeyPress(txtadno, [this](QKeyEvent* e) {
        if (!events::isEnter(e))
            return false;
        txtadno_Enter();
        return true;
    });
    events::onKeyPress(wlist, [this](QKeyEvent* e) {
        if (!events::isEnter(e))
            return false;
        wlist_Enter();
        return true;
    });
    // The date boxes check the date on Enter; there is no Esc here.
    perioddialog::dateKeys(this, {txtdt1, TXTDT2, Command1}, true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void FRMRPL::buildControls()
{
    using namespace perioddialog;
    LBL1 = label(this, "LBL1", QStringLiteral("IPD NO"), 600, 960, 1575, 255);
    txtadno = new QLineEdit(this);
    txtadno->setObjectName(QStringLiteral("txtadno"));
    txtadno->setFont(boxFont(true));
    txtadno->setGeometry(twips::rect(2400, 840, 2055, 420));
    LBL2 = label(this, "LBL2", QStringLiteral("Select Account"), 600, 1680, 1575, 255, 9.75);
    TXTNAME = new QLineEdit(this);
    TXTNAME->setObjectName(QStringLiteral("TXTNAME"));
    TXTNAME->setFont(boxFont());
    TXTNAME->setGeometry(twips::rect(2400, 1560, 5535, 405));
    Label5 = label(this, "Label5", QStringLiteral("STARTING DATE"), 600, 2160, 1575, 255);
    txtdt1 = dateBox(this, "txtdt1", 2400, 2040, 1575, 405);
    txtdt1->setFont(boxFont());
    Label1 = label(this, "Label1", QStringLiteral("ENDING DATE"), 600, 2640, 1575, 255);
    TXTDT2 = dateBox(this, "TXTDT2", 2400, 2520, 1575, 405);
    TXTDT2->setFont(boxFont());
    Command1 = okButton(this, 2640, 3600, 1095, 375);
    // Made last, so that the list lies over the date boxes it drops onto.
    wlist = new QListWidget(this);
    wlist->setObjectName(QStringLiteral("wlist"));
    wlist->setFont(boxFont());
    wlist->setSelectionMode(QAbstractItemView::SingleSelection);

    setTabOrder(TXTNAME, txtadno);
    setTabOrder(txtadno, wlist);
    setTabOrder(wlist, txtdt1);
    setTabOrder(txtdt1, TXTDT2);
    setTabOrder(TXTDT2, Command1);
}

void FRMRPL::wireNameBox()
{
    events::onGotFocus(TXTNAME, [this] {
        events::setBackColor(TXTNAME, Focused);
        TXTNAME->setText(app().NameBuf);
        TXTNAME->end(false);
    });
    events::onLostFocus(TXTNAME, [this] { events::setBackColor(TXTNAME, White); });
    // Whatever changes the text (a paste, a deletion), the box goes back to NameBuf.
    connect(TXTNAME, &QLineEdit::textChanged, this, [this] { showNameBuf(); });
    events::onKeyPress(TXTNAME, [this](QKeyEvent* e) { return TXTNAME_KeyPress(e); });
}

void FRMRPL::Form_Load()
{
    app().NameBuf.clear();
    perioddialog::setDefaults(txtdt1, TXTDT2);

    connOpen(true);
    wlist->addItems(rplstore::accountNames(db::data()));
    connOpen(false);
    wlist->setGeometry(twips::rect(2400, 1560 + 500, 5535, 2220));
    wlist->raise();
    wlist->hide();

    if (app().CallerTag == callertag::FRMSLR) {
        // The IPD register takes only a period.
        for (QWidget* w : {static_cast<QWidget*>(LBL1), static_cast<QWidget*>(LBL2), static_cast<QWidget*>(txtadno),
                           static_cast<QWidget*>(TXTNAME), static_cast<QWidget*>(wlist)})
            w->hide();
        txtdt1->setFocus();
    } else {
        TXTNAME->setFocus();
    }
}

void FRMRPL::Form_Activate() { setTwipsGeometry(100, 600, 8500, 6000); }

void FRMRPL::Form_Unload()
{
    app().NameBuf.clear();
    if (app().ConnOpen == -1)
        app().ConnOpen = 0;
}

void FRMRPL::showNameBuf()
{
    if (TXTNAME->text() != app().NameBuf)
        TXTNAME->setText(app().NameBuf);
    TXTNAME->end(false);
    events::setBackColor(TXTNAME, White);
}

QString FRMRPL::selectedEntry() const
{
    const auto selected = wlist->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

bool FRMRPL::TXTNAME_KeyPress(QKeyEvent* e)
{
    if (events::isEnter(e)) {
        TXTNAME_Enter();
        return true;
    }
    if (e->key() == Qt::Key_Down) {
        TXTNAME_Down();
        return true;
    }
    if (e->key() == Qt::Key_Backspace) {
        wlist->show();
        backspace();
        return true;
    }
    const QString text = e->text();
    if (text.size() == 1 && text.at(0).isPrint()) {
        wlist->show();
        typeCharacter(text);
        return true;
    }
    // Other keys edit as usual; the box then goes back to NameBuf.
    return false;
}

void FRMRPL::backspace()
{
    QString& buf = app().NameBuf;
    buf.chop(1);
    if (buf.trimmed().isEmpty())
        buf.clear();
    app().NameHit = buf;
    showNameBuf();
}

void FRMRPL::typeCharacter(const QString& c)
{
    AppState& a = app();
    a.NameBuf += c;
    const QString typed = withoutTrailingBlanks(a.NameBuf);
    for (int i = 0; i < wlist->count(); ++i) {
        if (wlist->item(i)->text().startsWith(typed, Qt::CaseInsensitive)) {
            wlist->setCurrentRow(i);
            I1 = i;
            a.NameHit = typed;
            showNameBuf();
            return;
        }
    }
    // No account continues the name: the last match stays selected and the character
    // is refused.
    if (I1 >= 0 && I1 < wlist->count())
        wlist->setCurrentRow(I1);
    a.NameBuf.chop(1);
    a.NameHit = a.NameBuf;
    showNameBuf();
}

void FRMRPL::TXTNAME_Down()
{
    if (I1 + 1 < wlist->count())
        wlist->setCurrentRow(I1 + 1);
    if (wlist->isVisible())
        wlist->setFocus();
}

void FRMRPL::TXTNAME_Enter()
{
    AppState& a = app();
    events::setBackColor(TXTNAME, White);
    // The first Enter in the empty box opens the list on its first entry, so a second
    // Enter takes the first account.
    if (TXTNAME->text().isEmpty() && a.PickListOpen == 0) {
        wlist->show();
        if (wlist->count() > 0)
            wlist->setCurrentRow(0);
        a.PickListOpen = -1;
        return;
    }
    a.OpenDr = a.OpenCr = a.NetBal = 0;
    connOpen(true);
    QSqlDatabase db = db::data();
    if (auto account = rplstore::account(db, selectedEntry())) {
        takeAccount(*account);
        wlist->hide();
    } else if (auto typed = rplstore::account(db, a.NameBuf)) {
        takeAccount(*typed);
        wlist->addItem(typed->name);
    } else {
        // No such account: the focus stays, and so does the connection.
        return;
    }
    connOpen(false);
    txtdt1->setFocus();
}

void FRMRPL::takeAccount(const rplstore::Account& account)
{
    AppState& a = app();
    a.NameBuf = account.name;
    showNameBuf();
    const rplstore::Opening o = rplstore::opening(account);
    a.OpenDr = o.dr;
    a.OpenCr = o.cr;
}

void FRMRPL::wlist_Enter()
{
    app().NameBuf = selectedEntry();
    showNameBuf();
    wlist->hide();
    txtdt1->setFocus();
}

void FRMRPL::txtadno_Enter()
{
    connOpen(true);
    // The patient's account bears the patient's name.
    if (auto admission = rplstore::admission(db::data(), txtadno->text())) {
        txtadno->setText(admission->adno);
        app().NameBuf = admission->name;
        showNameBuf();
    }
    connOpen(false);
    TXTNAME->setFocus();
}

void FRMRPL::OBCAL()
{
    AppState& a = app();
    connOpen(true);
    a.OpenDr = a.OpenCr = a.NetBal = 0;
    if (auto account = rplstore::account(db::data(), TXTNAME->text()))
        takeAccount(*account);
    connOpen(false);
}

void FRMRPL::Command1_Click()
{
    AppState& a = app();
    if (!perioddialog::datesFilled(txtdt1, TXTDT2, QStringLiteral("ENDING DATE IS EMPTY")))
        return;
    a.RptFrom = txtdt1->Text();
    a.RptTo = TXTDT2->Text();
    a.SelName = TXTNAME->text();
    OBCAL();
    // Any other tag: the values are set and nothing is shown.
    const QString tag = a.CallerTag;
    const QString target = dialogtargets::reportOption(tag);
    if (tag == callertag::FRMOLED)
        a.DatesFromRpl = -1;
    if (!target.isEmpty())
        forms().show(target);
}

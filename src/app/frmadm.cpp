#include "app/frmadm.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/fieldchain.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/capitals.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/passwordbox.h"
#include "platform/forms/twips.h"
#include "users/adm_store.h"
#include "users/rights.h"
#include "users/usm_store.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString Mismatch =
    QStringLiteral("CHANGE PASSWORD AND CONFIRMED PASSWORD NOT MATCHING PLEASE CORRECT IT");

QLineEdit* box(QWidget* parent, const char* name, const QRectF& twips, bool secret)
{
    auto* b = controls::box(parent, name, twips);
    if (secret)
        passwordbox::make(b);
    // Red while focused; white when typed into or left.
    events::focusColours(b);
    QObject::connect(b, &QLineEdit::textChanged, b, [b] { events::setBackColor(b, QColor(255, 255, 255)); });
    return b;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRectF& twips)
{
    auto* b = controls::button(parent, name, text, twips);
    b->setAutoDefault(true);
    return b;
}

bool blank(const QLineEdit* b) { return b->text().trimmed().isEmpty(); }

bool mayChangeHere(const QString& type)
{
    return rights::allows(rights::Step::AddUser, type) || rights::allows(rights::Step::ChangeOwnPassword, type);
}

} // namespace

FRMADM::FRMADM() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("Administration"));
    setBackColor(QColor(128, 128, 255));
    buildControls();
    wireEvents();
}

void FRMADM::buildControls()
{
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips::rect(120, 60, 8600, 800));
    Command1 = button(Frame1, "Command1", QStringLiteral("SAVE"), {200, 200, 1500, 450});
    Command2 = button(Frame1, "Command2", QStringLiteral("EXIT"), {1900, 200, 1500, 450});
    Command4 = button(Frame1, "Command4", QStringLiteral("CLEAN DATA"), {3600, 200, 1800, 450});

    controls::label(this, nullptr, QStringLiteral("USER NAME"), {600, 1100, 2600, 400});
    Text1 = box(this, "Text1", {3400, 1050, 3600, 450}, false);
    cellreader::marksText(Text1, cellreader::Plain::Text);
    controls::label(this, nullptr, QStringLiteral("PASSWORD"), {600, 1700, 2600, 400});
    Text2 = box(this, "Text2", {3400, 1650, 3600, 450}, true);
    cellreader::marksText(Text2, cellreader::Plain::Text);

    Frame2 = new QGroupBox(QStringLiteral("CHOOSE"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips::rect(600, 2250, 6400, 700));
    Option1 = new QRadioButton(QStringLiteral("CREATENEW USER"), Frame2);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setGeometry(twips::rect(200, 250, 2800, 350));
    Option2 = new QRadioButton(QStringLiteral("CHANGE PASSWORD"), Frame2);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(twips::rect(3200, 250, 2800, 350));

    buildCredentialBoxes();
    // The choice stands between the sign-in and the new credentials, as the screen
    // reads: Shift+Tab from the new name reaches it.
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Text5);
    setTabOrder(Text5, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, TXTRPT);
    Text1->setFocus();
}

void FRMADM::buildCredentialBoxes()
{
    Label3 = controls::label(this, "Label3", QString(), {600, 3150, 2600, 400});
    Text5 = box(this, "Text5", {3400, 3100, 3600, 450}, false);
    cellreader::marksText(Text5, cellreader::Plain::Text);
    Label1 = controls::label(this, "Label1", QStringLiteral("CHANGE PASSWORD"), {600, 3750, 2600, 400});
    Text3 = box(this, "Text3", {3400, 3700, 3600, 450}, true);
    cellreader::marksText(Text3, cellreader::Plain::Text);
    Label2 = controls::label(this, "Label2", QString(), {600, 4350, 2600, 400});
    Text4 = box(this, "Text4", {3400, 4300, 3600, 450}, true);
    cellreader::marksText(Text4, cellreader::Plain::Text);
    controls::label(this, nullptr, QStringLiteral("REPORT FOOTER"), {600, 4950, 2600, 400});
    TXTRPT = box(this, "TXTRPT", {3400, 4900, 3600, 450}, true);
    cellreader::marksText(TXTRPT, cellreader::Plain::Text);
}

void FRMADM::wireEvents()
{
    capitals::typeInCapitals(Text1);
    capitals::typeInCapitals(Text5);
    // Both new-password boxes keep the letters as typed, as the login does: the two are
    // compared as typed and the password stored is the one the login will be given.
    // Enter moves on; the key itself never reaches a box.
    auto* chain = new FieldChain(this, {Text1, Text2, Text5, Text3, Text4, TXTRPT}, {true, false, false, {}});
    chain->setEnterCheck(Text1, [this] { return !blank(Text1); });
    chain->setEnterAction(Text2, [this] {
        if (!blank(Text1))
            signIn();
    });
    chain->setEnterCheck(Text4, [this] {
        return !blank(Text2) && Text4->text() == Text3->text();
    });
    chain->setEnterAction(TXTRPT, [this] { Command1->setFocus(Qt::TabFocusReason); });
    // The arrows choose between a new user and a change of password; Enter goes on to
    // the name the choice asks for.
    for (QRadioButton* option : {Option1, Option2})
        chain->setEnterAction(option, [this] { Text5->setFocus(Qt::TabFocusReason); });
    events::onLostFocusCheck(Text4, [this] {
        // A box hidden while it held the focus has nothing to confirm.
        if (!Text4->isVisible())
            return true;
        return confirmationMatches();
    });
    connect(Option1, &QRadioButton::clicked, this, &FRMADM::setCaptions);
    connect(Option2, &QRadioButton::clicked, this, &FRMADM::setCaptions);
    connect(Command1, &QPushButton::clicked, this, &FRMADM::save);
    connect(Command2, &QPushButton::clicked, this, [this] { Unload(); });
    connect(Command4, &QPushButton::clicked, this, &FRMADM::cleanData);
}

void FRMADM::Form_Activate()
{
    setTwipsGeometry(1, 1, 9000, 6500);
    // Coming back signs the screen out: a save needs a new sign-in.
    signOut();
}

// The signed-out layout: only the sign-in boxes, SAVE, EXIT and the footer box. What
// was typed into the hidden boxes is not saved unseen, nor by the next sign-in.
void FRMADM::signOut()
{
    Text3->clear();
    Text4->clear();
    Text5->clear();
    for (QWidget* w : credentialControls())
        w->hide();
    Command4->hide();
    Option1->show();
    m_signedType.clear();
    m_signedName.clear();
    Option2->setChecked(true);
    setCaptions();
}

QList<QWidget*> FRMADM::credentialControls() const { return {Label1, Label2, Text3, Text4, Text5, Frame2}; }

void FRMADM::setCaptions()
{
    if (Option1->isChecked()) {
        Label3->setText(QStringLiteral("NEW USER"));
        Label2->setText(QStringLiteral("NEW PASSWORD"));
    } else {
        Label3->setText(QStringLiteral("CHNAGE USER NAME"));
        Label2->setText(QStringLiteral("CHANGE PASSWORD"));
    }
}

// Each sign-in starts from the signed-out layout and shows only what its type may do
// (the table of rights): the new-credential boxes for a change of one's own password,
// CREATENEW USER where the type may add users, CLEAN DATA where it may clean data.
void FRMADM::signIn()
{
    signOut();
    const auto found = usm::findUser(db::employee(), Text1->text());
    const std::optional<usm::User> user = found.valueOr(std::nullopt);
    if (!found.ok()) {
        MessageBox::show(adm::databaseFailure(found.status()).error());
        return;
    }
    if (!user) {
        MessageBox::show(usm::UnknownName);
        return;
    }
    const QString type = user->P_TYPE;
    const bool changes = mayChangeHere(type);
    const bool cleans = rights::allows(rights::Step::CleanData, type);
    if (!changes && !cleans) {
        // Whoever may change his own name and password, or clean the data, works here.
        MessageBox::show(rights::refusalText(rights::Step::ChangeOwnPassword, type));
        return;
    }
    const auto signedIn = usm::checkSignIn(db::employee(), Text1->text(), Text2->text());
    if (!signedIn.ok()) {
        MessageBox::show(usm::WrongPassword);
        return;
    }
    m_signedType = type;
    m_signedName = signedIn->USER_NAME;
    Command4->setVisible(cleans);
    if (!changes)
        return;
    const auto options = usm::readReportOptions(db::employee());
    if (m_optionsRead.took(options.status()) && *options)
        TXTRPT->setText((*options)->RPTS_TY);
    for (QWidget* w : credentialControls())
        w->show();
    Option1->setVisible(rights::allows(rights::Step::AddUser, type));
    Text5->setFocus(Qt::OtherFocusReason);
}

bool FRMADM::confirmationMatches()
{
    if (!Text4->text().isEmpty() && Text4->text() == Text3->text())
        return true;
    MessageBox::show(Mismatch);
    Text3->setFocus(Qt::OtherFocusReason);
    return false;
}

bool FRMADM::boxesFilled()
{
    // A box of blanks counts as filled.
    const struct
    {
        QLineEdit* box;
        const char* message;
        MessageBox::Icon icon;
    } order[] = {
        {Text1, "USER NAME shound not be empty", MessageBox::NoIcon},
        {Text2, "PASSWORD is NOT mentioned", MessageBox::Information},
        {Text5, "CHANGE USER NAME IS EMPTY", MessageBox::NoIcon},
        {Text4, "CONFIRMED PASSWORD FIELD is empty", MessageBox::NoIcon},
        {Text3, "CHANGE PASSWORD field is empty", MessageBox::NoIcon},
    };
    for (const auto& o : order)
        if (o.box->text().isEmpty()) {
            MessageBox::show(QLatin1String(o.message), MessageBox::OkOnly, o.icon);
            o.box->setFocus(Qt::OtherFocusReason);
            return false;
        }
    return true;
}

// Writes the new user or the changed password in one unit of work; false, with the
// message shown, when nothing was written.
bool FRMADM::writeSave()
{
    const bool creating = Option1->isChecked();
    adm::PasswordChange change;
    if (!creating) {
        // A change that stores the footer box too: not after its read failed.
        if (rights::allows(rights::Step::SetReportPassword, m_signedType) && !m_optionsRead.allowsSave())
            return false;
        change.name = cellreader::readText(Text1);
        change.password = cellreader::readText(Text2);
        change.newName = cellreader::readText(Text5);
        change.newPassword = cellreader::readText(Text4);
        change.footer = cellreader::readText(TXTRPT);
        // Asked before the unit of work opens: no lock is held while the clerk answers.
        if (!otherUser(change))
            return false;
    }
    // The store words its own failures; opening and committing are the database's.
    const db::StepLeads leads{QStringLiteral("ERROR"), QString(), QStringLiteral("ERROR"), true};
    const Status written = db::ownUnit(db::employee(), leads, [&](db::Tx& tx) -> Status {
        return creating ? adm::createUser(tx, m_signedName, cellreader::readText(Text5), cellreader::readText(Text4))
                        : adm::changePassword(tx, change);
    });
    if (!written.ok()) {
        MessageBox::show(written.error());
        return false;
    }
    MessageBox::show(creating ? QStringLiteral("NEW USER %1 IS SAVED").arg(cellreader::readText(Text5).trimmed())
                              : QStringLiteral("THE NEW PASSWORD IS SAVED"));
    return true;
}

// A user who may set other users' passwords and types another user's name as the new
// name sets that user's password (his name and type stay), once asked; No saves
// nothing. Anyone else keeps the change of his own name, which the store refuses when
// the name is taken.
bool FRMADM::otherUser(adm::PasswordChange& change)
{
    const QString named = change.newName.trimmed();
    if (!rights::allows(rights::Step::SetUserPassword, m_signedType)
        || named.compare(m_signedName, Qt::CaseInsensitive) == 0)
        return true;
    const auto other = usm::findUser(db::employee(), named).valueOr(std::nullopt);
    if (!other)
        return true;
    if (!MessageBox::confirm(QStringLiteral("USER %1 EXISTS. SET THE PASSWORD OF %1 ?").arg(other->USER_NAME)))
        return false;
    change.forUser = other->USER_NAME;
    return true;
}

void FRMADM::save()
{
    const bool written = [this] {
        if (!boxesFilled())
            return false;
        // The password stored is the confirmation; it must still be the one typed above.
        if (Text4->text() != Text3->text()) {
            MessageBox::show(Mismatch);
            Text3->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // The login takes the password without its outer blanks, so one stored with
        // them could never sign in.
        if (!adm::passwordFits(Text4->text())) {
            MessageBox::show(adm::OuterBlanks);
            Text3->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // Only a user who signed in on this screen, of a type that may, saves.
        if (!mayChangeHere(m_signedType)) {
            MessageBox::show(rights::refusalText(rights::Step::ChangeOwnPassword, m_signedType));
            return false;
        }
        return writeSave();
    }();
    if (!written)
        return;
    for (QLineEdit* b : {Text1, Text2, Text3, Text4, Text5})
        b->clear();
    Text3->hide();
    Text4->hide();
    Text5->hide();
}

void FRMADM::cleanData()
{
    const Working& a = working(*this);
    if (a.YearCode <= 0) {
        MessageBox::show(QStringLiteral("please select finiancial year"));
        return;
    }
    if (!rights::allows(rights::Step::CleanData, m_signedType)) {
        MessageBox::show(rights::refusalText(rights::Step::CleanData, m_signedType));
        return;
    }
    // What goes cannot be got back: the question names the year and the tables, and
    // Enter alone answers No.
    const QString question =
        QStringLiteral("CLEAN DATA OF FINANCIAL YEAR %1%2? EVERY ROW OF %3 IS DELETED AND CANNOT BE GOT BACK.")
            .arg(QString::number(a.YearCode),
                 a.YearLabel.trimmed().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(a.YearLabel.trimmed()),
                 adm::cleanTables(a.YearCode).join(QStringLiteral(", ")));
    if (!MessageBox::confirm(question))
        return;
    const Status cleaned = db::ownUnit(db::employee(), {}, [&](db::Tx& tx) {
        return adm::cleanData(tx, a.YearCode, m_signedName).status();
    });
    if (!cleaned.ok()) {
        MessageBox::show(
            QStringLiteral("DATA NOT CLEANED, NOTHING WAS DELETED : ERROR %1").arg(cleaned.error()).simplified());
        return;
    }
    MessageBox::show(QStringLiteral("DATABASE IS READY"));
}

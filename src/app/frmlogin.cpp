#include "app/frmlogin.h"

#include "common/form/keys/colours.h"
#include "app/frmmm.h"
#include "common/firm/appstate.h"
#include "common/form/keys/fieldchain.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/passwordbox.h"
#include "platform/forms/twips.h"
#include "users/usm_store.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
using colours::White;
using colours::Focus;
const QColor BoxStart(0, 255, 255);
const QColor ButtonStart(0, 128, 128);
const char* const MakerName = "HospitalDesk developers";
} // namespace

frmlogin::frmlogin() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    // Esc does not end the program from the sign-in.
    escapeDoesNothing();
    setWindowTitle(QStringLiteral("Login"));
    setBackColor(QColor(192, 255, 255));
    buildControls();
    wireEvents();
}

void frmlogin::buildControls()
{
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips::rect(600, 300, 6600, 1900));
    auto* userLabel = new QLabel(QStringLiteral("User Name"), Frame1);
    userLabel->setGeometry(twips::rect(300, 400, 1800, 400));
    TXTUSER = new QLineEdit(Frame1);
    TXTUSER->setObjectName(QStringLiteral("TXTUSER"));
    TXTUSER->setGeometry(twips::rect(2300, 350, 3900, 450));
    auto* passLabel = new QLabel(QStringLiteral("Password"), Frame1);
    passLabel->setGeometry(twips::rect(300, 1100, 1800, 400));
    TXTPASS = new QLineEdit(Frame1);
    TXTPASS->setObjectName(QStringLiteral("TXTPASS"));
    passwordbox::make(TXTPASS);
    TXTPASS->setGeometry(twips::rect(2300, 1050, 3900, 450));

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips::rect(2000, 2400, 1500, 500));
    Command2 = new QPushButton(QStringLiteral("CANCEL"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twips::rect(4300, 2400, 1500, 500));
    // A focused command button answers Enter as a click.
    Command1->setAutoDefault(true);
    Command2->setAutoDefault(true);

    MK_MD = new QLabel(this);
    MK_MD->setObjectName(QStringLiteral("MK_MD"));
    MK_MD->setGeometry(twips::rect(600, 3200, 6600, 300));
    Label10 = new QLabel(QStringLiteral("Hospital front office and accounts"), this);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setGeometry(twips::rect(600, 3500, 6600, 300));
    Label11 = new QLabel(QStringLiteral("HospitalDesk"), this);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setGeometry(twips::rect(600, 3800, 6600, 300));

    events::setBackColor(TXTUSER, BoxStart);
    events::setBackColor(TXTPASS, BoxStart);
    events::setBackColor(Command1, ButtonStart);
    events::setBackColor(Command2, ButtonStart);
    setTabOrder(TXTUSER, TXTPASS);
    setTabOrder(TXTPASS, Command1);
    setTabOrder(Command1, Command2);
    TXTUSER->setFocus();
}

void frmlogin::wireEvents()
{
    connect(TXTUSER, &QLineEdit::textChanged, this, [this] { events::setBackColor(TXTUSER, White); });
    connect(TXTPASS, &QLineEdit::textChanged, this, [this] { events::setBackColor(TXTPASS, White); });
    // Enter runs the box's check, which moves the focus on when it passes.
    auto* chain = new FieldChain(this, {TXTUSER, TXTPASS}, {true, false, false, {}});
    chain->setEnterAction(TXTUSER, [this] { userLookup(); });
    chain->setEnterAction(TXTPASS, [this] { passwordCheck(); });
    // Leaving a box runs its check; a refusal swallows the click that moved the focus.
    events::onLostFocusCheck(TXTUSER, [this] { return m_movingFocus || userLookup(); });
    events::onLostFocusCheck(TXTPASS, [this] { return m_movingFocus || passwordCheck(); });

    events::onGotFocus(Command1, [this] { events::setBackColor(Command1, Focus); });
    events::onLostFocus(Command1, [this] { events::setBackColor(Command1, White); });
    events::onGotFocus(Command2, [this] {
        events::setBackColor(Command1, White);
        events::setBackColor(Command2, Focus);
    });
    events::onLostFocus(Command2, [this] { events::setBackColor(Command2, White); });
    connect(Command1, &QPushButton::clicked, this, &frmlogin::okClick);
    connect(Command2, &QPushButton::clicked, this, &frmlogin::cancelClick);
}

void frmlogin::Form_Load() { Command1->setEnabled(false); }

void frmlogin::Form_Activate()
{
    setTwipsSize(8000, 4600);
    MK_MD->setText(QLatin1String(MakerName));
}

void frmlogin::moveFocus(QWidget* to)
{
    m_movingFocus = true;
    to->setFocus(Qt::OtherFocusReason);
    m_movingFocus = false;
}

bool frmlogin::userLookup()
{
    Command1->setEnabled(false);
    m_accepted = false;

    AppState& a = app();
    const QString typed = TXTUSER->text().trimmed();
    // A database that cannot be read counts as a name that is not found.
    const std::optional<usm::User> user = usm::findUser(db::employee(), typed).valueOr(std::nullopt);
    if (!user) {
        a.UserName.clear();
        a.UserType = QStringLiteral("'");
        MessageBox::show(QStringLiteral("User Not Found"));
        TXTUSER->clear();
        TXTUSER->setFocus();
        return false;
    }
    a.UserName = user->USER_NAME;
    a.UserType = user->P_TYPE;

    // Only a stored row with an empty name reaches here with an empty box; the focus
    // is not held (when leaving, it goes on), but the click that moved it is refused.
    if (TXTUSER->text().isEmpty()) {
        MessageBox::show(QStringLiteral("User Not Found"));
        return false;
    }
    // The database ignores letter case; the login does not.
    if (typed != a.UserName) {
        MessageBox::show(QStringLiteral("User Not Found"));
        TXTUSER->setFocus();
        return false;
    }
    m_accepted = true;
    events::setBackColor(TXTUSER, White);
    moveFocus(TXTPASS);
    return true;
}

bool frmlogin::passwordCheck()
{
    // An empty box: the message only. The focus is not moved, so leaving the empty
    // box is the way back to the user name once a name was accepted.
    if (TXTPASS->text().isEmpty()) {
        MessageBox::show(QStringLiteral("Incorrect Password"));
        return false;
    }
    // The sign-in proper: the stored row is read again, and a password still kept in
    // clear text is stored as its hash from now on.
    const auto user = m_accepted ? usm::checkSignIn(db::employee(), app().UserName, TXTPASS->text().trimmed())
                                 : Result<usm::User>::refusal(usm::WrongPassword);
    if (user.ok()) {
        app().UserType = user->P_TYPE;
        events::setBackColor(TXTPASS, White);
        Command1->setEnabled(true);
        moveFocus(Command1);
        return true;
    }
    MessageBox::show(QStringLiteral("Incorrect Password"));
    TXTPASS->clear();
    TXTPASS->setFocus();
    return false;
}

void frmlogin::okClick()
{
    if (!Command1->isEnabled())
        return;
    forms().show(QLatin1String(FRMMM::Name));
    Unload();
}

void frmlogin::cancelClick()
{
    Unload();
}

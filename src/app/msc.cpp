#include "app/msc.h"

#include "app/frmmm.h"
#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/form/keys/fieldchain.h"
#include "common/grid/cellreader.h"
#include "db/database.h"
#include "platform/forms/capitals.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/passwordbox.h"
#include "platform/forms/twips.h"
#include "users/usm_store.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

MSC::MSC() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    escapeDoesNothing();
    setWindowTitle(QStringLiteral("Login"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips::rect(300, 300, 5200, 2200));
    LBL4 = new QLabel(QStringLiteral("USER NAME"), Frame1);
    LBL4->setObjectName(QStringLiteral("LBL4"));
    LBL4->setGeometry(twips::rect(200, 400, 1700, 400));
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twips::rect(2000, 350, 3000, 450));
    cellreader::marksText(Text1, cellreader::Plain::Text);
    LBL5 = new QLabel(QStringLiteral("PASSWORD"), Frame1);
    LBL5->setObjectName(QStringLiteral("LBL5"));
    LBL5->setGeometry(twips::rect(200, 1200, 1700, 400));
    Text2 = new QLineEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    passwordbox::make(Text2);
    Text2->setGeometry(twips::rect(2000, 1150, 3000, 450));
    cellreader::marksText(Text2, cellreader::Plain::Text);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("CANCEL"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1->setAutoDefault(true);
    Command2->setAutoDefault(true);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command1);
    setTabOrder(Command1, Command2);
    Text1->setFocus();

    capitals::typeInCapitals(Text1);
    // Enter in a box that holds more than blanks moves the focus on.
    auto* chain = new FieldChain(this, {Text1, Text2, Command1}, {true, false, false, {}});
    for (QLineEdit* box : {Text1, Text2})
        chain->setEnterCheck(box, [box] { return !box->text().trimmed().isEmpty(); });
    connect(Command1, &QPushButton::clicked, this, &MSC::okClick);
    connect(Command2, &QPushButton::clicked, this, [this] { Unload(); });
}

void MSC::Form_Activate()
{
    setTwipsSize(6000, 5000);
    Command1->setGeometry(twips::rect(2000, 3000, 900, 450));
    Command2->setGeometry(twips::rect(3000, 3000, 900, 450));
}

void MSC::okClick()
{
    AppState& a = app();
    // Name and password are compared as typed, blanks included.
    const auto user = usm::checkSignIn(db::employee(), Text1->text(), Text2->text());
    if (!user.ok()) {
        MessageBox::show(user.error());
        return;
    }
    a.UserName = user->USER_NAME;
    a.UserType = user->P_TYPE;
    formworking::tellOpenForms();
    // The main window first: closing the last window would end the program.
    forms().show(QLatin1String(FRMMM::Name));
    Unload();
}

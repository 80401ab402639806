#include "app/frmdt.h"

#include "app/dialogtargets.h"
#include "app/perioddialog.h"
#include "common/appstate.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"

#include <QPushButton>

FRMDT::FRMDT() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    using namespace perioddialog;
    setWindowTitle(QString());
    setBackColor(BackColour);
    setTwipsSize(4560, 3030);
    Label2 = label(this, "Label2", QStringLiteral("STARTING DATE"), 480, 480, 1575, 255);
    txtdt1 = dateBox(this, "txtdt1", 2400, 360, 1575, 405);
    Label1 = label(this, "Label1", QStringLiteral("ENDING DATE"), 480, 1440, 1575, 255);
    TXTDT2 = dateBox(this, "TXTDT2", 2400, 1320, 1575, 405);
    Command1 = okButton(this, 2640, 2160, 1095, 375);
    setTabOrder(txtdt1, TXTDT2);
    setTabOrder(TXTDT2, Command1);

    dateKeys(this, {txtdt1, TXTDT2, Command1}, true, [this] { escape(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void FRMDT::Form_Load()
{
    perioddialog::setDefaults(txtdt1, TXTDT2);
    txtdt1->setFocus();
}

void FRMDT::Form_Activate() { setTwipsPos(600, 600); }

void FRMDT::escape()
{
    // The dialog holds no connection; the flag is only cleared.
    app().ConnOpen = 0;
    Unload();
}

void FRMDT::Command1_Click()
{
    // The tag is read now: a form that wrote it after this dialog opened decides. The
    // dates go unchecked; the report reads them from the boxes.
    forms().show(dialogtargets::dateRange(app().CallerTag));
}

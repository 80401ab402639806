#include "app/frmlist.h"

#include "app/dialogtargets.h"
#include "app/perioddialog.h"
#include "common/appstate.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"

#include <QPushButton>

FRMLIST::FRMLIST() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    using namespace perioddialog;
    setWindowTitle(QStringLiteral("REPORT OPTION"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setBackColor(BackColour);
    Label5 = label(this, "Label5", QStringLiteral("STARTING DATE"), 240, 840, 1575, 255);
    txtdt1 = dateBox(this, "txtdt1", 2040, 720, 1575, 405);
    Label1 = label(this, "Label1", QStringLiteral("ENDING DATE"), 240, 1680, 1575, 255);
    TXTDT2 = dateBox(this, "TXTDT2", 2040, 1560, 1575, 405);
    Command1 = okButton(this, 1920, 2400, 1095, 375);
    setTabOrder(txtdt1, TXTDT2);
    setTabOrder(TXTDT2, Command1);

    // The list dates may lie outside the working year.
    dateKeys(this, {txtdt1, TXTDT2, Command1}, false, [this] { escape(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void FRMLIST::Form_Load()
{
    perioddialog::setDefaults(txtdt1, TXTDT2);
    txtdt1->setFocus();
}

void FRMLIST::Form_Activate() { setTwipsGeometry(100, 600, 4000, 4000); }

void FRMLIST::escape()
{
    app().ConnOpen = 0;
    Unload();
}

void FRMLIST::Command1_Click()
{
    if (!perioddialog::datesFilled(txtdt1, TXTDT2, QStringLiteral("ENDING DATE  IS EMPTY")))
        return;
    // Validity, year and order of the dates are the list's affair.
    app().RptFrom = txtdt1->Text();
    app().RptTo = TXTDT2->Text();
    forms().show(dialogtargets::listPeriod(app().CallerTag));
}

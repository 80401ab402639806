#include "app/frmdts.h"

#include "app/perioddialog.h"
#include "common/appstate.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"

#include <QPushButton>

FRMDTS::FRMDTS() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    using namespace perioddialog;
    setWindowTitle(QString());
    setBackColor(BackColour);
    setTwipsSize(4560, 3030);
    Label5 = label(this, "Label5", QStringLiteral("AT THE END OF"), 240, 720, 1575, 255);
    txtdt1 = dateBox(this, "txtdt1", 1920, 600, 1575, 405);
    Command1 = okButton(this, 2280, 1440, 1095, 375);
    // OK comes first in the tab order, so the focus starts on it.
    setTabOrder(Command1, txtdt1);

    dateKeys(this, {txtdt1, Command1}, true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void FRMDTS::Form_Load()
{
    txtdt1->clearBox();
    txtdt1->setDate(QDate::currentDate());
    Command1->setFocus();
}

void FRMDTS::Form_Activate() { setTwipsPos(1, 1); }

void FRMDTS::Command1_Click()
{
    app().RptTo = txtdt1->Text();
    forms().show(QLatin1String(DayBookForm));
}

#include "settings/printer2.h"

#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/print/printerlist.h"

#include <QPushButton>

const char* const PRINTER2::FailureLine = "HospitalDesk";

PRINTER2::PRINTER2() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("PRINTER ORIENTATION"));
    setTwipsSize(3630, 2340);
    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips::rect(960, 720, 1455, 495));
    connect(Command1, &QPushButton::clicked, this, [this] { SetOrientation(NewOrientation); });
}

void PRINTER2::SetOrientation(int newOrientation)
{
    PrinterList& list = printers();
    const QString name = list.currentPrinter();
    if (name.isEmpty())
        return;
    // The printer of that name is made current again (the first of that name), then the
    // program's jobs on it take the new orientation.
    list.selectPrinter(name);
    if (!list.setOrientation(newOrientation)) {
        list.printLine(QLatin1String(FailureLine), 15);
        return;
    }
    MessageBox::show(QString::number(list.orientation()));
}

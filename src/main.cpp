#include "allforms.h"
#include "app/frmlogin.h"
#include "app/frmmm.h"
#include "app/startup.h"
#include "common/form/keys/formworking.h"
#include "db/firststart.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/scriptfonts.h"
#include "db/paths.h"
#include "platform/print/qtprinterlist.h"
#include "platform/report/preview.h"

#include <QApplication>

#include <sys/stat.h>

int main(int argc, char** argv)
{
    // What the program makes (databases, settings, log, printouts) is its user's alone.
    ::umask(077);
    QApplication application(argc, argv);
    startup::nameApplication();
    scriptfonts::coverEveryFamily();
    useSystemPrinters();
    report::previewWithoutPrinter();
    report::setPdfFolder(paths::programFolder());

    registerAllForms();
    formworking::handToEveryOpening();

    QString error;
    if (!firststart::ensureDatabase(&error)) {
        MessageBox::show(QStringLiteral("THE DATABASE COULD NOT BE OPENED: ") + error);
        return 1;
    }

    // The program starts at the login screen; without one the main window opens.
    const QString login = QLatin1String(frmlogin::Name);
    if (forms().has(login))
        forms().show(login);
    else
        forms().show(QLatin1String(FRMMM::Name));
    return application.exec();
}

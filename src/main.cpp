#include "allforms.h"
#include "app/startup.h"
#include "db/firststart.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    startup::nameApplication();

    registerAllForms();

    QString error;
    if (!firststart::ensureDatabase(&error)) {
        MessageBox::show(QStringLiteral("THE DATABASE COULD NOT BE CREATED: ") + error);
        return 1;
    }

    // The program starts at the login screen; without one the main window opens.
    if (forms().has(QStringLiteral("frmlogin")))
        forms().show(QStringLiteral("frmlogin"));
    else
        forms().show(QStringLiteral("FRMMM"));
    return application.exec();
}

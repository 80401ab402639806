#include "common/printout/textprintoutview.h"

#include "platform/forms/messagebox.h"
#include "platform/launch/launcher.h"

#include <QDir>

// The printout opens in the desktop's viewer for text files; when none opens it, the
// clerk is told where the file stands.
bool openTextPrintout(const QString& path)
{
    if (launcher().open(path))
        return true;
    MessageBox::show(QStringLiteral("THE PRINTOUT WAS WRITTEN TO %1, BUT NO PROGRAM OPENED IT")
                         .arg(QDir::toNativeSeparators(path)),
                     MessageBox::OkOnly, MessageBox::Exclamation);
    return false;
}

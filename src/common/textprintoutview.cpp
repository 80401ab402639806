#include "common/textprintoutview.h"

#include "platform/forms/messagebox.h"

#include <QDir>

// The program has no viewer of its own yet: the clerk is told where the file stands.
bool openTextPrintout(const QString& path)
{
    MessageBox::show(QStringLiteral("PRINTOUT WRITTEN: ") + QDir::toNativeSeparators(path));
    return false;
}

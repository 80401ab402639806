/*
 * Decodes the file into a local pixmap first, so the label changes only after a successful load.
 */
#include "platform/forms/picture.h"

#include <QLabel>
#include <QPixmap>

bool loadPicture(QLabel* control, const QString& path)
{
    QPixmap pixmap;
    if (path.trimmed().isEmpty() || !pixmap.load(path))
        return false;
    control->setPixmap(pixmap);
    return true;
}

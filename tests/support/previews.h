#pragma once

#include <QList>
#include <QPrintPreviewDialog>
#include <QString>

// The print preview windows on the screen (every print without its printer opens one).
QList<QPrintPreviewDialog*> openPreviews();
// What a preview opened for a missing printer says of it over its pages; empty for a
// preview the clerk asked for.
QString missingPrinterNote(const QWidget* preview);
// Closes every preview still open, so none outlives its test.
void closePreviews();

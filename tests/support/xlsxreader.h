#pragma once

#include <QHash>
#include <QString>

// The cells of a workbook's first sheet as texts, by cell name ("C2"), read back from
// the file for tests: shared and inline strings give their text, numbers the text the
// file holds. An empty hash when the file is not a workbook the reader understands.
QHash<QString, QString> readFirstSheet(const QString& path);
// The number format of each cell of the first sheet by cell name: its format code
// ("dd-mm-yyyy", "#,##0.00"), "General" for none, or the id of a built-in format.
QHash<QString, QString> readFirstSheetFormats(const QString& path);

#pragma once

#include <QHash>
#include <QString>

// The cells of a workbook's first sheet as texts, by cell name ("C2"), read back from
// the file for tests: shared and inline strings give their text, numbers the text the
// file holds. An empty hash when the file is not a workbook the reader understands.
QHash<QString, QString> readFirstSheet(const QString& path);

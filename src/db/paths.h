#pragma once

#include <QString>

// Where the program keeps its files.
namespace paths {

// The program folder: $HOSPITALDESK_HOME when set, else the user's data folder. Created
// when missing.
QString programFolder();
// The folder of the installation settings: $HOSPITALDESK_CONFIG when set, else the
// user's config folder.
QString configFolder();
// A file of the program folder.
QString inProgramFolder(const QString& fileName);

QString employeeDb();
QString printDb();
// The payroll's company file.
QString emplDb();

} // namespace paths

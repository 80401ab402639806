#pragma once

#include <QStringList>

// The forms the program opens by name but does not build yet: their menu items and
// desktop buttons show greyed, and a dialog's OK that would show one does nothing.
// Every name the program opens a form by is a built form or stands here, so a misspelt
// name cannot pass for a form not built yet; a form leaves this list when it is built.
// Names are spelled exactly as they are opened (letter case counts).
const QStringList& plannedForms();

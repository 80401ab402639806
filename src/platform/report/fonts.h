#pragma once

#include <QString>

// The layouts name the fonts of the machines they were drawn on ("Arial", "Times New
// Roman"). Left to the system, each name becomes whatever font the machine has, and
// the same report measures and pages differently from one counter to the next. The
// report engine draws each with a font of the same widths that the program installs
// with its dependencies (fonts-liberation, fonts-crosextra-carlito).
namespace report {

// The family the engine draws a layout's family with; a family it does not know is
// handed to the system as it stands.
QString drawnFamily(const QString& layoutFamily);

} // namespace report

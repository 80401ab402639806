#pragma once

class QLineEdit;

// A box whose typed letters become capitals as they are typed. Only typing is
// changed: text set by code or pasted stays as it is.
namespace capitals {

void typeInCapitals(QLineEdit* box);

} // namespace capitals

#pragma once

#include "common/firm/appstate.h"

#include <QString>

// What the counter's prints carry of the installation: the shop's name and address
// lines, its phone and its logo. The screen fills it from the settings in use when it
// prints, so a print is made from values alone.
namespace trading::counter {

struct ShopHead
{
    QString name, address2, address3;
    QString phone;    // the fifth address line; empty for none
    QString logoPath; // the logo's file in the program folder; empty when none is printed
};

// The head as the firm's texts and the settings give it: the logo when the settings
// print one (D_LOGO_P above 0) and name its file.
ShopHead shopHead(const FirmTexts& firm, const SettingsState& settings);

} // namespace trading::counter

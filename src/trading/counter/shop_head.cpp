/*
 * Turns the firm's texts and settings into plain values for a print, resolving the logo's file
 * name against the program folder.
 */
#include "trading/counter/shop_head.h"

#include "db/paths.h"

#include <QDir>

namespace trading::counter {

ShopHead shopHead(const FirmTexts& firm, const SettingsState& settings)
{
    ShopHead h{firm.CompName, firm.CompAdd2, firm.CompAdd3, firm.CompAdd5.trimmed(), QString()};
    if (settings.Rpt.D_LOGO_P > 0 && !settings.LogoFile.isEmpty())
        h.logoPath = QDir(paths::programFolder()).filePath(settings.LogoFile);
    return h;
}

} // namespace trading::counter

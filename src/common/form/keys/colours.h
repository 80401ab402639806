#pragma once

#include <QColor>

// The colours every screen shares, so a box that holds the keyboard looks the same on
// each of them.
namespace colours {

// The box or cell that holds the keyboard.
inline const QColor Focus{255, 100, 100};
inline const QColor White{255, 255, 255};
// Headings and totals on the books' screens.
inline const QColor DarkGreen{0, 64, 0};
// The IPD screens' buttons and panels.
inline const QColor LightOrange{255, 192, 128};
inline const QColor Pink{255, 192, 255};

} // namespace colours

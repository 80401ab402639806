#pragma once

// The most rows an invoice page's body can have ("BODY LINES"): the print pads the last
// page with blank rows up to it, so a larger figure would build millions of rows. The
// settings screen refuses more; the print bounds a figure stored before.
inline constexpr int MaxBodyLines = 500;

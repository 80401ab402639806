#pragma once

// With HD_WATCH_INPUT set, reports on stderr every key a test sends to a widget without
// the focus and every click on a spot the clicked widget does not show (covered, out of
// sight, hidden): steps that would reach nothing at the clerk's desk. Off by default.
void installInputWatch();

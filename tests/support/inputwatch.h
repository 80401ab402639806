#pragma once

// Unless HD_WATCH_INPUT is 0, reports every key a test sends
// to a widget without the focus and every click on a spot the clicked widget does not
// show (covered, out of sight, hidden): steps that would reach nothing at the clerk's
// desk. Each report fails the running test, but for the few tests the watcher's own
// allow-list names with their reasons.
void installInputWatch();

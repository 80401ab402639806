#!/usr/bin/env bash
# Runs a test program on a private X server with a window manager, as a desk runs the
# program, so that windows are framed as on a desktop.
set -euo pipefail
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/install-deps.sh installs it"; exit 1; }
done
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
wpid=
trap 'kill $wpid $xpid 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "the X server did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
HOME="$work" openbox >/dev/null 2>&1 &
wpid=$!
# The window manager has taken the screen when it names itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
QT_QPA_PLATFORM=xcb "$@"

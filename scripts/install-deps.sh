#!/usr/bin/env bash
# Installs what HospitalDesk needs to build, test and run on Debian.
set -euo pipefail
PKGS=(cmake ninja-build g++ pkg-config ccache
      qt6-base-dev libqt6opengl6-dev libqt6sql6-sqlite qt6-charts-dev libgl-dev
      libsodium-dev libxlsxwriter-dev zlib1g-dev libgtest-dev libsqlite3-dev
      xvfb xauth openbox x11-utils fonts-dejavu-core fonts-liberation fonts-crosextra-carlito
      # Names typed in the Indian scripts (Devanagari, Bengali, Gujarati, Gurmukhi, Kannada,
      # Malayalam, Odia, Tamil, Telugu) show as their letters, on the screens and in print.
      fonts-lohit-deva fonts-lohit-beng-bengali fonts-lohit-gujr fonts-lohit-guru
      fonts-lohit-knda fonts-lohit-mlym fonts-lohit-orya fonts-lohit-taml fonts-lohit-telu
      # The tests read the text of the PDF a print preview saves.
      poppler-utils)
# --bench: also what the benchmarks compare with (bench/ledger_reports.sh).
[ "${1:-}" = "--bench" ] && PKGS+=(ledger)
# --cups: CUPS and its PDF printer, for scripts/cups-print-check.sh.
[ "${1:-}" = "--cups" ] && PKGS+=(cups printer-driver-cups-pdf)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

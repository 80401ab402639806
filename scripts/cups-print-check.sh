#!/usr/bin/env bash
# By hand: a new desk's OPD bill on a real CUPS printer. Installs CUPS and its PDF
# printer (scripts/install-deps.sh --cups), starts the CUPS daemon when it is not
# running, makes a PDF printer "HD_PDF" the system's default for the run (the former
# default comes back at the end; a printer made for the run goes again), prints the OPD bill with a printer setup that names
# no printer (the test OpdReports.SystemPrinter*), and checks that the PDF came out
# with the bill's page on it. Needs root (or sudo) for CUPS; run after scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

scripts/install-deps.sh --cups
pgrep -x cupsd >/dev/null || $SUDO cupsd
for _ in $(seq 1 20); do lpstat -r >/dev/null 2>&1 && break; sleep 0.5; done

old_default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
made_here=0
lpstat -p HD_PDF >/dev/null 2>&1 || made_here=1
restore() {
  if [ -n "$old_default" ]; then
    $SUDO lpadmin -d "$old_default"
  elif [ "$made_here" = 1 ]; then
    $SUDO lpadmin -x HD_PDF
  fi
}
trap restore EXIT

lpstat -p HD_PDF >/dev/null 2>&1 ||
  $SUDO lpadmin -p HD_PDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E
$SUDO lpadmin -d HD_PDF
$SUDO cupsenable HD_PDF
$SUDO cupsaccept HD_PDF

# cups-pdf writes into the PDF folder of the user who printed.
out="$HOME/PDF"
mkdir -p "$out"
stamp=$(mktemp)
HD_SYSTEM_PRINTER=1 QT_QPA_PLATFORM=offscreen build/tests/hospital_test \
  --gtest_filter='OpdReports.SystemPrinter*' --gtest_brief=1

pdf=""
for _ in $(seq 1 60); do
  pdf=$(find "$out" /var/spool/cups-pdf -name '*.pdf' -newer "$stamp" 2>/dev/null | head -1 || true)
  [ -n "$pdf" ] && break
  sleep 0.5
done
rm -f "$stamp"
if [ -z "$pdf" ]; then
  echo "FAILED: no PDF came out of HD_PDF (lpstat -W completed -o follows)"
  lpstat -W completed -o || true
  exit 1
fi
# The CUPS filters keep the glyphs but not always their letters, so the check counts:
# one page, and the bill's lines on it (heading, patient, three charges, net, words).
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
lines=$(pdftotext -layout "$pdf" - | grep -c '[^[:space:]]' || true)
if [ "$pages" != "1" ] || [ "$lines" -lt 12 ]; then
  echo "FAILED: $pdf has $pages page(s) and $lines lines of text; the bill has 1 page and 12 lines or more"
  exit 1
fi
echo "OK: the bill printed on the default printer HD_PDF: $pdf, 1 page, $lines lines"

#!/usr/bin/env bash
# Runs bench_ledger_reports, installing Debian's `ledger` first when it is absent (the
# benchmark compares with it; the program and its tests do not need it).
# Usage: bench/ledger_reports.sh [bench_ledger_reports options]
set -euo pipefail
cd "$(dirname "$0")/.."
command -v ledger >/dev/null || scripts/install-deps.sh --bench
exec build/bench/bench_ledger_reports "$@"

#!/usr/bin/env bash
# Runs one benchmark once at a tiny size in a fresh program folder of its own, so that
# the test suite builds and runs every benchmark: a failed save or report exits non-zero.
# Usage: bench/smoke.sh FOLDER PROGRAM [options]   (--dir FOLDER is added)
set -uo pipefail
dir=$1
shift
rm -rf "$dir"
"$@" --dir "$dir"
rc=$?
rm -rf "$dir"
exit $rc

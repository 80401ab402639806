#!/usr/bin/env bash
# Builds the program and every test program with AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-asan and runs the tests there (offscreen).
# A memory fault, undefined behaviour or a leak in the program's own code fails the
# test that met it. Arguments go to ctest (-R pattern, -j N).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g1 -DNDEBUG" -DHD_SANITIZE=ON >/dev/null
cmake --build build-asan -j"${JOBS:-3}"
# Reports stop the run; leaks inside the system's libraries (fonts, Qt's caches) are
# suppressed by tests/sanitizers/lsan.supp, never those of our own code.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
cd build-asan
# The window test starts a real X server, where the system's keyboard library reads past
# its own buffer as the connection opens, before any of the program's code: it runs in
# ./test, not under the sanitizers.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j3 -E '^FramedWindows\.' "$@"

#!/usr/bin/env bash
# Builds Tabrelle and runs all its tests: the normal build, then again with AddressSanitizer
# and UndefinedBehaviorSanitizer.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
installe_paquets "${PAQUETS_APPLI[@]}" "${PAQUETS_TESTS[@]}" "${PAQUETS_POLICES[@]}"

echo "== Build and tests"
# The benchmarks are built, not run, so that they keep compiling.
construit "$TOP/build/default" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABRELLE_BENCHMARKS=ON
ctest --test-dir "$TOP/build/default" --output-on-failure -j "$JOBS"

echo "== Build and tests with AddressSanitizer and UndefinedBehaviorSanitizer"
construit "$TOP/build/asan" -DCMAKE_BUILD_TYPE=Debug -DTABRELLE_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$TOP/build/asan" --output-on-failure -j "$JOBS"

echo "== Fuzzing, for a bounded time"
"$TOP/scripts/fuzz.sh" "${FUZZ_SECONDS:-120}"

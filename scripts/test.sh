#!/usr/bin/env bash
# Builds Tabrelle and runs all its tests: the normal build, then again with AddressSanitizer
# and UndefinedBehaviorSanitizer.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
installe_paquets "${PAQUETS_APPLI[@]}" "${PAQUETS_TESTS[@]}"

echo "== Build and tests"
# The benchmarks are built, not run, so that they keep compiling.
construit "$TOP/build/default" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABRELLE_BENCHMARKS=ON
ctest --test-dir "$TOP/build/default" --output-on-failure -j "$JOBS"

echo "== Build and tests with AddressSanitizer and UndefinedBehaviorSanitizer"
construit "$TOP/build/asan" -DCMAKE_BUILD_TYPE=Debug -DTABRELLE_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$TOP/build/asan" --output-on-failure -j "$JOBS"

# The seed corpus and a fixed number of runs from a fixed seed: the same result on every
# machine. FUZZ_SECONDS=N runs a timed campaign instead (scripts/fuzz.sh N).
if [ -n "${FUZZ_SECONDS:-}" ]; then
  echo "== Fuzzing, for $FUZZ_SECONDS s"
  "$TOP/scripts/fuzz.sh" "$FUZZ_SECONDS"
else
  echo "== Fuzzing: the seed corpus and fixed runs"
  "$TOP/scripts/fuzz.sh" --ci
fi

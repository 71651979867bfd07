#!/usr/bin/env bash
# Builds Tabrelle and runs all its tests: the normal build, again with AddressSanitizer and
# UndefinedBehaviorSanitizer, and again with Clang; each from its CMake preset, warnings as
# errors.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
installe_paquets "${PAQUETS_APPLI[@]}" "${PAQUETS_TESTS[@]}" "${PAQUETS_POLICES[@]}" "${PAQUETS_A11Y[@]}"

teste_preset() {  # teste_preset NOM: configure, build and test with the preset NOM
  (cd "$TOP" && cmake --preset "$1" && cmake --build --preset "$1" -j "$JOBS" &&
    ctest --preset "$1" -j "$JOBS")
}

echo "== Build and tests"
# The preset builds the benchmarks too, not run, so that they keep compiling.
teste_preset default

echo "== The Debian package, built twice: the same bytes, lintian, its contents"
"$TOP/scripts/deb.sh" --check

echo "== The web edition in headless Chromium"
installe_paquets "${PAQUETS_WEB[@]}" "${PAQUETS_WEB_TESTS[@]}" "${PAQUETS_POLICES[@]}"
TABRELLE_WERROR=ON "$TOP/scripts/web.sh" build
(cd "$TOP/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
# The page's modules linted and type-checked (their JSDoc types), then run.
(cd "$TOP" && tests/web/node_modules/.bin/eslint -c tests/web/eslint.config.js \
  web/site tests/web bench/web scripts/web-captures.mjs &&
  tests/web/node_modules/.bin/tsc -p tests/web/tsconfig.json)
# In Debian's Chromium, then in Firefox ESR (driven through WebDriver BiDi).
TESTS_WEB=(page.test.mjs ecran.test.mjs bornes.test.mjs versions.test.mjs differentiel.test.mjs
  valeur_exacte.test.mjs)
(cd "$TOP/tests/web" && node --test "${TESTS_WEB[@]}")
echo "== The web edition in headless Firefox ESR"
(cd "$TOP/tests/web" && TABRELLE_NAVIGATEUR=firefox node --test "${TESTS_WEB[@]}")

echo "== Build and tests with AddressSanitizer and UndefinedBehaviorSanitizer"
teste_preset asan

echo "== Build and tests with Clang"
teste_preset clang

# The seed corpus and a fixed number of runs from a fixed seed: the same result on every
# machine. FUZZ_SECONDS=N runs a timed campaign instead (scripts/fuzz.sh N).
if [ -n "${FUZZ_SECONDS:-}" ]; then
  echo "== Fuzzing, for $FUZZ_SECONDS s"
  "$TOP/scripts/fuzz.sh" "$FUZZ_SECONDS"
else
  echo "== Fuzzing: the seed corpus and fixed runs"
  "$TOP/scripts/fuzz.sh" --ci
fi

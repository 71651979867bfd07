#!/usr/bin/env bash
# Builds the fuzzers (clang-14, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs them for a bounded time; fails on any finding.
#   scripts/fuzz.sh [SECONDS]      default 120 s for the actions, a quarter of it for the runner
#   FUZZ_WORKERS=N                 parallel jobs (default 2)
# The corpora grow in build/fuzz/run-*/corpus across runs; findings land in
# build/fuzz/run-*/artifacts.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
installe_paquets cmake make clang-14 libclang-rt-14-dev

SECONDES=${1:-120}
TRAVAILLEURS=${FUZZ_WORKERS:-2}
DOSSIER="$TOP/build/fuzz"

echo "== Build of the fuzzers"
CC=clang-14 CXX=clang++-14 cmake -S "$TOP" -B "$DOSSIER" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTABRELLE_FUZZ=ON -DTABRELLE_WITH_QT=OFF -DTABRELLE_TESTS=OFF >/dev/null
cmake --build "$DOSSIER" -j "$JOBS" --target tabrelle_fuzz_actions tabrelle_fuzz_script

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echec=0

lance() {  # lance NOM SECONDES TRAVAILLEURS MAX_LEN
  local nom=$1 secondes=$2 travailleurs=$3 max_len=$4
  local exe="$DOSSIER/fuzz/tabrelle_fuzz_$nom" travail="$DOSSIER/run-$nom"
  rm -rf "$travail/logs" "$travail/artifacts"
  mkdir -p "$travail/corpus" "$travail/logs" "$travail/artifacts"
  echo "== tabrelle_fuzz_$nom: $secondes s, $travailleurs jobs"
  local statut=0
  (cd "$travail/logs" &&
    "$exe" -max_total_time="$secondes" -jobs="$travailleurs" -workers="$travailleurs" \
      -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$travail/artifacts/" "$travail/corpus" "$TOP/fuzz/corpus/$nom" \
      >parent.log 2>&1) || statut=$?

  local executions
  executions=$(cat "$travail"/logs/fuzz-*.log 2>/dev/null |
    awk '/stat::number_of_executed_units/ { n += $2 } END { print n + 0 }')
  # The coverage of everything the jobs kept, measured once over the merged corpus.
  local couverture
  couverture=$("$exe" -runs=0 "$travail/corpus" "$TOP/fuzz/corpus/$nom" 2>&1 |
    grep -Eo 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+[a-zA-Z]*' | tail -1)
  echo "   executions: $executions; corpus coverage: ${couverture:-unknown}" \
    "(cov = edges, ft = features)"

  local trouvailles
  trouvailles=$(find "$travail/artifacts" -type f | sort)
  if [ "$statut" -ne 0 ] || [ -n "$trouvailles" ]; then
    echo "!! tabrelle_fuzz_$nom: status $statut, $(echo "$trouvailles" | grep -c . || true) findings"
    for f in $trouvailles; do
      echo "-- $f"
      "$exe" "$f" 2>&1 | grep -E -A12 'Invariant broken|ERROR: |runtime error' |
        grep -vE '^ +#[0-9]' | head -16 || true
    done
    echo "   replay one with: $exe FILE"
    echec=1
  fi
}

lance actions "$SECONDES" "$TRAVAILLEURS" 1024
lance script $((SECONDES / 4 > 10 ? SECONDES / 4 : 10)) 1 4096
exit $echec

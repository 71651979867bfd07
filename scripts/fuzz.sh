#!/usr/bin/env bash
# Builds the fuzzers (clang-14, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs them; fails on any finding.
#   scripts/fuzz.sh --ci         what CI runs: every input of the seed corpus once, then a fixed
#                                number of runs from a fixed seed, from the seeds alone, so that
#                                the result does not depend on the machine's speed
#   scripts/fuzz.sh [SECONDS]    a timed campaign: default 120 s for the actions, a quarter of it
#                                for the runner's script, for its input and output and for what
#                                the page hands to the module
#   FUZZ_WORKERS=N               parallel jobs of a campaign (default 2)
# A campaign's corpora grow in build/fuzz/run-*/corpus across runs; findings land in
# build/fuzz/run-*/artifacts (build/fuzz/ci-* for --ci).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
installe_paquets cmake make clang-14 libclang-rt-14-dev

MODE=campagne
if [ "${1:-}" = "--ci" ]; then
  MODE=ci
  shift
fi
SECONDES=${1:-120}
TRAVAILLEURS=${FUZZ_WORKERS:-2}
DOSSIER="$TOP/build/fuzz"
CIBLES=(actions script io page exact)

echo "== Build of the fuzzers"
CC=clang-14 CXX=clang++-14 cmake -S "$TOP" -B "$DOSSIER" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTABRELLE_FUZZ=ON -DTABRELLE_WITH_QT=OFF -DTABRELLE_TESTS=OFF >/dev/null
cmake --build "$DOSSIER" -j "$JOBS" --target "${CIBLES[@]/#/tabrelle_fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The longest input of each target: long enough for a calculation near the 32 767-token limit
# (a repeat byte multiplies an action up to 1088 times) and for a script of a few hundred lines;
# the exact values read 400 tokens at most, each a step on numbers of up to 2 000 digits.
declare -A MAX_LEN=([actions]=4096 [script]=4096 [io]=4096 [page]=8192 [exact]=401)
# The runs of --ci: about a minute in all on one core of a CI machine.
declare -A RUNS_CI=([actions]=1500 [script]=20000 [io]=10000 [page]=20000 [exact]=10000)

echec=0

signale() {  # signale NOM STATUT DOSSIER_DES_TROUVAILLES
  local nom=$1 statut=$2 artefacts=$3 exe="$DOSSIER/fuzz/tabrelle_fuzz_$1"
  local trouvailles
  trouvailles=$(find "$artefacts" -type f | sort)
  if [ "$statut" -ne 0 ] || [ -n "$trouvailles" ]; then
    echo "!! tabrelle_fuzz_$nom: status $statut, $(echo "$trouvailles" | grep -c . || true) findings"
    for f in $trouvailles; do
      echo "-- $f"
      "$exe" "$f" 2>&1 | grep -E -A12 'Invariant broken|ERROR: |runtime error|: ' |
        grep -vE '^ +#[0-9]|^INFO' | head -16 || true
    done
    echo "   replay one with: $exe FILE"
    echec=1
  fi
}

# The same addresses from one run to the next: libFuzzer learns from the values of the
# comparisons, pointers among them, so with a random layout the same seed takes another road.
sans_aslr() {
  if setarch -R true 2>/dev/null; then setarch -R "$@"; else "$@"; fi
}

# Replays the seeds, then fuzzes a fixed number of runs from seed 1 in a fresh folder; the
# corpus folder is not read again during the runs (-reload=0), which would depend on time.
rejoue() {  # rejoue NOM
  local nom=$1 exe="$DOSSIER/fuzz/tabrelle_fuzz_$1" travail="$DOSSIER/ci-$1"
  rm -rf "$travail"
  mkdir -p "$travail/corpus" "$travail/artifacts"
  echo "== tabrelle_fuzz_$nom: the seed corpus, then ${RUNS_CI[$nom]} runs from seed 1"
  local statut=0 debut=$SECONDS
  # libFuzzer runs every input of the corpus folders first, then the runs.
  sans_aslr "$exe" -seed=1 -runs="${RUNS_CI[$nom]}" -reload=0 -max_len="${MAX_LEN[$nom]}" \
    -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$travail/artifacts/" \
    "$travail/corpus" "$TOP/fuzz/corpus/$nom" >"$travail/runs.log" 2>&1 || statut=$?
  echo "   $(grep -Eo 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+[a-zA-Z]*' "$travail"/*.log |
    tail -1); $((SECONDS - debut)) s (cov = edges, ft = features)"
  signale "$nom" "$statut" "$travail/artifacts"
}

campagne() {  # campagne NOM SECONDES TRAVAILLEURS
  local nom=$1 secondes=$2 travailleurs=$3
  local exe="$DOSSIER/fuzz/tabrelle_fuzz_$nom" travail="$DOSSIER/run-$nom"
  rm -rf "$travail/logs" "$travail/artifacts"
  mkdir -p "$travail/corpus" "$travail/logs" "$travail/artifacts"
  echo "== tabrelle_fuzz_$nom: $secondes s, $travailleurs jobs"
  local statut=0
  (cd "$travail/logs" &&
    "$exe" -max_total_time="$secondes" -jobs="$travailleurs" -workers="$travailleurs" \
      -max_len="${MAX_LEN[$nom]}" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$travail/artifacts/" "$travail/corpus" "$TOP/fuzz/corpus/$nom" \
      >parent.log 2>&1) || statut=$?

  local executions
  executions=$(cat "$travail"/logs/fuzz-*.log 2>/dev/null |
    awk '/stat::number_of_executed_units/ { n += $2 } END { print n + 0 }')
  # The coverage of everything the jobs kept, measured once over the merged corpus.
  local couverture longueur
  couverture=$("$exe" -runs=0 "$travail/corpus" "$TOP/fuzz/corpus/$nom" 2>&1 |
    grep -Eo 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+[a-zA-Z]*' | tail -1)
  longueur=$(find "$travail/corpus" -type f -printf '%s\n' | sort -n | tail -1)
  echo "   executions: $executions ($((executions / secondes))/s);" \
    "corpus coverage: ${couverture:-unknown} (cov = edges, ft = features);" \
    "longest input kept: ${longueur:-0} bytes"
  if [ "$nom" = actions ]; then
    echo "   longest sequence the corpus reaches: $(TABRELLE_FUZZ_LONGUEUR=1 "$exe" -runs=0 \
      "$travail/corpus" "$TOP/fuzz/corpus/$nom" 2>&1 |
      awk '/^longest sequence:/ { if ($3 > m) m = $3 } END { print m + 0 }') tokens"
  fi
  signale "$nom" "$statut" "$travail/artifacts"
}

if [ "$MODE" = ci ]; then
  for nom in "${CIBLES[@]}"; do
    rejoue "$nom"
  done
else
  quart=$((SECONDES / 4 > 10 ? SECONDES / 4 : 10))
  campagne actions "$SECONDES" "$TRAVAILLEURS"
  campagne script "$quart" 1
  campagne io "$quart" 1
  campagne page "$quart" 1
  campagne exact "$quart" 1
fi
exit $echec

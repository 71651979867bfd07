#!/usr/bin/env bash
# Builds the benchmarks in Release (preset "bench") and runs them all: one key at growing
# lengths of the calculation, a long number typed digit by digit, the number writers, and the
# start-up and memory of the window against a bare Qt window, offscreen and, when Xvfb is
# installed, on an X server of its own. Prints the figures, then each target with its figure;
# the figures also go to build/bench/results.json. Arguments are passed to the benchmark
# program (e.g. --benchmark_filter=UneTouche). The probes run under the caller's language:
# `LANG=fr_FR.UTF-8 ./scripts/bench.sh` measures the window as a French session starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
installe_paquets "${PAQUETS_APPLI[@]}" "${PAQUETS_TESTS[@]}"

cd "$TOP"
cmake --preset bench
cmake --build --preset bench -j "$JOBS"

# An X server for the xcb figures, started and stopped here.
unset DISPLAY
serveur=
if command -v Xvfb >/dev/null; then
  numero=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numero" 2>/dev/null &
  serveur=$!
  trap 'kill "$serveur" 2>/dev/null; rm -f "$numero"' EXIT
  for _ in $(seq 50); do
    [ -s "$numero" ] && break
    sleep 0.1
  done
  if [ -s "$numero" ]; then
    export DISPLAY=":$(head -n1 "$numero")"
  else
    echo "Xvfb did not start: the xcb figures are left out"
  fi
else
  echo "Xvfb is not installed: the xcb figures are left out"
fi

echo "== $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
"$TOP/build/bench/bench/tabrelle_bench" \
  --benchmark_out="$TOP/build/bench/results.json" --benchmark_out_format=json "$@"
echo "Figures written to build/bench/results.json"

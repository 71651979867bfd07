#!/usr/bin/env bash
# Writes qt/ordre_demarrage.ld: the functions of the window that run from the program's start
# to its idle window, which the link puts side by side at the head of the code. The kernel maps
# a program's code by blocks of pages around each page first run, so start-up functions spread
# through the whole code would map nearly all of it; side by side they map a few blocks, and
# the rest comes when a key first needs it. Run again after large changes to the start; a stale
# list only costs pages, never correctness (names no longer there match nothing).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
installe_paquets "${PAQUETS_APPLI[@]}" "${PAQUETS_TESTS[@]}" "${PAQUETS_ORDRE[@]}"

# Built in order of the sources, not of the list: valgrind names only the functions that lie
# in .text. Twice: as the developers and the benchmarks build it (Release), and with the Debian
# package's flags (debian/rules: every hardening flag, -O2), whose inlining leaves other
# functions standing.
cd "$TOP"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
construit_sonde() {  # construit_sonde DOSSIER [options de cmake...]
  local dossier=$1
  shift
  cmake -S "$TOP" -B "$dossier" -DTABRELLE_BENCHMARKS=ON -DTABRELLE_TESTS=OFF \
    -DTABRELLE_ORDRE_DEMARRAGE=OFF "$@" >/dev/null
  cmake --build "$dossier" -j "$JOBS" --target tabrelle_bench_tabrelle
}
construit_sonde "$TOP/build/ordre" -DCMAKE_BUILD_TYPE=Release
sondes=("$TOP/build/ordre/bench/tabrelle_bench_tabrelle")
if command -v dpkg-buildflags >/dev/null; then
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    construit_sonde "$TOP/build/ordre-paquet" -DCMAKE_BUILD_TYPE=None
  sondes+=("$TOP/build/ordre-paquet/bench/tabrelle_bench_tabrelle")
fi
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$travail}"

# The probe starts the window as main() does, waits one idle second, reads its memory and
# quits; callgrind records every function it ran until it has read its memory (the first part
# of its record; what runs after, the quit's destructors, has no place at the head). Under an
# X server of its own and offscreen: each platform runs a few functions of its own.
unset DISPLAY
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$travail/numero" 2>/dev/null &
serveur=$!
trap 'kill "$serveur" 2>/dev/null; rm -rf "$travail"' EXIT
for _ in $(seq 50); do
  [ -s "$travail/numero" ] && break
  sleep 0.1
done
# In English and in French, as pupils run it: the French start installs Qt's translation.
for s in "${!sondes[@]}"; do
  for plateforme in offscreen xcb; do
    for langue in C.UTF-8 fr_FR.UTF-8; do
      DISPLAY=":$(head -n1 "$travail/numero")" QT_QPA_PLATFORM=$plateforme LANG=$langue \
        LANGUAGE= LC_ALL= LC_MESSAGES= valgrind --tool=callgrind --demangle=no \
        --dump-after='_ZN8tabrelle4banc12_GLOBAL__N_112CodeResidentEv' \
        --callgrind-out-file="$travail/$s-$plateforme-$langue.out" \
        "${sondes[$s]}" >/dev/null 2>"$travail/$s-$plateforme-$langue.log"
    done
  done
done

# In callgrind's file, ob= names the object and fn= the function whose costs follow; both
# give a name the first time only, and cob=/cfn= may give it first.
{
  cat <<'ENTETE'
/* Written by scripts/ordre-demarrage.sh: the window's functions that run from its start to
   its idle window, put first in the code (qt/CMakeLists.txt). The kernel maps code by blocks
   of pages around each page run: together, the start maps a few blocks instead of the whole
   program. */
SECTIONS
{
  .text.demarrage :
  {
    *crt1.o(.text .text.*)
    *crtbegin*.o(.text .text.*)
    *(.text.startup .text.startup.*)
ENTETE
  # Each build's functions, grouped so that each build runs one stretch of the list: those
  # only the Release build runs, those both run, those only the package's build runs (its
  # inlining differs, and a function one build never calls would lie among the other's).
  for s in "${!sondes[@]}"; do
    for run in "$travail/$s"-*.out.1; do
      awk -v programme="${sondes[$s]}" '
        function nom(ligne, cle,   id, reste) {
          id = ligne; sub(/^[a-z]+=\(/, "", id); reste = id; sub(/\).*/, "", id)
          if (sub(/^[0-9]+\) /, "", reste)) table[cle, id] = reste
          return table[cle, id]
        }
        /^ob=/ { objet = nom($0, "ob"); next }
        /^cob=/ { nom($0, "ob"); next }
        /^cfn=/ { nom($0, "fn"); next }
        /^fn=/ { f = nom($0, "fn"); if (objet == programme && f ~ /^_Z/ && f !~ /'\''/) print f }
      ' "$run"
    done |
      # A constructor or destructor run under one name lies in the section of the other.
      sed -e 'p' -e 's/C1E/C2E/;t' -e 's/C2E/C1E/;t' -e 's/D1E/D2E/;t' -e 's/D2E/D1E/;t' -e 'd' |
      LC_ALL=C sort -u >"$travail/noms-$s"
  done
  if [ -e "$travail/noms-1" ]; then
    LC_ALL=C comm -23 "$travail/noms-0" "$travail/noms-1"
    LC_ALL=C comm -12 "$travail/noms-0" "$travail/noms-1"
    LC_ALL=C comm -13 "$travail/noms-0" "$travail/noms-1"
  else
    cat "$travail/noms-0"
  fi | sed 's/.*/    *(.text.&)/'
  cat <<'FIN'
  }
}
INSERT BEFORE .text;
FIN
} >"$TOP/qt/ordre_demarrage.ld"
echo "qt/ordre_demarrage.ld: $(grep -c '^    \*(\.text\._Z' "$TOP/qt/ordre_demarrage.ld") functions"

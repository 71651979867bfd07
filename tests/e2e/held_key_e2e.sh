#!/usr/bin/env bash
# A key held down under the X server's auto-repeat acts once, on an idle machine and on one
# whose every core is busy: starts its own Xvfb with a short repeat delay, holds keys for two
# seconds each with xdotool, and reads the value that Ctrl+C puts on the clipboard.
#
#   held_key_e2e.sh PATH/TO/tabrelle
#
# Exit status: 0 passed, 1 a check failed or the set-up did not come up, 77 the X tools are
# missing outside CI (ctest reports a skip).
set -u -o pipefail

OUTILS=(Xvfb xdotool xclip xset setxkbmap timeout nproc)
source "$(dirname "${BASH_SOURCE[0]}")/serveur_x.sh"
debut_e2e "$@"

# The busy loops that saturate the processors; each also ends by itself, should this script be
# killed before its trap runs.
CHARGE=()
arrete_charge() {
  local pid
  for pid in "${CHARGE[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${CHARGE[@]}"; do wait "$pid" 2>/dev/null; done
  CHARGE=()
}
demarre_charge() {
  local i n=$((2 * $(nproc)))
  for ((i = 0; i < n; i++)); do
    timeout 60 bash -c 'while :; do :; done' &
    CHARGE+=($!)
  done
  echo "$n busy loops started"
}

avant_nettoyage() { arrete_charge; }

echec=0

# `tiens KEY`: the key down for two seconds, then up, as a pupil resting a finger on it.
tiens() {
  timeout 5 xdotool keydown "$1" || echo "xdotool failed on $1"
  sleep 2
  timeout 5 xdotool keyup "$1" || echo "xdotool failed on $1"
  sleep 0.05
}

touche() {
  timeout 5 xdotool key --delay 30 "$@" || echo "xdotool failed on $*"
  sleep 0.05
}

# `verifie NAME EXPECTED`: Ctrl+C, then compares the clipboard, waiting up to 15 s for a busy
# calculator.
verifie() {
  touche ctrl+c
  presse_papiers_attendu "$1" "$2" 150
}

# Auto-repeat on, after 150 ms, 40 times a second: a held key repeats about 70 times.
demarre_serveur
echo "X server $DISPLAY (pid $XPID)"
timeout 10 setxkbmap -option '' -layout us || abandonne "setxkbmap us failed"
timeout 5 xset r on && timeout 5 xset r rate 150 40 || abandonne "xset failed"
timeout 5 xset q | grep -q 'auto repeat: *on' || abandonne "auto-repeat is not on"
timeout 5 xset q | grep -q 'auto repeat delay: *150 *repeat rate: *40' ||
  abandonne "the repeat delay and rate were not taken"
demarre_appli

tiens 5
touche equal
verifie "idle: 5 held" "5"

demarre_charge
touche o
for k in 7 8 9; do tiens "$k"; done
touche equal
arrete_charge
verifie "all cores busy: 7, 8, 9 held" "789"

if [ "$echec" -ne 0 ]; then
  echo "held_key_e2e: some checks failed"
  exit 1
fi
echo "held_key_e2e: all checks passed"

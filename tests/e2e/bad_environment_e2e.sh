#!/usr/bin/env bash
# The window in a bad environment: no display, a display platform that does not exist, a
# display that does not answer, a scale factor Qt cannot draw at, none of the layout's fonts.
# Each ends in one line on standard error and status 1, or starts as it should: never an abort,
# never a window that does not show.
#
#   bad_environment_e2e.sh PATH/TO/tabrelle
#
# Exit status: 0 passed, 1 a check failed, 77 the X tools are missing outside CI.
set -u -o pipefail

OUTILS=(Xvfb xdotool timeout)
source "$(dirname "${BASH_SOURCE[0]}")/serveur_x.sh"
debut_e2e "$@"
# Qt's notice about a missing runtime folder would stand beside the line under test.
export XDG_RUNTIME_DIR="$TRAVAIL/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM WAYLAND_DISPLAY FONTCONFIG_FILE

echec=0
ERREURS="$TRAVAIL/erreurs.txt"

# `refuse NAME EXPECTED_LINE ENV...`: the window, started with ENV, must end within ten
# seconds with status 1 and one line on standard error that matches the pattern EXPECTED_LINE.
refuse() {
  local nom=$1 attendu=$2 statut
  shift 2
  env "$@" timeout -s KILL 10 "$APPLI" >/dev/null 2>"$ERREURS"
  statut=$?
  # shellcheck disable=SC2053 # a pattern
  if [ "$statut" -eq 1 ] && [ "$(wc -l <"$ERREURS")" -eq 1 ] && [[ $(cat "$ERREURS") == $attendu ]]
  then
    echo "ok   $nom: $(cat "$ERREURS")"
  else
    echo "FAIL $nom: status $statut (expected 1), standard error:"
    sed 's/^/     | /' "$ERREURS"
    echo "     expected one line: $attendu"
    echec=1
  fi
}

# A display number no server holds.
libre=""
for n in $(seq 170 240); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { libre=$n; break; }
done

refuse "no display" "tabrelle: cannot open the window: no X display (DISPLAY is not set)" \
  -u DISPLAY
refuse "a display platform that does not exist" \
  'tabrelle: cannot open the window: there is no display platform "bogus" (QT_QPA_PLATFORM); there are *offscreen*xcb*' \
  QT_QPA_PLATFORM=bogus
refuse "a display that does not answer" \
  "tabrelle: cannot open the window: cannot connect to the X display \":$libre\"" \
  QT_QPA_PLATFORM=xcb DISPLAY=":$libre"

# `demarre NAME SIZE EXPECTED_ERRORS ENV...`: on our X server the window must show at SIZE
# (pixels), with EXPECTED_ERRORS (maybe empty) as its whole standard error.
demarre() {
  local nom=$1 taille=$2 attendu=$3 geometrie
  shift 3
  env "$@" QT_QPA_PLATFORM=xcb "$APPLI" >/dev/null 2>"$ERREURS" &
  APID=$!
  if attends 100 fenetre_trouvee; then
    geometrie=$(timeout 2 xdotool getwindowgeometry "$FENETRE" | sed -n 's/^ *Geometry: //p')
  else
    geometrie="no window"
  fi
  arrete_appli
  if [ "$geometrie" = "$taille" ] && [ "$(cat "$ERREURS")" = "$attendu" ]; then
    echo "ok   $nom: $geometrie${attendu:+, $attendu}"
  else
    echo "FAIL $nom: $geometrie (expected $taille), standard error:"
    sed 's/^/     | /' "$ERREURS"
    echo "     expected: ${attendu:-nothing}"
    echec=1
  fi
}

demarre_serveur
echo "X server $DISPLAY (pid $XPID)"
ignore() { echo "tabrelle: $1 is ignored: a scale factor is a number from 0.5 to 8"; }
demarre "scale factor 0" 138x248 "$(ignore QT_SCALE_FACTOR=0)" QT_SCALE_FACTOR=0
demarre "scale factor 1e9" 138x248 "$(ignore QT_SCALE_FACTOR=1e9)" QT_SCALE_FACTOR=1e9
demarre "screen scale factor 0" 138x248 "$(ignore QT_SCREEN_SCALE_FACTORS=0)" \
  QT_SCREEN_SCALE_FACTORS=0
demarre "scale factor 2 kept" 276x496 "" QT_SCALE_FACTOR=2

# None of the layout's fonts: one line names the families and their packages, and the window
# shows all the same.
mkdir "$TRAVAIL/polices" "$TRAVAIL/cache"
cat >"$TRAVAIL/fonts.conf" <<FIN
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$TRAVAIL/polices</dir><cachedir>$TRAVAIL/cache</cachedir></fontconfig>
FIN
demarre "no fonts" 138x248 \
  "tabrelle: fonts not installed: Liberation Sans and Liberation Serif (package fonts-liberation), Comic Neue (package fonts-comic-neue), DejaVu Sans (package fonts-dejavu-core); texts are measured and drawn with another font" \
  FONTCONFIG_FILE="$TRAVAIL/fonts.conf"

# Neither HOME nor XDG_CONFIG_HOME: one line says the settings are not kept, and a zoom asked
# for writes nothing, neither in / nor in the folder it was started from.
sans_reglages() {
  local avant ici="$TRAVAIL/ici"
  mkdir -p "$ici"
  avant=$(ls -d /.config 2>/dev/null)
  (cd "$ici" && exec env -u HOME -u XDG_CONFIG_HOME QT_QPA_PLATFORM=xcb "$APPLI") \
    >/dev/null 2>"$ERREURS" &
  APID=$!
  if attends 100 fenetre_trouvee; then
    xdotool windowactivate --sync "$FENETRE" key --clearmodifiers ctrl+plus 2>/dev/null
    sleep 1
  fi
  arrete_appli
  local attendu="tabrelle: neither HOME nor XDG_CONFIG_HOME gives a configuration folder: the zoom and always on top are not kept"
  if [ "$(cat "$ERREURS")" = "$attendu" ] && [ -z "$(ls -A "$ici")" ] &&
    [ "$(ls -d /.config 2>/dev/null)" = "$avant" ]; then
    echo "ok   no HOME: $attendu; nothing written"
  else
    echo "FAIL no HOME: standard error:"
    sed 's/^/     | /' "$ERREURS"
    echo "     expected: $attendu; in the start folder: $(ls -A "$ici")"
    echec=1
  fi
}
sans_reglages

if [ "$echec" -ne 0 ]; then
  echo "bad_environment_e2e: some checks failed"
  exit 1
fi
echo "bad_environment_e2e: all checks passed"

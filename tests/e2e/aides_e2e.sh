#!/usr/bin/env bash
# The aids around the calculator at every zoom, through a real X server: the hint and the
# history window at the zoom's size, beside the calculator on the screen, following it; and a
# refused key's trace at the calculation's result, on screen and in the history.
#
#   aides_e2e.sh PATH/TO/tabrelle
#
# Exit status: 0 all passed, 1 a check failed or the set-up did not come up, 77 the X tools
# are missing outside CI (ctest reports a skip).
set -u -o pipefail

OUTILS=(Xvfb xdotool xclip xwininfo xprop timeout)
source "$(dirname "${BASH_SOURCE[0]}")/serveur_x.sh"
debut_e2e "$@"

INDICE=""
indice_montre() {
  INDICE=$(autres_fenetres _NET_WM_WINDOW_TYPE_TOOLTIP | head -n 1)
  [ -n "$INDICE" ]
}
indice_cache() { ! indice_montre; }
HISTOIRE=""
histoire_montree() {
  HISTOIRE=$(timeout 2 xdotool search --onlyvisible --name '^Historique — Tabrelle$' | head -n 1)
  [ -n "$HISTOIRE" ]
}
histoire_cachee() { ! histoire_montree; }

arrondi() { awk -v a="$1" -v z="$2" 'BEGIN { printf "%d", int(a * z + 0.5) }'; }

# `aides_au_zoom Z`: at zoom Z the hint of a refusal is at least 160·Z wide and as wide as the
# window, and taller than at zoom 1; the history is 300·Z high (the screen at most) and 320·Z
# wide, 320 × 300 at zoom 1, narrower where the hint would have no room beside it, but never
# under 120·Z; both lie beside the calculator on the screen, and a hint shown with the history
# does not cover it.
HAUTEUR_INDICE_1=0
aides_au_zoom() {
  local z=$1 fenetre_l largeur hauteur ligne le he hx hy hl hh
  geometrie "$FENETRE" || abandonne "xwininfo cannot read the window"
  fenetre_l=$GL
  pave "2*-"
  if attends 30 indice_montre && geometrie "$INDICE"; then
    largeur=$(arrondi 160 "$z")
    [ "$fenetre_l" -gt "$largeur" ] && largeur=$fenetre_l
    if [ "$GL" -eq "$largeur" ]; then
      echo "ok   zoom $z: the hint is ${GL}x$GH at +$GX+$GY"
    else
      echoue "zoom $z: expected the hint $largeur wide, it is ${GL}x$GH"
    fi
    if [ "$z" = 1 ]; then
      HAUTEUR_INDICE_1=$GH
    elif [ "$GH" -le "$HAUTEUR_INDICE_1" ]; then
      echoue "zoom $z: expected the hint's text larger than at zoom 1 ($HAUTEUR_INDICE_1 high)," \
        "it is $GH high"
    fi
    a_cote "zoom $z: the hint" "$INDICE"
  else
    echoue "zoom $z: expected a hint after 2×–, none is shown"
  fi
  accord o
  accord Control_L+h
  if attends 30 histoire_montree && attends 30 geometrie "$HISTOIRE"; then
    read -r le he <<<"$(timeout 5 xdotool getdisplaygeometry)"
    largeur=$(arrondi 320 "$z") hauteur=$(arrondi 300 "$z") ligne=$(arrondi 120 "$z")
    [ "$largeur" -gt "$le" ] && largeur=$le
    [ "$hauteur" -gt "$he" ] && hauteur=$he
    [ "$z" = 1 ] && ligne=$largeur
    if [ "$GH" -eq "$hauteur" ] && [ "$GL" -le "$largeur" ] && [ "$GL" -ge "$ligne" ]; then
      echo "ok   zoom $z: the history is ${GL}x$GH at +$GX+$GY"
    else
      echoue "zoom $z: expected the history $ligne to $largeur wide and $hauteur high," \
        "it is ${GL}x$GH"
    fi
    a_cote "zoom $z: the history" "$HISTOIRE"
    read -r hx hy hl hh <<<"$GX $GY $GL $GH"
    timeout 5 xdotool windowfocus "$FENETRE"
    attends 50 a_le_focus || abandonne "the window did not take the focus back"
    pave "2*-"
    if attends 30 indice_montre && geometrie "$INDICE"; then
      if [ $((GX + GL)) -gt "$hx" ] && [ "$GX" -lt $((hx + hl)) ] &&
        [ $((GY + GH)) -gt "$hy" ] && [ "$GY" -lt $((hy + hh)) ]; then
        echoue "zoom $z: the hint ${GL}x$GH+$GX+$GY covers the history ${hl}x$hh+$hx+$hy"
      else
        echo "ok   zoom $z: the hint at +$GX+$GY beside the history"
      fi
      a_cote "zoom $z: the hint beside the history" "$INDICE"
    else
      echoue "zoom $z: expected a hint after 2×– with the history shown"
    fi
    accord o
  else
    echoue "zoom $z: expected the history after Ctrl+H, none is shown"
  fi
  timeout 5 xdotool windowfocus "$FENETRE"
  attends 50 a_le_focus || abandonne "the window did not take the focus back"
  accord Control_L+h
  attends 30 histoire_cachee || echoue "zoom $z: the history stays after Ctrl+H again"
}

ECRAN=1920x1200x24
demarre_serveur
echo "X server $DISPLAY (pid $XPID), $(timeout 5 xdotool getdisplaygeometry | tr ' ' x)"
demarre_appli

# A refused key's trace: its hint goes at the next key and comes back with the result; the
# history's line marks it.
pave "2*-"
attends 30 indice_montre || echoue "trace: expected a hint after 2×–"
pave "3"
attends 30 indice_cache || echoue "trace: expected the hint gone after the next key"
pave "="
affiche "trace: 2×–3= shows" 6
if attends 30 indice_montre; then
  echo "ok   trace: the refusal's hint is back beside the result"
  a_cote "trace: the hint" "$INDICE"
else
  echoue "trace: expected the refusal's hint back with the result"
fi
accord Control_L+h
if attends 30 histoire_montree; then
  tient "$Marque"
  timeout 5 xdotool mousemove --window "$HISTOIRE" 40 8 click 1
  presse_papiers_attendu "trace: the history's line" "2×3 = 6  (« – » refusé)"
  timeout 5 xdotool windowfocus "$FENETRE"
  attends 50 a_le_focus || abandonne "the window did not take the focus back"
  accord Control_L+h
else
  echoue "trace: expected the history after Ctrl+H"
fi
accord o

# Every zoom step, up with Ctrl and +; at the largest, one more says so in a hint.
for z in 1 1.5 2 3 4; do
  if [ "$z" != 1 ]; then
    accord Control_L+KP_Add
    attends 30 geometrie "$FENETRE"
    sleep 0.3
  fi
  aides_au_zoom "$z"
done
accord Control_L+KP_Add
if attends 30 indice_montre; then
  echo "ok   Ctrl and + at the largest zoom: a hint says so"
  a_cote "the largest zoom's hint" "$INDICE"
else
  echoue "Ctrl and + at the largest zoom: expected a hint, none is shown"
fi

# The hint follows the window when it moves.
pave "2*-"
if attends 30 indice_montre; then
  timeout 5 xdotool windowmove "$FENETRE" 40 20
  sleep 0.5
  a_cote "the hint after the window moved" "$INDICE"
fi

if [ "$echec" -ne 0 ]; then
  echo "aides_e2e: some checks failed"
  exit 1
fi
echo "aides_e2e: all checks passed"

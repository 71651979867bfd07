#!/usr/bin/env bash
# The window's own shortcuts end to end through a real X server: zoom, paste, the two copies,
# the history window and always on top, with real key events and clicks (xdotool), the X
# clipboard (xclip) and the window's X geometry and state (xwininfo, xprop). The user's settings
# live in a temporary folder of this run.
#
#   confort_e2e.sh PATH/TO/tabrelle
#
# Exit status: 0 all passed, 1 a check failed or the set-up did not come up, 77 the X tools
# are missing outside CI (ctest reports a skip).
set -u -o pipefail

OUTILS=(Xvfb xdotool xclip xwininfo xprop setxkbmap timeout)
source "$(dirname "${BASH_SOURCE[0]}")/serveur_x.sh"
debut_e2e "$@"
REGLAGES="$XDG_CONFIG_HOME/Tabrelle/Tabrelle.conf"

# ---- keys, clicks and the clipboard --------------------------------------------------------

# `tape CHORD...`
tape() {
  local a
  for a in "$@"; do accord "$a"; done
}

# ---- the X windows ---------------------------------------------------------------------------

taille_vaut() { geometrie "$FENETRE" && [ "${GL}x$GH" = "$1" ]; }

# Changing the stays-on-top state makes Qt a new X window: it is looked for again, and must
# have taken the keyboard focus back by itself. The old one can still stand for a moment (and
# its number be given to another window after it): the new one is waited for, and taken as it
# is if none comes.
fenetre_nouvelle() { fenetre_trouvee && [ "$FENETRE" != "$1" ]; }
retrouve_fenetre() {  # retrouve_fenetre NAME
  local ancienne=$FENETRE
  attends 50 fenetre_nouvelle "$ancienne" || attends 50 fenetre_trouvee ||
    abandonne "the window is gone"
  if ! attends 50 a_le_focus; then
    echoue "$1: expected the keyboard focus on the window $FENETRE," \
      "it is on $(timeout 2 xdotool getwindowfocus)"
    timeout 5 xdotool windowfocus "$FENETRE"
    attends 50 a_le_focus || abandonne "the window did not take the focus"
  fi
}

ETAT=""
etat_contient() {
  ETAT=$(timeout 5 xprop -id "$FENETRE" _NET_WM_STATE 2>/dev/null) || ETAT=""
  [[ "$ETAT" == *"$1"* ]]
}
etat_sans() {
  ETAT=$(timeout 5 xprop -id "$FENETRE" _NET_WM_STATE 2>/dev/null) || ETAT=""
  [[ "$ETAT" != *"$1"* ]]
}

ecran_vaut() { [ "$(timeout 5 xdotool getdisplaygeometry)" = "$1" ]; }

# ---- zoom ------------------------------------------------------------------------------------

# `taille Z`: the inner size at zoom Z, round(138·Z) × round(248·Z).
taille() { awk -v z="$1" 'BEGIN { printf "%dx%d", int(138 * z + 0.5), int(248 * z + 0.5) }'; }

DROITE=""  # the right edge at the start

# `verifie_taille NAME ZOOM`: the inner size at ZOOM, the right edge kept, on screen.
verifie_taille() {
  local attendu
  attendu=$(taille "$2")
  if attends 30 taille_vaut "$attendu"; then
    echo "ok   $1: ${GL}x$GH at +$GX+$GY"
  else
    echoue "$1: expected the inner size $attendu (zoom $2), saw ${GL}x$GH"
  fi
  if [ $((GX + GL)) -ne "$DROITE" ]; then
    echoue "$1: expected the right edge at $DROITE, saw $((GX + GL))"
  fi
  local LE HE
  read -r LE HE <<<"$(timeout 5 xdotool getdisplaygeometry)"
  if [ "$GX" -lt 0 ] || [ "$GY" -lt 0 ] || [ $((GY + GH)) -gt "$HE" ] ||
    [ $((GX + GL)) -gt "$LE" ]; then
    echoue "$1: expected the window on the ${LE}x$HE screen, saw ${GL}x$GH at +$GX+$GY"
  fi
}

# `zoom_et_touches NAME CHORD ZOOM N`: with the first digit of N typed, the shortcut gives
# ZOOM; the second digit and Enter then show N, which a shortcut that also typed a key, or
# erased one, would change.
zoom_et_touches() {
  pave "${4:0:1}"
  accord "$2"
  verifie_taille "[$DISPOSITION] $1" "$3"
  pave "${4:1:1}="
  affiche "[$DISPOSITION] $1 types no key" "$4"
}

# Up to the largest step and down again: main block, "=", keypad, minus and the 0 key as the
# layout has them. Each line: name, chord, zoom reached, the two digits typed around it.
zooms() {
  local plus=Control_L+Shift_L+equal zero=Control_L+0
  # The French keyboard's 0 key types "à" without Shift.
  [ "$DISPOSITION" = fr ] && zero=Control_L+agrave
  zoom_et_touches "Ctrl and +" "$plus" 1.5 12
  zoom_et_touches "Ctrl and =" Control_L+equal 2 34
  zoom_et_touches "Ctrl and keypad +" Control_L+KP_Add 3 56
  zoom_et_touches "Ctrl and + to 4" "$plus" 4 78
  zoom_et_touches "Ctrl and + past the last step" "$plus" 4 91
  zoom_et_touches "Ctrl and -" Control_L+minus 3 23
  zoom_et_touches "Ctrl and keypad -" Control_L+KP_Subtract 2 45
  zoom_et_touches "Ctrl and 0" "$zero" 1 67
  zoom_et_touches "Ctrl and - below 1" Control_L+minus 1 89
}

# Where a key lies in the window at zoom 1, in twips, from the layout table: the keypad
# frame's corner plus the key's place in it, and its size.
declare -A PlaceTouche=(
  [2]="$((48 + 432)) $((852 + 2049)) 378 369"
  [3]="$((48 + 828)) $((852 + 2049)) 378 369"
  [4]="$((48 + 36)) $((852 + 1629)) 378 369"
  [9]="$((48 + 828)) $((852 + 1209)) 378 369"
  [×]="$((48 + 1224)) $((852 + 1629)) 378 369"
  [÷]="$((48 + 1620)) $((852 + 1629)) 378 369"
  [=]="$((48 + 816)) $((852 + 2469)) 1176 369"
)

# `clique_touches ZOOM KEY...`: a real click in the middle of each key.
clique_touches() {
  local z=$1 t x y
  shift
  for t in "$@"; do
    read -r x y <<<"$(awk -v z="$z" -v p="${PlaceTouche[$t]}" 'BEGIN {
      split(p, r, " ")
      printf "%d %d", int((r[1] + r[3] / 2) * z / 15), int((r[2] + r[4] / 2) * z / 15) }')"
    timeout 5 xdotool mousemove --window "$FENETRE" "$x" "$y" click 1 ||
      echo "xdotool failed on a click at $x,$y"
    # Apart enough not to make a double click.
    sleep 0.5
  done
}

# ---- the run ---------------------------------------------------------------------------------

demarre() {  # demarre [OPTIONS...]: starts the calculator and notes where its right edge is
  demarre_appli "$@"
  geometrie "$FENETRE" || abandonne "xwininfo cannot read the window"
}

disposition() {
  DISPOSITION=$1
  # The keypad option makes the keypad type digits without Num Lock.
  timeout 10 setxkbmap -option '' -layout "$1" -option numpad:mac || abandonne "setxkbmap $1"
}

demarre_serveur
echo "X server $DISPLAY (pid $XPID)"
attends 30 ecran_vaut "1280 1024" || abandonne "the screen is not 1280x1024"

# Zoom on both layouts, from the first start with no settings.
for d in us fr; do
  disposition "$d"
  rm -rf "$XDG_CONFIG_HOME"
  demarre
  DROITE=$((GX + GL))
  verifie_taille "[$d] at the start" 1
  zooms
  arrete_appli
done
disposition us

demarre
DROITE=$((GX + GL))
# A real click at zoom 2 and at zoom 4 lands on the key under the pointer.
tape Control_L+equal Control_L+equal
verifie_taille "zoom 2 for the clicks" 2
clique_touches 2 2 × 3 =
affiche "clicks at zoom 2: 2×3=" 6
tape Control_L+KP_Add Control_L+KP_Add
verifie_taille "zoom 4 for the clicks" 4
clique_touches 4 9 ÷ 4 =
affiche "clicks at zoom 4: 9÷4=" "2,25"
# Out of the way: a tooltip under the pointer would be taken for a hint.
timeout 5 xdotool mousemove 0 1023

# Remembered at the next start; --zoom for one run only.
tape Control_L+minus Control_L+minus Control_L+minus
verifie_taille "zoom 1.5 to remember" 1.5
arrete_appli
demarre
verifie_taille "the zoom remembered at the next start" 1.5
arrete_appli
demarre --zoom 2
verifie_taille "--zoom 2 for this run" 2
arrete_appli
demarre
verifie_taille "the remembered zoom after a run with --zoom 2" 1.5
if [ -f "$REGLAGES" ]; then
  echo "ok   the settings are in $REGLAGES"
else
  echoue "expected the settings in $REGLAGES, found: $(cd "$XDG_CONFIG_HOME" && find . -type f)"
fi
tape Control_L+0
verifie_taille "back to zoom 1" 1

# The hint: a tooltip window of the calculator's beside it, not over it.
INDICE=""
indice_montre() {
  INDICE=$(autres_fenetres _NET_WM_WINDOW_TYPE_TOOLTIP | head -n 1)
  [ -n "$INDICE" ]
}
indice_cache() { ! indice_montre; }
presse_papiers_change() { ! presse_papiers_vaut "$Marque"; }

# Paste: each text is pasted after "7+" is typed, then "2=" ends the calculation. A paste that
# value. A paste that stops shows a hint, which the next key takes away; one stopped by a
# refused key ("trace") brings it back with the calculation's result.
collage() {  # collage NAME TEXT EXPECTED [hint|trace]
  pave "7+"
  tient "$2"
  accord Control_L+v
  if [ "${4:-}" = hint ] || [ "${4:-}" = trace ]; then
    if attends 30 indice_montre; then
      a_cote "paste: $1: the hint" "$INDICE"
    else
      echoue "paste: $1: expected a hint beside the window, none is shown"
    fi
  else
    # Once a copy asked for after the paste is done, the paste is done too.
    tient "$Marque"
    accord Control_L+Shift_L+c
    attends 30 presse_papiers_change || abandonne "paste: $1: Ctrl+Shift+C copies nothing"
    if indice_montre; then
      echoue "paste: $1: expected no hint after a whole paste, one is shown"
    fi
  fi
  if [ "${4:-}" = trace ]; then
    pave "2"
    attends 30 indice_cache || echoue "paste: $1: expected the hint gone after the next key"
    pave "="
    affiche "paste: $1" "$3"
    attends 30 indice_montre || echoue "paste: $1: expected the refusal's hint back at the result"
    return
  fi
  pave "2="
  affiche "paste: $1" "$3"
  if [ "${4:-}" = hint ] && ! attends 30 indice_cache; then
    echoue "paste: $1: expected the hint gone after the next key, it is still shown"
  fi
}
tape o
tient "2+3*(4-1)="
accord Control_L+v
affiche "paste: 2+3*(4-1)= alone" 11
collage "12,5×2+ (7+12,5×2+2=)" "12,5×2+" 34
collage "1.5+1 (7+1,5+12=)" "1.5+1" "20,5"
collage "÷ and – (7+8÷4–2=)" "8÷4–" 7
collage "* and / (7+3*8/2=)" "3*8/" 19
collage "√ (7+√169+2=)" "√169+" 22
collage "stops at the refused '-' after ×: 7+2×2=" "2×-3" 11 trace
collage "stops at the unknown '#': 7+22=" "2#3" 29 hint
collage "1 000 characters with blanks: 7+152=" "1$(printf '%998s' '')5" 159
collage "1 001 characters refused whole: 7+2=" "1$(printf '%999s' '')5" 9 hint
collage "a line break after the first line refused: 7+2=" $'1\n5' 9 hint
collage "one line and its line break: 7+152=" $'15\n' 159

# The two copies; Ctrl+Shift+C types no "c" (the cosine key).
tape o
pave "1/3="
affiche "Ctrl+C copies the display" "0,333 333 3"
copie "Ctrl+Shift+C copies for a spreadsheet" "0,333333333333333" Control_L+Shift_L+c
# ×10^ (X) in the scientific writing (E).
tape o e
pave "1,5"
tape x
pave "20="
copie "Ctrl+Shift+C in E notation" "1,5E+20" Control_L+Shift_L+c
tape o e
pave "8"
copie "Ctrl+Shift+C of a calculation under way" "8" Control_L+Shift_L+c
pave "4="
affiche "Ctrl+Shift+C types no key" 84
# Under an error: the message is copied, and a hint says what to do until AC.
pave "1/0="
copie "Ctrl+Shift+C under an error" "Division ??" Control_L+Shift_L+c
if attends 30 indice_montre; then
  a_cote "the hint of an error" "$INDICE"
else
  echoue "expected a hint beside the window under \"Division ??\", none is shown"
fi
tape o
attends 30 indice_cache || echoue "expected the hint of the error gone after AC, it is still shown"

# History: shown beside the window, a click on an entry copies it, hidden again.
tape o
pave "2+3*4="
pave "9/4="
accord Control_L+h
HISTOIRE=""
histoire_montree() {
  HISTOIRE=$(timeout 2 xdotool search --onlyvisible --name '^Historique — Tabrelle$' | head -n 1)
  [ -n "$HISTOIRE" ]
}
histoire_cachee() { ! histoire_montree; }
focus_sur() { [ "$(timeout 2 xdotool getwindowfocus)" = "$1" ]; }
if attends 30 histoire_montree; then
  echo "ok   Ctrl+H shows \"Historique — Tabrelle\""
  a_cote "history" "$HISTOIRE"
  tient "$Marque"
  timeout 5 xdotool mousemove --window "$HISTOIRE" 40 8 click 1
  if attends 30 presse_papiers_vaut "9÷4 = 2,25"; then
    echo "ok   history: a click on the newest entry copies '$LU'"
  else
    echoue "history: expected '9÷4 = 2,25' on the clipboard after a click, it holds '$LU'"
  fi
  # The keys of the history window are its own: Down to the older entry, Ctrl+C copies it.
  timeout 5 xdotool windowfocus "$HISTOIRE"
  attends 50 focus_sur "$HISTOIRE" || abandonne "the history did not take the focus"
  accord Down
  copie "history: Ctrl+C copies the entry chosen" "2+3×4 = 14" Control_L+c
  timeout 5 xdotool windowfocus "$FENETRE"
  attends 50 a_le_focus || abandonne "the window did not take the focus back"
  accord Control_L+h
  if attends 30 histoire_cachee; then
    echo "ok   Ctrl+H again hides the history"
  else
    echoue "history: expected hidden after Ctrl+H again, it is still shown"
  fi
else
  echoue "history: expected a window \"Historique — Tabrelle\" after Ctrl+H, none is shown"
fi
pave "5"
accord Control_L+h
pave "6="
affiche "Ctrl+H types no key (nor erases one)" 56
accord Control_L+h
# Hidden before Ctrl+T, which makes a new X window: the history must not stand in its place.
attends 30 histoire_cachee || echoue "history: expected hidden after Ctrl+H, it is still shown"

# Always on top: the X window's state; the keys still reach the calculator after it.
pave "3"
accord Control_L+t
retrouve_fenetre "Ctrl+T"
if attends 30 etat_contient _NET_WM_STATE_ABOVE; then
  echo "ok   Ctrl+T: $ETAT"
else
  echoue "Ctrl+T: expected _NET_WM_STATE_ABOVE on $FENETRE, saw '$ETAT'; the windows shown:"
  for w in $(timeout 5 xdotool search --onlyvisible --name .); do
    echo "     $w '$(timeout 2 xdotool getwindowname "$w")'"
  done
fi
verifie_taille "Ctrl+T keeps the place and size" 1
pave "4="
affiche "Ctrl+T types no key and keeps the focus" 34
accord Control_L+t
retrouve_fenetre "Ctrl+T again"
if attends 30 etat_sans _NET_WM_STATE_ABOVE; then
  echo "ok   Ctrl+T again releases it: '$ETAT'"
else
  echoue "Ctrl+T again: expected no _NET_WM_STATE_ABOVE, saw '$ETAT'"
fi
accord Control_L+t
retrouve_fenetre "Ctrl+T a third time"
attends 30 etat_contient _NET_WM_STATE_ABOVE || echoue "Ctrl+T: not above the others"
arrete_appli
demarre
if attends 30 etat_contient _NET_WM_STATE_ABOVE; then
  echo "ok   always on top remembered at the next start"
else
  echoue "always on top: expected remembered at the next start, saw '$ETAT'"
fi
arrete_appli

# On a smaller screen the zoom stops at the largest step that fits.
nettoie_x
# A second -screen replaces the one serveur_x.sh gives.
demarre_serveur -screen 0 1024x768x24
attends 30 ecran_vaut "1024 768" || abandonne "the screen is not 1024x768"
disposition us
rm -rf "$XDG_CONFIG_HOME"
demarre
DROITE=$((GX + GL))
tape Control_L+KP_Add Control_L+KP_Add Control_L+KP_Add Control_L+KP_Add
verifie_taille "on a 1024x768 screen, no zoom past 3" 3
arrete_appli
demarre --zoom 4
verifie_taille "on a 1024x768 screen, --zoom 4 gives 3" 3
arrete_appli

if [ "$echec" -ne 0 ]; then
  echo "confort_e2e: some checks failed"
  exit 1
fi
echo "confort_e2e: all checks passed"

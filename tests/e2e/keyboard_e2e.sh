#!/usr/bin/env bash
# End to end through a real X server: starts its own Xvfb, starts the built calculator, types
# whole calculations with real key events (xdotool) and reads the value that Ctrl+C puts on
# the clipboard (xclip). Runs once with the US layout and once with the French one, each time
# typing the characters where that layout has them.
#
#   keyboard_e2e.sh PATH/TO/tabrelle
#
# Exit status: 0 all passed, 1 a check failed or the set-up did not come up, 77 the X tools
# are missing outside CI (ctest reports a skip).
set -u -o pipefail

OUTILS=(Xvfb xdotool xclip setxkbmap timeout)
source "$(dirname "${BASH_SOURCE[0]}")/serveur_x.sh"
debut_e2e "$@"

# ---- the calculator --------------------------------------------------------------------------

demarre_appli_en() {  # demarre_appli_en LAYOUT
  # The keypad option makes the keypad type digits without Num Lock, which xdotool cannot
  # hold reliably.
  timeout 10 setxkbmap -option '' -layout "$1" -option numpad:mac ||
    abandonne "setxkbmap $1 failed"
  timeout 5 setxkbmap -query | grep -q "^layout: *$1\$" || abandonne "the layout is not $1"
  demarre_appli
}

# ---- typing --------------------------------------------------------------------------------

# Where each character lies on the US keyboard: the characters mean what they say.
caractere_us() {
  case "$1" in
    [[:digit:]] | [[:lower:]]) echo "$1" ;;
    '(') echo Shift_L+9 ;;
    ')') echo Shift_L+0 ;;
    '*') echo Shift_L+8 ;;
    '+') echo Shift_L+equal ;;
    '-') echo minus ;;
    '/') echo slash ;;
    '=') echo equal ;;
    ',') echo comma ;;
    '.') echo period ;;
    '?') echo Shift_L+slash ;;
    *) return 1 ;;
  esac
}

# Where each character lies on the French AZERTY keyboard: the digits of the main block with
# Shift, the parenthesis, minus and times without.
caractere_fr() {
  case "$1" in
    [[:lower:]]) echo "$1" ;;
    0) echo Shift_L+agrave ;;
    1) echo Shift_L+ampersand ;;
    2) echo Shift_L+eacute ;;
    3) echo Shift_L+quotedbl ;;
    4) echo Shift_L+apostrophe ;;
    5) echo Shift_L+parenleft ;;
    6) echo Shift_L+minus ;;
    7) echo Shift_L+egrave ;;
    8) echo Shift_L+underscore ;;
    9) echo Shift_L+ccedilla ;;
    '(') echo parenleft ;;
    ')') echo parenright ;;
    '*') echo asterisk ;;
    '+') echo Shift_L+equal ;;
    '-') echo minus ;;
    '/') echo Shift_L+colon ;;
    '=') echo equal ;;
    ',') echo comma ;;
    '.') echo Shift_L+semicolon ;;
    '?') echo Shift_L+comma ;;
    *) return 1 ;;
  esac
}

# `tape TOKEN...`: a token "@KEYS" is a chord of key names (@BackSpace, @Alt_L+m); any other
# token is text, typed character by character where the current layout has each.
tape() {
  local jeton k i
  for jeton in "$@"; do
    if [ "${jeton:0:1}" = @ ]; then
      accord "${jeton:1}"
      continue
    fi
    for ((i = 0; i < ${#jeton}; i++)); do
      k=$("caractere_$DISPOSITION" "${jeton:i:1}") || {
        echo "no key for '${jeton:i:1}' on $DISPOSITION"
        echec=1
        continue
      }
      accord "$k"
    done
  done
}

# ---- checks --------------------------------------------------------------------------------

echec=0

# `calcul NAME EXPECTED TOKEN...`: types the tokens, then Ctrl+C, and compares the clipboard.
# Within one run every expected value differs from the one before it, so that a Ctrl+C that
# does nothing cannot pass on the previous value.
calcul() {
  local nom=$1 attendu=$2
  shift 2
  tape "$@"
  accord Control_L+c
  presse_papiers_attendu "[$DISPOSITION] $nom" "$attendu"
}

# The same calculations on each layout; each begins on a finished calculation or on AC.
calculs() {
  calcul "priorities" "14" o "2+3*4="
  calcul "parentheses" "20" "(2+3)*4="
  calcul "AC with O" "9" "7+" o "3*3="
  calcul "Backspace" "15" "12" @BackSpace "5="
  calcul "cosine with C" "0,5" "c60="
  calcul "square root with Page Down" "13" @Page_Down "169="
  calcul "square with Page Up" "49" "7" @Page_Up "="
  calcul "Min with M, M+ with Alt+M, RM with R" "21" "5m" o "2" @Alt_L+m o "r*3="
  calcul "division" "2" "8/4="
  calcul "decimal comma" "5" "2,5*2="
  calcul "full stop as the comma" "2,5" "1.5+1="
  calcul "Enter" "42" "6*7" @Return
  calcul "the answer with A" "47" "5+a="
  calcul "numeric keypad" "16,5" @KP_9 @KP_Multiply @KP_2 @KP_Subtract @KP_1 @KP_Decimal @KP_5 \
    @KP_Enter
  calcul "scientific writing with E" "3,3333333×10^– 1" "1/3=" e
  calcul "×10^ with X in scientific writing" "2,5×10^3" "2,5x3="
  # While the sequence holds a power of ten the writing stays scientific.
  calcul "E refused while ×10^ is typed" "2,501×10^3" e "+1="
  calcul "back to decimal writing after AC" "2 500" o e "1500+1000="
  # The key that closes the help does nothing else: were the help not open, 5 would be typed.
  calcul "help with F1, closed by a digit" "16" @F1 "5" "4*4="
  # The release of Shift after ? keeps the help that ? has just opened.
  calcul "help with ?, closed by a digit" "36" "?" "7" "6*6="
  # Were the help not open, Escape would do nothing and 8 would be typed.
  calcul "help closed by Escape" "3" @F1 @Escape "9/3="
}

demarre_serveur
echo "X server $DISPLAY (pid $XPID)"
for DISPOSITION in us fr; do
  demarre_appli_en "$DISPOSITION"
  calculs
  arrete_appli
done

if [ "$echec" -ne 0 ]; then
  echo "keyboard_e2e: some checks failed"
  exit 1
fi
echo "keyboard_e2e: all checks passed"

# Sourced by the end-to-end scripts that drive the built window through their own Xvfb: their
# start (`debut_e2e`), ending processes, bounded waits, the X server, starting the calculator,
# keys, the clipboard and the windows' places; `debut_e2e` also sets the clean-up on exit.
XPID=""
APID=""
FENETRE=""

# `debut_e2e "$@"` with OUTILS set to the commands the script needs: checks the script's one
# argument, the calculator's path (sets APPLI), and the tools; then makes the run's folder
# (TRAVAIL). A missing tool is a skip (77) outside CI, where it is a failure.
debut_e2e() {
  if [ $# -ne 1 ]; then
    echo "usage: $0 PATH/TO/tabrelle" >&2
    exit 1
  fi
  APPLI=$(readlink -f "$1")
  if [ ! -x "$APPLI" ]; then
    echo "not an executable: $1" >&2
    exit 1
  fi
  local manquants=() outil
  for outil in "${OUTILS[@]}"; do
    command -v "$outil" >/dev/null || manquants+=("$outil")
  done
  if [ ${#manquants[@]} -gt 0 ]; then
    echo "missing: ${manquants[*]} (scripts/common.sh installs them)"
    # A machine set up for the tests must have them.
    [ "${CI:-}" = true ] && exit 1
    exit 77
  fi
  TRAVAIL=$(mktemp -d)
  # What the window remembers (its zoom) stays out of the user's settings and out of the checks.
  export XDG_CONFIG_HOME="$TRAVAIL/config"
  trap nettoie_e2e EXIT
  trap 'exit 130' INT TERM HUP
}

# On every way out: the script's own clean-up first (`avant_nettoyage`, when it defines one),
# then the clipboard's holders, the window, the X server and the run's folder.
nettoie_e2e() {
  if declare -F avant_nettoyage >/dev/null; then avant_nettoyage; fi
  arrete_xclips
  nettoie_x
  rm -rf "$TRAVAIL"
}

# Ends the process `pid` politely, then for sure; bounded.
termine() {
  local pid=$1 i
  kill "$pid" 2>/dev/null || return 0
  for ((i = 0; i < 30; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

arrete_appli() {
  if [ -n "$APID" ]; then
    termine "$APID"
    APID=""
  fi
}

nettoie_x() {
  arrete_appli
  if [ -n "$XPID" ]; then
    termine "$XPID"
    XPID=""
  fi
}

# `attends N COMMAND...`: runs COMMAND every tenth of a second, at most N times.
attends() {
  local n=$1 i
  shift
  for ((i = 0; i < n; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

abandonne() {
  echo "FAIL set-up: $*"
  if [ -f "$TRAVAIL/appli.log" ]; then
    echo "--- the calculator's output"
    cat "$TRAVAIL/appli.log"
  fi
  exit 1
}

# Waits, at most ten seconds, for our server to accept clients. The lock file of the display
# must hold our server's pid, so that a server that another run started on the same number a
# moment earlier is never taken for ours.
serveur_pret() {
  local i
  for ((i = 0; i < 100; i++)); do
    kill -0 "$XPID" 2>/dev/null || return 1
    if [ "$({ tr -d ' \n' <"/tmp/.X${DISPLAY#:}-lock"; } 2>/dev/null)" = "$XPID" ] &&
      timeout 2 xdotool getdisplaygeometry >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# `demarre_serveur [XVFB OPTIONS...]`: our own Xvfb on the first free display number, with a
# screen of ECRAN (width x height x depth).
ECRAN=1280x1024x24
demarre_serveur() {
  local n
  for n in $(seq 90 160); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    # -noreset: without it the server resets, and forgets the layout, when its last client
    # leaves.
    Xvfb ":$n" -noreset -nolisten tcp -screen 0 "$ECRAN" "$@" >"$TRAVAIL/xvfb.log" 2>&1 &
    XPID=$!
    export DISPLAY=":$n"
    serveur_pret && return 0
    # Another server took the number first, or this one is stuck: try the next.
    echo "display :$n is not ours, trying the next"
    termine "$XPID"
    XPID=""
  done
  abandonne "no X server could be started"
}

fenetre_trouvee() {
  kill -0 "$APID" 2>/dev/null || return 1
  local w
  FENETRE=""
  # The name checked again, exactly: the calculator's other windows end with it too.
  for w in $(timeout 2 xdotool search --onlyvisible --name '^Tabrelle$'); do
    if [ "$(timeout 2 xdotool getwindowname "$w")" = Tabrelle ]; then
      FENETRE=$w
      return 0
    fi
  done
  return 1
}

a_le_focus() { [ "$(timeout 2 xdotool getwindowfocus)" = "$FENETRE" ]; }

# `demarre_appli [OPTIONS...]`: starts the calculator on our server with the options and gives
# it the focus (there is no window manager).
demarre_appli() {
  env -u WAYLAND_DISPLAY -u QT_IM_MODULE -u XMODIFIERS QT_QPA_PLATFORM=xcb \
    "$APPLI" "$@" >"$TRAVAIL/appli.log" 2>&1 &
  APID=$!
  attends 150 fenetre_trouvee || abandonne "the window did not appear"
  timeout 5 xdotool windowfocus "$FENETRE"
  attends 50 a_le_focus || abandonne "the window did not take the focus"
  sleep 0.3
}

# A chord as a person plays it: modifiers down, key down, key up, modifiers up in reverse.
# `accord Shift_L+9`, `accord BackSpace`.
accord() {
  local -a noms args=()
  IFS=+ read -ra noms <<<"$1"
  local i n=${#noms[@]}
  for ((i = 0; i < n; i++)); do args+=(keydown "${noms[i]}"); done
  for ((i = n - 1; i >= 0; i--)); do args+=(keyup "${noms[i]}"); done
  timeout 5 xdotool "${args[@]}" || echo "xdotool failed on $1"
  sleep 0.05
}

LU=""

presse_papiers_vaut() {
  LU=$(timeout 2 xclip -o -selection clipboard -target UTF8_STRING 2>/dev/null) || LU=""
  [ "$LU" = "$1" ]
}

# `presse_papiers_attendu NAME EXPECTED [TRIES]`: waits up to TRIES tenths of a second (30) for
# the clipboard to hold EXPECTED, says ok or FAIL (setting echec), and stops the script if the
# calculator has stopped.
presse_papiers_attendu() {
  if attends "${3:-30}" presse_papiers_vaut "$2"; then
    echo "ok   $1: '$LU'"
  else
    echo "FAIL $1: expected '$2' on the clipboard, it holds '$LU'"
    echec=1
  fi
  kill -0 "$APID" 2>/dev/null || abandonne "the calculator has stopped"
}

# `echoue MESSAGE...`: one failed check; the script goes on and fails at its end.
echec=0
echoue() {
  echo "FAIL $*"
  echec=1
}

# The xclip processes that hold the clipboard; each ends when another client takes it, or after
# a minute.
XCLIPS=()
# Those still running: the number of one that has ended may since be another process's.
xclips_vivants() {
  local pid vivants
  vivants=" $(jobs -pr | tr '\n' ' ') "
  for pid in "${XCLIPS[@]}"; do
    [[ "$vivants" == *" $pid "* ]] && echo "$pid"
  done
}
arrete_xclips() {
  local pid
  mapfile -t XCLIPS < <(xclips_vivants)
  for pid in "${XCLIPS[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${XCLIPS[@]}"; do wait "$pid" 2>/dev/null; done
  XCLIPS=()
}

# `tient TEXT`: our own xclip owns the clipboard with TEXT, until another client takes it.
tient() {
  mapfile -t XCLIPS < <(xclips_vivants)
  printf '%s' "$1" >"$TRAVAIL/tenu"
  timeout 60 xclip -quiet -selection clipboard -target UTF8_STRING -i "$TRAVAIL/tenu" \
    >/dev/null 2>&1 &
  XCLIPS+=($!)
  # Read back as the shell reads it: without the line breaks that end it.
  attends 30 presse_papiers_vaut "$(printf '%s' "$1")" ||
    abandonne "xclip does not hold the clipboard"
}

# The clipboard holds a mark before every copy: a copy that does nothing cannot pass on the
# value of the one before.
Marque="(nothing copied)"

# `copie NAME EXPECTED CHORD`: the copy shortcut, then compares the clipboard.
copie() {
  tient "$Marque"
  accord "$3"
  presse_papiers_attendu "$1" "$2"
}

# The display's value: Ctrl+C.
affiche() { copie "$1" "$2" Control_L+c; }

# The keys that type a calculation, on the keypad: the same on every layout.
pave() {
  local i c
  for ((i = 0; i < ${#1}; i++)); do
    c=${1:i:1}
    case "$c" in
      [0-9]) accord "KP_$c" ;;
      +) accord KP_Add ;;
      -) accord KP_Subtract ;;
      '*') accord KP_Multiply ;;
      /) accord KP_Divide ;;
      ,) accord KP_Decimal ;;
      =) accord KP_Enter ;;
      *) abandonne "no keypad key for '$c'" ;;
    esac
  done
}

GX=0 GY=0 GL=0 GH=0
# `geometrie WINDOW`: its place and inner size on the screen.
geometrie() {
  local info
  info=$(timeout 5 xwininfo -id "$1") || return 1
  GX=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
  GY=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
  GL=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  GH=$(awk '/^ *Height:/ {print $2}' <<<"$info")
  [ -n "$GX" ] && [ -n "$GY" ] && [ -n "$GL" ] && [ -n "$GH" ]
}

# Visible windows of the calculator other than its own, whose type holds `type`.
autres_fenetres() {  # autres_fenetres TYPE
  local w
  for w in $(timeout 5 xdotool search --onlyvisible --classname '^tabrelle$'); do
    [ "$w" = "$FENETRE" ] && continue
    timeout 5 xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "$1" && echo "$w"
  done
}

# `a_cote NAME WINDOW`: WINDOW does not cover the calculator and lies on the screen.
a_cote() {
  local x y l h le he
  geometrie "$FENETRE" || return
  read -r x y l h <<<"$GX $GY $GL $GH"
  geometrie "$2" || return
  if [ $((GX + GL)) -gt "$x" ] && [ "$GX" -lt $((x + l)) ] &&
    [ $((GY + GH)) -gt "$y" ] && [ "$GY" -lt $((y + h)) ]; then
    echoue "$1: expected beside the calculator (x $x to $((x + l)), y $y to $((y + h)))," \
      "it lies at x $GX to $((GX + GL)), y $GY to $((GY + GH))"
  fi
  read -r le he <<<"$(timeout 5 xdotool getdisplaygeometry)"
  if [ "$GX" -lt 0 ] || [ "$GY" -lt 0 ] || [ $((GX + GL)) -gt "$le" ] ||
    [ $((GY + GH)) -gt "$he" ]; then
    echoue "$1: expected on the ${le}x$he screen, it lies at ${GL}x$GH+$GX+$GY"
  fi
}

# Sourced by the end-to-end scripts that drive the built window through their own Xvfb: their
# start (`debut_e2e`), ending processes, bounded waits, the X server, and starting the
# calculator; `debut_e2e` also sets the clean-up on exit.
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
# then the window, the X server and the run's folder.
nettoie_e2e() {
  if declare -F avant_nettoyage >/dev/null; then avant_nettoyage; fi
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

# `demarre_serveur [XVFB OPTIONS...]`: our own Xvfb on the first free display number.
demarre_serveur() {
  local n
  for n in $(seq 90 160); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    # -noreset: without it the server resets, and forgets the layout, when its last client
    # leaves.
    Xvfb ":$n" -noreset -nolisten tcp -screen 0 1280x1024x24 "$@" >"$TRAVAIL/xvfb.log" 2>&1 &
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

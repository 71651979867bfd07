#!/usr/bin/env bash
# --help and --version of both programs, without a display, against their manual pages; the
# runner's commands of its guide against its manual page.
#   check_options.sh TABRELLE TABRELLE_SCRIPT MAN_DIR VERSION GUIDE
set -euo pipefail
fenetre=$1
script=$2
pages=$3
version=$4
guide=$5

if ! command -v man >/dev/null; then
  echo "SKIP: man is not installed"
  exit 77
fi

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
echecs=0
echoue() {
  echo "FAIL: $*"
  echecs=$((echecs + 1))
}

# lance NAME PROGRAM ARGS...: runs without any display; its output in $dossier/NAME.{out,err}
lance() {
  local nom=$1
  shift
  statut=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$dossier/$nom.out" \
    2>"$dossier/$nom.err" || statut=$?
}

# Each answer: the program, its arguments and the texts its output must hold.
for ligne in \
  "tabrelle|--help|Utilisation : tabrelle|--zoom|~/.config/Tabrelle/Tabrelle.conf" \
  "tabrelle|-h|Utilisation : tabrelle|--zoom" \
  "tabrelle|--zoom 2 --help|Utilisation : tabrelle" \
  "tabrelle|--version|tabrelle $version" \
  "tabrelle-script|--help|Utilisation : tabrelle-script [FICHIER]|./--help" \
  "tabrelle-script|--version|tabrelle-script $version"; do
  IFS='|' read -r programme arguments attendus <<<"$ligne"
  chemin=$fenetre
  [ "$programme" = tabrelle-script ] && chemin=$script
  # shellcheck disable=SC2086 # the arguments are words
  lance sortie "$chemin" $arguments
  quoi="$programme $arguments"
  [ "$statut" -eq 0 ] || echoue "$quoi: status $statut"
  [ ! -s "$dossier/sortie.err" ] || echoue "$quoi wrote on standard error: $(cat "$dossier/sortie.err")"
  IFS='|' read -r -a textes <<<"$attendus"
  for t in "${textes[@]}"; do
    grep -qF -- "$t" "$dossier/sortie.out" || echoue "$quoi does not print '$t'"
  done
  if [ "$arguments" = --version ]; then
    [ "$(cat "$dossier/sortie.out")" = "$programme $version" ] ||
      echoue "$quoi prints '$(cat "$dossier/sortie.out")'"
  fi
done

# Every option the help names is in the manual page, which renders without a warning.
for programme in tabrelle tabrelle-script; do
  chemin=$fenetre
  [ "$programme" = tabrelle-script ] && chemin=$script
  page="$pages/$programme.1"
  avertissements=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
    echoue "man cannot render $page"
  [ -z "$avertissements" ] || echoue "$page: $avertissements"
  texte=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
  grep -qF "Tabrelle $version" <<<"$texte" || echoue "$page does not name version $version"
  lance aide "$chemin" --help
  for option in $(grep -oE -- '(^|[ [])--?[a-z]+' "$dossier/aide.out" | grep -oE -- '-.*' | sort -u); do
    grep -qE -- "(^|[^-a-z])$option([^-a-z]|\$)" <<<"$texte" || echoue "$page does not describe $option"
  done
done

# Every command of the guide's table is described in the runner's manual page.
texte=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$pages/tabrelle-script.1" 2>/dev/null | col -b)
commandes=$(awk '/^## The script/ { dedans = 1; next } /^#/ { dedans = 0 } dedans' "$guide" |
  grep -oE '^\| `[a-z]+' | cut -c4-)
[ -n "$commandes" ] || echoue "no command found in $guide"
for commande in $commandes; do
  grep -qE "^ *$commande( |\$)" <<<"$texte" || echoue "tabrelle-script.1 does not describe $commande"
done

# The runner's contract stays: a file named like an option is read by its path, and two
# arguments are a usage error.
printf 'key 26\ndump\n' >"$dossier/--help"
statut=0
(cd "$dossier" && env -u DISPLAY "$script" ./--help >"$dossier/fichier.out" 2>&1) || statut=$?
[ "$statut" -eq 0 ] && grep -q '^{"Sequence":"2"' "$dossier/fichier.out" ||
  echoue "tabrelle-script ./--help does not run the file --help: $(head -c 200 "$dossier/fichier.out")"
lance deux "$script" --help extra
[ "$statut" -eq 2 ] && grep -qx 'tabrelle-script: usage: tabrelle-script \[FILE\]' "$dossier/deux.err" ||
  echoue "tabrelle-script --help extra: status $statut, $(cat "$dossier/deux.err")"

if [ "$echecs" -gt 0 ]; then
  echo "$echecs check(s) failed"
  exit 1
fi
echo "options: --help and --version of both programs match their manual pages"

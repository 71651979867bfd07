#!/usr/bin/env bash
# Installs the build tree into a temporary root and checks what lands there: both programs and
# their manual pages, the desktop entry, the icon at every size and the AppStream metadata,
# each valid.
#   check_install.sh BUILD_DIR
set -euo pipefail
construction=$1
# The application id names the desktop entry, the metadata and the icons.
id=io.github.tabrelle.Tabrelle

for outil in desktop-file-validate appstreamcli file man; do
  if ! command -v "$outil" >/dev/null; then
    echo "SKIP: $outil is not installed"
    exit 77
  fi
done

racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT
DESTDIR="$racine" cmake --install "$construction" --prefix /usr >"$racine/install.log" ||
  { cat "$racine/install.log"; exit 1; }

echecs=0
echoue() {
  echo "FAIL: $*"
  echecs=$((echecs + 1))
}

# Each installed file and what `file` must say of it.
attendus=(
  "usr/bin/tabrelle|ELF .*executable"
  "usr/bin/tabrelle-script|ELF .*executable"
  "usr/share/man/man1/tabrelle.1|troff"
  "usr/share/man/man1/tabrelle-script.1|troff"
  "usr/share/doc/tabrelle/tabrelle-script.md|text"
  "usr/share/applications/$id.desktop|text"
  "usr/share/metainfo/$id.metainfo.xml|XML"
  "usr/share/icons/hicolor/scalable/apps/$id.svg|SVG"
)
for taille in 16 32 48 64 128 256; do
  attendus+=("usr/share/icons/hicolor/${taille}x${taille}/apps/$id.png|PNG image data, $taille x $taille,")
done
for ligne in "${attendus[@]}"; do
  chemin=${ligne%%|*}
  motif=${ligne#*|}
  if [ ! -f "$racine/$chemin" ]; then
    echoue "$chemin is not installed"
  elif ! file -b "$racine/$chemin" | grep -Eq "$motif"; then
    echoue "$chemin: expected '$motif', file says: $(file -b "$racine/$chemin")"
  fi
done
for programme in tabrelle tabrelle-script; do
  [ -x "$racine/usr/bin/$programme" ] || echoue "usr/bin/$programme is not executable"
  # man finds the page by the program's name under the installed tree.
  MANPATH="$racine/usr/share/man" man -w "$programme" >/dev/null 2>&1 ||
    echoue "man does not find the page of $programme under usr/share/man"
done

bureau="$racine/usr/share/applications/$id.desktop"
if [ -f "$bureau" ]; then
  desktop-file-validate "$bureau" || echoue "desktop-file-validate rejects the desktop entry"
  # The entry must start the installed program and name the installed icon.
  grep -qx 'Exec=tabrelle' "$bureau" || echoue "the desktop entry does not run tabrelle"
  grep -qx "Icon=$id" "$bureau" || echoue "the desktop entry does not name the $id icon"
fi

meta="$racine/usr/share/metainfo/$id.metainfo.xml"
if [ -f "$meta" ]; then
  # Pedantic: the hints too; the metadata names no URL, so the check needs no network.
  appstreamcli validate --pedantic "$meta" || echoue "appstreamcli rejects the metainfo file"
  if grep -Eq 'https?://' "$meta"; then echoue "the metainfo file names a URL"; fi
  grep -q "<id>$id</id>" "$meta" || echoue "the metainfo file's id is not $id"
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$meta" ||
    echoue "the metainfo file does not name the licence GPL-3.0-or-later"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" ||
    echoue "the metainfo file does not launch $id.desktop"
  for programme in tabrelle tabrelle-script; do
    grep -q "<binary>$programme</binary>" "$meta" ||
      echoue "the metainfo file does not provide $programme"
  done
fi

copyright="$racine/usr/share/doc/tabrelle/copyright"
if [ -f "$copyright" ]; then
  grep -qx 'License: GPL-3.0-or-later' "$copyright" ||
    echoue "the copyright file does not name the licence GPL-3.0-or-later"
else
  echoue "usr/share/doc/tabrelle/copyright is not installed"
fi

# The metadata, the desktop entry and the icon checked together, as a software centre sees them.
appstreamcli validate-tree --no-net "$racine/usr" || echoue "appstreamcli rejects the install tree"

if [ "$echecs" -gt 0 ]; then
  echo "$echecs check(s) failed"
  exit 1
fi
echo "install: all checks passed"

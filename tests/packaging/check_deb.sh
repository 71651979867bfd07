#!/usr/bin/env bash
# Checks what the Debian package holds, its dependencies and its programs' hardening, with
# dpkg-deb (scripts/deb.sh --check runs it on the package it built).
#   check_deb.sh PACKAGE.deb VERSION
set -euo pipefail
deb=$1
version=$2
id=io.github.tabrelle.Tabrelle

for outil in dpkg-deb dpkg hardening-check readelf; do
  if ! command -v "$outil" >/dev/null; then
    echo "SKIP: $outil is not installed"
    exit 77
  fi
done

echecs=0
echoue() {
  echo "FAIL: $*"
  echecs=$((echecs + 1))
}

contenu=$(dpkg-deb -c "$deb")
fichiers=(
  ./usr/bin/tabrelle
  ./usr/bin/tabrelle-script
  ./usr/share/man/man1/tabrelle.1.gz
  ./usr/share/man/man1/tabrelle-script.1.gz
  "./usr/share/applications/$id.desktop"
  "./usr/share/metainfo/$id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$id.svg"
  ./usr/share/doc/tabrelle/copyright
)
for taille in 16 32 48 64 128 256; do
  fichiers+=("./usr/share/icons/hicolor/${taille}x${taille}/apps/$id.png")
done
for f in "${fichiers[@]}"; do
  grep -Eq " $f\$" <<<"$contenu" || echoue "the package lacks $f"
done
# The programs are installed executable, and built with every hardening flag.
racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT
dpkg-deb -x "$deb" "$racine"
for programme in tabrelle tabrelle-script; do
  grep -Eq "^-rwxr-xr-x .* \./usr/bin/$programme\$" <<<"$contenu" ||
    echoue "./usr/bin/$programme is not mode 755 in the package"
  # Its status counts the protections bookworm's flags do not have (stack clash, CET).
  rapport=$(hardening-check "$racine/usr/bin/$programme" || true)
  for protection in 'Position Independent Executable' 'Stack protected' 'Fortify Source functions' \
    'Read-only relocations' 'Immediate binding'; do
    grep -q "^ $protection: yes" <<<"$rapport" ||
      echoue "$programme is built without '$protection'"
  done
done

champ() { dpkg-deb -f "$deb" "$1"; }
[ "$(champ Package)" = tabrelle ] || echoue "Package is '$(champ Package)'"
[ "$(champ Version)" = "$version" ] || echoue "Version is '$(champ Version)', not $version"
[ "$(champ Architecture)" = "$(dpkg --print-architecture)" ] ||
  echoue "Architecture is '$(champ Architecture)'"

# The licence travels in the package, as Debian states it.
grep -qx 'License: GPL-3.0-or-later' "$racine/usr/share/doc/tabrelle/copyright" ||
  echoue "the package's copyright file does not name the licence GPL-3.0-or-later"

depends=$(champ Depends)
# The Qt runtime the window links and the fonts that stand for those of the layout.
for p in libqt6widgets6 libqt6gui6 fonts-liberation fonts-comic-neue fonts-dejavu-core; do
  grep -Eq "(^|, )$p( |,|\$)" <<<"$depends" || echoue "Depends lacks $p: $depends"
done
# Qt SVG renders the icon's pictures at build time only: the window does not link it.
if grep -Eq "(^|, )libqt6svg6( |,|\$)" <<<"$depends"; then
  echoue "Depends names libqt6svg6, which the window no longer links: $depends"
fi
# dpkg-shlibdeps adds the versions of the linked libraries.
grep -Eq '(^|, )libc6 \(>= [0-9.]+\)' <<<"$depends" ||
  echoue "Depends has no versioned libc6 from dpkg-shlibdeps: $depends"
# Packed relative relocations (DT_RELR) need glibc 2.36 to load at all.
if readelf -d "$racine/usr/bin/tabrelle" | grep -q '(RELR)'; then
  libc=$(sed -nE 's/(^|.*, )libc6 \(>= ([0-9.]+)\).*/\2/p' <<<"$depends")
  dpkg --compare-versions "${libc:-0}" ge 2.36 ||
    echoue "the window has packed relocations but Depends allows libc6 ${libc:-of any version}"
fi
# Qt's own texts in French, when the translations can be installed.
grep -Eq '(^|, )qt6-translations-l10n( |,|$)' <<<"$(champ Recommends)" ||
  echoue "Recommends lacks qt6-translations-l10n"

if [ "$echecs" -gt 0 ]; then
  dpkg-deb -I "$deb"
  echo "$contenu"
  echo "$echecs check(s) failed"
  exit 1
fi
echo "deb: $(basename "$deb") holds both programs, their manual pages, the desktop entry, icons and metadata"

#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack and checks its contents and its
# dependencies with dpkg-deb.
#   check_deb.sh BUILD_DIR VERSION
set -euo pipefail
construction=$1
version=$2
id=io.github.tabrelle.Tabrelle

for outil in cpack dpkg-deb dpkg; do
  if ! command -v "$outil" >/dev/null; then
    echo "SKIP: $outil is not installed"
    exit 77
  fi
done

sortie=$(mktemp -d)
trap 'rm -rf "$sortie"' EXIT
cpack --config "$construction/CPackConfig.cmake" -B "$sortie" >"$sortie/cpack.log" 2>&1 ||
  { cat "$sortie/cpack.log"; exit 1; }
paquets=("$sortie"/*.deb)
if [ ${#paquets[@]} -ne 1 ] || [ ! -f "${paquets[0]}" ]; then
  cat "$sortie/cpack.log"
  echo "FAIL: expected one .deb in $sortie"
  exit 1
fi
deb=${paquets[0]}

echecs=0
echoue() {
  echo "FAIL: $*"
  echecs=$((echecs + 1))
}

contenu=$(dpkg-deb -c "$deb")
fichiers=(
  ./usr/bin/tabrelle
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
# The program is installed executable.
grep -Eq '^-rwxr-xr-x .* \./usr/bin/tabrelle$' <<<"$contenu" ||
  echoue "./usr/bin/tabrelle is not mode 755 in the package"

champ() { dpkg-deb -f "$deb" "$1"; }
[ "$(champ Package)" = tabrelle ] || echoue "Package is '$(champ Package)'"
[ "$(champ Version)" = "$version" ] || echoue "Version is '$(champ Version)', not $version"
[ "$(champ Architecture)" = "$(dpkg --print-architecture)" ] ||
  echoue "Architecture is '$(champ Architecture)'"

# The licence travels in the package, as Debian states it.
copyright=$(dpkg-deb --fsys-tarfile "$deb" |
  tar -xOf - ./usr/share/doc/tabrelle/copyright 2>/dev/null || true)
grep -qx 'License: GPL-3.0-or-later' <<<"$copyright" ||
  echoue "the package's copyright file does not name the licence GPL-3.0-or-later"

depends=$(champ Depends)
# The Qt runtime the window links and the fonts that stand for those of the layout.
for p in libqt6widgets6 libqt6gui6 libqt6svg6 fonts-liberation fonts-comic-neue fonts-dejavu-core; do
  grep -Eq "(^|, )$p( |,|\$)" <<<"$depends" || echoue "Depends lacks $p: $depends"
done
# With dpkg-shlibdeps the versions of the linked libraries are added, the C library's first.
if command -v dpkg-shlibdeps >/dev/null; then
  grep -Eq '(^|, )libc6 \(>= [0-9.]+\)' <<<"$depends" ||
    echoue "Depends has no versioned libc6 from dpkg-shlibdeps: $depends"
fi

if [ "$echecs" -gt 0 ]; then
  dpkg-deb -I "$deb"
  echo "$contenu"
  echo "$echecs check(s) failed"
  exit 1
fi
echo "deb: $(basename "$deb") holds the program, desktop entry, icons and metadata"

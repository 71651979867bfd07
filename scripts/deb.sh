#!/usr/bin/env bash
# The Debian package, built by dpkg-buildpackage from debian/ in a clean copy of the tree:
# build/deb/tabrelle_VERSION_ARCH.deb.
#   deb.sh          builds it
#   deb.sh --check  builds it twice and checks that both give the same bytes, then runs lintian
#                   and checks what the package holds (the tests run it)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
controle=false
case "${1:-}" in
  "") ;;
  --check) controle=true ;;
  *)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac
installe_paquets "${PAQUETS_APPLI[@]}" "${PAQUETS_DEB[@]}"
$controle && installe_paquets "${PAQUETS_DEB_CONTROLE[@]}"

sortie="$TOP/build/deb"
version=$(cd "$TOP" && dpkg-parsechangelog -S Version)
source_copie="$sortie/src/tabrelle-$version"

# The source tree without its build folders.
copie_propre() {
  rm -rf "$sortie/src"
  mkdir -p "$source_copie"
  fichiers_source | tar --create --file=- --directory="$TOP" --null --no-recursion --files-from=- |
    tar -xf - -C "$source_copie"
}

# construit_paquet DOSSIER: the binary packages of a fresh copy, moved into DOSSIER.
construit_paquet() {
  copie_propre
  (cd "$source_copie" && DEB_BUILD_OPTIONS="parallel=$JOBS" dpkg-buildpackage -us -uc -b)
  rm -rf "$1"
  mkdir -p "$1"
  mv "$sortie"/src/*.deb "$sortie"/src/*.buildinfo "$sortie"/src/*.changes "$1"/
  rm -rf "$sortie/src"
}

if ! $controle; then
  construit_paquet "$sortie/paquet"
  mv "$sortie"/paquet/* "$sortie"/
  rmdir "$sortie/paquet"
  deb=$(ls "$sortie"/tabrelle_"$version"_*.deb)
  echo "Paquet construit : $deb"
  echo "Pour l'installer : sudo apt-get install $deb"
  exit 0
fi

construit_paquet "$sortie/1"
construit_paquet "$sortie/2"
echo "== The same bytes twice"
(cd "$sortie/1" && sha256sum ./*.deb) >"$sortie/1.sha256"
(cd "$sortie/2" && sha256sum -c "$sortie/1.sha256")
echo "== lintian"
lintian --fail-on error,warning --display-info "$sortie"/1/*.changes
echo "== Contents"
bash "$TOP/tests/packaging/check_deb.sh" "$sortie"/1/tabrelle_"$version"_*.deb "$version"

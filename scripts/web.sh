#!/usr/bin/env bash
# The web edition.
#   web.sh build        makes the site in build/web/: static files, for any web server
#   web.sh [--port N]   builds it and serves it at http://127.0.0.1:N/ (8080 by default)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

usage() {
  echo "usage: $0 [build | serve] [--port N]" >&2
  exit 2
}
action=serve
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    build | serve) action=$1 ;;
    --port)
      [ $# -ge 2 ] || usage
      port=$2
      shift
      ;;
    --port=*) port=${1#--port=} ;;
    *) usage ;;
  esac
  shift
done
[[ "$port" =~ ^[0-9]+$ ]] && [ "$port" -ge 1 ] && [ "$port" -le 65535 ] || {
  echo "$0: the port is a number from 1 to 65535, not '$port'" >&2
  exit 2
}
installe_paquets "${PAQUETS_WEB[@]}" "${PAQUETS_POLICES[@]}"

# Debian's emscripten finds its JavaScript optimiser's modules there.
export NODE_PATH=/usr/share/nodejs

construit_site() {
  local wasm="$TOP/build/wasm" site="$TOP/build/web"
  # CI sets TABRELLE_WERROR=ON to make warnings errors, as its presets do.
  emcmake cmake -S "$TOP" -B "$wasm" -DCMAKE_BUILD_TYPE=Release -DTABRELLE_WITH_QT=OFF \
    -DTABRELLE_TESTS=OFF -DTABRELLE_WERROR="${TABRELLE_WERROR:-OFF}" >/dev/null
  cmake --build "$wasm" -j "$JOBS" --target tabrelle_web tabrelle_polices_web
  rm -rf "$site"
  mkdir -p "$site"
  cp "$wasm/web/tabrelle.js" "$wasm/web/tabrelle.wasm" "$site/"
  cp "$TOP"/web/site/{index.html,tabrelle.css,manifest.webmanifest} "$site/"
  # The page's modules; the service worker is written below.
  find "$TOP/web/site" -maxdepth 1 -name '*.js' ! -name sw.js -exec cp {} "$site/" \;
  cp "$TOP/data/icons/tabrelle.svg" "$site/"
  cp -r "$wasm/polices" "$site/"
  # The licences of what the site ships, readable offline: the GPL, and the fonts' own.
  cp "$TOP/LICENSE" "$site/LICENSE.txt"
  mkdir -p "$site/licences"
  for p in fonts-liberation fonts-comic-neue fonts-dejavu-core; do
    cp "/usr/share/doc/$p/copyright" "$site/licences/$p.txt"
  done
  # Boost.Multiprecision, compiled into the module for the exact values: its licence, from
  # Debian's copyright file of the Boost headers.
  local boost
  boost=$(ls /usr/share/doc/libboost1.*-dev/copyright | head -n1)
  sed -n '/^ Boost Software License - Version 1.0/,/^ OTHER DEALINGS IN THE SOFTWARE\./p' "$boost" |
    sed -e 's/^ //' -e 's/^\.$//' >"$site/licences/boost.txt"
  [ -s "$site/licences/boost.txt" ] || { echo "no Boost licence in $boost" >&2; return 1; }
  # The source it is built from, offered beside it (too big to keep offline).
  local projet archive
  projet=$(version_projet)
  archive="tabrelle-$projet-source.tar.gz"
  archive_source "$site/$archive"
  sed -e "s/@VERSION@/$projet/g" -e "s/@TAILLE@/$(($(stat -c %s "$site/$archive") / 1024))/" \
    "$TOP/web/site/a-propos.html" >"$site/a-propos.html"
  cp "$TOP/web/site/a-propos.css" "$site/"
  # The service worker keeps every file of the site but the source, under a name that changes
  # with them.
  local fichiers version liste
  fichiers=$(cd "$site" && find . -type f ! -name "$archive" -printf '%P\n' | sort)
  version=$(cd "$site" && cat $fichiers | sha256sum | cut -c1-16)
  liste=$(printf '"./",'; for f in $fichiers; do printf '"%s",' "$f"; done)
  sed -e "s/@VERSION@/$version/" -e "s|/\*@FICHIERS@\*/|${liste%,}|" "$TOP/web/site/sw.js" >"$site/sw.js"
  echo "Site built in $site"
}

construit_site
if [ "$action" = serve ]; then
  echo "Tabrelle: http://127.0.0.1:$port/"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$TOP/build/web"
fi

#!/usr/bin/env bash
# The web edition. `web.sh build` makes the site in build/web/ (static files only); `web.sh`
# builds it and serves it at http://127.0.0.1:8080/.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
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
  # The service worker keeps every file of the site, under a name that changes with them.
  local fichiers version liste
  fichiers=$(cd "$site" && find . -type f -printf '%P\n' | sort)
  version=$(cd "$site" && cat $fichiers | sha256sum | cut -c1-16)
  liste=$(printf '"./",'; for f in $fichiers; do printf '"%s",' "$f"; done)
  sed -e "s/@VERSION@/$version/" -e "s|/\*@FICHIERS@\*/|${liste%,}|" "$TOP/web/site/sw.js" >"$site/sw.js"
  echo "Site built in $site"
}

case "${1:-serve}" in
  build) construit_site ;;
  serve)
    construit_site
    echo "Tabrelle: http://127.0.0.1:8080/"
    exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$TOP/build/web"
    ;;
  *)
    echo "usage: $0 [build]" >&2
    exit 2
    ;;
esac

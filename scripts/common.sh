# Shared by run.sh and test.sh: installs the Debian packages that are missing, as root or
# through sudo, and names the build folders.
set -euo pipefail

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=${JOBS:-$(nproc)}

# What building and running the calculator needs.
PAQUETS_APPLI=(cmake g++ make pkgconf qt6-base-dev qt6-svg-dev libgl-dev libboost-dev
  fonts-liberation fonts-comic-neue fonts-dejavu-core)
# What the tests need besides.
PAQUETS_TESTS=(libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev
  xvfb xdotool xclip x11-xkb-utils xauth desktop-file-utils appstream dpkg-dev file locales
  qt6-base-private-dev libfontconfig-dev)
# The window asks the X server for detectable auto-repeat; its test sets the repeat rate.
PAQUETS_APPLI+=(libxcb-xkb-dev)
PAQUETS_TESTS+=(x11-xserver-utils)
# The window's size, place and stays-on-top state under X: xwininfo and xprop.
PAQUETS_TESTS+=(x11-utils)
# What the web edition needs to build and serve its site (its fonts come from the font files).
PAQUETS_WEB=(cmake make emscripten nodejs python3 libboost-dev
  fonts-liberation fonts-comic-neue fonts-dejavu-core)
# What testing the site needs besides: the browsers, and npm for the pinned test tools unless
# the nodejs installed brings its own.
PAQUETS_WEB_TESTS=(chromium firefox-esr)
command -v npm >/dev/null || PAQUETS_WEB_TESTS+=(npm)
# Qt's own texts (standard dialogs, context menus) in the user's language.
PAQUETS_APPLI+=(qt6-translations-l10n)
# What building the Debian package needs besides (debian/control's Build-Depends are those of
# the calculator), and what checks it.
PAQUETS_DEB=(build-essential debhelper dpkg-dev)
PAQUETS_DEB_CONTROLE=(lintian devscripts)
# The width tables and the web fonts, generated from the font files.
PAQUETS_POLICES=(python3 python3-fonttools python3-brotli fontconfig)
# What the screen reader tests need: Orca and the accessibility bus, read from python.
PAQUETS_A11Y=(orca speech-dispatcher at-spi2-core python3-gi gir1.2-atspi-2.0 dbus-bin
  dbus-daemon dbus-session-bus-common)

en_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

installe_paquets() {
  local manquants=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
      manquants+=("$p")
  done
  if [ ${#manquants[@]} -gt 0 ]; then
    echo "Installing missing packages: ${manquants[*]}"
    en_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    en_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
      "${manquants[@]}"
  fi
  case " $* " in *" locales "*) genere_locale_fr ;; esac
}

# What scripts/ordre-demarrage.sh needs to list the functions the window runs at its start.
PAQUETS_ORDRE=(valgrind)

# The number tests check that the texts do not change under a French locale.
genere_locale_fr() {
  locale -a 2>/dev/null | grep -qix 'fr_FR.utf-\?8' && return
  echo "Generating the fr_FR.UTF-8 locale"
  en_root localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
}

# The project's version, from CMake's project().
version_projet() {
  sed -n 's/^project(Tabrelle VERSION \([0-9.]*\).*/\1/p' "$TOP/CMakeLists.txt"
}

# The files of the source tree relative to TOP, NUL-separated and sorted, without the build
# folders: those git knows (tracked, or new and not ignored), or all but build/ outside a clone.
fichiers_source() {
  if git -C "$TOP" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$TOP" && git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done)
  else
    (cd "$TOP" && find . \( -path ./build -o -path ./.git -o -name node_modules \) -prune -o \
      -type f -printf '%P\0')
  fi | sort -z
}

# archive_source FILE.tar.gz: the source tree in one archive under tabrelle-VERSION/, the same
# bytes for the same files (dated from the last commit, or SOURCE_DATE_EPOCH).
archive_source() {
  local date=${SOURCE_DATE_EPOCH:-$(git -C "$TOP" log -1 --format=%ct 2>/dev/null || echo 0)}
  fichiers_source | tar --create --file=- --directory="$TOP" --format=gnu --null --no-recursion \
    --transform "s,^,tabrelle-$(version_projet)/," --mtime="@$date" --owner=0 --group=0 \
    --numeric-owner --mode='go-w' --files-from=- | gzip -9n >"$1"
}

construit() {  # construit DOSSIER [options de cmake...]
  local dossier=$1
  shift
  cmake -S "$TOP" -B "$dossier" "$@"
  cmake --build "$dossier" -j "$JOBS"
}

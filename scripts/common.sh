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
  qt6-base-private-dev)
# The window asks the X server for detectable auto-repeat; its test sets the repeat rate.
PAQUETS_APPLI+=(libxcb-xkb-dev)
PAQUETS_TESTS+=(x11-xserver-utils)
# The window's size, place and stays-on-top state under X: xwininfo and xprop.
PAQUETS_TESTS+=(x11-utils)
# What the web edition needs to build, serve and test its site.
PAQUETS_WEB=(cmake make emscripten nodejs python3 chromium libboost-dev
  fonts-liberation fonts-comic-neue fonts-dejavu-core)
# npm, unless the nodejs installed brings its own.
command -v npm >/dev/null || PAQUETS_WEB+=(npm)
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

# The number tests check that the texts do not change under a French locale.
genere_locale_fr() {
  locale -a 2>/dev/null | grep -qix 'fr_FR.utf-\?8' && return
  echo "Generating the fr_FR.UTF-8 locale"
  en_root localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
}

construit() {  # construit DOSSIER [options de cmake...]
  local dossier=$1
  shift
  cmake -S "$TOP" -B "$dossier" "$@"
  cmake --build "$dossier" -j "$JOBS"
}

#!/usr/bin/env bash
# Builds Tabrelle and starts the calculator.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
installe_paquets "${PAQUETS_APPLI[@]}"
construit "$TOP/build/release" -DCMAKE_BUILD_TYPE=Release -DTABRELLE_TESTS=OFF
exec "$TOP/build/release/qt/tabrelle" "$@"

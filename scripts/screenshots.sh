#!/usr/bin/env bash
# Takes the README's pictures of the window after 2+3×4=, shown on an Xvfb server: at its real
# size (docs/screenshot.png) and at twice the scale (docs/screenshot@2x.png); the exact value's
# window beside it after 3/4+5/6= and F, at zoom 1 and 3 (docs/valeur-exacte-zoom-*.png); and
# the hint and the history beside it at zooms 1, 2 and 4 (docs/aides-zoom-*.png).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
installe_paquets "${PAQUETS_APPLI[@]}" "${PAQUETS_TESTS[@]}"

cd "$TOP"
cmake --preset default >/dev/null
cmake --build --preset default -j "$JOBS" --target screenshot_tests valeur_exacte_tests
captures="$TOP/build/default/tests/qt/captures"
rm -f "$captures/02-priorite.png" "$captures/02-priorite@2x.png"
for echelle in 1 2; do
  xvfb-run -a -s "-screen 0 1024x768x24" \
    env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$echelle" \
    "$TOP/build/default/tests/qt/screenshot_tests" --gtest_filter=Capture.PriorityOfTheProduct
done
cp "$captures/02-priorite.png" docs/screenshot.png
cp "$captures/02-priorite@2x.png" docs/screenshot@2x.png
rm -f "$captures"/valeur-exacte-zoom-*.png
xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$(mktemp -d)" \
  "$TOP/build/default/tests/qt/valeur_exacte_tests" --gtest_filter=ValeurExacteQt.Screenshots
cp "$captures"/valeur-exacte-zoom-1.png "$captures"/valeur-exacte-zoom-3.png docs/
# The hint and the history beside the window at zooms 1, 2 and 4, on a screen large enough.
xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$(mktemp -d)" \
  "$TOP/build/default/tests/qt/screenshot_tests" --gtest_filter=CaptureAides.*
for z in 1 2 4; do cp "$captures/aides-zoom-$z.png" "docs/aides-zoom-$z.png"; done
file docs/screenshot.png docs/screenshot@2x.png docs/valeur-exacte-zoom-*.png docs/aides-zoom-*.png

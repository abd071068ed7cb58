#!/usr/bin/env bash
# The browser build: the same circuit models compiled to WebAssembly, the
# encoder and decoder stepped on a static page drawn from the desktop's own
# schematic declarations. Installs what is missing (Debian's emscripten,
# chromium, Node's acorn and nlohmann-json for the lab's rules; the page's
# bundler, type checker and test driver from npm, pinned in
# web/package-lock.json) and builds into build-web/site/, a folder that any
# web server (or none: open index.html) serves as it is, and the lab's rules
# as a module of their own (build-web/lab/).
#
#   bash scripts/web.sh          install what is missing and build
#   bash scripts/web.sh serve    serve build-web/site/ on http://127.0.0.1:8080
#   bash scripts/web.sh test     the page's type check, the models' tests under
#                                Node, the lab module's work files against
#                                build/hamming, then the page in headless
#                                Chromium against the native models
#                                (77, skipped, when build-web/ is not built)
#   bash scripts/web.sh all      build, then test (CI)
#   bash scripts/web.sh shots DIR   screenshots of the page at 1366x768 and 844x390
set -euo pipefail
cd "$(dirname "$0")/.."
out=$PWD/build-web
site=$out/site
gen=$out/gen/hamming-gen
# Debian's em++ (3.1.6) runs its optimizer under Node and finds Debian's
# acorn there; under Node 20 its loader would fetch() a file path, so Node
# runs the tests without fetch, and the page's bundle carries the WebAssembly
# inside and hands it to the module: the page fetches nothing, and works
# from a plain folder (file://) too.
export NODE_PATH=/usr/share/nodejs
chromium=/usr/bin/chromium

setup() {
  local packages=(emscripten chromium node-acorn nlohmann-json3-dev) missing=()
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
  fi
  # The bundler and the browser driver, exactly as locked; again only when
  # the lock changed.
  if [ ! -f web/node_modules/.package-lock.json ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
    (cd web && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

# What the page draws and what its test expects, written by the native
# helpers from the desktop's declarations and models (build/, as the desktop
# build configures it), and the page's texts from the English translation.
native() {
  bash scripts/build.sh web_export_schematics web_export_about web_expected_levels release_translations
  mkdir -p "$gen"
  build/web/web_export_schematics "$gen" build/hamming_en.qm
  # The about page, one run a language (its pictures carry words).
  rm -rf "$gen/about"
  build/web/web_export_about "$gen"
  build/web/web_export_about "$gen" build/hamming_en.qm
  build/web/web_expected_levels "$out/expected.json"
  node web/tools/texts.mjs translations/hamming_en.ts "$gen/texts.json"
}

emflags=(-std=c++20 -O2 -Wall -Wextra -Werror -I"$out/include")

# The models and their bindings: the module's script and its WebAssembly,
# both bundled into the page's one script.
models() {
  mkdir -p "$out/include"
  ln -sfn "$PWD/model" "$out/include/model"
  em++ "${emflags[@]}" -Iweb model/*.cpp web/bindings.cpp -lembind \
    -sMODULARIZE=1 -sEXPORT_NAME=HammingModels -sENVIRONMENT=web \
    -sDYNAMIC_EXECUTION=0 -sFILESYSTEM=0 -o "$gen/models.js"
}

# The lab's rules (labcore, with Debian's nlohmann-json headers) and their
# bindings, compiled once and linked twice: for the lab's page (bundled as
# the models are) and for Node, where the work files it writes and reads are
# held against the desktop program's. With C++ exceptions: the rules read a
# work file's JSON with a parser that throws on a broken text, and word
# where it broke.
lab_module() {
  mkdir -p "$out/include" "$out/lab/obj"
  ln -sfn "$PWD/labcore" "$out/include/labcore"
  ln -sfn /usr/include/nlohmann "$out/include/nlohmann"
  local objects=() f o
  for f in labcore/*.cpp model/*.cpp web/lab_bindings.cpp; do
    o=$out/lab/obj/$(echo "$f" | tr / _).o
    if [ ! -f "$o" ] || [ -n "$(find labcore model web/lab_session.h scripts/web.sh "$f" -newer "$o" -print -quit)" ]; then
      em++ "${emflags[@]}" -Oz -fexceptions -Iweb -c "$f" -o "$o"
    fi
    objects+=("$o")
  done
  em++ "${emflags[@]}" -Oz -fexceptions "${objects[@]}" -lembind \
    -sMODULARIZE=1 -sEXPORT_NAME=HammingLab -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -o "$out/lab/lab.js"
  em++ "${emflags[@]}" -Oz -fexceptions "${objects[@]}" -lembind \
    -sMODULARIZE=1 -sEXPORT_NAME=HammingLab -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 \
    -sDYNAMIC_EXECUTION=0 -sFILESYSTEM=0 -o "$gen/lab.js"
}

# The model-only tests (tests/model) compiled with em++ against GoogleTest
# built from Debian's source package, run under Node.
model_tests() {
  local g=/usr/src/googletest/googletest obj=$out/model-tests
  mkdir -p "$obj"
  [ -f "$obj/gtest-all.o" ] || em++ -std=c++20 -O2 -I$g/include -I$g -c $g/src/gtest-all.cc -o "$obj/gtest-all.o"
  [ -f "$obj/gtest_main.o" ] || em++ -std=c++20 -O2 -I$g/include -c $g/src/gtest_main.cc -o "$obj/gtest_main.o"
  local objects=() f o
  for f in tests/model/test_*.cpp; do
    o=$obj/$(basename "$f" .cpp).o
    # Again when the test or anything of the models it includes is newer.
    if [ ! -f "$o" ] || [ -n "$(find "$f" tests/model/*.h model -newer "$o" -print -quit)" ]; then
      em++ "${emflags[@]}" -I$g/include -Itests/model -c "$f" -o "$o"
    fi
    objects+=("$o")
  done
  em++ "${emflags[@]}" "$obj/gtest-all.o" "$obj/gtest_main.o" "${objects[@]}" model/*.cpp \
    -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -o "$obj/test_model.js"
}

# The page's TypeScript checked against the models' declared bindings and
# the generated drawings and texts (web/tsconfig.json): a type error fails
# the build and the test.
typecheck() {
  web/node_modules/.bin/tsc -p web/tsconfig.json
}

page() {
  typecheck
  mkdir -p "$site"
  NODE_PATH="$out/gen" web/node_modules/.bin/esbuild web/src/main.ts --bundle --format=iife \
    --target=es2020 --minify --legal-comments=none --log-level=warning --loader:.wasm=binary \
    --outfile="$site/app.js"
  # The first frame's script: the title, then app.js.
  NODE_PATH="$out/gen" web/node_modules/.bin/esbuild web/src/boot.ts --bundle --format=iife \
    --target=es2020 --minify --legal-comments=none --log-level=warning --outfile="$site/boot.js"
  cp web/index.html web/style.css "$site/"
  # The program's own icon.
  cp packaging/org.example.telemech.hamming.svg "$site/icon.svg"
  # The about page's pictures, drawn by the desktop's painter.
  rm -rf "$site/about"
  cp -r "$gen/about" "$site/about"
  local pictures
  pictures=$(cd "$site" && echo about/*.png)
  # The service worker keeps the other files for offline use, under the
  # digest of this build: a new build replaces what an older one kept.
  local version
  version=$(cat "$site/index.html" "$site/boot.js" "$site/app.js" "$site/style.css" "$site/icon.svg" "$site"/about/*.png | sha256sum | cut -c1-16)
  sed -e "s/@SITE_VERSION@/$version/" -e "s|@SITE_PICTURES@|$pictures|" web/service-worker.js >"$site/service-worker.js"
}

build() {
  setup
  native
  models
  lab_module
  model_tests
  page
  echo "Built $site ($(du -sh "$site" | cut -f1); gzip: $(find "$site" -type f -exec cat {} + | gzip -9 | wc -c) bytes)"
}

run_tests() {
  if [ ! -f "$site/index.html" ] || [ ! -f "$out/expected.json" ] || [ ! -f "$out/model-tests/test_model.js" ]; then
    echo "build-web/ is not built (bash scripts/web.sh): skipped"
    exit 77
  fi
  # Built just before (all), the page's types were checked then.
  [ "${checked:-}" = yes ] || typecheck
  node --no-experimental-fetch "$out/model-tests/test_model.js" --gtest_brief=1
  # Work files between the page's lab rules and the desktop program, both
  # ways, when the program is built (build/hamming).
  if [ -f "$out/lab/lab.js" ] && [ -x build/hamming ]; then
    node --no-experimental-fetch web/test/lab_files.mjs --lab "$out/lab/lab.js" --hamming build/hamming --data tests/data
  else
    echo "lab work files: skipped (build-web/lab/lab.js or build/hamming not built)"
  fi
  node web/test/browser.mjs --chromium "$chromium" --site "$site" --expected "$out/expected.json" "$@"
}

case "${1:-build}" in
  build) build ;;
  serve)
    [ -f "$site/index.html" ] || build
    echo "Serving $site on http://127.0.0.1:8080/ (Ctrl+C ends)"
    exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$site"
    ;;
  test) shift; run_tests "$@" ;;
  all) build; checked=yes run_tests ;;
  shots)
    [ -n "${2:-}" ] || { echo "usage: bash scripts/web.sh shots DIR" >&2; exit 2; }
    node web/test/browser.mjs --chromium "$chromium" --site "$site" --expected "$out/expected.json" --shots "$2"
    ;;
  *) echo "usage: bash scripts/web.sh [build|serve|test|all|shots DIR]" >&2; exit 2 ;;
esac

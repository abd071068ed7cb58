#!/usr/bin/env bash
# Installs what the simulator needs to build, run and test on Debian 12, and
# nothing that is already there. Safe to run again.
set -euo pipefail

# (The browser build's packages, emscripten and chromium, are installed by
# scripts/web.sh, which alone needs them.)
packages=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools libqt6test6 qt6-qpa-plugins qt6-svg-dev
  # the program's translations: lupdate and lrelease, and CMake's LinguistTools
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  # the lab's rules (labcore/) read and write work files as JSON without Qt:
  # nlohmann-json, header only
  nlohmann-json3-dev
  fonts-liberation fonts-dejavu-core fonts-dejavu-extra
  # Qt's own texts in Russian (file dialog, message box buttons)
  qt6-translations-l10n
  xvfb xauth xdotool x11-utils imagemagick
  librsvg2-bin desktop-file-utils appstream dpkg-dev
  # the start-up timer (bench/map_time.cpp) watches the X server for the first window
  libx11-dev
  # the package checks (tests/packaging_check.sh): Debian's package checker and
  # man's own check of the manual page
  lintian man-db
  # Debian's own build of the source package (debian/, CTest's
  # Packaging.SourcePackage), from the files git knows
  debhelper git
  # the file types as a desktop sees them (Packaging.FileTypes): the MIME
  # database, GLib's gio and xdg-mime asking it
  shared-mime-info libglib2.0-bin xdg-utils
  # the paper tests read the PDFs back: text (pdftotext), pages as pictures
  # (pdftoppm), the fonts embedded (pdffonts)
  poppler-utils
  # the accessibility check through the desktop's bus (tests/atspi_run.sh): a
  # session bus, the accessibility bus and its registry, and the AT-SPI
  # client library for Python
  dbus dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi
  # the check with the real screen reader (tests/orca_run.sh): Orca, speaking
  # through speech-dispatcher and espeak-ng (the sound plugins write to an
  # ALSA file sink there), a window manager, and the Russian locale Orca
  # speaks in
  orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins espeak-ng
  openbox locales
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

# Orca speaks Russian in the Russian locale: generate it when it is missing.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU.utf8$'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
  $sudo locale-gen >/dev/null
fi

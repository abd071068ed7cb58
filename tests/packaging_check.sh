#!/usr/bin/env bash
# The program as a desktop and a package manager see it, checked from a build
# folder that has been built:
#   packaging_check.sh CHECK BUILD_DIR APP_ID VERSION RELEASE_DATE
# CHECK is one of
#   Install        install into a temporary DESTDIR: exactly the expected files,
#                  also under another prefix; the installed program answers
#                  --version with the project's version
#   InstallAfterProgramBuild
#                  the files built with the program are made again when only
#                  the program is built (as scripts/run.sh does), and the
#                  tree installs (changes the build folder: CTest runs it alone)
#   DesktopEntry   desktop-file-validate on the installed menu entry, its
#                  names, categories, program and icon
#   Metainfo       appstreamcli validate (offline) on the installed metadata,
#                  the release it names
#   DebianPackage  cpack -G DEB, then dpkg-deb: control fields and files
set -euo pipefail

check=$1 build=$2 id=$3 version=$4 date=$5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The files an install puts under its prefix, in sorted order.
expected_files() {
  local p=$1
  {
    echo "$p/bin/hamming"
    echo "$p/share/applications/$id.desktop"
    echo "$p/share/metainfo/$id.metainfo.xml"
    echo "$p/share/icons/hicolor/scalable/apps/$id.svg"
    for size in 16 22 24 32 48 64 128 256; do
      echo "$p/share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
  } | LC_ALL=C sort
}

install_into() { # DESTDIR PREFIX
  DESTDIR=$1 cmake --install "$build" --prefix "$2" >/dev/null
}

installed_files() { # DESTDIR
  (cd "$1" && find . -type f -o -type l | sed 's|^\.||' | LC_ALL=C sort)
}

case $check in
Install)
  install_into "$tmp/a" /usr
  diff <(expected_files /usr) <(installed_files "$tmp/a") || fail "installed files differ from the list (- expected, + installed)"
  install_into "$tmp/b" /opt/hamming
  diff <(expected_files /opt/hamming) <(installed_files "$tmp/b") || fail "the prefix is not honoured"
  for size in 16 32 256; do
    png="$tmp/a/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] || fail "$png is not a $size x $size PNG"
  done
  [ -x "$tmp/a/usr/bin/hamming" ] || fail "the program is not executable"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$tmp/a/usr/bin/hamming" --version)
  [ "$out" = "hamming $version" ] || fail "the installed program says '$out'"
  echo "installed: $(expected_files /usr | tr '\n' ' ')"
  ;;

InstallAfterProgramBuild)
  # What the program's build makes besides the program: the icons.
  generated=("$build"/packaging/icons)
  rm -rf "${generated[@]}"
  cmake --build "$build" --target hamming >/dev/null
  for f in "${generated[@]}"; do
    [ -e "$f" ] || fail "building the program did not make $f again"
  done
  install_into "$tmp" /usr
  diff <(expected_files /usr) <(installed_files "$tmp") || fail "installed files differ from the list (- expected, + installed)"
  ;;

DesktopEntry)
  install_into "$tmp" /usr
  entry="$tmp/usr/share/applications/$id.desktop"
  desktop-file-validate "$entry" || fail "desktop-file-validate"
  value() { grep -m1 "^$1=" "$entry" | cut -d= -f2-; }
  [ "$(value Type)" = Application ] || fail "Type"
  [ "$(value Name)" = "Кодер и декодер кода Хэмминга" ] || fail "the Russian name is not the main one"
  [ -n "$(value 'Name\[en\]')" ] || fail "no English name"
  [ -n "$(value Comment)" ] && [ -n "$(value 'Comment\[en\]')" ] || fail "comments"
  [ "$(value Categories)" = "Education;Electronics;" ] || fail "categories: $(value Categories)"
  [ "$(value Icon)" = "$id" ] || fail "the icon is not named by the program's id"
  [ -f "$tmp/usr/share/icons/hicolor/scalable/apps/$(value Icon).svg" ] || fail "no icon of that name"
  [ -x "$tmp/usr/bin/$(value Exec)" ] || fail "Exec does not name the installed program"
  # A second action starts the program large, for a projector.
  grep -q '^Actions=projector;$' "$entry" || fail "no projector action"
  sed -n '/^\[Desktop Action projector\]$/,$p' "$entry" | grep -q '^Name=Крупно (для проектора)$' ||
    fail "the projector action's name"
  sed -n '/^\[Desktop Action projector\]$/,$p' "$entry" | grep -q '^Exec=hamming --scale 1.5$' ||
    fail "the projector action does not start at 1.5"
  echo "desktop-file-validate: no findings"
  ;;

Metainfo)
  install_into "$tmp" /usr
  meta="$tmp/usr/share/metainfo/$id.metainfo.xml"
  appstreamcli validate --no-net "$meta" || fail "appstreamcli validate"
  appstreamcli validate-tree --no-net "$tmp/usr" >/dev/null || fail "appstreamcli validate-tree"
  grep -q "<id>$id</id>" "$meta" || fail "component id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" || fail "launchable"
  grep -q "<release version=\"$version\" date=\"$date\"/>" "$meta" || fail "the release is not $version of $date"
  grep -q '<content_rating type="oars-1.1"/>' "$meta" || fail "content rating"
  grep -q '<summary>' "$meta" && grep -q '<description>' "$meta" || fail "summary or description"
  ;;

DebianPackage)
  (cd "$build" && cpack -G DEB -B "$tmp" >/dev/null)
  deb=$(ls "$tmp"/*.deb)
  [ "$(basename "$deb")" = "hamming_${version}_$(dpkg --print-architecture).deb" ] || fail "package file $deb"
  dpkg-deb -I "$deb"
  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = hamming ] || fail "Package"
  [ "$(field Version)" = "$version" ] || fail "Version $(field Version)"
  [ "$(field Section)" = education ] || fail "Section"
  [[ "$(field Maintainer)" =~ \<.+@.+\>$ ]] || fail "Maintainer"
  [ -n "$(field Description)" ] || fail "Description"
  depends=$(field Depends)
  for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $depends," == *", $lib "* ]] || fail "Depends lacks $lib: $depends"
  done
  files=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\.||' | LC_ALL=C sort)
  diff <(expected_files /usr) <(echo "$files") || fail "packaged files differ from the list (- expected, + packaged)"
  dpkg-deb -c "$deb" | awk '$6 ~ /\/bin\/hamming$/ {print $1}' | grep -q '^-rwxr-xr-x$' || fail "the program is not executable"
  ;;

*)
  fail "unknown check $check"
  ;;
esac
echo "$check: passed"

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
#                  the release and the licence it names
#   FileTypes      the installed file types as a desktop sees them (GLib's
#                  gio, through xdg-mime): a lab work, however named, and a
#                  lesson scenario are the program's, and it opens them
#   ManualPage     the installed manual pages, English and Russian: their
#                  sections, no warnings from man, and exactly the options
#                  that the program's --help lists in the page's language
#   DebianPackage  cpack -G DEB, then dpkg-deb: control fields and files; the
#                  changelog and the copyright file as Debian reads them; a
#                  second packing a second later gives the same bytes
#   Lintian        lintian on the package: no error, no warning, and no note
#                  beyond those accepted below, each with its reason
#   SourcePackage  Debian's own build of debian/ (dpkg-buildpackage -us -uc) in
#                  a clean copy of the source tree, the files git knows, under
#                  BUILD_DIR/source-package/; then lintian on its .changes,
#                  source and binaries, as for Lintian. The copy's place stays
#                  the same, so ccache (when installed) serves a second run.
set -euo pipefail

check=$1 build=$2 id=$3 version=$4 date=$5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The packages' version and date: the newest entry of debian/changelog.
source_dir=$(cd "$(dirname "$0")/.." && pwd)
package_version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
package_date=$(date -u -d "@$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Timestamp)" +%F)

# The files an install puts under its prefix, in sorted order.
expected_files() {
  local p=$1
  {
    echo "$p/bin/hamming"
    echo "$p/share/applications/$id.desktop"
    echo "$p/share/metainfo/$id.metainfo.xml"
    echo "$p/share/icons/hicolor/scalable/apps/$id.svg"
    echo "$p/share/icons/hicolor/scalable/mimetypes/application-x-hamming-lab.svg"
    echo "$p/share/icons/hicolor/scalable/mimetypes/application-x-hamming-lesson.svg"
    echo "$p/share/mime/packages/hamming.xml"
    for size in 16 22 24 32 48 64 128 256; do
      echo "$p/share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
    echo "$p/share/man/man1/hamming.1.gz"
    echo "$p/share/man/ru/man1/hamming.1.gz"
    echo "$p/share/doc/hamming/copyright"
    echo "$p/share/doc/hamming/changelog.gz"
  } | LC_ALL=C sort
}

install_into() { # DESTDIR PREFIX
  DESTDIR=$1 cmake --install "$build" --prefix "$2" >/dev/null
}

installed_files() { # DESTDIR
  (cd "$1" && find . -type f -o -type l | sed 's|^\.||' | LC_ALL=C sort)
}

# The program run as from a terminal with no display.
program() { # EXECUTABLE ARGS...
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$@"
}

build_package() { # -> the .deb's path on stdout
  (cd "$build" && cpack -G DEB -B "$tmp/package" >/dev/null)
  ls "$tmp"/package/*.deb
}

# Compressed as Debian wants it (gzip -9n): no file name and no time stamp in
# the header, best compression.
check_gzip_9n() { # FILE
  [ "$(od -An -tx1 -j3 -N6 "$1" | tr -d ' ')" = 000000000002 ] ||
    fail "$1 is not compressed with gzip -9n: header $(od -An -tx1 -N10 "$1")"
}

# The options in the OPTIONS section (ПАРАМЕТРЫ in Russian) of a manual page,
# one a line.
manual_options() { # hamming.1.gz
  zcat "$1" | sed -n '/^\.SH \(OPTIONS\|ПАРАМЕТРЫ\)$/,/^\.SH /p' | awk 'previous == ".TP" { print } { previous = $0 }' |
    sed 's/\\-/-/g; s/\\%//g' | grep -oE '(^|[ "])--?[A-Za-z][A-Za-z0-9-]*' | tr -d ' "' | LC_ALL=C sort -u
}

# The options that --help lists in a language, one a line
# ("  -h, --help   Displays ...").
help_options() { # EXECUTABLE LANGUAGE
  program "$1" --lang "$2" --help | sed -n '/^\(Options\|Параметры\):$/,/^$/p' | grep -E '^  -' | sed -E 's/^  //; s/  .*//' |
    tr ',' '\n' | awk '{ print $1 }' | LC_ALL=C sort -u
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
  out=$(program "$tmp/a/usr/bin/hamming" --version)
  [ "$out" = "hamming $version" ] || fail "the installed program says '$out'"
  echo "installed: $(expected_files /usr | tr '\n' ' ')"
  ;;

InstallAfterProgramBuild)
  # What the program's build makes besides the program: the icons, the manual
  # page and the changelog.
  generated=("$build"/packaging/icons "$build"/packaging/man/hamming.1.gz "$build"/packaging/man/ru/hamming.1.gz "$build"/packaging/doc/changelog.gz)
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
  # English by default, Russian for a Russian desktop.
  [ "$(value Name)" = "Hamming Code Encoder and Decoder" ] || fail "the English name is not the main one"
  [ "$(value 'Name\[ru\]')" = "Кодер и декодер кода Хэмминга" ] || fail "no Russian name"
  for key in GenericName Comment Keywords; do
    [ -n "$(value $key)" ] && [ -n "$(value "$key\\[ru\\]")" ] || fail "$key in English and Russian"
  done
  # A file the desktop opens with the program is passed to it.
  [ "$(value MimeType)" = "application/x-hamming-lab;application/x-hamming-lesson;" ] || fail "MimeType"
  [ "$(value Categories)" = "Education;Electronics;" ] || fail "categories: $(value Categories)"
  [ "$(value Icon)" = "$id" ] || fail "the icon is not named by the program's id"
  [ -f "$tmp/usr/share/icons/hicolor/scalable/apps/$(value Icon).svg" ] || fail "no icon of that name"
  [ "$(value Exec)" = "hamming %f" ] || fail "Exec does not pass the file: $(value Exec)"
  [ -x "$tmp/usr/bin/$(value Exec | cut -d' ' -f1)" ] || fail "Exec does not name the installed program"
  # A second action starts the program large, for a projector.
  grep -q '^Actions=projector;lab;$' "$entry" || fail "no projector and lab actions"
  sed -n '/^\[Desktop Action projector\]$/,$p' "$entry" | grep -q '^Name\[ru\]=Крупно (для проектора)$' ||
    fail "the projector action's name"
  sed -n '/^\[Desktop Action projector\]$/,$p' "$entry" | grep -q '^Exec=hamming --scale 1.5$' ||
    fail "the projector action does not start at 1.5"
  # A third opens the lab.
  sed -n '/^\[Desktop Action lab\]$/,$p' "$entry" | grep -q '^Name\[ru\]=Лабораторная работа$' || fail "the lab action's name"
  sed -n '/^\[Desktop Action lab\]$/,$p' "$entry" | grep -q '^Exec=hamming --lab$' || fail "the lab action's command"
  echo "desktop-file-validate: no findings"
  ;;

Metainfo)
  install_into "$tmp" /usr
  meta="$tmp/usr/share/metainfo/$id.metainfo.xml"
  appstreamcli validate --pedantic --no-net "$meta" || fail "appstreamcli validate"
  appstreamcli validate-tree --no-net "$tmp/usr" >/dev/null || fail "appstreamcli validate-tree"
  grep -q "<id>$id</id>" "$meta" || fail "component id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" || fail "launchable"
  # The newest release is the changelog's newest entry.
  grep -m1 '<release ' "$meta" | grep -q "<release version=\"$package_version\" date=\"$package_date\">" ||
    fail "the newest release is not $package_version of $package_date"
  for type in application/x-hamming-lab application/x-hamming-lesson; do
    grep -q "<mediatype>$type</mediatype>" "$meta" || fail "$type is not provided"
  done
  grep -q '<name xml:lang="ru">' "$meta" && grep -q '<summary xml:lang="ru">' "$meta" || fail "no Russian name or summary"
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$meta" || fail "the licence"
  grep -q '<content_rating type="oars-1.1"/>' "$meta" || fail "content rating"
  grep -q '<summary>' "$meta" && grep -q '<description>' "$meta" || fail "summary or description"
  ;;

FileTypes)
  install_into "$tmp" /usr
  update-mime-database "$tmp/usr/share/mime" 2>/dev/null
  update-desktop-database "$tmp/usr/share/applications"
  # The desktop of a GNOME session, which asks GLib; only the installed files
  # and the system's own types count.
  desktop() { env XDG_DATA_DIRS="$tmp/usr/share:/usr/share" XDG_DATA_HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home" \
                  XDG_CONFIG_DIRS="$tmp/home" XDG_CURRENT_DESKTOP=GNOME PATH="$tmp/usr/bin:$PATH" "$@"; }
  # A lab work as the lab writes it (the data folder's .json), the same work
  # under a name without a type, and one written compactly by another tool.
  cp "$source_dir/debian/tests/lab-07.json" "$tmp/lab-07-0123456789abcdef.json"
  cp "$tmp/lab-07-0123456789abcdef.json" "$tmp/work of Anna"
  tr -d ' \n' <"$tmp/lab-07-0123456789abcdef.json" >"$tmp/compact.json"
  printf '{\n    "format": "hamming-lesson",\n    "title": "Lesson"\n}\n' >"$tmp/lesson.hamming"
  printf '{\n    "format": "something else"\n}\n' >"$tmp/other.json"
  while read -r file type; do
    found=$(desktop xdg-mime query filetype "$tmp/$file")
    echo "xdg-mime query filetype $file: $found"
    [ "$found" = "$type" ] || fail "$file is $found, not $type"
  done <<EOF_FILES
lab-07-0123456789abcdef.json application/x-hamming-lab
compact.json application/x-hamming-lab
lesson.hamming application/x-hamming-lesson
other.json application/json
EOF_FILES
  found=$(desktop xdg-mime query filetype "$tmp/work of Anna")
  [ "$found" = application/x-hamming-lab ] || fail "a work without a type in its name is $found"
  for type in application/x-hamming-lab application/x-hamming-lesson; do
    app=$(desktop xdg-mime query default $type)
    echo "xdg-mime query default $type: $app"
    [ "$app" = "$id.desktop" ] || fail "$type opens with $app"
    [ -f "$tmp/usr/share/icons/hicolor/scalable/mimetypes/${type/\//-}.svg" ] || fail "no icon for $type"
  done
  ;;

ManualPage)
  install_into "$tmp" /usr
  page="$tmp/usr/share/man/man1/hamming.1.gz"
  check_gzip_9n "$page"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES "SEE ALSO"; do
    zcat "$page" | grep -qx "\.SH \"\?$section\"\?" || fail "no section $section"
  done
  zcat "$page" | grep -q "^\.TH HAMMING 1 \"$date\" \"hamming $version\"" || fail "the title line names another release"
  # man's own check, as lintian runs it: any warning from groff fails.
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns: $warnings"
  # Every option --help lists is described, and no other.
  diff <(help_options "$tmp/usr/bin/hamming" en) <(manual_options "$page") ||
    fail "the options of --help (-) and of the manual page (+) differ"
  echo "options: $(manual_options "$page" | tr '\n' ' ')"
  # The Russian page, as man -L ru finds it: the same sections in Russian, the
  # same release, no warning, and the options of the Russian --help.
  page="$tmp/usr/share/man/ru/man1/hamming.1.gz"
  check_gzip_9n "$page"
  for section in ИМЯ СИНТАКСИС ОПИСАНИЕ ПАРАМЕТРЫ "КОД ЗАВЕРШЕНИЯ" ОКРУЖЕНИЕ ФАЙЛЫ ПРИМЕРЫ "СМОТРИТЕ ТАКЖЕ"; do
    zcat "$page" | grep -qx "\.SH \"\?$section\"\?" || fail "no section $section in the Russian page"
  done
  zcat "$page" | grep -q "^\.TH HAMMING 1 \"$date\" \"hamming $version\"" || fail "the Russian title line names another release"
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns on the Russian page: $warnings"
  diff <(help_options "$tmp/usr/bin/hamming" ru) <(manual_options "$page") ||
    fail "the options of the Russian --help (-) and of the Russian manual page (+) differ"
  MANPATH="$tmp/usr/share/man" LANGUAGE= LC_ALL=C.UTF-8 man -L ru -w hamming | grep -q '/ru/man1/hamming\.1\.gz$' ||
    fail "man -L ru does not find the Russian page"
  echo "Russian options: $(manual_options "$page" | tr '\n' ' ')"
  ;;

DebianPackage)
  deb=$(build_package)
  [ "$(basename "$deb")" = "hamming_${package_version}_$(dpkg --print-architecture).deb" ] || fail "package file $deb"
  dpkg-deb -I "$deb"
  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = hamming ] || fail "Package"
  [ "$(field Version)" = "$package_version" ] || fail "Version $(field Version)"
  [ "$(field Section)" = education ] || fail "Section"
  [[ "$(field Maintainer)" =~ \<.+@.+\>$ ]] || fail "Maintainer"
  [ -n "$(field Description)" ] || fail "Description"
  depends=$(field Depends)
  for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $depends," == *", $lib "* ]] || fail "Depends lacks $lib: $depends"
  done
  # The faces the screens are laid out for.
  [[ ", $depends," == *", fonts-liberation | fonts-liberation2,"* ]] || fail "Depends lacks the fonts: $depends"
  files=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\.||' | LC_ALL=C sort)
  diff <(expected_files /usr) <(echo "$files") || fail "packaged files differ from the list (- expected, + packaged)"
  dpkg-deb -c "$deb" | awk '$6 ~ /\/bin\/hamming$/ {print $1}' | grep -q '^-rwxr-xr-x$' || fail "the program is not executable"
  dpkg-deb -x "$deb" "$tmp/root"
  doc="$tmp/root/usr/share/doc/hamming"
  # The changelog: debian/changelog itself.
  check_gzip_9n "$doc/changelog.gz"
  zcat "$doc/changelog.gz" >"$tmp/changelog"
  parsed() { dpkg-parsechangelog -l "$tmp/changelog" -S "$1"; }
  [ "$(parsed Source)" = hamming ] || fail "the changelog is of $(parsed Source)"
  cmp "$tmp/changelog" "$source_dir/debian/changelog" || fail "the changelog is not debian/changelog"
  [ "$(parsed Maintainer)" = "$(field Maintainer)" ] || fail "the changelog is signed by $(parsed Maintainer)"
  # The copyright file, machine-readable: the whole work under GPL 3 or later.
  copyright="$doc/copyright"
  head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not machine-readable"
  sed -n '/^Files: \*$/,/^$/p' "$copyright" | grep -qx 'License: GPL-3+' || fail "the copyright file's licence"
  grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "the copyright file does not point at the licence text"
  # Every file stamped with the changelog's date, not the packing's time.
  dates=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time | awk '{print $4}' | sort -u)
  [ "$dates" = "$package_date" ] || fail "files stamped with other dates than $package_date: $dates"
  mv "$deb" "$tmp/first.deb"
  sleep 1
  second=$(build_package)
  cmp "$tmp/first.deb" "$second" || fail "two packings of one build differ"
  echo "two packings: identical, $(sha256sum <"$second" | cut -c1-16)"
  ;;

Lintian)
  command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup.sh installs it)"
  deb=$(build_package)
  # The tags accepted, one a line as "TAG reason"; any other fails. None is
  # needed today.
  accepted=""
  # Lintian tells root that it had better not run as root; the rest is its report.
  report=$(lintian --display-info --pedantic --tag-display-limit 0 "$deb" 2>&1 |
             grep -vx 'running with root privileges is not recommended!' || true)
  echo "${report:-lintian: no tags}"
  ! grep -qE '^[EW]: ' <<<"$report" || fail "lintian reports errors or warnings"
  while read -r level _ tag _; do
    [ -n "$level" ] || continue
    grep -q "^$tag " <<<"$accepted" || fail "lintian: $tag is not accepted"
  done <<<"$report"
  ;;

SourcePackage)
  for tool in dpkg-buildpackage dh lintian git; do
    command -v $tool >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
  done
  source=$source_dir
  work=$(cd "$build" && pwd)/source-package
  rm -rf "$work"
  mkdir -p "$work/hamming"
  # The files git knows (committed or not, new ones too), none it ignores:
  # no build folder comes along.
  (cd "$source" && git ls-files -z --cached --others --exclude-standard |
     while IFS= read -r -d '' f; do [ ! -e "$f" ] || printf '%s\0' "$f"; done |
     tar --null -T - -cf -) | tar -C "$work/hamming" -xf -
  launcher=$(command -v ccache || true)
  if ! (cd "$work/hamming" &&
        DEB_BUILD_OPTIONS="parallel=$(nproc)" CMAKE_CXX_COMPILER_LAUNCHER=$launcher CCACHE_NOHASHDIR=true \
          dpkg-buildpackage -us -uc) >"$work/build.log" 2>&1; then
    tail -40 "$work/build.log" >&2
    fail "dpkg-buildpackage (the whole log: $work/build.log)"
  fi
  version=$package_version
  changes="$work/hamming_${version}_$(dpkg --print-architecture).changes"
  [ -f "$changes" ] || fail "no $changes"
  deb="$work/hamming_${version}_$(dpkg --print-architecture).deb"
  [ -f "$deb" ] || fail "no $deb"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version"
  # The binary package holds the same files as the install, with Debian's own
  # copyright file and changelog.
  files=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\.||' | LC_ALL=C sort)
  diff <(expected_files /usr) <(echo "$files") || fail "packaged files differ from the list (- expected, + packaged)"
  accepted=""
  report=$(lintian --display-info --pedantic --tag-display-limit 0 "$changes" 2>&1 |
             grep -vx 'running with root privileges is not recommended!' || true)
  echo "${report:-lintian: no tags}"
  ! grep -qE '^[EW]: ' <<<"$report" || fail "lintian reports errors or warnings"
  while read -r level _ tag _; do
    [ -n "$level" ] || continue
    grep -q "^$tag " <<<"$accepted" || fail "lintian: $tag is not accepted"
  done <<<"$report"
  # Packed again from the same build (dpkg-buildpackage -nc: no clean, so
  # nothing is compiled again), the program's package is the same bytes. (The
  # debug symbols' package is not compared: dwz run again on the freshly
  # installed program gives a debug file of another size.)
  mkdir "$work/first"
  mv "$work"/*.deb "$work/first/"
  if ! (cd "$work/hamming" && dpkg-buildpackage -us -uc -b -nc) >"$work/repack.log" 2>&1; then
    tail -40 "$work/repack.log" >&2
    fail "packing again (the whole log: $work/repack.log)"
  fi
  cmp "$work/first/$(basename "$deb")" "$deb" || fail "two packings of $(basename "$deb") differ"
  echo "two packings of $(basename "$deb"): identical"
  ;;

*)
  fail "unknown check $check"
  ;;
esac
echo "$check: passed"

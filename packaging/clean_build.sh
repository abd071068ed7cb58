#!/usr/bin/env bash
# Debian's build of the package in a clean Debian 12, run by hand: debootstrap
# makes a minimal bookworm under CHROOT, apt installs there exactly what
# debian/control's Build-Depends name (and build-essential), and
# dpkg-buildpackage -us -uc -b builds a fresh git clone of the commit checked
# out here. A missing build dependency fails the build. Then the same commit is
# cloned and built once more, from scratch in another folder, and the two
# builds' packages must be the same bytes.
#   bash packaging/clean_build.sh [COMMIT]
# COMMIT defaults to HEAD (committed work only: the clone sees nothing else).
# HAMMING_MIRROR chooses the mirror (default http://deb.debian.org/debian);
# HAMMING_CHROOT the chroot's folder (default /work/chroot; made once, then
# brought up to date). Needs root (or sudo) and the mirror; takes a while on
# two cores. The packages and the build logs stay in CHROOT/build/.
set -euo pipefail
cd "$(dirname "$0")/.."

mirror=${HAMMING_MIRROR:-http://deb.debian.org/debian}
root=${HAMMING_CHROOT:-/work/chroot}
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
repo=$(git rev-parse --path-format=absolute --git-common-dir)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8

if ! command -v debootstrap >/dev/null; then
  echo "Installing: debootstrap"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends debootstrap </dev/null
fi

if [ ! -x "$root/usr/bin/apt-get" ]; then
  echo "debootstrap: Debian 12 (bookworm) from $mirror into $root"
  $sudo debootstrap --variant=minbase bookworm "$root" "$mirror"
fi

# /proc for the compilers and tools inside, unmounted however the script ends.
mounted=""
cleanup() { [ -z "$mounted" ] || $sudo umount "$root/proc"; }
trap cleanup EXIT
if ! mountpoint -q "$root/proc"; then
  $sudo mount -t proc proc "$root/proc"
  mounted=yes
fi
in_root() { $sudo chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
              DEBIAN_FRONTEND=noninteractive HOME=/root "$@"; }

# The build user: the package says Rules-Requires-Root: no.
in_root sh -c 'id builder >/dev/null 2>&1 || useradd --create-home builder'

clone() { # FOLDER: a fresh clone of the commit, owned by the build user
  $sudo rm -rf "$root/build/$1"
  $sudo mkdir -p "$root/build/$1"
  $sudo git clone --quiet --no-checkout "$repo" "$root/build/$1/hamming"
  $sudo git -C "$root/build/$1/hamming" -c advice.detachedHead=false checkout --quiet "$commit"
  $sudo rm -rf "$root/build/$1/hamming/.git"
  in_root chown -R builder: "/build/$1"
}

clone first
echo "Build dependencies from debian/control at $(git rev-parse --short "$commit")"
# (No terminal for dpkg's log inside: the chroot mounts no /dev/pts.)
apt=(apt-get -y -qq --no-install-recommends -o Dpkg::Use-Pty=0)
in_root apt-get update -qq
in_root "${apt[@]}" install build-essential </dev/null >/dev/null
in_root "${apt[@]}" build-dep /build/first/hamming </dev/null >/dev/null

build() { # FOLDER
  echo "dpkg-buildpackage -us -uc -b in /build/$1/hamming (the log: $root/build/$1/build.log)"
  if ! in_root su - builder -c "cd /build/$1/hamming && DEB_BUILD_OPTIONS=parallel=$(nproc) \
         dpkg-buildpackage -us -uc -b" >"$root/build/$1/build.log" 2>&1 </dev/null; then
    tail -40 "$root/build/$1/build.log" >&2
    echo "FAIL: dpkg-buildpackage in /build/$1" >&2
    exit 1
  fi
  (cd "$root/build/$1" && sha256sum ./*.deb)
}

build first
clone second
build second
differ=0
for deb in "$root"/build/first/*.deb; do
  if cmp -s "$deb" "$root/build/second/$(basename "$deb")"; then
    echo "identical: $(basename "$deb")"
  else
    echo "DIFFER: $(basename "$deb")"
    differ=1
  fi
done
[ "$differ" -eq 0 ] || { echo "FAIL: the two builds' packages differ" >&2; exit 1; }
echo "clean build: passed"

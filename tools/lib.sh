# The facts that the tools share, each written once here; sourced by them.
# shellcheck shell=bash

qs_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Ends the calling tool with MESSAGE on standard error and exit status 1.
die() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# The project's version, from project() in CMakeLists.txt: what --version
# prints and every artifact carries.
qs_version() {
  local version
  version=$(sed -n 's/^project(quadratic_solver VERSION \([0-9.]*\) .*/\1/p' "$qs_root/CMakeLists.txt")
  [[ -n $version ]] || die "no version in CMakeLists.txt"
  echo "$version"
}

# SOURCE_DATE_EPOCH, the time that every file in the artifacts carries: the
# time of the commit checked out unless it is set, and then a number. The C
# compilers, windres, ld, CPack and gzip all take their time stamps from it.
qs_export_source_date_epoch() {
  : "${SOURCE_DATE_EPOCH:=$(git -C "$qs_root" log -1 --format=%ct)}"
  [[ $SOURCE_DATE_EPOCH =~ ^[0-9]+$ ]] ||
    die "SOURCE_DATE_EPOCH must be a number of seconds since 1970, not '$SOURCE_DATE_EPOCH'"
  export SOURCE_DATE_EPOCH
}

# The platforms the program is built for: each name with its CMake
# toolchain file (none for the build machine itself).
declare -A qs_toolchains=(
  [linux-x86_64]=""
  [linux-i386]=cmake/linux-i386.cmake
  [windows-i686]=cmake/mingw-i686.cmake
  [windows-x86_64]=cmake/mingw-x86_64.cmake
)

# The artifacts of a release besides the source tarball: kind, platform and
# file name, where VERSION stands for the version. tools/package makes and
# checks them.
qs_artifacts=(
  "deb linux-x86_64 quadratic-solver_VERSION_amd64.deb"
  "tar linux-x86_64 quadratic_solver-VERSION-linux-x86_64.tar.gz"
  "zip windows-i686 quadratic_solver-VERSION-win32.zip"
  "zip windows-x86_64 quadratic_solver-VERSION-win64.zip"
)

# The Debian releases whose userlands the Linux artifacts are proven in (the
# roots stage), oldest first.
qs_debian_releases=(bullseye bookworm trixie)

# Configures and builds the program for PLATFORM in DIR: a release build,
# warnings as errors; OPTIONS go to CMake after these and may override them.
# QS_JOBS sets the number of jobs (default: every core).
qs_build() {
  local platform=$1 dir=$2
  shift 2
  [[ -v qs_toolchains[$platform] ]] || die "unknown platform '$platform'"
  local toolchain=()
  [[ -z ${qs_toolchains[$platform]} ]] ||
    toolchain=("-DCMAKE_TOOLCHAIN_FILE=$qs_root/${qs_toolchains[$platform]}")
  cmake -S "$qs_root" -B "$dir" "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Release -DQS_WERROR=ON "$@" \
    >/dev/null
  cmake --build "$dir" -j "${QS_JOBS:-$(nproc)}"
}

# The Wine loaders: the 64-bit one by name, since where wine32 is installed
# the plain wine command would start every program through the 32-bit one;
# the 32-bit one is tools/setup-wine32's, which runs under qemu-i386.
qs_wine64=/usr/lib/wine/wine64
qs_wine32=$qs_root/build/wine32/wine
qs_wineserver=/usr/lib/wine/wineserver64

# Runs COMMAND... with the Wine of BITS (64 or 32) and one Wine server for
# all of its Wine runs: a fresh server for each program would cost a second
# apiece. The prefix is PREFIX, made on the first run; each caller has its
# own, so that two tools at once never stop each other's server. The server
# is stopped on every path, the command's failure too; the status is the
# command's.
qs_with_wine() {
  local bits=$1 prefix=$2
  shift 2
  (
    export WINEPREFIX=$prefix WINESERVER=$qs_wineserver WINEDEBUG=-all
    local wine=$qs_wine64
    if [[ $bits == 32 ]]; then
      wine=$qs_wine32
      export QS_WINE32_PREFIX=$prefix
    else
      export WINELOADER=$qs_wine64
    fi
    trap '"$WINESERVER" --kill 2>/dev/null || true' EXIT
    # A server left by a run that was killed would serve with its old
    # settings; the prefix is this caller's alone, so it may go.
    "$WINESERVER" --kill 2>/dev/null || true
    "$WINESERVER" --wait 2>/dev/null || true
    # Create or update the prefix, and let that server end, so that no
    # update runs beside the tests; then one server for all of them. Wine
    # makes the prefix itself, but not the folders above it.
    mkdir -p "$(dirname "$prefix")"
    "$wine" wineboot --init >"$prefix.log" 2>&1 || die "wineboot failed in $prefix: see $prefix.log"
    "$WINESERVER" --wait
    "$WINESERVER" --persistent
    "$wine" cmd /c exit </dev/null >/dev/null 2>&1
    "$@"
  )
}

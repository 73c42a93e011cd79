# The facts that the tools share, each written once here; sourced by them.
# shellcheck shell=bash
# The tables here are read by the tools that source this file:
# shellcheck disable=SC2034

# Command substitutions stop at a failure too, as the tools' own lines do.
shopt -s inherit_errexit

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

# The platforms the program is built for, CMakePresets.json's configure
# presets of that name: each with its CMake toolchain file (none for the
# build machine itself). Read on first use, by qs_load_platforms: python3,
# which reads them, may not be installed before tools/install-deps.
# The Linux platforms whose programs this machine's kernel may not run go
# in qs_qemu, each with the name of its user-mode qemu, which runs them
# instead.
declare -A qs_toolchains=() qs_qemu=()
qs_load_platforms() {
  [[ ${#qs_toolchains[@]} -eq 0 ]] || return 0
  local platform toolchain qemu
  while read -r platform toolchain qemu; do
    [[ $toolchain != - ]] || toolchain=
    qs_toolchains[$platform]=$toolchain
    [[ $qemu == - ]] || qs_qemu[$platform]=$qemu
  done < <(python3 "$qs_root/tools/presets.py" platforms)
  [[ ${#qs_toolchains[@]} -gt 0 ]] || die "no platforms in CMakePresets.json"
}

# The GNU triple that a Linux cross toolchain file names (QS_TRIPLE): the
# cross compiler's prefix, and the key to Debian's name for the processor.
qs_triple() {
  qs_load_platforms
  local triple
  triple=$(sed -n 's/^set(QS_TRIPLE \([a-z0-9_-]*\))$/\1/p' "$qs_root/${qs_toolchains[$1]}")
  [[ -n $triple ]] || die "no QS_TRIPLE in the toolchain of $1"
  echo "$triple"
}

# Debian's name for the processor of a Linux PLATFORM (amd64, arm64, ...).
qs_debian_arch() {
  qs_load_platforms
  if [[ -z ${qs_toolchains[$1]} ]]; then
    dpkg --print-architecture
  else
    dpkg-architecture -t "$(qs_triple "$1")" -qDEB_HOST_ARCH 2>/dev/null
  fi
}

# The fact NAME of data/product, which CMakeLists.txt reads too.
qs_fact() {
  local value
  value=$(sed -n "s/^$1=//p" "$qs_root/data/product")
  [[ -n $value ]] || die "no fact $1 in data/product"
  echo "$value"
}

# The sizes in pixels of the PNG icons that the Linux artifacts carry, as
# CMakeLists.txt draws them from the SVG.
read -ra qs_icon_sizes <<<"$(qs_fact linux_icon_sizes)"

# The artifacts of a release besides the source tarball: kind, platform and
# file name, where VERSION stands for the version. tools/package makes and
# checks them.
qs_artifacts=(
  "deb linux-x86_64 quadratic-solver_VERSION_amd64.deb"
  "tar linux-x86_64 quadratic_solver-VERSION-linux-x86_64.tar.gz"
  "deb linux-aarch64 quadratic-solver_VERSION_arm64.deb"
  "tar linux-aarch64 quadratic_solver-VERSION-linux-aarch64.tar.gz"
  "deb linux-armhf quadratic-solver_VERSION_armhf.deb"
  "tar linux-armhf quadratic_solver-VERSION-linux-armhf.tar.gz"
  # An MSI before the zip of its platform: its check runs the outcome table
  # on the program it installed, which the zip's check then finds tested.
  "msi windows-i686 quadratic_solver-VERSION-win32.msi"
  "zip windows-i686 quadratic_solver-VERSION-win32.zip"
  "msi windows-x86_64 quadratic_solver-VERSION-win64.msi"
  "zip windows-x86_64 quadratic_solver-VERSION-win64.zip"
  "page web quadratic_solver-VERSION-web.zip"
)

# The Debian releases whose userlands the Linux artifacts are proven in (the
# roots stage), oldest first.
qs_debian_releases=(bullseye bookworm trixie)

# Makes programs of PLATFORM runnable here. Where they run (the kernel runs
# 32-bit x86 code on many machines) this does nothing; elsewhere ("Exec
# format error") it registers Debian's static qemu for the processor with
# binfmt_misc, which needs root. The F flag opens the emulator now, so that
# it serves every later program, whatever its root or namespace.
qs_ensure_runs() {
  qs_load_platforms
  local platform=$1
  [[ -v qs_qemu[$platform] ]] || return 0
  # A static probe, as it needs no C library of the target to run.
  local probe=$qs_root/build/probes/$platform cc
  if [[ $platform == linux-i386 ]]; then cc=(gcc -m32); else cc=("$(qs_triple "$platform")-gcc"); fi
  mkdir -p "$(dirname "$probe")"
  printf 'int main(void) { return 0; }\n' | "${cc[@]}" -static -x c - -o "$probe"
  "$probe" 2>/dev/null && return 0
  local binfmt=/proc/sys/fs/binfmt_misc name=qemu-${qs_qemu[$platform]} rule
  [[ -e $binfmt/register ]] || mount -t binfmt_misc binfmt_misc "$binfmt"
  if [[ ! -e $binfmt/$name ]]; then
    if [[ $name == qemu-i386 ]]; then
      # Debian has no rule for the build machine's own 32-bit code: an i386
      # ELF executable or shared object (class 32-bit, little-endian,
      # machine 3); the mask lets any OS/ABI byte and both file types through.
      local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
      local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
      rule=":qemu-i386:M::$magic:$mask:/usr/bin/qemu-i386-static:F"
    else
      # qemu-user-static's own rule, as systemd would register it.
      rule=$(cat "/usr/lib/binfmt.d/$name.conf") || die "no binfmt rule for $name: install qemu-user-static"
    fi
    echo "$rule" >"$binfmt/register"
  fi
  "$probe" || die "programs for $platform cannot run here, even with qemu"
}

# The field NAME of this system's /etc/os-release (VERSION_CODENAME,
# VERSION_ID); empty where it has none.
qs_os_release() {
  (. /etc/os-release && echo "${!1:-}")
}

# The archives that apt here fetches this system's release from, as "SITE
# SUITE" lines: the release's own suite first, then its updates.
qs_archives() {
  local codename
  codename=$(qs_os_release VERSION_CODENAME)
  # shellcheck disable=SC2016 # apt's own placeholders
  apt-get indextargets --format '$(SITE) $(CODENAME)' 'Identifier: Packages' | sort -u |
    awk -v codename="$codename" 'index($2, codename) == 1 { print ($2 == codename ? 0 : 1), $0 }' |
    sort -s -k1,1n | cut -d' ' -f2-
}

# A private apt in DIR for the processors ARCH... (Debian's names): the
# archives that the system's apt uses for its release, with --backports
# their backports too, whatever dpkg is set up for. The system's sources,
# lists and cache stay untouched. Sets qs_apt_options, for apt-get and
# apt-cache.
qs_private_apt() {
  local backports=false
  if [[ $1 == --backports ]]; then
    backports=true
    shift
  fi
  local dir arch codename
  dir=$(realpath -m "$1")  # apt takes a relative folder as one under its own
  shift
  mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial"
  codename=$(qs_os_release VERSION_CODENAME)
  qs_archives |
    while read -r site suite; do
      echo "deb $site $suite main"
      ! $backports || [[ $suite != "$codename" ]] || echo "deb $site $suite-backports main"
    done >"$dir/sources.list"
  grep -q . "$dir/sources.list" || die "apt knows no archive to fetch from"
  qs_apt_options=(
    -o "Dir::Etc::SourceList=$dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache=$dir/cache"
    -o APT::Sandbox::User=root -qq
  )
  for arch in "$@"; do qs_apt_options+=(-o "APT::Architectures::=$arch"); done
  apt-get "${qs_apt_options[@]}" update || die "apt-get update failed"
}

# Runs the tests that ctest labels LABEL in the test build DIR on PROGRAM, a
# shipped program, which the tests take in place of the one built
# (QS_PROGRAM); OPTIONS go to ctest. The selection is the label's whole:
# ctest fails where it selects none. Jobs: QS_JOBS (default: every core);
# most of these tests wait on a terminal or on Wine.
qs_test_program() {
  local dir=$1 label=$2 program=$3
  shift 3
  # ctest runs each test in its own folder.
  [[ $program == /* ]] || program=$PWD/$program
  QS_PROGRAM=$program ctest --test-dir "$dir" -L "^$label\$" --no-tests=error --output-on-failure \
    --timeout 300 -j "${QS_JOBS:-$(nproc)}" "$@"
}

# Configures and builds the program for PLATFORM in DIR by its configure
# preset (or by another preset of CMakePresets.json): a release build,
# warnings as errors; OPTIONS go to CMake after these and may override
# them. QS_JOBS sets the number of jobs (default: every core);
# QS_BUILD_TARGETS, where set, the targets to build (default: all).
qs_build() {
  local platform=$1 dir=$2
  shift 2
  qs_configure "$platform" "$dir" "$@"
  local targets=()
  [[ -z ${QS_BUILD_TARGETS:-} ]] || read -ra targets <<<"--target $QS_BUILD_TARGETS"
  cmake --build "$dir" -j "${QS_JOBS:-$(nproc)}" "${targets[@]}"
}

# Configures DIR by the configure preset PRESET, with OPTIONS after it.
qs_configure() {
  local preset=$1 dir=$2
  shift 2
  cmake -S "$qs_root" --preset "$preset" -B "$dir" "$@" >/dev/null
}

# The test drivers that run a shipped program: the outcome table and the
# terminal tests.
qs_drivers="end_to_end_test console_posix_test"

# The Wine loaders: the 64-bit one by name, since where wine32 is installed
# the plain wine command would start every program through the 32-bit one;
# the 32-bit one is tools/setup-wine32's, which runs under qemu-i386: in
# this tree's build/, or QS_WINE32 for a copy of the tree that has none.
qs_wine64=/usr/lib/wine/wine64
qs_wine32=${QS_WINE32:-$qs_root/build/wine32/wine}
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
    # Each step checks its own status: callers may run this where bash
    # ignores set -e (on the left of ||).
    mkdir -p "$(dirname "$prefix")" || exit 1
    "$wine" wineboot --init >"$prefix.log" 2>&1 || die "wineboot failed in $prefix: see $prefix.log"
    "$WINESERVER" --wait || die "the Wine server of $prefix did not end"
    # The first program of a server's session boots it (wineboot). Under
    # qemu that boot has been seen to deadlock, two services.exe waiting on
    # each other, and then every program waits minutes for it and every test
    # runs out of time. The first program takes about 2 s; one that has not
    # ended within 120 s restarts the server, up to three times.
    local attempt
    for attempt in 1 2 3; do
      "$WINESERVER" --persistent || die "no Wine server could start for $prefix"
      timeout 120 "$wine" cmd /c exit </dev/null >/dev/null 2>&1 && break
      [[ $attempt -lt 3 ]] || die "Wine cannot start a program in $prefix"
      echo "Wine: the first program in $prefix did not end within 120 s; its server starts again" >&2
      "$WINESERVER" --kill 2>/dev/null || true
      "$WINESERVER" --wait 2>/dev/null || true
    done
    "$@"
  )
}

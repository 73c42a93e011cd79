# The checks of the artifacts' parts, each of which fails with its own
# message: sourced by tools/package, which runs them on what ships, and by
# tools/check-the-checks, which runs them on broken copies.
# shellcheck shell=bash

# The packaged Linux program is static and keeps the hardening it was built
# with: it asks for no dynamic loader and no shared library; its ELF headers
# show PIE, read-only relocations and immediate binding; the objects of the
# build BUILD show the stack protector and fortified calls. Where the
# target's C library cannot start a static PIE (Debian's armhf), the build
# found so, and the program is static at a fixed address, with no dynamic
# section and so nothing to relocate or bind.
check_hardening() {
  local program=$1 build=$2
  local header dynamic segments form
  header=$(readelf -h "$program")
  dynamic=$(readelf -d "$program")
  segments=$(readelf -lW "$program")
  ! grep -q '(NEEDED)' <<<"$dynamic" || die "$program needs a shared library"
  ! grep -q ' INTERP ' <<<"$segments" || die "$program asks for a dynamic loader"
  if grep -qE '^ +Type: +EXEC ' <<<"$header" &&
    grep -q '^QS_HAS_STATIC_PIE:INTERNAL=$' "$build/CMakeCache.txt"; then
    grep -q 'There is no dynamic section' <<<"$dynamic" || die "$program has a dynamic section"
    form="static at a fixed address, as its C library has no static PIE"
  else
    grep -qE '^ +Type: +DYN ' <<<"$header" || die "$program is not position independent"
    grep -qE '\(FLAGS_1\) +Flags:.* PIE' <<<"$dynamic" || die "$program has no PIE flag"
    grep -qE '\(FLAGS\) +BIND_NOW' <<<"$dynamic" || die "$program binds lazily"
    grep -q ' GNU_RELRO ' <<<"$segments" || die "$program has no read-only relocations"
    form="static PIE, RELRO, BIND_NOW"
  fi
  check_own_code "$build"
  echo "$program: $form, no dynamic loader"
}

# The program's own code, in the objects that BUILD compiled from src/,
# calls the stack protector's failure routine (some of its functions load
# the canary) and the C library's fortified functions. The linked program
# cannot show it: a static C library brings both of its own.
check_own_code() {
  local build=$1 target objects calls all=""
  for target in quadratic_solver qs_core; do
    objects=$(find "$build/CMakeFiles/$target.dir/src" -name '*.o' 2>/dev/null) || true
    [[ -n $objects ]] || die "$build: no objects of $target"
    # Undefined symbols, by readelf, which reads any processor's ELF.
    # shellcheck disable=SC2086 # one object a word
    calls=$(readelf -sW $objects | awk '$7 == "UND" { print $8 }' | sort -u)
    grep -qx '__stack_chk_fail' <<<"$calls" || die "$build: the code of $target has no stack protector"
    all+=$calls$'\n'
  done
  local fortified
  fortified=$(grep -xE '__[a-z0-9_]+_chk' <<<"$all" | grep -vx '__stack_chk_fail') || true
  [[ -n $fortified ]] || die "$build: the program's code calls no fortified function"
  echo "$build: the program's own code: stack protector and fortified calls"
}

# A shipped Windows program: a console program that Windows loads at a
# random address (high entropy on x86_64) with data execution prevention,
# relocations to do that with, imports from Windows' own DLLs only, and
# the version resource and manifest that Explorer and Windows read.
check_windows_program() {
  local exe=$1 arch=$2 version=$3 headers resources
  headers=$(objdump -p "$exe")
  local wanted=('^Subsystem\s+00000003\s+\(Windows CUI\)' '^\s+DYNAMIC_BASE$' '^\s+NX_COMPAT$')
  [[ $arch == i686 ]] || wanted+=('^\s+HIGH_ENTROPY_VA$')
  local pattern
  for pattern in "${wanted[@]}"; do
    grep -qP "$pattern" <<<"$headers" || die "$exe: no $pattern"
  done
  if grep -q 'relocations stripped' <<<"$headers" || ! grep -q ' \.reloc ' <<<"$(objdump -h "$exe")"; then
    die "$exe has no relocations"
  fi
  local imports
  imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | LC_ALL=C sort -u | paste -sd ' ')
  [[ $imports == "KERNEL32.dll msvcrt.dll" ]] || die "$exe imports $imports"

  resources=$("$arch-w64-mingw32-windres" -i "$exe" -J coff -O rc 2>&1) || die "$exe has no resources"
  local copyright
  copyright=$(grep -m1 '^Copyright ' LICENSE)
  wanted=(
    "FILEVERSION ${version//./, }, 0"
    "VALUE \"ProductName\", \"quadratic_solver\""
    "VALUE \"FileVersion\", \"$version.0\""
    "VALUE \"ProductVersion\", \"$version\""
    'VALUE "FileDescription", L"Pierwiastki rzeczywiste r\363wnania kwadratowego"'
    "VALUE \"LegalCopyright\", \"$copyright, MIT License\""
    '1 24 /* RT_MANIFEST */'
    'requestedExecutionLevel level=""asInvoker"" uiAccess=""false""'
    'supportedOS Id=""{35138b9a-5d96-4fbd-8e2d-a2440225f93a}""'
    'supportedOS Id=""{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}""'
    'supportedOS Id=""{1f676c76-80e1-4239-95bb-83d0f6d0da78}""'
    'supportedOS Id=""{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}""'
  )
  for pattern in "${wanted[@]}"; do
    grep -qF "$pattern" <<<"$resources" || die "$exe: no $pattern"
  done
  # The icon that Explorer and the taskbar show: the first icon group, with
  # the sizes that Windows picks from.
  local sizes='' icon
  icon=$(mktemp)
  # icotool reads an icon's PNG image only from a file.
  if wrestool -x --type=group_icon -o "$icon" "$exe" 2>/dev/null; then
    sizes=$(icotool -l "$icon" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\) .*/\1/p' | sort -n | paste -sd' ')
  fi
  rm -f "$icon"
  [[ $sizes == "$(qs_fact windows_icon_sizes)" ]] ||
    die "$exe has no icon of $(qs_fact windows_icon_sizes) px (sizes: ${sizes:-none})"
  echo "$exe: console, DYNAMIC_BASE, NX_COMPAT, relocations, imports $imports; version resource, manifest, icon"
}

# The installed manual pages: the English one, and the Polish one where man
# finds it with -L pl, as --help says, each rendered without a warning and
# naming VERSION.
check_manual_pages() {
  local mandir=$1 version=$2 page language warnings
  for page in man1/quadratic_solver.1.gz pl/man1/quadratic_solver.1.gz; do
    [[ -f $mandir/$page ]] || die "no manual page $page"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$mandir/$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || die "$page: $warnings"
    zgrep -qF "quadratic_solver $version" "$mandir/$page" || die "$page does not name version $version"
  done
  local shown
  for language in en:DESCRIPTION pl:OPIS; do
    shown=$(LC_ALL=C.UTF-8 MANPATH=$mandir man -L "${language%%:*}" quadratic_solver 2>/dev/null)
    grep -qx "${language#*:}" <<<"$shown" ||
      die "man -L ${language%%:*} shows no ${language#*:} section"
  done
  echo "$mandir: manual pages in English and Polish"
}

# A README in a download: Polish first, then English, valid UTF-8, naming
# VERSION. FORM is crlf for Windows, as Notepad reads it (a byte order mark
# and CR LF line ends only), or lf for Linux (plain UTF-8, LF line ends only).
check_readme() {
  local readme=$1 form=$2 version=$3 start end
  start=$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')
  end=$(tail -c 2 "$readme" | od -An -tx1 | tr -d ' ')
  iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null || die "$readme is not UTF-8"
  if [[ $form == crlf ]]; then
    [[ $start == efbbbf ]] || die "$readme has no UTF-8 byte order mark"
    if grep -qv $'\r$' "$readme" || [[ $end != 0d0a ]]; then
      die "$readme has a line end other than CR LF"
    fi
  else
    [[ $start != efbbbf ]] || die "$readme starts with a byte order mark"
    if grep -q $'\r' "$readme" || [[ $end != *0a ]]; then die "$readme has a line end other than LF"; fi
  fi
  grep -qF "quadratic_solver $version " "$readme" || die "$readme does not name version $version"
  local polish english
  polish=$(grep -n -m1 'pierwiastki rzeczywiste' "$readme" | cut -d: -f1) || true
  english=$(grep -n -m1 'real roots' "$readme" | cut -d: -f1) || true
  [[ -n $polish && -n $english && $polish -lt $english ]] ||
    die "$readme does not start in Polish with English after it"
  echo "$readme: Polish, then English; UTF-8, $form"
}

# A Linux tarball's own listing: one folder named as the tarball, holding
# the program, both manual pages, LICENSE and README and nothing else, all
# owned by root, with the modes of an installed program and its documents.
check_tar_listing() {
  local tarball=$1 folder listing expected
  folder=$(basename "$tarball" .tar.gz)
  listing=$(tar --numeric-owner -tvzf "$tarball" | awk '{ print $1, $2, $6 }')
  local d='drwxr-xr-x 0/0' f='-rw-r--r-- 0/0' size icons=$folder/share/icons/hicolor
  expected="$d $folder/
$f $folder/LICENSE
$f $folder/README
-rwxr-xr-x 0/0 $folder/quadratic_solver
$f $folder/quadratic_solver.1
$f $folder/quadratic_solver.pl.1
$d $folder/share/
$d $folder/share/applications/
$f $folder/share/applications/quadratic_solver.desktop
$d $folder/share/icons/
$d $icons/
$d $icons/scalable/
$d $icons/scalable/apps/
$f $icons/scalable/apps/quadratic_solver.svg"
  # shellcheck disable=SC2154 # tools/lib.sh, sourced first, sets it
  for size in "${qs_icon_sizes[@]}"; do
    expected+=$'\n'"$d $icons/${size}x$size/"$'\n'"$d $icons/${size}x$size/apps/"
    expected+=$'\n'"$f $icons/${size}x$size/apps/quadratic_solver.png"
  done
  [[ $(LC_ALL=C sort <<<"$listing") == "$(LC_ALL=C sort <<<"$expected")" ]] ||
    die "$tarball holds other than the program, its documents, menu entry and icons, owned by root:"$'\n'"$listing"
  echo "$tarball: one folder, the program, its documents, menu entry and icons, owned by root"
}

# The page's zip's own listing: one folder named as the zip, holding the
# page, its README and LICENSE and nothing else.
check_page_listing() {
  local zip=$1 folder listing expected
  folder=$(basename "$zip" .zip)
  listing=$(zipinfo -1 "$zip")
  expected="$folder/
$folder/LICENSE.txt
$folder/README.txt
$folder/index.html
$folder/page.js
$folder/solver.js
$folder/style.css"
  [[ $(LC_ALL=C sort <<<"$listing") == "$(LC_ALL=C sort <<<"$expected")" ]] ||
    die "$zip holds other than the page, its README and LICENSE:"$'\n'"$listing"
  echo "$zip: one folder, the page, its README and LICENSE"
}

# The page in FOLDER, in headless Chromium, against PROGRAM: every line it
# is typed must show what PROGRAM prints (tests/page_test.py).
check_page_answers() {
  local folder=$1 program=$2
  /usr/bin/python3 "${qs_root:?}/tests/page_test.py" "$folder" "$program" ||
    die "the page in $folder does not answer as $program"
  echo "$folder: the page answers as the program"
}

# The menu entry and its icons under SHARE (usr/share of the .deb, share of
# the tarball): a valid entry that starts the program in a terminal, plain
# with --steps and with --graph, and every icon size it names, drawn at that
# size.
check_desktop_entry() {
  local share=$1 entry=$1/applications/quadratic_solver.desktop said
  [[ -f $entry ]] || die "no menu entry $entry"
  said=$(desktop-file-validate "$entry" 2>&1) || die "$entry is not a valid desktop entry: $said"
  [[ -z $said ]] || die "desktop-file-validate warns about $entry: $said"
  local line
  for line in 'Terminal=true' 'Exec=quadratic_solver' 'Exec=quadratic_solver --steps' \
    'Exec=quadratic_solver --graph' 'Icon=quadratic_solver' 'Categories=Education;Math;' \
    "Name[pl]=$(qs_fact name_pl)" 'Name[pl]=Pokaż obliczenia' 'Name[pl]=Narysuj wykres'; do
    grep -qxF -- "$line" "$entry" || die "$entry: no line $line"
  done
  local svg=$share/icons/hicolor/scalable/apps/quadratic_solver.svg size png
  rsvg-convert -w 16 -h 16 "$svg" >/dev/null 2>&1 || die "no scalable icon $svg that draws"
  for size in "${qs_icon_sizes[@]}"; do
    png=$share/icons/hicolor/${size}x$size/apps/quadratic_solver.png
    file -b "$png" 2>/dev/null | grep -q "^PNG image data, $size x $size," ||
      die "no ${size}x$size icon $png"
  done
  echo "$entry: a valid menu entry in a terminal, with its --steps and --graph actions; icons scalable and ${qs_icon_sizes[*]} px"
}

# The product's UpgradeCode, which data/quadratic_solver.wxs fixes for good
# and the MSI's other codes are derived from.
msi_upgrade_code() {
  local code
  code=$(sed -n 's/.*UpgradeCode="\([0-9a-f-]*\)".*/\1/p' "${qs_root:?}/data/quadratic_solver.wxs")
  [[ -n $code ]] || die "data/quadratic_solver.wxs has no UpgradeCode"
  echo "$code"
}

# Table TABLE of the installer MSI, as msiinfo exports it (CR LF gone): the
# column names, their types, the key, then the rows, tab-separated.
msi_table() {
  msiinfo export "$1" "$2" | tr -d '\r'
}

# A Windows installer's tables, as msiinfo reads them: a per-machine
# product of this version under the product's UpgradeCode, with the major
# upgrade that replaces an older one, its icon in the installed programs,
# the program and its documents, and the three Start-menu shortcuts to it,
# the second with --steps, the third with --graph. ARCH: i686 or x86_64.
check_msi_tables() {
  local msi arch=$2 version=$3 upgrade_code template=x64
  msi=$(realpath "$1")
  [[ $arch == x86_64 ]] || template=Intel
  upgrade_code=$(msi_upgrade_code)
  local summary properties
  summary=$(msiinfo suminfo "$msi" 2>&1) || die "$msi is no installer database: $summary"
  grep -qx "Template: $template;1045" <<<"$summary" || die "$msi is not for $template, in Polish"
  properties=$(msi_table "$msi" Property) || die "$msi has no Property table"
  local pair
  for pair in "ALLUSERS 1" "ProductVersion $version" "UpgradeCode {$upgrade_code}" \
    "Manufacturer quadratic_solver maintainers" "ProductName $(qs_fact msi_product_name)" \
    "ARPPRODUCTICON quadratic_solver.ico"; do
    grep -qxF "${pair/ /$'\t'}" <<<"$properties" || die "$msi: no property ${pair/ / = }"
  done
  if ! msi_table "$msi" Upgrade | grep -qiE "^\{$upgrade_code\}"$'\t\t'"$version.*WIX_UPGRADE_DETECTED" ||
    ! msi_table "$msi" InstallExecuteSequence | grep -q '^RemoveExistingProducts'; then
    die "$msi replaces no older version"
  fi
  # Exporting the Icon table writes its icons out, into a folder of its own.
  local icons
  icons=$(mktemp -d)
  (cd "$icons" && msi_table "$msi" Icon | grep -q '^quadratic_solver\.ico') || { rm -rf "$icons"; die "$msi has no icon"; }
  rm -rf "$icons"
  local files shortcuts
  files=$(msi_table "$msi" File | tail -n +4 | cut -f3 | LC_ALL=C sort | paste -sd' ')
  [[ $files == "LICENSE.txt README.txt quadratic_solver.exe" ]] || die "$msi installs $files"
  shortcuts=$(msi_table "$msi" Shortcut | tail -n +4 | cut -f2,3,5,6 | LC_ALL=C sort)
  local tab=$'\t' program='[INSTALLDIR]quadratic_solver.exe'
  local expected
  expected=$(printf '%s\n' "ProgramMenuFolder$tab$(qs_fact name_pl)$tab$program$tab" \
    "ProgramMenuFolder$tab$(qs_fact steps_name_pl)$tab$program$tab--steps" \
    "ProgramMenuFolder$tab$(qs_fact graph_name_pl)$tab$program$tab--graph" | LC_ALL=C sort)
  [[ $shortcuts == "$expected" ]] ||
    die "$msi has other Start-menu shortcuts than the program's three:"$'\n'"$shortcuts"
  echo "$msi: $template, per machine, version $version, upgrades older ones; program, documents, icon and the three shortcuts"
}

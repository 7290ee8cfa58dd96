#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages zentu-cli and zentu from a built tree and checks them as
# Debian's tools would:
#   check_package.sh CPACK BUILD_DIR WORK_DIR CONTENTS_DIR VERSION COMPILER
# each package's file list against CONTENTS_DIR/<package>.txt, the control fields and
# dependencies (zentu-cli needs no Qt, zentu not zentu-cli), zentu-cli's Breaks and
# Replaces of the zentu that held its files up to 1.0.0, the programs' hardening and
# sections, lintian -I --pedantic without a tag that is not overridden with a reason, the
# metainfo and desktop entry, the manual pages in English and Turkish. COMPILER tells where
# the C library's start files are. Exits with 77 (the test is skipped) where one of the
# tools is missing.
set -euo pipefail
cpack=$1 build=$2 work=$3 contents=$4 version=$5 compiler=$6

missing=()
for tool in dpkg-deb dpkg-shlibdeps file readelf lintian appstreamcli desktop-file-validate \
            man gzip rsvg-convert hardening-check msgfmt; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "skipped: the package check needs ${missing[*]} (Debian: dpkg-dev file lintian" \
       "appstream desktop-file-utils man-db librsvg2-bin devscripts gettext)"
  exit 77
fi

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAILED: cpack could not build the packages"
  exit 1
fi
packages=(zentu-cli zentu)
declare -A deb
for package in "${packages[@]}"; do
  found=("$work/${package}_${version}"_*.deb)
  if [ ! -f "${found[0]}" ]; then
    cat "$work/cpack.log"
    echo "FAILED: no ${package}_${version}_*.deb in $work"
    exit 1
  fi
  deb[$package]=${found[0]}
  dpkg-deb -x "${deb[$package]}" "$work/$package"
  echo "== $(basename "${deb[$package]}"): $(stat -c %s "${deb[$package]}") bytes"
done

# depends_names PACKAGE: the package names of its Depends field, one a line.
depends_names() {
  dpkg-deb -f "${deb[$1]}" Depends | tr ',' '\n' | sed -E 's/^ *([^ ]+).*/\1/' | LC_ALL=C sort
}

for package in "${packages[@]}"; do
  echo "== $package: files"
  dpkg-deb -c "${deb[$package]}" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort \
    >"$work/$package.files"
  diff -u "$contents/$package.txt" "$work/$package.files" ||
    fail "the files of $package differ from $contents/$package.txt"

  echo "== $package: control fields"
  field() { dpkg-deb -f "${deb[$package]}" "$1"; }
  [ "$(field Package)" = "$package" ] || fail "Package is '$(field Package)', not $package"
  [ "$(field Version)" = "$version" ] || fail "$package: Version is '$(field Version)'"
  [ "$(field Section)" = math ] || fail "$package: Section is '$(field Section)'"
  echo "Depends: $(field Depends)"
done

# zentu-cli: the C and C++ libraries (libgcc-s1 is the unwinder of C++ exceptions) and
# Readline, nothing else; they come from dpkg-shlibdeps, so their presence shows it ran.
depends_names zentu-cli >"$work/zentu-cli.depends"
for dep in libc6 libstdc++6 libreadline8; do
  grep -qx "$dep" "$work/zentu-cli.depends" || fail "zentu-cli does not depend on $dep"
done
while read -r dep; do
  case "$dep" in
    libc6 | libstdc++6 | libgcc-s1 | libreadline8) ;;
    *) fail "zentu-cli depends on $dep" ;;
  esac
done <"$work/zentu-cli.depends"
# zentu: the fonts and translations named by hand, Qt from dpkg-shlibdeps; it uses no file
# of zentu-cli.
depends_names zentu >"$work/zentu.depends"
for dep in fonts-dejavu-core fonts-liberation2 fonts-comfortaa qt6-translations-l10n \
           libqt6widgets6 libstdc++6 libc6; do
  grep -qx "$dep" "$work/zentu.depends" || fail "zentu does not depend on $dep"
done
! grep -qx zentu-cli "$work/zentu.depends" || fail "zentu depends on zentu-cli"
# Up to 1.0.0, zentu held /usr/bin/zentu-cli: without both fields dpkg refuses to let
# zentu-cli overwrite it when a system with zentu 1.0.0 is upgraded.
for relation in Breaks Replaces; do
  value=$(dpkg-deb -f "${deb[zentu-cli]}" "$relation")
  [ "$value" = "zentu (<< 1.1.0)" ] || fail "zentu-cli: $relation is '$value'"
  value=$(dpkg-deb -f "${deb[zentu]}" "$relation")
  [ -z "$value" ] || fail "zentu: $relation is '$value'"
done

echo "== programs"
# Control-flow protection marks a program only when every object in it carries the mark,
# the C library's start files included; where they do not (Debian 12), no program can
# have it and hardening-check is told not to look.
hardening_options=()
start_file=$("$compiler" -print-file-name=Scrt1.o)
if ! readelf -n "$start_file" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; then
  echo "the C library's start files carry no control-flow protection: not checked"
  hardening_options+=(--nocfprotection)
fi
for program in zentu-cli/usr/bin/zentu-cli zentu/usr/bin/zentu; do
  binary=$work/$program
  if readelf -d "$binary" | grep -E 'RPATH|RUNPATH'; then
    fail "$program carries a library search path"
  fi
  if readelf -S "$binary" | grep -qE '\] \.comment |\] \.symtab '; then
    fail "$program is not stripped of its symbols and .comment section"
  fi
  hardening-check "${hardening_options[@]}" "$binary" || fail "hardening-check $program"
done
answer=$(printf '2+sin(0)\n' | "$work/zentu-cli/usr/bin/zentu-cli")
[ "$answer" = "2+sin(0)=2" ] || fail "the packaged zentu-cli answered '$answer'"
# It finds its Turkish messages in the package (LANGUAGE chooses them under C.UTF-8,
# which needs no Turkish locale installed).
refusal=$(LC_ALL=C.UTF-8 LANGUAGE=tr "$work/zentu-cli/usr/bin/zentu-cli" -x 2>&1 | head -n 1) || :
[ "$refusal" = "zentu-cli: tanınmayan seçenek '-x'" ] ||
  fail "the packaged zentu-cli refused -x in Turkish with '$refusal'"

echo "== lintian"
# Every tag, info and pedantic ones included, fails the check unless the package
# overrides it with its reason (packaging/lintian/).
# (Its temporary files in the work folder: lintian leaves some behind.)
mkdir -p "$work/tmp"
if TMPDIR="$work/tmp" lintian -I --pedantic --fail-on error,warning,info,pedantic "${deb[@]}"; then
  echo "no tags"
else
  fail "lintian reports tags"
fi

echo "== AppStream"
root=$work/zentu
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml ||
  fail "the metainfo does not validate"
# The tree as software centres read it: metainfo, launchable desktop entry and icon.
appstreamcli validate-tree --no-net "$root" || fail "the installed tree does not validate"
grep -q "<release version=\"$version\"" "$root"/usr/share/metainfo/*.metainfo.xml ||
  fail "the metainfo has no release $version"

echo "== desktop entry"
for entry in "$root"/usr/share/applications/*.desktop; do
  report=$(desktop-file-validate "$entry" 2>&1)
  [ -z "$report" ] || fail "desktop-file-validate: $report"
done

echo "== manual pages"
for page in {zentu-cli/usr/share/man,zentu-cli/usr/share/man/tr}/man1/zentu-cli.1.gz \
            {zentu/usr/share/man,zentu/usr/share/man/tr}/man1/zentu.1.gz; do
  file=$work/$page
  name=$(basename "$page" .1.gz)
  if [ ! -f "$file" ]; then
    fail "no manual page $page"
    continue
  fi
  # The same formatting run as lintian's: any message from groff is a fault of the page.
  messages=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
             man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null)
  [ -z "$messages" ] || fail "man -l $page: $messages"
  text=$(LC_ALL=C MANWIDTH=80 man -l "$file" 2>/dev/null)
  grep -qE "^ +$name +- " <<<"$text" || fail "$page has no NAME line for $name"
done

echo "== changelogs"
for package in "${packages[@]}"; do
  top=$(gzip -dc "$work/$package/usr/share/doc/$package/changelog.gz" | head -n 1)
  [[ "$top" == "zentu ($version) "* ]] ||
    fail "the changelog of $package begins '$top', not with version $version"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the packages pass"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A Turkish manual page says what its English page says, part for part:
#   man_pages_alike.sh ENGLISH TURKISH [ENGLISH TURKISH]...
# The same sections in the same order (each English heading by its Turkish name below),
# and the same tagged paragraphs (.TP) in the same order: the same options, keys, files,
# variables, messages and exit statuses. Of a tag that names options only the options are
# compared, as their value may be named in the page's language (EXPR, İFADE).
set -euo pipefail

declare -A turkish=(
  [NAME]=AD [SYNOPSIS]=ÖZET [DESCRIPTION]=AÇIKLAMA [OPTIONS]=SEÇENEKLER
  [WINDOWS]=PENCERELER [KEYS]=TUŞLAR [DIAGNOSTICS]="TANI İLETİLERİ"
  [INPUT]=GİRDİ ["INTERACTIVE USE"]="ETKİLEŞİMLİ KULLANIM" ["EXIT STATUS"]="ÇIKIŞ DURUMU"
  [ENVIRONMENT]=ORTAM [FILES]=DOSYALAR [EXAMPLES]=ÖRNEKLER ["SEE ALSO"]="AYRICA BAKINIZ"
)

# headings PAGE: the .SH headings, one a line, without their quotes.
headings() { sed -n 's/^\.SH  *//p' "$1" | sed 's/^"\(.*\)"$/\1/'; }

# tags PAGE: the line after each .TP; where it names options, those alone.
tags() {
  local line options
  awk 'tagged { print; tagged = 0 } /^\.TP/ { tagged = 1 }' "$1" |
    while IFS= read -r line; do
      options=$(grep -oE '(\\-)+[a-z]([a-z]|\\-)*' <<<"$line" | paste -sd ' ') || :
      echo "${options:-$line}"
    done
}

[ $# -gt 0 ] && [ $(($# % 2)) -eq 0 ] || { echo "usage: $0 ENGLISH TURKISH..." >&2; exit 2; }
failures=0
while [ $# -gt 0 ]; do
  english=$1 translated=$2
  shift 2
  expected=$(headings "$english" | while IFS= read -r heading; do
    echo "${turkish[$heading]:-(no Turkish name for $heading)}"
  done)
  if ! diff -u --label "$english, its headings in Turkish" <(echo "$expected") \
       --label "$translated" <(headings "$translated"); then
    echo "FAILED: the sections of $translated are not those of $english"
    failures=$((failures + 1))
  fi
  if ! diff -u --label "$english" <(tags "$english") --label "$translated" \
       <(tags "$translated"); then
    echo "FAILED: the tagged paragraphs of $translated are not those of $english"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]

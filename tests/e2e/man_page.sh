#!/usr/bin/env bash
# The manual page slv837i(1): groff renders it without a single warning (style warnings too, where
# groff has them); it names every option that the program's help lists, top level and per
# command; it has the sections a manual page is read for and a subsection for every command the
# help names.
# usage: man_page.sh SLV837I PAGE
# Needs groff (Debian: groff-base) and GNU sed.
set -uo pipefail
slv837i="$1"
page="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

command -v groff > /dev/null || { echo "FAILED: groff is not installed (Debian: groff-base)"; exit 1; }
[ -r "$page" ] || { echo "FAILED: cannot read $page"; exit 1; }

# 1. Rendering: any warning is an error. CHECKSTYLE=3 asks groff 1.23 and later for the man
# macros' style warnings as well (blank lines, leading blanks, misused macros); older groff
# ignores it.
groff -man -Tutf8 -ww -rCHECKSTYLE=3 -z "$page" 2> "$work/warnings"
status=$?
if [ "$status" -ne 0 ] || [ -s "$work/warnings" ]; then
  fail "groff renders $page with status $status and these messages:"
  cat "$work/warnings"
fi

# The page as a reader sees it, as plain text: no overstrikes (-P-cbou, and any left removed),
# typographic hyphens and minus signs back to "-", and lines long enough that no option is
# broken or hyphenated at a line's end.
hyphen=$(printf '\342\200\220')
minus=$(printf '\342\210\222')
groff -man -Tutf8 -P-cbou -rLL=1000n "$page" 2> /dev/null |
  LC_ALL=C.UTF-8 sed -e 's/.\x08//g' -e "s/$hyphen/-/g" -e "s/$minus/-/g" > "$work/page.txt"
[ -s "$work/page.txt" ] || { echo "FAILED: groff renders nothing from $page"; exit 1; }

# 2. Every option of the help texts.
"$slv837i" --help > "$work/help.txt" || fail "$slv837i --help ends with status $?"
commands=$(sed -n '/^Commands:/,/^$/p' "$work/help.txt" | grep -oE '^  [a-z]+' | tr -d ' ')
[ -n "$commands" ] || fail "the help names no command under 'Commands:'"
for command in $commands; do
  "$slv837i" "$command" --help > "$work/help.$command.txt" || fail "$slv837i $command --help ends with status $?"
done
options=$(cat "$work"/help*.txt | grep -oE -- '--[a-z][a-z0-9-]*' | sed 's/-*$//' | sort -u)
for required in --help --version; do
  grep -qx -- "$required" <<< "$options" || fail "the help does not list $required"
done
missing=""
for option in $options; do
  grep -qE -- "(^|[^-[:alnum:]])$option([^-[:alnum:]]|\$)" "$work/page.txt" || missing="$missing $option"
done
[ -z "$missing" ] || fail "$page does not document these options of the help:$missing"

# 3. The sections, and one subsection per command.
for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" ENVIRONMENT FILES; do
  grep -qx -- "$section" "$work/page.txt" || fail "$page has no section $section"
done
for command in $commands; do
  grep -qE -- "^ +$command\$" "$work/page.txt" || fail "$page has no subsection for the command $command"
done

[ "$failed" -eq 0 ] || exit 1
echo "man page: renders without warnings; all $(wc -w <<< "$options") options of the help and all commands documented"

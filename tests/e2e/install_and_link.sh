#!/usr/bin/env bash
# Installs the package into a fresh prefix, then builds the README's C example against it with
# pkg-config, once with the shared library and once (--static) with the static library alone, and
# runs both: the installed pkg-config file names the right folders and every library a C host
# needs.
# usage: install_and_link.sh BUILD_DIR
set -uo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" > /dev/null || fail "install"
pc="$(find "$work/prefix" -name slv837i.pc)"
[ -n "$pc" ] || fail "no pkg-config file installed"
export PKG_CONFIG_PATH="$(dirname "$pc")"
awk '/<!-- c-example/ { found = 1; next } found && /^```c/ { inside = 1; next } inside && /^```/ { exit }
     inside { print }' "$here/../../README.md" > "$work/host.c"
[ -s "$work/host.c" ] || fail "the README has no C example"

mkdir "$work/out"
cc -std=c11 -Wall -Werror "$work/host.c" -o "$work/host-shared" $(pkg-config --cflags --libs slv837i) ||
  fail "build against the shared library: $(pkg-config --cflags --libs slv837i)"
LD_LIBRARY_PATH="$(pkg-config --variable=libdir slv837i)" "$work/host-shared" "$work/out" > "$work/shared.out" ||
  fail "the shared host failed: $(cat "$work/shared.out")"
grep -q "TOTALCLAIMS//0//" "$work/shared.out" || fail "unexpected output: $(cat "$work/shared.out")"

# With the shared library out of the way, --static must name everything the static one needs.
rm -f "$(pkg-config --variable=libdir slv837i)"/libslv837i.so*
cc -std=c11 -Wall -Werror "$work/host.c" -o "$work/host-static" $(pkg-config --cflags --libs --static slv837i) ||
  fail "build against the static library: $(pkg-config --cflags --libs --static slv837i)"
rm -rf "$work/out"; mkdir "$work/out"
"$work/host-static" "$work/out" > "$work/static.out" || fail "the static host failed: $(cat "$work/static.out")"
cmp -s "$work/shared.out" "$work/static.out" || fail "the two hosts differ"
cat "$work/static.out"

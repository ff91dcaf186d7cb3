#!/usr/bin/env bash
# Installs the package into a fresh prefix and builds the README's C example against it the ways the
# README gives: with pkg-config, shared and --static (the shared library installed beside the static
# one), with each C compiler there is, and with the README's CMake project (find_package), against
# the shared target and the static one. Every host runs and prints the same. A static host needs no
# libslv837i.so; a shared host finds the installed one through its own run path (-Wl,-rpath from
# pkg-config, or CMake's), never through LD_LIBRARY_PATH: the installed library carries none.
# usage: install_and_link.sh BUILD_DIR
set -uo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
readme="$here/../../README.md"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
unset LD_LIBRARY_PATH

cmake --install "$build" --prefix "$work/prefix" > /dev/null || fail "install"
pc="$(find "$work/prefix" -name slv837i.pc)"
[ -n "$pc" ] || fail "no pkg-config file installed"
export PKG_CONFIG_PATH="$(dirname "$pc")"
libdir="$(pkg-config --variable=libdir slv837i)"
[ -f "$libdir/libslv837i.a" ] && [ -e "$libdir/libslv837i.so" ] || fail "the libraries are not both in $libdir"
soname="$(readelf -d "$libdir/libslv837i.so" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')"
[ -n "$soname" ] || fail "the shared library has no SONAME"
! readelf -d "$libdir/libslv837i.so" | grep -Eq '\((RPATH|RUNPATH)\)' || fail "the installed library carries a run path"

awk '/<!-- c-example/ { found = 1; next } found && /^```c/ { inside = 1; next } inside && /^```/ { exit }
     inside { print }' "$readme" > "$work/host.c"
[ -s "$work/host.c" ] || fail "the README has no C example"
# The README's CMake project when it has one; this one otherwise.
awk '/<!-- cmake-example/ { found = 1; next } found && /^```cmake/ { inside = 1; next } inside && /^```/ { exit }
     inside { print }' "$readme" > "$work/CMakeLists.txt"
if [ ! -s "$work/CMakeLists.txt" ]; then
  cat > "$work/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.16)
project(host C)
find_package(slv837i REQUIRED)
add_executable(host host.c)
target_link_libraries(host PRIVATE slv837i::slv837i)
EOF
fi

# The libraries a program names as NEEDED, one a line.
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
# links_shared PROGRAM: PROGRAM needs libslv837i.so and loads the installed one.
links_shared() {
  needed "$1" | grep -qx "$soname" || fail "$1 does not need $soname: $(needed "$1" | tr '\n' ' ')"
  local loaded
  loaded="$(ldd "$1" | sed -n "s/^[[:space:]]*$soname => \([^ ]*\) .*/\1/p")"
  [ -n "$loaded" ] && [ "$(realpath "$loaded")" = "$(realpath "$libdir/$soname")" ] ||
    fail "$1 does not load the installed $soname: $(ldd "$1" | grep slv837i)"
}
# links_static PROGRAM: PROGRAM carries the library itself.
links_static() {
  ! needed "$1" | grep -q '^libslv837i' || fail "$1 needs the shared library: $(needed "$1" | tr '\n' ' ')"
}
# runs PROGRAM NAME: PROGRAM writes into a folder of its own and prints what the first host printed.
runs() {
  mkdir "$work/out-$2"
  "$1" "$work/out-$2" > "$work/$2.out" 2>&1 || fail "the $2 host failed: $(cat "$work/$2.out")"
  grep -q "TOTALCLAIMS//0//" "$work/$2.out" || fail "the $2 host printed: $(cat "$work/$2.out")"
  [ -f "$work/first.out" ] || cp "$work/$2.out" "$work/first.out"
  cmp -s "$work/first.out" "$work/$2.out" || fail "the $2 host printed otherwise: $(cat "$work/$2.out")"
}

compilers=(cc)
command -v clang > /dev/null && compilers+=(clang)
for c in "${compilers[@]}"; do
  flags="$(pkg-config --cflags --libs slv837i)"
  $c -std=c11 -Wall -Werror "$work/host.c" -o "$work/$c-shared" $flags \
    -Wl,-rpath,"$(pkg-config --variable=libdir slv837i)" || fail "$c, shared: $flags"
  links_shared "$work/$c-shared"
  runs "$work/$c-shared" "$c-shared"

  flags="$(pkg-config --static --cflags --libs slv837i)"
  $c -std=c11 -Wall -Werror "$work/host.c" -o "$work/$c-static" $flags || fail "$c, static: $flags"
  links_static "$work/$c-static"
  runs "$work/$c-static" "$c-static"
done

# cmake_host NAME: builds the CMake project of $work/NAME against the installed package.
cmake_host() {
  cp "$work/host.c" "$work/$1/"
  { cmake -S "$work/$1" -B "$work/$1/build" -DCMAKE_PREFIX_PATH="$work/prefix" &&
    cmake --build "$work/$1/build"; } > "$work/$1.log" 2>&1 || fail "the $1 project: $(tail -n 20 "$work/$1.log")"
  [ -x "$work/$1/build/host" ] || fail "the $1 project builds no program named host"
}
mkdir "$work/cmake-shared" "$work/cmake-static"
cp "$work/CMakeLists.txt" "$work/cmake-shared/"
cmake_host cmake-shared
links_shared "$work/cmake-shared/build/host"
runs "$work/cmake-shared/build/host" cmake-shared
# The same project against the static target.
sed 's/slv837i::slv837i\b/slv837i::slv837i_static/' "$work/CMakeLists.txt" > "$work/cmake-static/CMakeLists.txt"
grep -q 'slv837i::slv837i_static' "$work/cmake-static/CMakeLists.txt" || fail "the CMake project links no slv837i::slv837i"
cmake_host cmake-static
links_static "$work/cmake-static/build/host"
runs "$work/cmake-static/build/host" cmake-static
cat "$work/first.out"

# What else the installation holds: the settings file in the configuration folder, readable by its
# owner and group only, the manual page, and the documents and samples.
conf="$work/prefix/etc/slv837i/slv837i.conf"
[ -f "$conf" ] || fail "no settings file in etc/slv837i: $(find "$work/prefix" -name slv837i.conf)"
[ "$(stat -c %a "$conf")" = 640 ] || fail "the settings file has mode $(stat -c %a "$conf")"
[ "$(find "$work/prefix" -name slv837i.conf | wc -l)" -eq 1 ] || fail "more than one settings file installed"
[ -f "$work/prefix/share/man/man1/slv837i.1" ] || fail "no manual page installed"
[ -f "$work/prefix/share/doc/slv837i/input-format.md" ] && [ -f "$work/prefix/share/doc/slv837i/samples/billing_run.txt" ] ||
  fail "the documents or samples are not installed"

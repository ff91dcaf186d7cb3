#!/usr/bin/env bash
# Runs a command and succeeds when it exits with the expected status.
expected="$1"; shift
"$@" >/dev/null 2>&1
status=$?
[ "$status" -eq "$expected" ] || { echo "exit status $status, expected $expected: $*"; exit 1; }

#!/bin/sh
# Runs the window program's start-up natively on Wayland, under weston's headless compositor:
# the program (quit_with_help_open) must see both windows shown, end with exit code 0 and print
# nothing on standard error. Exit code 77, a skip for CTest, only when weston cannot start here.
# Usage: wayland_test.sh PROGRAM
set -u
program=$1
skip=77

if ! command -v weston > /dev/null; then
    echo "weston is not installed: skipped"
    exit $skip
fi
# mktemp -d makes a folder only its owner can enter, as a Wayland runtime folder must be.
runtime=$(mktemp -d)
socket=tarvenis-test
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=$socket --idle-time=0 \
    --no-config > "$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill $compositor 2> /dev/null; wait $compositor 2> /dev/null; rm -rf "$runtime"' EXIT

tries=0
until [ -S "$runtime/$socket" ]; do
    tries=$((tries + 1))
    if ! kill -0 $compositor 2> /dev/null || [ $tries -gt 100 ]; then
        cat "$runtime/weston.log"
        echo "weston did not start: skipped"
        exit $skip
    fi
    sleep 0.1
done

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$program" \
    2> "$runtime/stderr"
status=$?
cat "$runtime/stderr"
if [ $status -ne 0 ]; then
    echo "exit code $status"
    exit 1
fi
if [ -s "$runtime/stderr" ]; then
    echo "printed on standard error on Wayland"
    exit 1
fi

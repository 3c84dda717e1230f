#!/bin/sh
# Runs one test program with a home of its own, made empty for this run and
# removed after it, and without the variables that choose the user's printer
# or scheduler: nothing the machine's user has set or saved changes a result.
# Usage: run-in-own-home.sh <program> [arguments]
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/hf-test-home.XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
env -u PRINTER -u LPDEST -u CUPS_SERVER \
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" \
  "$@"

#!/usr/bin/env bash
# A source or build folder whose path holds a character CMake or Ninja cannot
# build under stops the configure before anything is searched for, with a
# message that names the character and the folder; so do the scripts, before
# they install or build anything. Each character in turn: a build folder
# named with it, the source folder reached through a link named with it, and
# each script run from a copy of the scripts in a checkout folder named with
# it. A backslash is the scripts' alone: CMake reads it as a folder separator.
# Usage: folder_names_test.sh <source folder>
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

characters=(';' '"' '\' '|' '#' '<' '>' $'\n')
names=('a semicolon (;)' 'a double quote (")' 'a backslash (\)' 'a vertical bar (|)' 'a number sign (#)'
  'a less-than sign (<)' 'a greater-than sign (>)' 'a line break')
status=0

# Fails the test unless the output names the character's folder and stops
# before project(), which would have looked for the compiler.
expect_refusal() { # <what> <folder> <name> <output> <build folder or "">
  local what=$1 folder=${2//$'\n'/<line break>} name=$3 output=$4 build=$5
  if [[ $output != *"The $what folder's path holds $name, under which"* || $output != *"$folder"* ]]; then
    printf '%s\n' "the $what folder $folder was not refused naming $name:" "$output" >&2
    status=1
  fi
  if [ -n "$build" ] && compgen -G "$build/CMakeFiles/*/CMakeCXXCompiler.cmake" > /dev/null; then
    echo "CMake looked for the compiler before refusing the $what folder $folder" >&2
    status=1
  fi
}

for at in "${!characters[@]}"; do
  character=${characters[$at]}
  name=${names[$at]}
  case_dir="$scratch/$at"
  mkdir -p "$case_dir"

  if [ "$character" != '\' ]; then
    build="$case_dir/build${character}here"
    if output=$(cmake -S "$source" -B "$build" -G Ninja 2>&1); then
      echo "CMake configured into $build" >&2
      status=1
    fi
    expect_refusal build "$build" "$name" "$output" "$build"

    link="$case_dir/checkout${character}here"
    ln -s "$source" "$link"
    build="$case_dir/plain-build"
    if output=$(cmake -S "$link" -B "$build" -G Ninja 2>&1); then
      echo "CMake configured from $link" >&2
      status=1
    fi
    expect_refusal source "$link" "$name" "$output" "$build"
  fi

  checkout="$case_dir/scripts${character}here"
  mkdir -p "$checkout"
  cp -r "$source/scripts" "$checkout/"
  for script in build.sh run.sh test.sh test-sanitized.sh; do
    if output=$("$checkout/scripts/$script" 2>&1); then
      echo "scripts/$script ran in $checkout" >&2
      status=1
    fi
    expect_refusal source "$checkout" "$name" "$output" ""
  done
done
exit $status

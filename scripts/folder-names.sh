# Sourced by the scripts, in the checkout's folder, before they install or
# build anything: stops when the folder's path holds a character CMake or
# Ninja cannot build under, with the message CMake's own check gives
# (cmake/HoshifudeFolderNames.cmake). A backslash is caught only here: CMake
# reads it as a folder separator and would build in another folder.
hf_folder_character=
case $PWD in
  *';'*) hf_folder_character='a semicolon (;)' ;;
  *'"'*) hf_folder_character='a double quote (")' ;;
  *'\'*) hf_folder_character='a backslash (\)' ;;
  *'|'*) hf_folder_character='a vertical bar (|)' ;;
  *'#'*) hf_folder_character='a number sign (#)' ;;
  *'<'*) hf_folder_character='a less-than sign (<)' ;;
  *'>'*) hf_folder_character='a greater-than sign (>)' ;;
  *$'\n'*) hf_folder_character='a line break' ;;
esac
if [ -n "$hf_folder_character" ]; then
  # A line break is shown by name: a folder's name never holds a `<`.
  printf '%s\n' "The source folder's path holds $hf_folder_character, under which CMake and Ninja cannot build:" \
    "  ${PWD//$'\n'/<line break>}" "Move or rename the folder so that its path has none of ; \" \\ | # < > or a line break." >&2
  exit 1
fi

# Stops the configure at once when the source or build folder's path holds a
# character CMake or Ninja cannot build under, naming the character and the
# folder: past this point each fails later with a message of its own, some
# of them about something else altogether (a missing Threads library, for
# `|`). Included before project(), so that nothing is searched for first.
# scripts/folder-names.sh makes the same check for the scripts.

function(hf_check_folder_name what folder)
  # Each character with the name the message gives it.
  set(names "a semicolon" "a double quote" "a backslash" "a vertical bar" "a number sign"
            "a less-than sign" "a greater-than sign" "a line break")
  set(characters ";\"\\|#<>\n")
  string(LENGTH "${characters}" count)
  math(EXPR last "${count} - 1")
  foreach(at RANGE ${last})
    string(SUBSTRING "${characters}" ${at} 1 character)
    string(FIND "${folder}" "${character}" found)
    if(found GREATER -1)
      list(GET names ${at} name)
      if(character STREQUAL "\n")
        set(shown "${name}")
      else()
        set(shown "${name} (${character})")
      endif()
      # A line break is shown by name: a folder's name never holds a `<`.
      string(REPLACE "\n" "<line break>" folder "${folder}")
      message(FATAL_ERROR
        "The ${what} folder's path holds ${shown}, under which CMake and Ninja cannot build:\n"
        "  ${folder}\n"
        "Move or rename the folder so that its path has none of ; \" \\ | # < > or a line break.")
    endif()
  endforeach()
endfunction()

hf_check_folder_name(source "${CMAKE_SOURCE_DIR}")
hf_check_folder_name(build "${CMAKE_BINARY_DIR}")

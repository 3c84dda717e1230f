# Checks every #include "folder/..." and #include <folder/...> of the
# sources against the layer graph
# that the top-level CMakeLists.txt states (HF_LAYER_GRAPH). Run by ctest as
# a script:
#
#   cmake -DSOURCE_DIR=<tree> -DGRAPH_FILE=<file> -P HoshifudeIncludeGraph.cmake
#
# GRAPH_FILE holds one line per layer, "layer: lower lower ...", naming
# the layers it uses directly, as the configuration writes it; a layer may
# include those and, through them, every layer they use. A line
# "crossing file: layer" lets that one file include that layer, and what it
# reaches, besides. A layer is a top folder, or a folder of
# platform/. A file in tests/ or bench/ counts as the layer its path
# mirrors (tests/page/printer/X.cpp is page); a file directly in tests/,
# bench/ or fuzz/, or in tests/support/, may include any layer. An include
# names the layer of the path it gives, "tests/" left off, whether it is
# written in quotes or angle brackets. A file may include its own layer and
# the layers its line names, and nothing else; every other include is
# reported with its file and line, and the check fails. An include that
# climbs out of its folder ("../") is reported too: its layer cannot be told
# from what it names. platform/ holds only its folders: a file directly in
# it belongs to no layer of the graph.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT GRAPH_FILE)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=... -DGRAPH_FILE=... -P HoshifudeIncludeGraph.cmake")
endif()

# The layer a path inside the tree stands for, or "" for a file that
# mirrors none.
function(hf_layer_of path out)
  string(REGEX REPLACE "^(tests|bench|fuzz)/" "" inner "${path}")
  set(layer "")
  if(inner MATCHES "^platform/([A-Za-z_]+)/")
    set(layer "platform/${CMAKE_MATCH_1}")
  elseif(inner MATCHES "^platform/")
    set(layer "platform")
  elseif(inner MATCHES "^([A-Za-z_]+)/")
    if(CMAKE_MATCH_1 IN_LIST layer_folders)
      set(layer "${CMAKE_MATCH_1}")
    endif()
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# The lines of a file, one list element each, so that an element's place
# is its line number. file(STRINGS) cannot give that: it splits a line at
# every byte outside ASCII (Japanese text), and the list it makes joins a
# line ending in a backslash, or holding an unmatched square bracket, with
# the next. What splits or joins a CMake list is made harmless first; an
# include's path holds none of it.
function(hf_lines_of path out)
  file(READ "${path}" text)
  string(REPLACE "\\" "/" text "${text}")
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(STRINGS "${GRAPH_FILE}" graph_lines)
set(layers)
set(crossings)
foreach(line IN LISTS graph_lines)
  if(line MATCHES "^crossing ([^:]+): *([^ ]+)$")
    list(APPEND crossings "${CMAKE_MATCH_1}>${CMAKE_MATCH_2}")
    continue()
  endif()
  if(NOT line MATCHES "^([^:]+):(.*)$")
    continue()
  endif()
  string(STRIP "${CMAKE_MATCH_1}" layer)
  string(STRIP "${CMAKE_MATCH_2}" lower)
  separate_arguments(lower UNIX_COMMAND "${lower}")
  string(MAKE_C_IDENTIFIER "${layer}" key)
  set(uses_${key} ${lower})
  list(APPEND layers "${layer}")
endforeach()

# The layers' folders are the ones the graph names; tests/, bench/ and
# fuzz/ mirror them.
set(layer_folders)
foreach(layer IN LISTS layers)
  string(REGEX REPLACE "/.*" "" folder "${layer}")
  list(APPEND layer_folders "${folder}")
endforeach()
list(REMOVE_DUPLICATES layer_folders)
# Lowest first, as the faults are named.
list(REVERSE layer_folders)
set(checked_roots ${layer_folders} tests bench fuzz)

# What each layer may include: itself and every layer it reaches.
function(hf_reach layer out)
  set(reached "${layer}")
  set(queue "${layer}")
  while(queue)
    list(POP_FRONT queue current)
    string(MAKE_C_IDENTIFIER "${current}" key)
    foreach(lower IN LISTS uses_${key})
      if(NOT lower IN_LIST reached)
        list(APPEND reached "${lower}")
        list(APPEND queue "${lower}")
      endif()
    endforeach()
  endwhile()
  set(${out} "${reached}" PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS layers)
  string(MAKE_C_IDENTIFIER "${layer}" key)
  foreach(lower IN LISTS uses_${key})
    if(NOT lower IN_LIST layers)
      message(FATAL_ERROR "${GRAPH_FILE}: ${layer} uses ${lower}, which is not a layer")
    endif()
  endforeach()
  hf_reach("${layer}" reach_${key})
endforeach()

set(faults)
set(checked 0)
foreach(root IN LISTS checked_roots)
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${root}/*.h" "${SOURCE_DIR}/${root}/*.cpp")
  list(SORT sources)
  list(LENGTH sources count)
  math(EXPR checked "${checked} + ${count}")
  foreach(source IN LISTS sources)
    hf_layer_of("${source}" from)
    if(from STREQUAL "")
      continue()
    endif()
    if(NOT from IN_LIST layers)
      list(APPEND faults "${source}: its layer ${from} is not in the layer graph")
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${from}" key)
    set(reachable ${reach_${key}})
    foreach(crossing IN LISTS crossings)
      if(crossing MATCHES "^${source}>(.*)$")
        string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" crossed)
        list(APPEND reachable ${reach_${crossed}})
      endif()
    endforeach()
    hf_lines_of("${SOURCE_DIR}/${source}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(included "${CMAKE_MATCH_1}")
        set(written "\"${included}\"")
      elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
        set(included "${CMAKE_MATCH_1}")
        set(written "<${included}>")
      else()
        continue()
      endif()
      if(included MATCHES "(^|/)\\.\\./")
        list(APPEND faults "${source}:${number}: ${from} includes ${written}, which climbs out of its folder: name it from the top of the tree")
        continue()
      endif()
      hf_layer_of("${included}" to)
      if(to STREQUAL "" OR to IN_LIST reachable)
        continue()
      endif()
      list(APPEND faults "${source}:${number}: ${from} includes ${written} (${to}), outside the layer graph")
    endforeach()
  endforeach()
endforeach()

# A tree given by a wrong path has no sources; it must not pass as clean.
# The verdict leads the text: CMake wraps an error at its line width, and
# the path, of any length, follows it.
if(checked EQUAL 0)
  message(FATAL_ERROR "no sources to check in ${SOURCE_DIR}")
endif()

if(faults)
  # One line each, unwrapped, so that an editor can jump to it.
  list(JOIN faults "\n" report)
  message(NOTICE "${report}")
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} include(s) outside the layer graph (HF_LAYER_GRAPH in CMakeLists.txt)")
endif()
message(STATUS "Every include keeps to the layer graph.")

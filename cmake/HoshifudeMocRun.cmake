# The moc step of one target (see HoshifudeMoc.cmake): runs moc on each of
# the target's files that declares a Qt class and writes what changed.
#
#   cmake -DMOC=<moc> -DDIR=<build>/hf_moc/<target> -P HoshifudeMocRun.cmake
#
# DIR holds sources.txt (the target's sources, one a line) and options.txt
# (moc's options); the step writes there mocs.cpp, which includes the moc
# output of each header, that output, include/<name>.moc for each source
# that includes it, and the timestamp Ninja goes by. A file is rewritten only
# when its text changes, so a build recompiles only what moc changed.

cmake_minimum_required(VERSION 3.25)

if(NOT MOC OR NOT DIR)
  message(FATAL_ERROR "usage: cmake -DMOC=<moc> -DDIR=<folder> -P HoshifudeMocRun.cmake")
endif()

set(qt_class_regex "^[ \t]*(Q_OBJECT|Q_GADGET|Q_GADGET_EXPORT|Q_NAMESPACE|Q_NAMESPACE_EXPORT)([^A-Za-z0-9_]|$)")
set(moc_include_regex "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+\\.moc)\"")

# Runs moc on a file into output, which keeps its time when moc wrote the
# same again. moc names the file it includes from the output's folder, so it
# writes beside it first.
function(run_moc file output)
  set(fresh "${output}.new")
  execute_process(COMMAND "${MOC}" "@${DIR}/options.txt" -o "${fresh}" "${file}"
    RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT said STREQUAL "")
    message(NOTICE "${said}")
  endif()
  if(NOT result EQUAL 0)
    file(REMOVE "${fresh}")
    message(FATAL_ERROR "moc failed on ${file}")
  endif()
  file(COPY_FILE "${fresh}" "${output}" ONLY_IF_DIFFERENT)
  file(REMOVE "${fresh}")
endfunction()

file(STRINGS "${DIR}/sources.txt" files ENCODING UTF-8)
file(MAKE_DIRECTORY "${DIR}/include")
set(written)
set(compiled)
foreach(file IN LISTS files)
  get_filename_component(name "${file}" NAME_WE)
  file(STRINGS "${file}" declarations REGEX "${qt_class_regex}" ENCODING UTF-8)
  if(file MATCHES "\\.(h|hpp)$")
    if(NOT declarations)
      continue()
    endif()
    set(output "moc_${name}.cpp")
    if(output IN_LIST written)
      message(FATAL_ERROR "two headers of the target are named ${name}; moc's output for ${file} would replace the other's")
    endif()
    list(APPEND compiled "${output}")
  else()
    file(STRINGS "${file}" moc_includes REGEX "${moc_include_regex}" ENCODING UTF-8)
    if(NOT moc_includes)
      if(declarations)
        message(FATAL_ERROR "${file} declares a Qt class but does not include \"${name}.moc\"")
      endif()
      continue()
    endif()
    list(GET moc_includes 0 moc_include)
    string(REGEX MATCH "${moc_include_regex}" moc_include "${moc_include}")
    if(NOT CMAKE_MATCH_1 STREQUAL "${name}.moc")
      message(FATAL_ERROR "${file} includes \"${CMAKE_MATCH_1}\"; moc's output for it is \"${name}.moc\"")
    endif()
    set(output "include/${name}.moc")
  endif()
  run_moc("${file}" "${DIR}/${output}")
  list(APPEND written "${output}")
endforeach()

# What a file lost its Qt class for goes, so that nothing includes it unseen.
file(GLOB_RECURSE old_outputs RELATIVE "${DIR}" "${DIR}/moc_*.cpp" "${DIR}/include/*.moc")
foreach(old IN LISTS old_outputs)
  if(NOT old IN_LIST written)
    file(REMOVE "${DIR}/${old}")
  endif()
endforeach()

set(text "// The moc output of the target's headers, written by HoshifudeMocRun.cmake.\n")
foreach(output IN LISTS compiled)
  string(APPEND text "#include \"${output}\"\n")
endforeach()
file(WRITE "${DIR}/mocs.cpp.new" "${text}")
file(COPY_FILE "${DIR}/mocs.cpp.new" "${DIR}/mocs.cpp" ONLY_IF_DIFFERENT)
file(REMOVE "${DIR}/mocs.cpp.new")
file(TOUCH "${DIR}/timestamp")

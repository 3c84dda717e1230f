# The compiler names every file an object depends on by the path it opened,
# absolute for the project's own files, and Ninja 1.11 reads such a list
# (-MD's dependency file) only up to a `'` or `&` in a folder's name: under
# a checkout folder named with one, each object depended on files that never
# exist and was compiled again on every build. So each compile step ends by
# writing the paths under the source and build folders relative to the build
# folder, where Ninja runs, and the list holds only the checkout's own names.
#
#   include(cmake/HoshifudeDepfilePaths.cmake)   after project()
#
# The compiler writes a space as "\ " and `$` as "$$"; the sed script matches
# the folders as written so. It lies in the build folder, and the compile
# step names it by a path relative to it, free of the checkout's names.

set(hf_depfile_script "${CMAKE_BINARY_DIR}/CMakeFiles/hf_depfile_paths.sed")

# A folder as the compiler writes it into a dependency file.
function(hf_depfile_escape path out)
  string(REPLACE " " "\\ " path "${path}")
  string(REPLACE "$" "$$" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The longer folder first, so that the build folder inside the source folder
# is taken as itself.
set(hf_depfile_folders "${CMAKE_BINARY_DIR}" "${CMAKE_SOURCE_DIR}")
string(LENGTH "${CMAKE_BINARY_DIR}" hf_binary_length)
string(LENGTH "${CMAKE_SOURCE_DIR}" hf_source_length)
if(hf_source_length GREATER hf_binary_length)
  list(REVERSE hf_depfile_folders)
endif()
set(hf_depfile_sed "")
foreach(folder IN LISTS hf_depfile_folders)
  cmake_path(RELATIVE_PATH folder BASE_DIRECTORY "${CMAKE_BINARY_DIR}" OUTPUT_VARIABLE relative)
  if(relative STREQUAL ".")
    set(relative "")
  elseif(NOT relative MATCHES "/$")
    string(APPEND relative "/")
  endif()
  hf_depfile_escape("${folder}/" pattern)
  hf_depfile_escape("${relative}" replacement)
  # sed's special characters; `|`, which closes the pattern, is never in a
  # folder CMake builds under.
  string(REGEX REPLACE "([][\\.*^$])" "\\\\\\1" pattern "${pattern}")
  string(REGEX REPLACE "([\\&])" "\\\\\\1" replacement "${replacement}")
  string(APPEND hf_depfile_sed "s|\\([[:space:]]\\)${pattern}|\\1${replacement}|g\n")
endforeach()
file(WRITE "${hf_depfile_script}" "${hf_depfile_sed}")

list(APPEND CMAKE_CXX_COMPILE_OBJECT "sed -i -f CMakeFiles/hf_depfile_paths.sed <DEP_FILE>")

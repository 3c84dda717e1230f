# Every header compiles on its own: for each header among a target's sources
# a one-line .cpp includes it (twice, so a missing include guard shows too),
# and an object library compiles them all with the target's own usage
# requirements. The objects are linked nowhere and built only through the
# hf_header_check target (scripts/test.sh builds it), so that the default
# build, the one that starts the program, compiles none of them.
#
#   hf_check_headers(target [LIBS lib...])
#
# LIBS gives the usage requirements for targets that cannot be linked to
# (executables); a library target is used as it stands.
# Every header checked is recorded, so that hf_check_all_headers_checked()
# can name a tracked header that no target lists.
function(hf_check_headers target)
  cmake_parse_arguments(H "" "" "LIBS" ${ARGN})
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(checks)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.h$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE OUTPUT_VARIABLE header)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY "${CMAKE_SOURCE_DIR}" OUTPUT_VARIABLE relative)
    string(MAKE_C_IDENTIFIER "${relative}" stem)
    set(check "${CMAKE_BINARY_DIR}/header_checks/${stem}.cpp")
    # Named from the check's folder, so that the compiler's list of the
    # files the check depends on holds no folder above the checkout's.
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY "${CMAKE_BINARY_DIR}/header_checks" OUTPUT_VARIABLE included)
    set(text "#include \"${included}\"\n#include \"${included}\"\n")
    if(EXISTS "${check}")
      file(READ "${check}" old)
    else()
      set(old "")
    endif()
    if(NOT old STREQUAL text)
      file(WRITE "${check}" "${text}")
    endif()
    list(APPEND checks "${check}")
    set_property(GLOBAL APPEND PROPERTY HF_CHECKED_HEADERS "${header}")
  endforeach()
  if(NOT checks)
    return()
  endif()
  add_library(${target}_header_check OBJECT EXCLUDE_FROM_ALL ${checks})
  if(NOT TARGET hf_header_check)
    add_custom_target(hf_header_check)
  endif()
  add_dependencies(hf_header_check ${target}_header_check)
  set_target_properties(${target}_header_check PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  if(H_LIBS)
    target_link_libraries(${target}_header_check PRIVATE ${H_LIBS})
  else()
    target_link_libraries(${target}_header_check PRIVATE ${target})
  endif()
  # An executable's include directories and definitions are not passed on by
  # linking; take them from the target itself.
  target_include_directories(${target}_header_check PRIVATE
    $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${target}_header_check PRIVATE
    $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
endfunction()

# Fails the configuration when a tracked header of the given folders is
# listed in no target that checks its headers.
function(hf_check_all_headers_checked)
  get_property(checked GLOBAL PROPERTY HF_CHECKED_HEADERS)
  set(missing)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE headers "${CMAKE_SOURCE_DIR}/${folder}/*.h")
    foreach(header IN LISTS headers)
      if(NOT header IN_LIST checked)
        cmake_path(RELATIVE_PATH header BASE_DIRECTORY "${CMAKE_SOURCE_DIR}" OUTPUT_VARIABLE relative)
        list(APPEND missing "${relative}")
      endif()
    endforeach()
  endforeach()
  if(missing)
    list(JOIN missing "\n  " lines)
    message(FATAL_ERROR "Headers listed in no target (add them to their library's sources):\n  ${lines}")
  endif()
endfunction()

# The Debian package's dependencies, worked out from the libraries its
# programs link. cpack runs this before it makes a package
# (CPACK_PRE_BUILD_SCRIPTS), with the package's files staged in
# CPACK_TEMPORARY_DIRECTORY.
#
# CPack's own dependency reading (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) also sees
# the printing module under usr/lib and adds maintainer scripts that run
# ldconfig for it. The module is private, loaded by its path, and needs no
# ldconfig; and a package with a postrm stays behind in dpkg's list after
# "apt remove" until it is purged. So the dependencies are read here, with
# the same tool, and the package has no maintainer scripts.

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

find_program(HF_SHLIBDEPS dpkg-shlibdeps)
if(NOT HF_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps is needed for the package's dependencies (Debian package dpkg-dev)")
endif()

# Every ELF file in the package: the program, the printing module and the
# picture decoder.
file(GLOB_RECURSE hf_staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
set(hf_elf_files)
foreach(hf_file IN LISTS hf_staged)
  if(NOT IS_SYMLINK "${hf_file}")
    file(READ "${hf_file}" hf_magic LIMIT 4 HEX)
    if(hf_magic STREQUAL "7f454c46")
      list(APPEND hf_elf_files "${hf_file}")
    endif()
  endif()
endforeach()
if(NOT hf_elf_files)
  message(FATAL_ERROR "no program in ${CPACK_TEMPORARY_DIRECTORY} to read dependencies from")
endif()

# dpkg-shlibdeps wants a debian/control where it runs; a folder of its own
# keeps it out of the package.
set(hf_work "${CPACK_TOPLEVEL_DIRECTORY}/hf-shlibdeps")
file(REMOVE_RECURSE "${hf_work}")
file(WRITE "${hf_work}/debian/control" "")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C "${HF_SHLIBDEPS}" --ignore-missing-info -O ${hf_elf_files}
  WORKING_DIRECTORY "${hf_work}"
  RESULT_VARIABLE hf_result
  OUTPUT_VARIABLE hf_output
  ERROR_VARIABLE hf_errors)
file(REMOVE_RECURSE "${hf_work}")
if(NOT hf_result EQUAL 0 OR NOT hf_output MATCHES "shlibs:Depends=([^\n]*)")
  message(FATAL_ERROR "dpkg-shlibdeps failed (${hf_result}): ${hf_errors}")
endif()
set(hf_depends "${CMAKE_MATCH_1}")
if(CPACK_DEBIAN_PACKAGE_DEPENDS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${hf_depends}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${hf_depends}")
endif()
message(STATUS "Package dependencies: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")

# Qt's moc for every target that has AUTOMOC on, in place of CMake's own
# AUTOMOC step. CMake 3.25 hands Ninja that step's dependency file by a path
# Ninja reads `$` in, and fills it with absolute paths Ninja 1.11 splits at
# `'` and `&`: under a checkout folder named with one of them the step, and
# everything compiled after it, ran again on every build. This step has no
# dependency file: it depends on the target's own sources, headers included,
# and on its moc options, and runs moc as AUTOMOC does (HoshifudeMocRun.cmake):
#
#   a header among the sources that declares a Qt class (Q_OBJECT, Q_GADGET,
#     Q_NAMESPACE) goes into the target's mocs.cpp, compiled with it;
#   a source that declares one includes "<its name>.moc", which the step
#     writes into a folder on the target's include path.
#
#   hf_moc_targets()   at the end of the top-level CMakeLists.txt
#
# A target that needs no moc says so as before, with the AUTOMOC property OFF.
# The step's files lie in the build tree's hf_moc/<target>/.

set(HF_MOC_RUN "${CMAKE_CURRENT_LIST_DIR}/HoshifudeMocRun.cmake")

# Writes text into file unless it holds that already, so that what depends
# on the file is not built again for nothing.
function(hf_moc_write file text)
  if(EXISTS "${file}")
    file(READ "${file}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${text}")
endfunction()

# The compiler's own macros, which moc does not know by itself; AUTOMOC hands
# moc the same.
function(hf_moc_predefs out)
  set(predefs "${CMAKE_BINARY_DIR}/hf_moc/moc_predefs.h")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dM -E -x c++ /dev/null
    OUTPUT_VARIABLE text RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} did not list its predefined macros for moc")
  endif()
  hf_moc_write("${predefs}" "${text}")
  set(${out} "${predefs}" PARENT_SCOPE)
endfunction()

function(hf_moc_target target predefs)
  set(dir "${CMAKE_BINARY_DIR}/hf_moc/${target}")
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(listed)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(h|hpp|cpp|cc|cxx)$" OR source MATCHES "^\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE OUTPUT_VARIABLE file)
    get_source_file_property(skip "${file}" TARGET_DIRECTORY ${target} SKIP_AUTOMOC)
    if(NOT skip)
      list(APPEND listed "${file}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES listed)
  list(JOIN listed "\n" listed_text)
  hf_moc_write("${dir}/sources.txt" "${listed_text}\n")

  # moc sees the target's include folders and definitions, as its compiler does.
  set(includes "$<REMOVE_DUPLICATES:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>>")
  set(definitions "$<REMOVE_DUPLICATES:$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>>")
  file(GENERATE OUTPUT "${dir}/options.txt" CONTENT
    "--include\n${predefs}\n$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},\n-D>\n>$<$<BOOL:${includes}>:-I$<JOIN:${includes},\n-I>\n>")

  add_custom_command(OUTPUT "${dir}/timestamp"
    BYPRODUCTS "${dir}/mocs.cpp"
    COMMAND ${CMAKE_COMMAND} -DMOC=$<TARGET_FILE:Qt6::moc> -DDIR=${dir} -P ${HF_MOC_RUN}
    DEPENDS ${listed} "${dir}/sources.txt" "${dir}/options.txt" "${predefs}" ${HF_MOC_RUN} Qt6::moc
    COMMENT "Moc for target ${target}"
    VERBATIM)
  add_custom_target(${target}_moc DEPENDS "${dir}/timestamp")
  add_dependencies(${target} ${target}_moc)
  set_source_files_properties("${dir}/mocs.cpp" TARGET_DIRECTORY ${target} PROPERTIES GENERATED ON)
  target_sources(${target} PRIVATE "${dir}/mocs.cpp")
  target_include_directories(${target} PRIVATE "${dir}/include")
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

function(hf_moc_targets)
  hf_moc_predefs(predefs)
  set(folders "${CMAKE_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc AND type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        hf_moc_target(${target} "${predefs}")
      endif()
    endforeach()
  endwhile()
endfunction()

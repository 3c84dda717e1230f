# One helper registers every test executable, so that every test runs
# headless (offscreen Qt platform), in a home of its own (see
# run-in-own-home.sh) and finds the fixtures in tests/fixtures.
#
#   hf_add_test(NAME name SOURCES a.cpp b.cpp LIBS hf_core [QT])
#
# QT makes it a Qt Test executable; otherwise it links GoogleTest's main.
find_package(GTest REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/HoshifudeHeaderCheck.cmake)

set(HF_FIXTURES_DIR "${CMAKE_SOURCE_DIR}/tests/fixtures")
set(HF_TEST_RUNNER "${CMAKE_CURRENT_LIST_DIR}/run-in-own-home.sh")

# In a sanitized build every finding fails the test: ASan and UBSan stop at
# the first error, LeakSanitizer reports at exit. The few functions of system
# libraries that keep memory for the life of the process are listed in the
# checked-in suppression file; the slow unwinder lets LeakSanitizer see their
# frames in libraries built without frame pointers. The file's path is
# quoted, since the sanitizers end a value at a space.
set(HF_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen" "LC_ALL=C.UTF-8")
if(HF_SANITIZE)
  set(hf_lsan_supp "${CMAKE_SOURCE_DIR}/cmake/lsan-suppressions.txt")
  list(APPEND HF_TEST_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:halt_on_error=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:report_error_type=1"
    "LSAN_OPTIONS=suppressions=\"${hf_lsan_supp}\":print_suppressions=0")
endif()

# Tests and benchmarks run the build tree's picture decoder
# (tests/support/BuildTreePictureDecoder.cpp), named at their start.
function(hf_use_build_tree_picture_decoder target)
  if(NOT TARGET hf_build_tree_picture_decoder)
    add_library(hf_build_tree_picture_decoder OBJECT
      ${CMAKE_SOURCE_DIR}/tests/support/BuildTreePictureDecoder.cpp)
    target_link_libraries(hf_build_tree_picture_decoder PUBLIC hf_platform_pictures)
    target_compile_definitions(hf_build_tree_picture_decoder PRIVATE
      HF_PICTURE_DECODER="$<TARGET_FILE:hoshifudekan-picture-decoder>")
    set_target_properties(hf_build_tree_picture_decoder PROPERTIES AUTOMOC OFF)
  endif()
  target_link_libraries(${target} PRIVATE hf_build_tree_picture_decoder)
  add_dependencies(${target} hoshifudekan-picture-decoder)
endfunction()

function(hf_add_test)
  cmake_parse_arguments(T "QT" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  hf_use_build_tree_picture_decoder(${T_NAME})
  set(libs ${T_LIBS} Qt6::Test)
  if(NOT T_QT)
    list(APPEND libs GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${libs})
  target_compile_definitions(${T_NAME} PRIVATE
    HF_FIXTURES_DIR="${HF_FIXTURES_DIR}"
    HF_RESOURCE_DIR="${HF_RESOURCE_DIR}")
  add_test(NAME ${T_NAME} COMMAND ${HF_TEST_RUNNER} $<TARGET_FILE:${T_NAME}>)
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "${HF_TEST_ENVIRONMENT}"
    TIMEOUT 600)
  # Tests live in folders of their own: the printing module is found through
  # their run path instead of beside the program. An old-style RPATH, which
  # the loader also reads when the dlopen comes from another library: under
  # AddressSanitizer the call reaches the loader from the sanitizer's runtime,
  # and a RUNPATH would be read only for the program's own calls.
  set_target_properties(${T_NAME} PROPERTIES BUILD_RPATH "${HF_PRINTING_MODULE_DIR}")
  target_link_options(${T_NAME} PRIVATE LINKER:--disable-new-dtags)
  hf_check_headers(${T_NAME} LIBS ${libs})
endfunction()

# Runs a test once more on a screen WIDTHxHEIGHT@SCALE, with a screen file
# tests/fixtures/screen-WIDTHxHEIGHT.json: the offscreen platform with that
# screen, unframed (as a window stands before the window manager frames it),
# at that scale. Arguments after the screen go to the test program (a Qt
# Test's function names, to run only those).
#
#   hf_add_screen_run(x_scale2_test x_test 1280x800@2 someFunction)
#
# Qt reads the platform's parameters as Latin-1 and splits them at colons,
# so the screen file is named by a path it reads whatever the checkout's
# folders are called: a copy beside the test, named from the test's own
# working folder.
function(hf_add_screen_run run test screen)
  string(REPLACE "@" ";" parts ${screen})
  list(GET parts 0 size)
  list(GET parts 1 scale)
  set(screen_file screen-${size}.json)
  configure_file(${HF_FIXTURES_DIR}/${screen_file} ${CMAKE_CURRENT_BINARY_DIR}/${screen_file} COPYONLY)
  set(environment ${HF_TEST_ENVIRONMENT})
  list(FILTER environment EXCLUDE REGEX "^QT_QPA_PLATFORM=")
  add_test(NAME ${run} COMMAND ${HF_TEST_RUNNER} $<TARGET_FILE:${test}> ${ARGN}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${run} PROPERTIES
    ENVIRONMENT "${environment};QT_QPA_PLATFORM=offscreen:configfile=${screen_file};QT_SCALE_FACTOR=${scale}"
    TIMEOUT 600)
endfunction()

# Runs a test once more on each of the given screens (see hf_add_screen_run).
# A run of x_test is x_WIDTHxHEIGHT_scaleN_test.
#
#   hf_add_screen_runs(x_test 1366x768@1 1280x800@2)
function(hf_add_screen_runs test)
  string(REGEX REPLACE "_test$" "" base ${test})
  foreach(screen IN LISTS ARGN)
    string(REPLACE "@" ";" parts ${screen})
    list(GET parts 0 size)
    list(GET parts 1 scale)
    hf_add_screen_run(${base}_${size}_scale${scale}_test ${test} ${screen})
  endforeach()
endfunction()

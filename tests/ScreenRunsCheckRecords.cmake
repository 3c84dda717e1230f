# Runs ScreenRunsCheck.cmake on a small build folder of one screen run and
# fails when the check changed anything there: the listing must leave the
# build's Testing/Temporary/LastTest.log, which a developer reads after a
# run for the output of passing tests and sanitizer reports, as it was. The
# check must also read no test file but those ctest reads: beside them lies
# a folder of another test's, named by no subdirs(), whose test file is
# still being written, a pipe that holds up whoever opens it.
#
#   cmake -DCTEST=<ctest> -DCHECK=<ScreenRunsCheck.cmake> -DWORK_DIR=<scratch> -P ScreenRunsCheckRecords.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT CTEST OR NOT CHECK OR NOT WORK_DIR)
  message(FATAL_ERROR "usage: cmake -DCTEST=... -DCHECK=... -DWORK_DIR=... -P ScreenRunsCheckRecords.cmake")
endif()

# A folder name with a quote, a dollar sign and Japanese, as a checkout's may.
set(build "${WORK_DIR}/Tom's US$ ビルド")
file(REMOVE_RECURSE "${WORK_DIR}")
file(WRITE "${build}/CTestTestfile.cmake" "subdirs(\"sub\")\n")
file(WRITE "${build}/sub/CTestTestfile.cmake"
  "add_test(one_screen_run \"/bin/true\")\n"
  "set_tests_properties(one_screen_run PROPERTIES"
  " ENVIRONMENT \"QT_QPA_PLATFORM=offscreen:configfile=screen-1x1.json\""
  " WORKING_DIRECTORY \"${build}/sub\")\n")
file(WRITE "${build}/sub/screen-1x1.json" "{}\n")
file(MAKE_DIRECTORY "${build}/another_test")
execute_process(COMMAND mkfifo "${build}/another_test/CTestTestfile.cmake" RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "mkfifo could not make the other test's file (${made})")
endif()
set(log_text "Start testing: the run before\nits passing tests' output\n")
file(WRITE "${build}/Testing/Temporary/LastTest.log" "${log_text}")
file(GLOB_RECURSE files_before LIST_DIRECTORIES true RELATIVE "${build}" "${build}/*")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -DCTEST=${CTEST} -DBUILD_DIR=${build} -DLISTING_DIR=${WORK_DIR}/listing
          -P "${CHECK}"
  RESULT_VARIABLE checked OUTPUT_VARIABLE output ERROR_VARIABLE output
  TIMEOUT 60)

set(faults)
if(checked MATCHES "timeout")
  list(APPEND faults "the check opened the other test's file, which ctest never reads, and waited on it")
elseif(NOT checked EQUAL 0 OR NOT output MATCHES "1 screen runs find their screen files")
  list(APPEND faults "the check did not pass on one good screen run (${checked}):\n${output}")
endif()
file(READ "${build}/Testing/Temporary/LastTest.log" log_after)
if(NOT log_after STREQUAL log_text)
  list(APPEND faults "Testing/Temporary/LastTest.log was rewritten:\n${log_after}")
endif()
file(GLOB_RECURSE files_after LIST_DIRECTORIES true RELATIVE "${build}" "${build}/*")
if(NOT files_after STREQUAL files_before)
  list(APPEND faults "the build folder's files changed: ${files_before} became ${files_after}")
endif()
if(EXISTS "${WORK_DIR}/listing")
  list(APPEND faults "the check left its listing folder behind")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "${report}")
endif()
message(STATUS "The screen runs' check leaves the build's test records as they were.")

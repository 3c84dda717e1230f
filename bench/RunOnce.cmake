# Runs one benchmark program through every case once, as briefly as the
# library allows, and fails when the program does not end cleanly (a crash
# or an abort ends it before its later cases), when it runs no case, or when
# a case ends with an error instead of a measurement.
#
#   cmake -DRUNNER=<run-in-own-home.sh> -DBENCH=<program> -DOUT=<file.json> -P RunOnce.cmake
#
# Speed is not judged here: one short run says only that every case still
# measures something.

cmake_minimum_required(VERSION 3.25)

if(NOT RUNNER OR NOT BENCH OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DRUNNER=... -DBENCH=... -DOUT=... -P RunOnce.cmake")
endif()

get_filename_component(bench_name "${BENCH}" NAME)
file(REMOVE "${OUT}")
execute_process(
  COMMAND "${RUNNER}" "${BENCH}" --benchmark_min_time=0.001 --benchmark_repetitions=1
          --benchmark_out=${OUT} --benchmark_out_format=json
  RESULT_VARIABLE ran
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT ran STREQUAL "0")
  message(NOTICE "${output}")
  message(FATAL_ERROR "${bench_name} did not run to its end (${ran})")
endif()
if(NOT EXISTS "${OUT}")
  message(NOTICE "${output}")
  message(FATAL_ERROR "${bench_name} wrote no results")
endif()

file(READ "${OUT}" results)
string(JSON count ERROR_VARIABLE unreadable LENGTH "${results}" benchmarks)
if(unreadable)
  message(FATAL_ERROR "${bench_name}: its results do not read (${unreadable})")
endif()
set(faults)
set(measured 0)
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON name GET "${results}" benchmarks ${index} name)
    # A case's runs, or only their aggregates where it reports those alone;
    # the fits of a family's complexity are no cases of their own.
    string(JSON aggregate ERROR_VARIABLE no_aggregate GET "${results}" benchmarks ${index} aggregate_name)
    if(NOT no_aggregate AND aggregate MATCHES "^(BigO|RMS)$")
      continue()
    endif()
    string(JSON failed ERROR_VARIABLE no_error GET "${results}" benchmarks ${index} error_occurred)
    if(NOT no_error AND failed)
      string(JSON why ERROR_VARIABLE no_message GET "${results}" benchmarks ${index} error_message)
      list(APPEND faults "${name}: ${why}")
    else()
      math(EXPR measured "${measured} + 1")
    endif()
  endforeach()
endif()

if(faults)
  list(JOIN faults "\n" report)
  message(NOTICE "${report}")
  list(LENGTH faults failed_count)
  message(FATAL_ERROR "${bench_name}: ${failed_count} case(s) measured nothing")
endif()
if(measured EQUAL 0)
  message(NOTICE "${output}")
  message(FATAL_ERROR "${bench_name} ran no case")
endif()
message(STATUS "${bench_name}: ${measured} case(s) measured")

# Checks that every test run on a screen of its own (hf_add_screen_run)
# finds its screen file wherever the checkout lies. Qt reads the offscreen
# platform's parameters as Latin-1 and splits them at colons, so a path
# with the checkout's folders in it breaks under a folder with a Japanese
# name, a colon or a semicolon. Each configfile= must be a plain ASCII path
# relative to the test's working folder, and the file must be there.
#
#   cmake -DCTEST=<ctest> -DBUILD_DIR=<build> -DLISTING_DIR=<scratch> -P ScreenRunsCheck.cmake
#
# ctest writes its log even when it only lists the tests, and in the build
# that would empty the Testing/Temporary/LastTest.log of the run this check
# is part of. So the tests are listed from copies of the build's test files
# in LISTING_DIR, a folder of the check's own (emptied first, removed after).
# Only the test files ctest itself reads are copied, the build's own and the
# folders their subdirs() name, one from another: other tests make and remove
# folders of their own in the build tree while this one runs, test files
# among them.

cmake_minimum_required(VERSION 3.25)

if(NOT CTEST OR NOT BUILD_DIR OR NOT LISTING_DIR)
  message(FATAL_ERROR "usage: cmake -DCTEST=... -DBUILD_DIR=... -DLISTING_DIR=... -P ScreenRunsCheck.cmake")
endif()

file(REMOVE_RECURSE "${LISTING_DIR}")
set(folders ".")
while(folders)
  list(POP_FRONT folders folder)
  set(test_file "${BUILD_DIR}/${folder}/CTestTestfile.cmake")
  if(NOT EXISTS "${test_file}")
    continue()
  endif()
  # The test files name programs and folders by absolute paths; only their
  # subdirs() are relative, and the copies keep the layout they follow.
  file(COPY "${test_file}" DESTINATION "${LISTING_DIR}/${folder}")
  file(STRINGS "${test_file}" subdirs REGEX "^subdirs\\(\"[^\"]*\"\\)$" ENCODING UTF-8)
  foreach(subdir IN LISTS subdirs)
    string(REGEX REPLACE "^subdirs\\(\"([^\"]*)\"\\)$" "\\1" subdir "${subdir}")
    list(APPEND folders "${folder}/${subdir}")
  endforeach()
endwhile()
execute_process(COMMAND "${CTEST}" --test-dir "${LISTING_DIR}" --show-only=json-v1
  OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
file(REMOVE_RECURSE "${LISTING_DIR}")
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests (${listed})")
endif()

set(faults)
set(screen_runs 0)
string(JSON test_count LENGTH "${listing}" tests)
math(EXPR last "${test_count} - 1")
foreach(index RANGE ${last})
  string(JSON name GET "${listing}" tests ${index} name)
  string(JSON property_count ERROR_VARIABLE no_properties LENGTH "${listing}" tests ${index} properties)
  if(no_properties)
    continue()
  endif()
  set(environment)
  set(working_dir "")
  math(EXPR last_property "${property_count} - 1")
  foreach(at RANGE ${last_property})
    string(JSON property GET "${listing}" tests ${index} properties ${at} name)
    if(property STREQUAL "ENVIRONMENT")
      string(JSON value_count LENGTH "${listing}" tests ${index} properties ${at} value)
      math(EXPR last_value "${value_count} - 1")
      foreach(value_at RANGE ${last_value})
        string(JSON value GET "${listing}" tests ${index} properties ${at} value ${value_at})
        list(APPEND environment "${value}")
      endforeach()
    elseif(property STREQUAL "WORKING_DIRECTORY")
      string(JSON working_dir GET "${listing}" tests ${index} properties ${at} value)
    endif()
  endforeach()
  foreach(variable IN LISTS environment)
    if(NOT variable MATCHES "^QT_QPA_PLATFORM=[^:]*:(.*)$")
      continue()
    endif()
    # The platform's parameters, split as Qt splits them.
    string(REPLACE ":" ";" parameters "${CMAKE_MATCH_1}")
    foreach(parameter IN LISTS parameters)
      if(NOT parameter MATCHES "^configfile=(.*)$")
        continue()
      endif()
      set(screen_file "${CMAKE_MATCH_1}")
      math(EXPR screen_runs "${screen_runs} + 1")
      if(IS_ABSOLUTE "${screen_file}" OR NOT screen_file MATCHES "^[A-Za-z0-9._/-]+$")
        list(APPEND faults "${name}: its screen file ${screen_file} is not a plain path from its working folder")
      elseif(working_dir STREQUAL "")
        list(APPEND faults "${name}: names its screen file ${screen_file} from no working folder of its own")
      elseif(NOT EXISTS "${working_dir}/${screen_file}")
        list(APPEND faults "${name}: no screen file ${screen_file} in ${working_dir}")
      endif()
    endforeach()
  endforeach()
endforeach()

# A listing without screen runs means the check looked in the wrong place.
if(screen_runs EQUAL 0)
  message(FATAL_ERROR "no test runs on a screen file in ${BUILD_DIR}")
endif()
if(faults)
  list(JOIN faults "\n" report)
  message(NOTICE "${report}")
  message(FATAL_ERROR "screen runs that break under a folder name Qt cannot read")
endif()
message(STATUS "${screen_runs} screen runs find their screen files wherever the checkout lies.")

# Checks that the parts a test program runs as (tests/CMakeLists.txt) hold
# every one of its tests exactly once, and that none is empty (unless
# EMPTY_PARTS_OK: a tree that builds only some test files):
#   cmake -DPROGRAM=<test program> -DFILTERS=<gtest filter>|<filter>... [-DEMPTY_PARTS_OK=ON]
#         -P TestPartsCheck.cmake
# The program only lists its tests, which needs no display.
cmake_minimum_required(VERSION 3.16)

# The full names (Suite.Test) of the tests the program lists for `filter`.
function(listed_tests filter out)
  execute_process(COMMAND ${PROGRAM} --gtest_list_tests --gtest_filter=${filter}
                  OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests --gtest_filter=${filter} failed (${rc})")
  endif()
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(names "")
  set(suite "")
  foreach(line ${lines})
    # "Suite." (perhaps "  # TypeParam = ...") then "  Test" (perhaps "  # GetParam() = ...").
    if(line MATCHES "^([^ ]+\\.)")
      set(suite ${CMAKE_MATCH_1})
    elseif(line MATCHES "^  ([^ ]+)")
      list(APPEND names ${suite}${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

listed_tests("*" whole)
list(LENGTH whole total)
if(total EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} lists no tests")
endif()
string(REPLACE "|" ";" filters "${FILTERS}")
set(placed "")
foreach(filter ${filters})
  listed_tests("${filter}" part)
  if(NOT part AND NOT EMPTY_PARTS_OK)
    message(FATAL_ERROR "the part ${filter} holds no test")
  endif()
  foreach(name ${part})
    if(name IN_LIST placed)
      message(FATAL_ERROR "${name} is in two parts (the second: ${filter})")
    endif()
  endforeach()
  list(APPEND placed ${part})
endforeach()
set(missing ${whole})
list(REMOVE_ITEM missing ${placed})
if(missing)
  string(REPLACE ";" "\n  " missing "${missing}")
  message(FATAL_ERROR "in no part:\n  ${missing}")
endif()
list(LENGTH placed count)
message(STATUS "${count} of ${total} tests in the parts")

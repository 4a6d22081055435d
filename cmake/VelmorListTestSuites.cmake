# Writes OUTPUT: a CTest test for each suite of the GoogleTest EXECUTABLE that has a test to run
# (a disabled suite, or one whose tests are all disabled, runs nothing and is left out).
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${EXECUTABLE} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE status
                TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}")
endif()
# The comments that follow a name (a parameter's printed value, a type) are dropped first: their
# brackets and semicolons would split the list elsewhere.
string(REGEX REPLACE " *#[^\n]*" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(tests "")
set(suite "")
set(runnable FALSE)
macro(add_suite)
  if(suite AND runnable AND NOT suite MATCHES "^DISABLED_")
    string(APPEND tests "add_test([==[${suite}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n")
  endif()
endmacro()
foreach(line IN LISTS lines)
  # A line "Suite." names a suite; an indented one, a test of it.
  if(line MATCHES "^([^ ].*)\\.$")
    set(next_suite "${CMAKE_MATCH_1}")
    add_suite()
    set(suite "${next_suite}")
    set(runnable FALSE)
  elseif(line MATCHES "^  ([^ ]+)$" AND NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
    set(runnable TRUE)
  endif()
endforeach()
add_suite()
file(WRITE ${OUTPUT} "${tests}")

# One CTest test per GoogleTest suite of a test executable, found once the executable is built.
# A process of its own for each test cost more than most tests (a fifth of a second each to load
# the sanitizer build's libraries, for tests that run in a few milliseconds); a suite's tests share
# a fixture and run in one process, and the suites still run side by side. A failing test is named
# in its suite's output.
set(VELMOR_LIST_TEST_SUITES ${CMAKE_CURRENT_LIST_DIR}/VelmorListTestSuites.cmake)

# Given FILTER (a GoogleTest filter), the suites of the tests it selects.
function(velmor_discover_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILTER" "")
  if(NOT arg_FILTER)
    set(arg_FILTER "*")
  endif()
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -D EXECUTABLE=$<TARGET_FILE:${target}> -D OUTPUT=${suites_file}
                             -D FILTER=${arg_FILTER} -P ${VELMOR_LIST_TEST_SUITES}
                     BYPRODUCTS ${suites_file} VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(WRITE ${include_file} "if(EXISTS [==[${suites_file}]==])\n  include([==[${suites_file}]==])\n"
                             "else()\n  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# The cases of a parameterised test that each play a command on one scene ("<scene>__<command>"),
# found once the executable is built: one CTest test per command, playing it on every scene in one
# process, with the given properties. A process for each command on each scene cost a fifth of a
# second each to start in the sanitizer build, nearly two thousand times; every case still runs,
# each command's scenes side by side with the other commands', and a failing case is named in its
# test's output.
function(velmor_discover_test_groups target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILTER;GROUP_AFTER" "PROPERTIES")
  set(groups_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -D EXECUTABLE=$<TARGET_FILE:${target}> -D OUTPUT=${groups_file}
                             -D FILTER=${arg_FILTER} -D GROUP_AFTER=${arg_GROUP_AFTER}
                             -D GROUPS_VARIABLE=${target}_GROUPS -P ${VELMOR_LIST_TEST_SUITES}
                     BYPRODUCTS ${groups_file} VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups_include.cmake)
  list(JOIN arg_PROPERTIES "]==] [==[" properties)
  file(WRITE ${include_file} "if(EXISTS [==[${groups_file}]==])\n  include([==[${groups_file}]==])\n"
                             "  set_tests_properties(\${${target}_GROUPS} PROPERTIES [==[${properties}]==])\n"
                             "else()\n  add_test(${target}_groups_NOT_BUILT ${target}_groups_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

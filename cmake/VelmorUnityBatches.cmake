# The platform, the library, the test kits and the session host are compiled a few files to a unit:
# the precompiled header, the project's headers and the templates they make a unit instantiate are
# compiled once a batch instead of once a file. A batch never crosses a folder, so its files read
# the same headers and see only their own area's file-level names; no two files of one folder
# define the same one (tests/layout/check_batch_names.py). Tidy checks each file of a batch on its
# own with the batch's command (scripts/tidy-units.py).
set(VELMOR_BATCHED_TARGETS QARHost VelmorUI QARTestKit QARTestKitLibrary velmor-session)
set(VELMOR_UNITY_BATCH_SIZE 8)

function(velmor_compile_in_batches target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(folders "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE file)
    cmake_path(GET file PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER "${folder}" key)
    list(APPEND files_${key} ${file})
    list(APPEND folders ${key})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(key IN LISTS folders)
    list(SORT files_${key})
    set(index 0)
    foreach(file IN LISTS files_${key})
      math(EXPR batch "${index} / ${VELMOR_UNITY_BATCH_SIZE}")
      set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${key}_${batch})
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

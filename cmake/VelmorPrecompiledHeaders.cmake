# Most of a unit's compile time goes to reading the standard headers every unit includes: each
# target reads them once, precompiled, before its own sources. Only headers that change with the
# compiler go in, so that an edit of the project's own headers rebuilds no more than before. Tidy
# checks each unit without them (scripts/tidy-units.py takes them out of its compile command), so
# a unit that forgets one of its includes still fails there.
set(VELMOR_PRECOMPILED_HEADERS <algorithm> <cmath> <functional> <map> <memory> <optional> <set> <string>
                               <utility> <vector>)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # A precompiled header without its time stamp, so that the compiler cache can keep it.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 finds out-of-bounds, overreading and overlapping copies that cannot happen in the
  # standard string's inlined code (a string made of two literals, say) once its headers come
  # precompiled; the sanitizer build checks every access at run time.
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
endif()

# A target's own precompiled form of those headers and of the given ones.
function(velmor_precompile_headers target)
  target_precompile_headers(${target} PRIVATE ${VELMOR_PRECOMPILED_HEADERS} ${ARGN})
endfunction()

# A target that reads the precompiled form another target made (same compiler options).
function(velmor_reuse_precompiled_headers target from)
  target_precompile_headers(${target} REUSE_FROM ${from})
endfunction()

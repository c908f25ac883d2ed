# Compiler settings shared by every target, and the one way a library is declared.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  # The sloppiness lets the cache hold the users of precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_INODECACHE=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-O2 -g1 -Wall -Wextra -Werror -Wno-missing-field-initializers -ffunction-sections -fdata-sections)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these on correct uses of the standard containers once they are inlined.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
else()
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -gdwarf-4 -gline-tables-only)
  # The stable sorts of GCC 12's library use a function that the same library marks as deprecated.
  add_compile_options(-Wno-deprecated-declarations)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_ENABLE_EXPERIMENTAL)
add_link_options(-Wl,--gc-sections)

if(VELLORA_DEVELOPER)
  add_compile_definitions(VELLORA_DEVELOPER)
endif()

if(VELLORA_SANITIZE)
  add_compile_options(-O1 -fsanitize=${VELLORA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VELLORA_SANITIZE})
endif()

set(VELLORA_PRECOMPILED
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric> <optional>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Every source file under `folder` but its main.cpp.
function(vellora_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT VELLORA_DEVELOPER)
    list(FILTER sources EXCLUDE REGEX "/console/[^/]*$")
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(vellora_library name folder)
  cmake_parse_arguments(ARG "UNOPTIMISED_WHEN_QUICK" "" "" ${ARGN})
  vellora_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  target_precompile_headers(${name} PRIVATE ${VELLORA_PRECOMPILED})
  if(ARG_UNOPTIMISED_WHEN_QUICK AND VELLORA_QUICK)
    target_compile_options(${name} PRIVATE -O0)
  endif()
endfunction()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

# GCC 12 raises restrict falsely inside std::string, and subobject-linkage for any file-local type of a grouped source;
# designated initialisers leave fields out on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-restrict -Wno-missing-field-initializers -Wno-subobject-linkage)

option(QARINDEL_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(QARINDEL_SANITIZE)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g1
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(QARINDEL_COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <vector> <fmt/format.h> <glm/common.hpp>
    <glm/geometric.hpp> <glm/vec2.hpp> <nlohmann/json_fwd.hpp>)

# Adds every source below the folders but main.cpp, so that a new level needs no change to the build.
#
# The sources of one folder are compiled as one, and numbered ones (levels) by tens, since small files spend nearly all
# their time on the same headers. File-local names must therefore differ within a folder.
option(QARINDEL_GROUP_SOURCES "Compile the sources of a folder together" ON)
function(qarindel_sources target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${QARINDEL_GROUP_SOURCES} UNITY_BUILD_MODE GROUP)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    foreach(source IN LISTS sources)
      file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${source})
      string(REGEX REPLACE "/[A-Za-z]*([0-9][0-9][0-9])[0-9]\\.cpp$" "/\\1/" path ${path})
      cmake_path(GET path PARENT_PATH group)
      string(MAKE_C_IDENTIFIER ${group} group)
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
  endforeach()
endfunction()

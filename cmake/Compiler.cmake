# How everything is compiled and linked.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR
    "g++ 12 miscompiles coroutines: it corrupts memory when a temporary sits in a co_await, and "
    "skips co_await in conditions. Use clang 19: cmake --preset release")
endif()

option(QUILLBOX_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(CMAKE_UNITY_BUILD "Compile the files of a folder together, which is much faster" ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8 CACHE STRING "How many of them at most")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Relative paths let several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
add_compile_definitions($<$<CONFIG:Debug>:QUILLBOX_DEBUG>)
add_compile_definitions(QUILLBOX_VERSION="${PROJECT_VERSION}")
add_link_options(-fuse-ld=mold)

if(QUILLBOX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Compiler settings, and the functions that declare the project's targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths, all checkouts of the project share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Designated initialisers leave fields at their defaults on purpose, and GCC 12 sees overlaps and overruns in the
# standard library's own string and vector code.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict -Wno-stringop-overflow
                    -Wno-array-bounds $<$<BOOL:${QORIN_WERROR}>:-Werror>)
# Every participant of a battle must round alike: no fused multiply-add.
add_compile_options(-ffp-contract=off)

# What the game's own code is built with. Build tools do without it, so that they run at full speed in every preset.
add_library(qorin_options INTERFACE)
target_include_directories(qorin_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(QORIN_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(qorin_options INTERFACE ${sanitizers} -O1 -g1 -fno-omit-frame-pointer -UNDEBUG
                           -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    target_link_options(qorin_options INTERFACE ${sanitizers})
endif()

set(QORIN_COMMON_HEADERS <algorithm> <any> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>)

# qorin_sources(VARIABLE FOLDER...): the .cpp files in and below the folders.
function(qorin_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# qorin_library(NAME FOLDERS ... [PUBLIC ...] [PRIVATE ...] [PRECOMPILE]): a library of all sources in the folders.
function(qorin_library name)
    cmake_parse_arguments(ARG PRECOMPILE "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    qorin_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC qorin_options ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    if(ARG_PRECOMPILE)
        target_precompile_headers(${name} PRIVATE ${QORIN_COMMON_HEADERS})
    endif()
endfunction()

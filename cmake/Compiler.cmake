# The compiler and its options, the same for every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "KorvelithGo needs Clang 19 or later: g++ 12 destroys a capturing lambda twice inside a "
                      "co_await expression. Configure with `cmake --preset default`.")
endif()

option(KORVELITH_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(KORVELITH_RESOURCES ${PROJECT_BINARY_DIR}/resources) # the programs find it at ../resources

# Game rules must give the same floats everywhere, hence no fused multiply-add.
set(KORVELITH_COMPILE_OPTIONS
    -std=c++20 -fPIE -pthread -ffp-contract=off
    -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror
    -DGLM_FORCE_LEFT_HANDED -DGLM_FORCE_CTOR_INIT -DGLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=mold -pthread -Wl,--as-needed)

if(KORVELITH_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  list(APPEND KORVELITH_COMPILE_OPTIONS ${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()
add_compile_options(${KORVELITH_COMPILE_OPTIONS})

# Relative paths let several checkouts share one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# korvelith_precompile(NAME HEADER [options...]) makes the interface target NAME, whose users start from HEADER.
# The header is fed through standard input, so the result holds no path of this checkout and stays cacheable; the
# headers that CMake precompiles by itself do not.
function(korvelith_precompile name header)
  set(output ${PROJECT_BINARY_DIR}/${name}.pch)
  separate_arguments(optimisation UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_CXX_COMPILER} ${optimisation} ${KORVELITH_COMPILE_OPTIONS} ${ARGN} -fpch-instantiate-templates
            -fdebug-compilation-dir=. -MD -MF ${output}.d -x c++-header - -o ${output} < ${header}
    DEPENDS ${header}
    DEPFILE ${output}.d
    WORKING_DIRECTORY /
    COMMENT "Precompiling ${name}")
  add_custom_target(${name}_file DEPENDS ${output})
  add_library(${name} INTERFACE)
  add_dependencies(${name} ${name}_file)
  target_compile_options(${name} INTERFACE ${ARGN} "SHELL:-include-pch ${output}")
endfunction()

korvelith_precompile(precompiled ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)
# Test bodies run once and are long, so optimising them costs more than it gains.
korvelith_precompile(precompiled_tests ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h -O0 -DKORVELITH_TESTS)

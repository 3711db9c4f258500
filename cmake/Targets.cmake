# The kinds of target we build. Each takes every source below its folder, so adding a file edits no list.

include(GoogleTest)

# Adds every folder of PARENT that has a CMakeLists.txt.
function(korvelith_add_subdirectories parent)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCEPT")
  file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${parent} ${parent}/*/CMakeLists.txt)
  foreach(list ${lists})
    get_filename_component(folder ${list} DIRECTORY)
    if(NOT folder IN_LIST arg_EXCEPT)
      add_subdirectory(${parent}/${folder})
    endif()
  endforeach()
endfunction()

# The sources below the current folder, but for programs' entry points and fuzzers.
function(korvelith_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/(main|[A-Za-z]+Fuzzer)\\.cpp$")
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# korvelith_library(NAME [USES our targets...] [LIBRARIES third-party targets...])
function(korvelith_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES")
  korvelith_sources(sources)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_USES} PkgConfig::fmt PRIVATE ${arg_LIBRARIES} precompiled)
  # A source waits for generated headers, never for another layer to be archived.
  set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()

# korvelith_program(NAME USES targets...) builds the folder's main.cpp into bin/NAME.
function(korvelith_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${arg_USES} PkgConfig::fmt precompiled)
endfunction()

# korvelith_tests(LABEL USES targets...) builds the folder's tests. Each case runs in a process of its own.
function(korvelith_tests label)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  korvelith_sources(sources)
  add_executable(test-${label} ${sources})
  target_include_directories(test-${label} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(test-${label} PRIVATE ${arg_USES} PkgConfig::gtest precompiled_tests)
  gtest_discover_tests(test-${label}
    TEST_PREFIX ${label}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES LABELS ${label})
  # The cases are only known when ctest lists them, so their further labels are set by a file that ctest reads after
  # that list; naming a case that does not exist there changes nothing.
  set(include ${CMAKE_CURRENT_BINARY_DIR}/test-${label}-labels.cmake)
  set(lines "")
  korvelith_labelled_tests(cases)
  foreach(case ${cases})
    if(case MATCHES "^${label}\\.")
      korvelith_labels(${case} ${label} labels)
      string(APPEND lines "set_tests_properties(${case} PROPERTIES LABELS \"${labels}\")\n")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${include} CONTENT "${lines}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()

# Labels that cut across folders: tests/labels/LABEL.txt names the tests (journeys and cases alike, by their ctest
# names) that LABEL also runs, one a line; # starts a comment.
function(korvelith_labelled_tests result)
  file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/labels/*.txt)
  set(all "")
  foreach(list ${lists})
    file(STRINGS ${list} names REGEX "^[^#]")
    list(APPEND all ${names})
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  endforeach()
  list(REMOVE_DUPLICATES all)
  set(${result} ${all} PARENT_SCOPE)
endfunction()

# korvelith_labels(TEST FIRST RESULT): FIRST, then every label whose list names TEST.
function(korvelith_labels test first result)
  set(labels ${first})
  file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/labels/*.txt)
  foreach(list ${lists})
    file(STRINGS ${list} names REGEX "^[^#]")
    if(test IN_LIST names)
      cmake_path(GET list STEM extra)
      list(APPEND labels ${extra})
    endif()
  endforeach()
  set(${result} "${labels}" PARENT_SCOPE)
endfunction()

# korvelith_benchmarks(NAME USES targets...) builds the folder's benchmarks, which ./bench runs.
function(korvelith_benchmarks name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  korvelith_sources(sources)
  add_executable(bench-${name} ${sources})
  target_link_libraries(bench-${name} PRIVATE ${arg_USES} bench_support precompiled)
endfunction()

# Shared build rules: one library per top folder, sources found by globbing so that adding a file
# never means editing a list, tests in <folder>/tests/ as one GoogleTest executable per folder.

function(game_apply_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(GAME_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(GAME_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Precompiled once per target: the third-party and standard headers that nearly every unit parses
# (measured: a tenth of the ci build's CPU). Project headers stay out, so editing one rebuilds only
# its includers and the include order stays checkable.
set(GAME_PCH_HEADERS <boost/json.hpp> <boost/describe.hpp> <fmt/format.h> <algorithm> <filesystem>
  <functional> <map> <memory> <optional> <string> <string_view> <unordered_map> <vector>)

set(GAME_TEST_PCH_HEADERS <gtest/gtest.h> <gmock/gmock.h>)

# game_library(<name> [DEPS ...]): the library of the folder <name>, everything under it except tests/.
function(game_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/tests/")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    game_apply_options(${name})
    target_precompile_headers(${name} PRIVATE ${GAME_PCH_HEADERS})
  else()
    # A folder with headers only so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# game_tests(<name> [DEPS ...]): <name>_tests from <folder>/tests/*.cpp, linked with the test kit,
# registered with CTest.
function(game_tests name)
  if(NOT GAME_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  # A folder of executables (app/) has no library of its own: its tests run what it builds.
  if(TARGET ${name})
    target_link_libraries(${name}_tests PRIVATE ${name})
  endif()
  target_include_directories(${name}_tests PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name}_tests PRIVATE testkit ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  game_apply_options(${name}_tests)
  target_precompile_headers(${name}_tests PRIVATE ${GAME_PCH_HEADERS} ${GAME_TEST_PCH_HEADERS})
  gtest_discover_tests(${name}_tests
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "GAME_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# game_sources(<var>): every .cpp in the calling folder and its subfolders, except subfolders
# that hold a CMakeLists.txt of their own (those are separate targets).
function(game_sources var)
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB_RECURSE _lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(_list IN LISTS _lists)
    get_filename_component(_dir "${_list}" DIRECTORY)
    list(FILTER _all EXCLUDE REGEX "^${_dir}/")
  endforeach()
  set(${var} ${_all} PARENT_SCOPE)
endfunction()

# game_library(<name> [DEPS <targets>...])
# One static library per folder, made of every .cpp in the calling folder and its subfolders. A folder that
# has no sources yet becomes an interface target, so dependants link against it already.
function(game_library name)
  cmake_parse_arguments(GL "" "" "DEPS" ${ARGN})
  game_sources(_sources)
  if(_sources)
    add_library(${name} STATIC ${_sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${GL_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${GL_DEPS})
  endif()
endfunction()

# game_layer(<name> FOLDERS <folders>... [EXCLUDE <folders>...] [DEPS <targets>...])
# One static library made of every .cpp under the given folders (relative to the repository
# root) and their subfolders, leaving out the EXCLUDE folders: a layer whose folders call each
# other is one library, so nothing links in a cycle.
function(game_layer name)
  cmake_parse_arguments(GL "" "" "FOLDERS;EXCLUDE;DEPS" ${ARGN})
  set(_sources)
  foreach(_folder IN LISTS GL_FOLDERS)
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${_folder}/*.cpp")
    list(APPEND _sources ${_found})
  endforeach()
  foreach(_folder IN LISTS GL_EXCLUDE)
    list(FILTER _sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${_folder}/")
  endforeach()
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${GL_DEPS})
endfunction()

# game_test(<folder> [DEPS <targets>...])
# One GoogleTest program per test folder, made of every .cpp in it and its subfolders, registered with ctest.
function(game_test name)
  cmake_parse_arguments(GT "" "" "DEPS" ${ARGN})
  game_sources(_sources)
  if(NOT _sources)
    return()
  endif()
  add_executable(test_${name} ${_sources})
  target_link_libraries(test_${name} PRIVATE ${GT_DEPS} test_support GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE GAME_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}/tests")
  include(GoogleTest)
  gtest_discover_tests(test_${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "GAME_DATA_DIR=${GAME_DATA_DIR};GAME_USER_DIR=${CMAKE_BINARY_DIR}/test-user-data/${name}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# game_bench(<name>) from every .cpp in the calling folder.
function(game_bench name)
  cmake_parse_arguments(GB "" "" "DEPS" ${ARGN})
  game_sources(_sources)
  if(NOT _sources)
    return()
  endif()
  add_executable(bench_${name} ${_sources})
  target_link_libraries(bench_${name} PRIVATE ${GB_DEPS} benchmark::benchmark)
endfunction()

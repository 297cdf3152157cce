# One static library per source folder. The folder's .cpp files are collected
# so that adding a file needs no edit here; subfolders that are libraries of
# their own are not part of the parent (they are leaves).
#
#   tactics_library(core FOLDER core DEPS engine)
# Drops from the list `var` the files that lie in a subfolder of `dir` with a
# CMakeLists.txt of its own: such a subfolder is a library (or test
# executable) of its own.
function(tactics_drop_leaf_folders var dir)
  file(GLOB_RECURSE lists RELATIVE ${dir} CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  set(files ${${var}})
  foreach(list IN LISTS lists)
    get_filename_component(sub ${list} DIRECTORY)
    list(FILTER files EXCLUDE REGEX "^${dir}/${sub}/")
  endforeach()
  set(${var} ${files} PARENT_SCOPE)
endfunction()

function(tactics_library target)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPS;PRIVATE_DEPS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/src/${ARG_FOLDER})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/*.h)
  tactics_drop_leaf_folders(sources ${dir})
  tactics_drop_leaf_folders(headers ${dir})
  if(NOT sources)
    # A folder that holds only headers so far.
    add_library(${target} INTERFACE ${headers})
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS} tactics_options)
    return()
  endif()
  add_library(${target} STATIC ${sources} ${headers})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} tactics_options PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# A GoogleTest executable from the .cpp files of a folder under tests/.
#   tactics_tests(core_tests FOLDER core DEPS core)
#
# Tests that start processes of their own (clients, the development server)
# or hold a whole client in memory are named by HEAVY, a list of
# "<gtest filter>=<weight>": ctest counts such a test as <weight> of its -j
# slots, so that a run at -j$(nproc) never starts more of them at once than
# the machine holds in memory. The weight is about the number of clients the
# test keeps alive at once, plus one for the test's own process.
#   tactics_tests(client_tests FOLDER client DEPS client_app
#                 HEAVY "PvpRooms*=5" "*EndToEnd*=2")
# A test takes the weight of the first filter it matches.
function(tactics_tests target)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPS;HEAVY" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${ARG_FOLDER}/*.cpp)
  tactics_drop_leaf_folders(sources ${PROJECT_SOURCE_DIR}/tests/${ARG_FOLDER})
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} tactics_test_support GTest::gmock GTest::gtest_main)
  set(taken "")
  foreach(heavy IN LISTS ARG_HEAVY)
    if(NOT heavy MATCHES "^([^=]+)=([0-9]+)$")
      message(FATAL_ERROR "tactics_tests(${target}): HEAVY wants \"<filter>=<weight>\", not \"${heavy}\"")
    endif()
    set(filter ${CMAKE_MATCH_1})
    set(weight ${CMAKE_MATCH_2})
    # Each group leaves out the tests an earlier group took.
    if(taken)
      set(only "${filter}-${taken}")
      set(taken "${taken}:${filter}")
    else()
      set(only "${filter}")
      set(taken "${filter}")
    endif()
    gtest_discover_tests(${target}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      TEST_FILTER "${only}"
      PROPERTIES ENVIRONMENT "TACTICS_RESOURCES=${TACTICS_RESOURCE_DIR}" PROCESSORS ${weight}
      DISCOVERY_TIMEOUT 60)
  endforeach()
  if(taken)
    set(rest TEST_FILTER "-${taken}")
  else()
    set(rest "")
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    ${rest}
    PROPERTIES ENVIRONMENT "TACTICS_RESOURCES=${TACTICS_RESOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# A Google Benchmark executable from the .cpp files of a folder under bench/.
function(tactics_benchmark target)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/${ARG_FOLDER}/*.cpp)
  tactics_drop_leaf_folders(sources ${PROJECT_SOURCE_DIR}/bench/${ARG_FOLDER})
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark_main tactics_options)
endfunction()

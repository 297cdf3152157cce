# Drops from `list_var` the files under subfolders of `dir` that are
# libraries (or test executables) of their own: they have a CMakeLists.txt.
function(tactics_drop_nested list_var dir)
  file(GLOB_RECURSE nested LIST_DIRECTORIES false ${dir}/*/CMakeLists.txt)
  set(files ${${list_var}})
  foreach(list_file IN LISTS nested)
    get_filename_component(sub ${list_file} DIRECTORY)
    string(LENGTH "${sub}/" sub_length)
    set(kept)
    foreach(file IN LISTS files)
      string(SUBSTRING "${file}" 0 ${sub_length} head)
      if(NOT head STREQUAL "${sub}/")
        list(APPEND kept ${file})
      endif()
    endforeach()
    set(files ${kept})
  endforeach()
  set(${list_var} ${files} PARENT_SCOPE)
endfunction()

# One static library per source folder. The folder's .cpp files are collected
# so that adding a file needs no edit here; subfolders that are libraries of
# their own are not part of the parent (they are leaves).
#
#   tactics_library(core FOLDER core DEPS engine)
function(tactics_library target)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPS;PRIVATE_DEPS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/src/${ARG_FOLDER})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/*.h)
  tactics_drop_nested(sources ${dir})
  tactics_drop_nested(headers ${dir})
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
function(tactics_tests target)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${ARG_FOLDER}/*.cpp)
  tactics_drop_nested(sources ${PROJECT_SOURCE_DIR}/tests/${ARG_FOLDER})
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} tactics_test_support GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "TACTICS_RESOURCES=${TACTICS_RESOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# A Google Benchmark executable from the .cpp files of a folder under bench/.
function(tactics_benchmark target)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/${ARG_FOLDER}/*.cpp)
  tactics_drop_nested(sources ${PROJECT_SOURCE_DIR}/bench/${ARG_FOLDER})
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark_main tactics_options)
endfunction()

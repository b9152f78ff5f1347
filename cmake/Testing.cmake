# tests/<folder> holds the tests of <folder> and becomes the program <folder>_tests.

find_package(GTest REQUIRED CONFIG)
find_package(benchmark REQUIRED)
include(GoogleTest)

add_library(test_headers OBJECT "${CARPOOL_EMPTY_SOURCE}")
target_link_libraries(test_headers PUBLIC fmt::fmt GTest::gmock)
target_precompile_headers(test_headers PRIVATE ${CARPOOL_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
# A test body runs once; optimising it costs more than it saves.
target_compile_options(test_headers PRIVATE -O0)

function(carpool_add_tests folder)
    cmake_parse_arguments(arg "" "" "USES;NEEDS;PROPERTIES" ${ARGN})
    carpool_target_name(tested "${folder}")
    string(REGEX REPLACE "^tests_" "" tested "${tested}")
    carpool_sources(sources "${folder}")
    if(NOT sources)
        return()
    endif()
    add_executable(${tested}_tests ${sources})
    target_link_libraries(${tested}_tests PRIVATE $<TARGET_NAME_IF_EXISTS:${tested}> ${arg_USES} tests_support
        GTest::gmock_main)
    target_precompile_headers(${tested}_tests REUSE_FROM test_headers)
    target_compile_options(${tested}_tests PRIVATE -O0)
    if(arg_NEEDS)
        add_dependencies(${tested}_tests ${arg_NEEDS})
    endif()
    set(properties)
    if(arg_PROPERTIES)
        set(properties PROPERTIES ${arg_PROPERTIES})
    endif()
    gtest_discover_tests(${tested}_tests TEST_PREFIX "${tested}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        ${properties})
endfunction()

# carpool_tests([USES library...] [NEEDS target...] [PROPERTIES name value...])
# For the CMakeLists.txt of a test folder that links more than the folder it mirrors, or runs a program or reads data.
# PROPERTIES are set on each of its tests.
function(carpool_tests)
    carpool_add_tests("${CMAKE_CURRENT_SOURCE_DIR}" ${ARGN})
endfunction()

# Test folders without a CMakeLists.txt link just the folder they mirror.
function(carpool_add_mirrored_tests)
    get_property(folders GLOBAL PROPERTY CARPOOL_FOLDERS)
    foreach(folder IN LISTS folders)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
        if(NOT EXISTS "${PROJECT_SOURCE_DIR}/tests/${folder}/CMakeLists.txt")
            carpool_add_tests("${PROJECT_SOURCE_DIR}/tests/${folder}")
        endif()
    endforeach()
endfunction()

# A folder with a CMakeLists.txt is one target, named after its path: app/state is app_state.
# Folders and sources are found, not listed, so adding a file touches no shared list.
# A feature's records (app/<feature>/model) and contracts (app/<feature>/contracts) are the exception: they lie with
# their feature, but build into app_common_model and app_common_contracts, since every floor above them sees them.

add_library(common_headers OBJECT "${CARPOOL_EMPTY_SOURCE}")
target_link_libraries(common_headers PUBLIC fmt::fmt)
target_precompile_headers(common_headers PRIVATE ${CARPOOL_COMMON_HEADERS})

# Adds every folder with a CMakeLists.txt at or below the given ones.
function(carpool_add_folders)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt")
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory("${folder}")
        endforeach()
    endforeach()
endfunction()

function(carpool_target_name result folder)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
    string(REPLACE "/" "_" name "${folder}")
    set(${result} "${name}" PARENT_SCOPE)
endfunction()

# The .cpp files below a folder, less those of sub-folders that are targets themselves (or mirror one, in tests/).
function(carpool_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    string(REPLACE "${PROJECT_SOURCE_DIR}/tests/" "${PROJECT_SOURCE_DIR}/" mirrored "${folder}")
    foreach(root IN ITEMS "${folder}" "${mirrored}")
        file(GLOB_RECURSE nested RELATIVE "${root}" "${root}/CMakeLists.txt")
        list(FILTER nested INCLUDE REGEX "/")
        foreach(list IN LISTS nested)
            cmake_path(GET list PARENT_PATH child)
            file(GLOB_RECURSE theirs "${folder}/${child}/*.cpp")
            list(REMOVE_ITEM sources ${theirs})
        endforeach()
    endforeach()
    # A feature's parts build elsewhere (above).
    list(FILTER sources EXCLUDE REGEX "^${folder}/(model|contracts)/")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The sources of every feature's part: app/*/model or app/*/contracts.
function(carpool_part_sources result part)
    file(GLOB folders LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/app/*/${part}")
    set(sources)
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE theirs CONFIGURE_DEPENDS "${folder}/*.cpp")
        list(APPEND sources ${theirs})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# carpool_library([PART model|contracts] [USES target...] [PRIVATE target...] [EXCLUDE file...])
# Makes this folder's library from every source but main.cpp and the EXCLUDE ones, which are relative to the folder.
# PART makes it the library of that part of every feature instead. USES is for what its headers include.
function(carpool_library)
    cmake_parse_arguments(arg "" "PART" "USES;PRIVATE;EXCLUDE" ${ARGN})
    carpool_target_name(name "${CMAKE_CURRENT_SOURCE_DIR}")
    if(arg_PART)
        carpool_part_sources(sources "${arg_PART}")
    else()
        carpool_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM arg_EXCLUDE PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    list(REMOVE_ITEM sources ${arg_EXCLUDE})
    add_library(${name} STATIC ${sources} "${CARPOOL_EMPTY_SOURCE}")
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC fmt::fmt ${arg_USES} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM common_headers)
    set_property(GLOBAL APPEND PROPERTY CARPOOL_FOLDERS "${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()

# carpool_program(name [USES target...])
# Makes a program from this folder's main.cpp and its library, which tests can link too.
function(carpool_program program)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    carpool_target_name(library "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT TARGET ${library})
        carpool_library(USES ${arg_USES})
    endif()
    add_executable(${program} main.cpp)
    target_link_libraries(${program} PRIVATE ${library} ${arg_USES})
    target_precompile_headers(${program} REUSE_FROM common_headers)
endfunction()

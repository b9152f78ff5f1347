# The browser build takes only the header-only libraries from the system, through a folder of their own: the
# system's include folder itself would bring the host's C library headers in.

set(CARPOOL_HOST_HEADERS "${PROJECT_BINARY_DIR}/host_headers")
foreach(library IN ITEMS fmt nlohmann glm)
    file(MAKE_DIRECTORY "${CARPOOL_HOST_HEADERS}")
    if(NOT EXISTS "/usr/include/${library}")
        message(FATAL_ERROR "/usr/include/${library} is missing: scripts/install_packages.sh play browser")
    endif()
    file(CREATE_LINK "/usr/include/${library}" "${CARPOOL_HOST_HEADERS}/${library}" SYMBOLIC)
endforeach()

add_library(host_headers INTERFACE)
target_include_directories(host_headers SYSTEM INTERFACE "${CARPOOL_HOST_HEADERS}")
add_library(fmt::fmt ALIAS host_headers)
add_library(nlohmann_json::nlohmann_json ALIAS host_headers)
add_library(glm::glm ALIAS host_headers)
target_compile_definitions(host_headers INTERFACE FMT_HEADER_ONLY)

set(CARPOOL_TESTS OFF)

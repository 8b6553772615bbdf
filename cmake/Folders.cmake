# Targets take their sources from a folder, so adding a file edits no list.

function(nimbo_precompiled name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE nimbo_sanitizers fmt::fmt ${ARG_LINK})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(NIMBO_COMMON_HEADERS
    <algorithm> <array> <atomic> <charconv> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <numeric> <optional> <ranges> <set> <span> <string> <string_view> <thread> <unordered_map>
    <utility> <variant> <vector> <fmt/format.h> <fmt/printf.h>)
nimbo_precompiled(nimbo_common_headers HEADERS ${NIMBO_COMMON_HEADERS})

# nimbo_folder(target folder [KIND STATIC|SHARED|OBJECT|PROGRAM] [HEADERS precompiled] [EXCLUDE regex] [LINK ...]
#              [PRIVATE ...])
function(nimbo_folder target folder)
    cmake_parse_arguments(ARG "" "KIND;HEADERS;EXCLUDE" "LINK;PRIVATE" ${ARGN})
    if(NOT ARG_KIND)
        set(ARG_KIND STATIC)
    endif()
    if(NOT ARG_HEADERS)
        set(ARG_HEADERS nimbo_common_headers)
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${ARG_LINK})
        return()
    endif()

    if(ARG_KIND STREQUAL "PROGRAM")
        add_executable(${target} ${sources})
    else()
        add_library(${target} ${ARG_KIND} ${sources})
    endif()
    target_link_libraries(${target} PUBLIC nimbo_sanitizers fmt::fmt ${ARG_LINK} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM ${ARG_HEADERS})
endfunction()

# Only library headers are precompiled: an edit of our own never rebuilds the world.
set(VELKARO_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h>)

# velkaro_precompiled(TARGET LIBRARIES... HEADERS headers...): a precompiled header that other targets reuse.
function(velkaro_precompiled target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${target} PRIVATE velkaro_base ${arg_UNPARSED_ARGUMENTS})
    target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
endfunction()

velkaro_precompiled(velkaro_pch HEADERS ${VELKARO_PRECOMPILED})

# velkaro_layer(NAME [ON layers...]): the library velkaro_NAME, made of everything under src/NAME.
function(velkaro_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM arg_ON PREPEND velkaro_)
    add_library(velkaro_${name} STATIC ${sources})
    target_link_libraries(velkaro_${name} PUBLIC velkaro_base ${arg_ON})
    target_precompile_headers(velkaro_${name} REUSE_FROM velkaro_pch)
endfunction()

# velkaro_program(NAME PATTERN libraries...)
function(velkaro_program name pattern)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${pattern})
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${ARGN})
        target_precompile_headers(${name} REUSE_FROM velkaro_pch)
    endif()
endfunction()

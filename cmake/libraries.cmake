find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(tsl-ordered-map REQUIRED)
find_library(MCRYPT mcrypt REQUIRED)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer freetype2 glesv2 bullet imgui tbb yaml-0.1 libcurl openssl zlib sqlite3)
# The feature macros that come with SDL2_mixer's own dependencies would invalidate the precompiled header.
set_property(TARGET PkgConfig::EngineLibraries PROPERTY INTERFACE_COMPILE_OPTIONS "")

# What every layer may include.
add_library(velkaro_base INTERFACE)
target_include_directories(velkaro_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(velkaro_base INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(velkaro_base INTERFACE fmt::fmt glm::glm tsl::ordered_map Threads::Threads)

# What only the engine may include.
add_library(velkaro_engine_libraries INTERFACE)
target_link_libraries(velkaro_engine_libraries INTERFACE
    PkgConfig::EngineLibraries nlohmann_json::nlohmann_json ${MCRYPT})

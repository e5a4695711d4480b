include(GoogleTest)

velkaro_precompiled(velkaro_test_pch GTest::gmock HEADERS ${VELKARO_PRECOMPILED} <gmock/gmock.h> <gtest/gtest.h>)

add_library(velkaro_test_base INTERFACE)
target_include_directories(velkaro_test_base INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(velkaro_test_base INTERFACE GTest::gmock PkgConfig::Httplib)

# velkaro_tests(LAYER [ON layers...]): the program velkaro-LAYER-tests, made of everything under tests/LAYER.
# Fixtures in tests/LAYER/support/ form a library that the tests of the layers above share.
function(velkaro_tests layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON")
    list(TRANSFORM arg_ON REPLACE "(.+)" "velkaro_\\1_support")
    file(GLOB_RECURSE support CONFIGURE_DEPENDS tests/${layer}/support/*.cpp)
    add_library(velkaro_${layer}_support STATIC ${support} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(velkaro_${layer}_support PUBLIC ${arg_ON} velkaro_${layer} velkaro_test_base)
    target_precompile_headers(velkaro_${layer}_support REUSE_FROM velkaro_test_pch)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${layer}/*_test.cpp)
    if(NOT sources)
        return()
    endif()
    set(program velkaro-${layer}-tests)
    add_executable(${program} ${sources})
    target_link_libraries(${program} PRIVATE velkaro_${layer}_support GTest::gmock_main)
    target_precompile_headers(${program} REUSE_FROM velkaro_test_pch)
    gtest_discover_tests(${program} TEST_PREFIX ${layer}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES TIMEOUT 600)
endfunction()

velkaro_tests(engine)
# The engine's tests may look into Bullet's world, as the engine does.
target_link_libraries(velkaro-engine-tests PRIVATE velkaro_engine_libraries)
velkaro_tests(platform ON engine)
velkaro_tests(kernel ON platform)
velkaro_tests(rules ON kernel)
velkaro_tests(model ON rules)
velkaro_tests(devserver ON model)
velkaro_tests(server ON devserver)
velkaro_tests(systems ON server)
velkaro_tests(presentation ON systems)
velkaro_tests(services ON presentation)
velkaro_tests(modules ON services)
velkaro_tests(city ON modules)
velkaro_tests(template_game ON modules)
velkaro_tests(survival ON modules)
velkaro_tests(app ON city template_game survival)
# After the tests that the app's program lists, so that the soak's settings can lengthen their limits.
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${PROJECT_SOURCE_DIR}/cmake/soak_limits.cmake)

velkaro_program(velkaro-bench "bench/*.cpp" velkaro_app_support benchmark::benchmark_main)
# The physics bench sets Bullet's own step beside the engine's.
target_link_libraries(velkaro-bench PRIVATE velkaro_engine_libraries)

add_test(NAME rule-checks COMMAND velkaro-rule-checks WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/rules/fixtures)
add_test(NAME format COMMAND scripts/format --check WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME layers COMMAND scripts/check-layers WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# A journey is a script of the driver, or a folder of scripts that share their data. Pictures land in the build folder.
file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/shots)
foreach(journey IN LISTS journeys)
    cmake_path(GET journey STEM name)
    add_test(NAME journeys/${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/shots
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-journey $<TARGET_FILE:velkaro-drive> ${journey})
    set_tests_properties(journeys/${name} PROPERTIES TIMEOUT 900)
endforeach()

# Tests that repeat themselves with chance: briefly here, and at length through scripts/soak, which sets how long.
foreach(soak storage kills)
    add_test(NAME soak/${soak} COMMAND ${PROJECT_SOURCE_DIR}/tests/soak/${soak}_test $<TARGET_FILE:velkaro-drive>)
endforeach()
add_test(NAME soak/kills-survival COMMAND ${PROJECT_SOURCE_DIR}/tests/soak/kills_test $<TARGET_FILE:velkaro-drive> survival)
foreach(game city survival)
    set(name soak/server-${game})
    if(game STREQUAL city)
        set(name soak/server)
    endif()
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/soak/server_test $<TARGET_FILE:velkaro-drive>
        $<TARGET_FILE:velkaro-server> ${game})
endforeach()
foreach(game city template survival)
    add_test(NAME soak/monkey-${game} COMMAND ${PROJECT_SOURCE_DIR}/tests/soak/monkey_test $<TARGET_FILE:velkaro-drive> ${game})
endforeach()

add_test(NAME app/command_line
    COMMAND ${PROJECT_SOURCE_DIR}/tests/app/command_line_test $<TARGET_FILE:velkaro> $<TARGET_FILE:velkaro-drive>)
add_test(NAME app/window COMMAND ${PROJECT_SOURCE_DIR}/tests/app/window_test $<TARGET_FILE:velkaro>)
set_tests_properties(app/window PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

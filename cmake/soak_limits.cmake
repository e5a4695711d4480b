# Read by CTest after the tests found in the programs: when the soak sets how many mutated inputs each reader takes,
# the tests that feed them may run as long as the soak's other tests.
if(DEFINED ENV{VELKARO_SOAK_MUTATIONS})
    foreach(test IN LISTS velkaro-app-tests_TESTS)
        if(test MATCHES "^app/Mutations\\.")
            set_tests_properties(${test} PROPERTIES TIMEOUT 14400)
        endif()
    endforeach()
endif()

# Adds the current folder's .cpp files to a target.
function(add_folder_sources target)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Makes one GoogleTest program of the current folder's .cpp files; further arguments are libraries to link.
function(add_test_suite name)
    add_executable(${name})
    add_folder_sources(${name})
    target_link_libraries(${name} PRIVATE ${ARGN} test_main)
    target_precompile_headers(${name} REUSE_FROM test_support)
    add_dependencies(${name} generated_content)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

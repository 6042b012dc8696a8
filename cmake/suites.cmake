# How tests are built and run.

# add_test_library(<name> [LINK <library>...])
# A library of fixtures, made of the C++ files in the current folder.
function(add_test_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LINK)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINK} test_support)
    target_precompile_headers(${name} REUSE_FROM test_support)
endfunction()

# add_suite([LINK <library>...] [DEPENDS <target>...] [RIG <option>...] [FILTER <pattern>])
# A test program made of the C++ and resource files in the current folder, and a run of it.
# tests/toolkit/core gives the target toolkit_core_tests and the CTest test toolkit.core.
function(add_suite)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" FILTER "LINK;DEPENDS;RIG")
    suite_names(target name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.rc)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${arg_LINK} test_support)
    target_precompile_headers(${target} REUSE_FROM test_support)
    if(arg_DEPENDS)
        add_dependencies(${target} ${arg_DEPENDS})
    endif()
    add_suite_run(RIG ${arg_RIG} FILTER ${arg_FILTER})
endfunction()

# add_suite_run([NAME <suffix>] [RIG <option>...] [FILTER <pattern>])
# Runs the current folder's suite, or the tests of it that match a GoogleTest filter, on a display,
# sound server and Wine prefix of its own. RIG gives the options of scripts/headless.
function(add_suite_run)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;FILTER" RIG)
    suite_names(target name)
    if(arg_NAME)
        string(APPEND name .${arg_NAME})
    endif()
    if(NOT arg_FILTER)
        set(arg_FILTER *)
    endif()
    # The rig ends a suite that runs too long and says so. CTest's limit, later, is only a backstop:
    # it would end the rig without a word and leave its Wine server running. A suite that ends
    # before its tests have all run fails, even with code 0.
    add_test(NAME ${name}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/headless --suite --time-limit 570 ${arg_RIG}
                wine $<TARGET_FILE:${target}> --gtest_filter=${arg_FILTER})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

function(suite_names target name)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE / _ underscored ${folder})
    string(REPLACE / . dotted ${folder})
    set(${target} ${underscored}_tests PARENT_SCOPE)
    set(${name} ${dotted} PARENT_SCOPE)
endfunction()

# orimanta_library(<name> <target_link_libraries arguments>...)
# Makes the library orimanta::<name> of every source in the current folder and below it.
function(orimanta_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h *.qrc)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(orimanta_${name} STATIC ${sources})
    add_library(orimanta::${name} ALIAS orimanta_${name})
    set_target_properties(orimanta_${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_include_directories(orimanta_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(orimanta_${name} ${ARGN})
endfunction()

# orimanta_tests(<name> <libraries>...)
# Makes the program <name>_tests of every source in the current folder; each case is a CTest test.
function(orimanta_tests name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE orimanta::test_support ${ARGN})
    set(seconds 600)
    if("$ENV{ORIMANTA_LONG_RUN}" STREQUAL "1")
        set(seconds 7200)
    endif()
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${seconds})
endfunction()

# orimanta_test_on_x(<name> <test>)
# Runs one case of <name>_tests once more on an X display. Qt binds some keys by platform, and the
# offscreen platform of the other runs binds keys that X does not.
function(orimanta_test_on_x name test)
    set(leaks ${PROJECT_SOURCE_DIR}/tests/support/x_display.supp)
    add_test(NAME ${name}.onX.${test}
             COMMAND xvfb-run --auto-servernum env ORIMANTA_TEST_PLATFORM=xcb LSAN_OPTIONS=suppressions=${leaks}
                     $<TARGET_FILE:${name}_tests> --gtest_filter=${test})
    # A filter that finds no case fails too; otherwise the exit code decides, sanitizers' reports included.
    set_tests_properties(${name}.onX.${test} PROPERTIES FAIL_REGULAR_EXPRESSION "\\[  PASSED  \\] 0 tests\\."
                                                        TIMEOUT 300)
endfunction()

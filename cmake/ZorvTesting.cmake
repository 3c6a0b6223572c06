# zorv_add_gtest(NAME SOURCES... LIBS ...): a GoogleTest executable registered test by test.
# Every test runs headless (offscreen Qt) with its own runtime folder.
function(zorv_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE
        ZORV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        ZORV_BINARY_DIR="${CMAKE_BINARY_DIR}"
        ZORV_PROGRAM_DIR="${ZORV_PROGRAM_DIR}")
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime"
                   LABELS "${ARG_LABELS}")
endfunction()

# zorv_add_screen_test(NAME SOURCES... LIBS ...): one GoogleTest executable run whole on a real
# X server, Xvfb started by xvfb-run around it (the test NAME, the executable NAME_test).
function(zorv_add_screen_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name}_test ${ARG_SOURCES})
    target_link_libraries(${name}_test PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name}_test PRIVATE
        ZORV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        ZORV_BINARY_DIR="${CMAKE_BINARY_DIR}"
        ZORV_PROGRAM_DIR="${ZORV_PROGRAM_DIR}")
    add_test(NAME ${name}
        COMMAND xvfb-run -a -s "-screen 0 1024x768x24" $<TARGET_FILE:${name}_test>)
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime"
        TIMEOUT 120)
endfunction()

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/xdg-runtime)
file(CHMOD ${CMAKE_BINARY_DIR}/xdg-runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

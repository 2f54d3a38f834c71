# ondamar_add_wine_prefix(FIXTURE ENVIRONMENT): the test FIXTURE, which makes (or brings up to
# date) the Wine prefix that ENVIRONMENT names, with no display, before any test that requires
# FIXTURE starts Wine in it, and waits until Wine has finished with it, so that no test meets a
# half-made prefix (see wineprefix.cmake).

function(ondamar_add_wine_prefix fixture environment)
  add_test(NAME ${fixture}
    COMMAND ${CMAKE_COMMAND} -DWINE=${CMAKE_CROSSCOMPILING_EMULATOR}
            -DWINESERVER=${ONDAMAR_WINESERVER}
            -P ${PROJECT_SOURCE_DIR}/tests/windows/wineprefix.cmake)
  set_tests_properties(${fixture} PROPERTIES
    FIXTURES_SETUP ${fixture}
    ENVIRONMENT_MODIFICATION "${environment};DISPLAY=unset:")
endfunction()

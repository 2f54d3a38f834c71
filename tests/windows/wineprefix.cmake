# Makes (or brings up to date) the Wine prefix named by WINEPREFIX, then waits until Wine has
# finished with it.
execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "wineboot --init failed: ${result}")
endif()
execute_process(COMMAND ${WINESERVER} -w RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "wineserver -w failed: ${result}")
endif()

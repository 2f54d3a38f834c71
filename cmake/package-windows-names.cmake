# Read by CPack once for each package it makes: the time stamps of every package, and the setup
# named apart from the zip.
include(${CMAKE_CURRENT_LIST_DIR}/package-time.cmake)
if(CPACK_GENERATOR STREQUAL "NSIS")
  string(APPEND CPACK_PACKAGE_FILE_NAME "-setup")
endif()

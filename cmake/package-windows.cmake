# The Windows zip, made by `cpack -G ZIP` in the Windows build: the program with the README and
# the licence at the archive's top, to unpack anywhere and start. The program keeps its hall of
# fame beside itself, so the folder it is unpacked into is the game's folder.
install(TARGETS ondamar RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ondamar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Equipo de Ondamar")
set(CPACK_PACKAGE_FILE_NAME ondamar-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# The build carries debug information; the player's copy does not need it.
set(CPACK_STRIP_FILES ON)

include(CPack)

# The Windows packages, made by CPack in the Windows build from the same install rules and so the
# same stripped program: the zip (`cpack -G ZIP`), to unpack anywhere and start, and the setup
# (`cpack -G NSIS`, cmake/nsis/NSIS.template.in), which installs the game for one user. The
# program keeps its hall of fame beside itself, so the folder it is unpacked or installed into is
# the game's folder.
include(${CMAKE_CURRENT_LIST_DIR}/publisher.cmake)

set(ondamar_documents README.md LICENSE)
install(TARGETS ondamar RUNTIME DESTINATION .)
list(TRANSFORM ondamar_documents PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE ondamar_document_files)
install(FILES ${ondamar_document_files} DESTINATION .)
# Everything that these rules take from the build, for a build that makes only the packages.
add_custom_target(ondamar_installed)
add_dependencies(ondamar_installed ondamar)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME ondamar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${ONDAMAR_PUBLISHER}")
set(CPACK_PACKAGE_FILE_NAME ondamar-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# The build carries debug information; the player's copy does not need it.
set(CPACK_STRIP_FILES ON)
# The zip's entries in name order and without the builder's name.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package-zip.cmake)
# The values reach the setup's script as written here, backslashes and all.
set(CPACK_VERBATIM_VARIABLES ON)
# The setup's own name ends in -setup, beside the zip; the time stamps as for every package.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package-windows-names.cmake)

# The project's own setup script, found before CPack's: CPack's asks for administrator rights and
# installs for every user, in English first.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
# The user's own programs folder, %LOCALAPPDATA%\Programs, which needs no administrator.
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\Programs")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Ondamar)
# One entry in the installed apps and one folder whatever the version, so that a newer setup
# replaces an older one's.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Ondamar)
set(CPACK_NSIS_PACKAGE_NAME Ondamar)
set(CPACK_NSIS_DISPLAY_NAME Ondamar)
set(CPACK_NSIS_ONDAMAR_PROGRAM ondamar${CMAKE_EXECUTABLE_SUFFIX})
set(CPACK_NSIS_UNINSTALL_NAME Desinstalar)
# The files that the setup replaces and the uninstaller removes, each checked first for a
# program that holds it.
set(CPACK_NSIS_ONDAMAR_HELD_CHECKS "")
foreach(file ${CPACK_NSIS_ONDAMAR_PROGRAM} ${ondamar_documents})
  string(APPEND CPACK_NSIS_ONDAMAR_HELD_CHECKS "    !insertmacro ONDAMAR_CHECK_HELD \"${file}\"\n")
endforeach()
set(CPACK_NSIS_URL_INFO_ABOUT "https://${ONDAMAR_MAKER_WEB_ADDRESS}/")
# The program's own icon, at every size Explorer shows, and the pages' pictures for 96 and
# 144 DPI.
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/windows/program.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/windows/program.ico)
set(CPACK_NSIS_ONDAMAR_PICTURES ${PROJECT_SOURCE_DIR}/resources/windows)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_BRANDING_TEXT "Ondamar ${PROJECT_VERSION}")
set(CPACK_NSIS_ONDAMAR_COPYRIGHT "${ONDAMAR_LEGAL_COPYRIGHT}")

include(CPack)

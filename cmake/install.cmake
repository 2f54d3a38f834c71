# What `cmake --install` (and so the Debian package) puts on a Linux desktop: the program, in the
# games folder as Debian has it, its desktop entry, its AppStream metainfo, its icon in the
# hicolor theme, its manual page, its copyright and changelog. Only what ships has an install
# rule here; tests and benchmarks have none, so neither the install nor the package carries them.
include(GNUInstallDirs)

set(ONDAMAR_APP_ID example.ondamar.Ondamar)
set(ondamar_resources_dir ${PROJECT_SOURCE_DIR}/resources)
include(${CMAKE_CURRENT_LIST_DIR}/documents.cmake)

set(ONDAMAR_INSTALL_GAMESDIR games CACHE PATH "Folder of the installed program, under the prefix")

install(TARGETS ondamar RUNTIME DESTINATION ${ONDAMAR_INSTALL_GAMESDIR})
# A stripped program also loses the compilers' notes, as Debian strips its own (dh_strip).
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    set(program [[${ONDAMAR_INSTALL_GAMESDIR}/$<TARGET_FILE_NAME:ondamar>]])
    cmake_path(ABSOLUTE_PATH program BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
    execute_process(COMMAND [[${CMAKE_STRIP}]] --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${program}\" COMMAND_ERROR_IS_FATAL ANY)
  endif()
")

# The desktop entry starts the program by its full path: the games folder is not on every
# session's PATH (root's lacks it) and a prefix of one's own is on none. The prefix is known
# only when installing (`--prefix`, CPack's /usr), so the entry is written then.
set(ondamar_desktop_entry ${PROJECT_BINARY_DIR}/install/${ONDAMAR_APP_ID}.desktop)
install(CODE "
  set(ONDAMAR_PROGRAM [[${ONDAMAR_INSTALL_GAMESDIR}/ondamar]])
  cmake_path(ABSOLUTE_PATH ONDAMAR_PROGRAM BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
  configure_file([[${ondamar_resources_dir}/${ONDAMAR_APP_ID}.desktop]]
                 [[${ondamar_desktop_entry}]] @ONLY)
")
install(FILES ${ondamar_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The release line carries the project's version and date.
configure_file(${ondamar_resources_dir}/${ONDAMAR_APP_ID}.metainfo.xml
               ${PROJECT_BINARY_DIR}/${ONDAMAR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${ONDAMAR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The theme looks icons up by the desktop entry's Icon= name, the application's id; the
# drawings keep their short name in the source tree.
foreach(size 16 32 48 64 128 256)
  install(FILES ${ondamar_resources_dir}/icons/hicolor/${size}x${size}/apps/ondamar.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ONDAMAR_APP_ID}.png)
endforeach()
install(FILES ${ondamar_resources_dir}/ondamar.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ONDAMAR_APP_ID}.svg)

# Debian names the document folder after the package, in lower case; GNUInstallDirs would use
# the project's name.
install(FILES ${ondamar_documents_dir}/copyright ${ondamar_documents_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/ondamar)
install(FILES ${ondamar_documents_dir}/ondamar.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# What lintian reports of the program but does not hold for it.
install(FILES ${ondamar_debian_dir}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME ondamar)

# Everything that the rules above take from the build, for a build that makes only the package.
add_custom_target(ondamar_installed)
add_dependencies(ondamar_installed ondamar ondamar_documents)

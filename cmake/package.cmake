# The Debian package, made by `cpack -G DEB` from the install rules of install.cmake.
# dpkg-shlibdeps reads the program's libraries, so the Qt runtime packages it names follow
# whatever the build links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ondamar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${ONDAMAR_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "${ONDAMAR_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ONDAMAR_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Batalla naval contra el ordenador / naval battle against the computer")
# Debian shows the description as it is written: no line may pass 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Ondamar es una batalla naval contra el ordenador, en castellano. Colocas\n"
  "cinco barcos en tu tablero, el ordenador esconde los suyos, y disparáis por\n"
  "turnos hasta hundir una flota. Cada victoria queda anotada en el Salón de la\n"
  "fama.\n"
  "\n"
  "Ondamar is a naval battle against the computer, in Spanish. You place five\n"
  "ships on your grid, the computer hides its own, and you take turns firing\n"
  "until one fleet is sunk. Every win of yours is recorded in the hall of fame.")

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ONDAMAR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the windows' faces are drawn in where Debian lacks them: Comic Neue for the
# status line's comic face, Liberation Sans for the narrow sans faces; and Qt's X11 platform
# plugin, without which no window opens (libqt6gui6 only recommends it). The libraries come
# from the shared-library dependencies above.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-liberation, qt6-qpa-plugins")
# Qt's Wayland plugin, recommended as Debian's own Qt games do: a Wayland session also runs the
# game through XWayland without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Made again by dpkg-deb from CPack's staging, so that neither the builder's umask nor the kind
# of file system shows in it.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package-deb.cmake)

include(CPack)

# The Debian package, made by `cpack -G DEB` from the install rules of install.cmake.
# dpkg-shlibdeps reads the program's libraries, so the Qt runtime packages it names follow
# whatever the build links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ondamar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Equipo de Ondamar")
set(CPACK_PACKAGE_CONTACT "Equipo de Ondamar <equipo@ondamar.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.ondamar.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Batalla naval contra el ordenador / naval battle against the computer")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Ondamar es una batalla naval contra el ordenador, en castellano. Colocas cinco barcos en tu\n"
  "tablero, el ordenador esconde los suyos, y disparáis por turnos hasta hundir una flota.\n"
  "Cada victoria queda anotada en el cuadro de honor.\n"
  "\n"
  "Ondamar is a naval battle against the computer, in Spanish. You place five ships on your\n"
  "grid, the computer hides its own, and you take turns firing until one fleet is sunk.\n"
  "Every win of yours is recorded in the hall of fame.")

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Equipo de Ondamar <equipo@ondamar.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

include(CPack)

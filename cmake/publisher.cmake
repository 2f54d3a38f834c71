# Who publishes Ondamar, as every package names it: the Debian package's maintainer and vendor,
# the Windows setup's publisher in the installed apps.
set(ONDAMAR_PUBLISHER "Equipo de Ondamar")
# The copyright notice, as the licence states it: the Windows program's version block shows it.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../LICENSE ondamar_copyright_line REGEX "^Copyright \\(c\\) "
     LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\(c\\) " "Copyright © " ONDAMAR_LEGAL_COPYRIGHT
       "${ondamar_copyright_line}")

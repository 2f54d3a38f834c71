# Who publishes Ondamar, as every package names it: the Debian package's maintainer and vendor,
# the Windows setup's publisher in the installed apps.
set(ONDAMAR_PUBLISHER "Equipo de Ondamar")

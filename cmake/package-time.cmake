# Read by CPack before it makes each package. Its packers (its own archives, strip, makensis,
# dpkg-deb) take their time stamps from SOURCE_DATE_EPOCH: the one that the builder gives now, or
# else the one that the build found when it was configured (reproducible.cmake).
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_ONDAMAR_SOURCE_DATE_EPOCH}")
endif()

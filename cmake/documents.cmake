# The documents that ship beside the program, made from their sources in the build folder's
# docs/: the copyright file and the changelog that every Debian package carries, and the manual
# page.
# The maintainer and home page also stand in the package's control fields.
include(${CMAKE_CURRENT_LIST_DIR}/publisher.cmake)
set(ONDAMAR_MAINTAINER "${ONDAMAR_PUBLISHER} <equipo@ondamar.example>")
set(ONDAMAR_HOMEPAGE "https://www.ondamar.example/")
set(ondamar_debian_dir ${CMAKE_CURRENT_LIST_DIR}/debian)
set(ondamar_documents_dir ${PROJECT_BINARY_DIR}/docs)

# The Debian changelog is the record of releases: its latest entry must be this version, and
# gives the release date (ONDAMAR_RELEASE_DATE) that the metainfo and the manual page show.
file(STRINGS ${ondamar_debian_dir}/changelog ondamar_changelog_head LIMIT_COUNT 1)
file(STRINGS ${ondamar_debian_dir}/changelog ondamar_changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT ondamar_changelog_head MATCHES "^ondamar \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog: the latest entry is not release ${PROJECT_VERSION}")
endif()
if(NOT ondamar_changelog_trailer MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
  message(FATAL_ERROR "cmake/debian/changelog: no date in the latest entry's trailer line")
endif()
set(ondamar_day "${CMAKE_MATCH_1}")
set(ondamar_year "${CMAKE_MATCH_3}")
set(ondamar_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND ondamar_months "${CMAKE_MATCH_2}" ondamar_month)
if(ondamar_month EQUAL -1)
  message(FATAL_ERROR "cmake/debian/changelog: the latest entry's month is not an English abbreviation")
endif()
math(EXPR ondamar_month "${ondamar_month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" ondamar_month "${ondamar_month}")
string(REGEX REPLACE "^([0-9])$" "0\\1" ondamar_day "${ondamar_day}")
set(ONDAMAR_RELEASE_DATE "${ondamar_year}-${ondamar_month}-${ondamar_day}")

# The copyright file in Debian's machine-readable form, with the licence text taken from LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE ondamar_license)
string(FIND "${ondamar_license}" "Permission is hereby granted" ondamar_license_start)
if(NOT ondamar_license MATCHES "Copyright \\(c\\) ([^\n]+)" OR ondamar_license_start EQUAL -1)
  message(FATAL_ERROR "LICENSE: no copyright line or licence text where the copyright file expects them")
endif()
set(ONDAMAR_COPYRIGHT "${CMAKE_MATCH_1}")
string(SUBSTRING "${ondamar_license}" ${ondamar_license_start} -1 ondamar_license)
string(STRIP "${ondamar_license}" ondamar_license)
# A licence paragraph's lines are indented by one space, an empty one written as " .".
string(REPLACE "\n\n" "\n.\n" ondamar_license "${ondamar_license}")
string(REPLACE "\n" "\n " ONDAMAR_LICENSE_TEXT " ${ondamar_license}")
configure_file(${ondamar_debian_dir}/copyright.in ${ondamar_documents_dir}/copyright @ONLY)

configure_file(${PROJECT_SOURCE_DIR}/docs/ondamar.6.in ${ondamar_documents_dir}/ondamar.6 @ONLY)

# Debian wants both compressed at gzip's best, without the name and time that make two builds
# of the same file differ.
set(ondamar_compressed)
foreach(document ${ondamar_debian_dir}/changelog ${ondamar_documents_dir}/ondamar.6)
  cmake_path(GET document FILENAME name)
  set(compressed ${ondamar_documents_dir}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND sh -c "gzip -9n -c \"$1\" >\"$2\"" sh ${document} ${compressed}
    DEPENDS ${document} VERBATIM)
  list(APPEND ondamar_compressed ${compressed})
endforeach()
add_custom_target(ondamar_documents ALL DEPENDS ${ondamar_compressed})


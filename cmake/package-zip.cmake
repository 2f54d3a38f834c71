# Run by CPack once it has made a package. CPack writes a zip's entries in the order that the file
# system lists them, each with the builder's user and group: Debian's strip-nondeterminism, which
# Debian runs on the zips inside its own packages, puts them in name order, with no owner and the
# time of SOURCE_DATE_EPOCH.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "[.]zip$")
    continue()
  endif()
  find_program(ONDAMAR_STRIP_NONDETERMINISM strip-nondeterminism)
  if(NOT ONDAMAR_STRIP_NONDETERMINISM)
    message(FATAL_ERROR "The zip needs strip-nondeterminism: run scripts/install-deps.sh")
  endif()
  execute_process(COMMAND "${ONDAMAR_STRIP_NONDETERMINISM}" --type zip
                          --timestamp "$ENV{SOURCE_DATE_EPOCH}" "${package}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

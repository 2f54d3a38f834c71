# Run by CPack once it has made the Debian package, which CPack makes from its staging folder
# (CPACK_TEMPORARY_DIRECTORY: the files, and the control and md5sums files that it wrote beside
# them) but not quite as Debian would: the members of its outer archive take the builder's
# umask, and its Installed-Size adds up the folders' own sizes, which differ from one kind of
# file system to another. dpkg-deb makes the package again from the same files and fields,
# with the size counted as dpkg-gencontrol counts it.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "[.]deb$")
    continue()
  endif()
  set(root "${CPACK_TEMPORARY_DIRECTORY}")
  file(MAKE_DIRECTORY "${root}/DEBIAN")
  file(RENAME "${root}/md5sums" "${root}/DEBIAN/md5sums")
  file(READ "${root}/control" control)
  file(REMOVE "${root}/control" "${root}/debian-binary" "${root}/control.tar.gz"
       "${root}/data.tar.gz")

  # A KiB for each started KiB of a file's or link's bytes, and one for each folder.
  file(GLOB_RECURSE entries RELATIVE "${root}" LIST_DIRECTORIES true "${root}/*")
  list(FILTER entries EXCLUDE REGEX "^DEBIAN(/|$)")
  set(kib 0)
  foreach(entry IN LISTS entries)
    if(IS_SYMLINK "${root}/${entry}")
      file(READ_SYMLINK "${root}/${entry}" target)
      string(LENGTH "${target}" bytes)
    elseif(IS_DIRECTORY "${root}/${entry}")
      set(bytes 1)
    else()
      file(SIZE "${root}/${entry}" bytes)
    endif()
    math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
  endforeach()
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
  file(WRITE "${root}/DEBIAN/control" "${control}")

  # These folders were made through the umask; CPack set the files' modes itself.
  file(CHMOD "${root}" "${root}/DEBIAN" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
             GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  file(CHMOD "${root}/DEBIAN/control" "${root}/DEBIAN/md5sums"
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${root}" "${package}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Run by CPack once a package's files are staged, before it packs them. Each file takes the moment
# of SOURCE_DATE_EPOCH as its time, which the setup keeps with it; the setup's uninstaller removes
# them in name order rather than in the order that the file system happens to list them.
file(GLOB_RECURSE ondamar_staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT ondamar_staged)
if(ondamar_staged)
  execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" -- ${ondamar_staged}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
# The install makes its folders through the umask, which the package must not keep.
foreach(path IN LISTS ondamar_staged)
  if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()

# CPack writes these lists only where they are not set already.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_NSIS_DELETE_FILES "")
  set(CPACK_NSIS_DELETE_DIRECTORIES "")
  foreach(path IN LISTS ondamar_staged)
    file(RELATIVE_PATH name "${CPACK_TEMPORARY_DIRECTORY}" "${path}")
    string(REPLACE "/" "\\" name "${name}")
    if(IS_DIRECTORY "${path}")
      # Deeper folders first: each must be empty when its turn comes.
      string(PREPEND CPACK_NSIS_DELETE_DIRECTORIES "  RMDir \"$INSTDIR\\${name}\"\n")
    else()
      string(APPEND CPACK_NSIS_DELETE_FILES "  Delete \"$INSTDIR\\${name}\"\n")
    endif()
  endforeach()
endif()

# Two builds of one commit make the same packages byte for byte, whoever builds them, in whatever
# folder, at whatever time: the path of neither the source nor the build folder reaches what the
# compilers write, and every time stamp stands for one moment, SOURCE_DATE_EPOCH
# (sourcedate.cmake), which the packers take from the environment.
include(${CMAKE_CURRENT_LIST_DIR}/sourcedate.cmake)

ondamar_source_date_epoch(ONDAMAR_SOURCE_DATE_EPOCH ${PROJECT_SOURCE_DIR}
                          ${PROJECT_SOURCE_DIR}/cmake/debian/changelog)
message(STATUS "Time stamps of the packages: ${ONDAMAR_SOURCE_DATE_EPOCH}, from ${ONDAMAR_SOURCE_DATE_EPOCH_ORIGIN}")
# A new commit or checkout configures again, so that the build follows it.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${ONDAMAR_SOURCE_DATE_EPOCH_INPUTS} ${PROJECT_SOURCE_DIR}/cmake/debian/changelog)

# Debug information and __FILE__ name the source folder "." and the build folder "build"; the
# build folder comes last so that it wins where it lies inside the source folder. __DATE__ and
# __TIME__ are warned of (errors in the presets), as Debian's flags do.
add_compile_options(
  "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
  "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>"
  "$<$<COMPILE_LANGUAGE:C,CXX>:-Wdate-time>")

# Put before a custom command's tools (a folder's RULE_LAUNCH_CUSTOM) where they record a time:
# Qt's resource compiler records each picture's in the program.
set(ONDAMAR_SOURCE_DATE_LAUNCHER "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ONDAMAR_SOURCE_DATE_EPOCH}")

# For the packages, which CPack makes later, from these settings.
set(CPACK_ONDAMAR_SOURCE_DATE_EPOCH ${ONDAMAR_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package-time.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package-staged-files.cmake)

# The program's pictures, built into both programs under their file names, which the window
# designs use. Bitmaps, and icons, the first of which is the program's own.
# ondamar_pictures_dir holds them; ondamar_picture_files is every one with its path, for the
# builds that depend on them.
set(ondamar_pictures_dir ${CMAKE_CURRENT_LIST_DIR})
set(ondamar_bitmaps title.gif strip.jpg logo.png aboutpic.png)
set(ondamar_icons ondamar.ico fame.ico about.ico)
list(TRANSFORM ondamar_bitmaps PREPEND ${ondamar_pictures_dir}/ OUTPUT_VARIABLE ondamar_picture_files)
list(TRANSFORM ondamar_icons PREPEND ${ondamar_pictures_dir}/ OUTPUT_VARIABLE ondamar_icon_files)
list(APPEND ondamar_picture_files ${ondamar_icon_files})
unset(ondamar_icon_files)
# The Linux program's renders of the bitmaps for screens of twice the density, in hidpi/.
set(ondamar_hidpi_pictures ${ondamar_bitmaps})
list(TRANSFORM ondamar_hidpi_pictures APPEND "@2x.png")

# Makes (or brings up to date) the Wine prefix named by WINEPREFIX, then waits until Wine has
# finished with it.

# Wine's menu builder would copy the prefix's Start-menu entries and file associations into the
# menus of whoever runs the tests. Off while the prefix is made, and in the prefix itself for
# every program that runs in it later, whatever its environment.
if(DEFINED ENV{WINEDLLOVERRIDES} AND NOT "$ENV{WINEDLLOVERRIDES}" STREQUAL "")
  set(ENV{WINEDLLOVERRIDES} "winemenubuilder.exe=d;$ENV{WINEDLLOVERRIDES}")
else()
  set(ENV{WINEDLLOVERRIDES} "winemenubuilder.exe=d")
endif()
execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "wineboot --init failed: ${result}")
endif()
# The tests' X servers have no window manager. Wine waits up to two seconds for one at each
# top-level window it hides or destroys, unless it manages the windows itself; it then also
# draws their title bars.
execute_process(COMMAND ${WINE} reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d N /f
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "setting Wine's X11 driver to manage its windows failed: ${result}")
endif()
execute_process(COMMAND ${WINE} reg add "HKCU\\Software\\Wine\\DllOverrides"
                        /v winemenubuilder.exe /d "" /f
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "turning Wine's menu builder off failed: ${result}")
endif()
# Wine's own fonts (Tahoma, the dialog font, the title bar's glyphs) as Debian's fonts-wine
# installs them, where this Wine does not look for them: into the prefix's font folder.
file(GLOB wine_fonts /usr/share/wine/fonts/*.ttf)
if(wine_fonts)
  file(COPY ${wine_fonts} DESTINATION $ENV{WINEPREFIX}/drive_c/windows/Fonts)
endif()
execute_process(COMMAND ${WINESERVER} -w RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "wineserver -w failed: ${result}")
endif()

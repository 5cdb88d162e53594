# Where `cmake --install` puts the shell, and the Debian package made from that (scripts/package).
include(GNUInstallDirs)
# Installing and packaging build nothing of their own: scripts/package builds what the package holds,
# not the tests and benchmarks that "all" has too.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

install(TARGETS orvax-terminal orvax-ini orvax-theme RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program looks for its libraries in ../lib/orvax-terminal beside its own folder, not in the
# architecture's library folder: they are ours alone.
install(TARGETS bexo orvax-sound orvax-web LIBRARY DESTINATION lib/orvax-terminal)
# The generated Default theme and sample database, for a program folder to take.
install(DIRECTORY ${ORVAX_THEME_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/orvax-terminal)
# Man pages are installed compressed, as Debian's policy asks; gzip -n leaves the name and time
# out, so the package is the same from one build to the next.
set(man_pages)
foreach(command orvax-terminal orvax-ini orvax-theme)
  set(page ${CMAKE_SOURCE_DIR}/docs/man/${command}.1)
  set(compressed ${CMAKE_BINARY_DIR}/man/${command}.1.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "gzip -9nc \"$1\" >\"$2\"" gzip ${page} ${compressed}
    DEPENDS ${page}
    VERBATIM)
  list(APPEND man_pages ${compressed})
endforeach()
add_custom_target(orvax_man ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The login sessions: on X the shell beside a window manager when one is installed, started by a
# script with the window manager's rules; on Wayland the same script runs it under cage.
install(PROGRAMS data/orvax-terminal-session DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/session/openbox.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/orvax-terminal/session)
install(FILES data/orvax-terminal-session.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/xsessions
  RENAME orvax-terminal.desktop)
install(FILES data/orvax-terminal-wayland-session.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/wayland-sessions
  RENAME orvax-terminal.desktop)
install(FILES data/orvax-terminal.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 256)
  install(FILES ${CMAKE_BINARY_DIR}/icon/orvax-terminal-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME orvax-terminal.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvax-terminal)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "ORVAX Terminal developers <orvax-terminal@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "themed full-screen desktop shell")
set(CPACK_PACKAGE_DESCRIPTION "A full-screen desktop shell whose pictures, buttons, lists and dialogs are placed and dressed by the INI files of a theme. Runs as a login session or inside another desktop.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
# Dependencies come from the libraries the binaries link; the programs the shell starts by name
# (the desktop's opener) and the fonts of the Default theme are recommended, as is the window manager
# that the login session starts beside the shell.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-dejavu-core, openbox")
# The Wayland session: the compositor and Qt's Wayland platform.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cage, qt6-wayland")
include(CPack)

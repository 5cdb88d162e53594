# Where `cmake --install` puts the shell, and the Debian package made from that (scripts/package).
include(GNUInstallDirs)
# Installing and packaging build nothing of their own: scripts/package builds what the package holds,
# not the tests and benchmarks that "all" has too.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

install(TARGETS orvax-terminal orvax-ini orvax-theme RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program looks for its libraries in ../lib/orvax-terminal beside its own folder, not in the
# architecture's library folder: they are ours alone.
install(TARGETS bexo orvax-gio orvax-sound orvax-web LIBRARY DESTINATION lib/orvax-terminal)
# A stripped install (cpack, `cmake --install --strip`) also drops the compilers' notes that plain
# strip keeps, as Debian's own packages do.
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file IN ITEMS bin/$<TARGET_FILE_NAME:orvax-terminal> bin/$<TARGET_FILE_NAME:orvax-ini>
                          bin/$<TARGET_FILE_NAME:orvax-theme> lib/orvax-terminal/$<TARGET_FILE_NAME:bexo>
                          lib/orvax-terminal/$<TARGET_FILE_NAME:orvax-gio>
                          lib/orvax-terminal/$<TARGET_FILE_NAME:orvax-sound> lib/orvax-terminal/$<TARGET_FILE_NAME:orvax-web>)
      execute_process(COMMAND strip --remove-section=.comment --remove-section=.note
                              "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${file}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
]])
# The generated Default theme and sample database, for a program folder to take.
install(DIRECTORY ${ORVAX_THEME_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/orvax-terminal)
# Man pages and the changelog are installed compressed, as Debian's policy asks; gzip -n leaves the
# name and time out, so the package is the same from one build to the next.
function(orvax_compressed source compressed)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND sh -c "gzip -9nc \"$1\" >\"$2\"" gzip ${source} ${compressed}
    DEPENDS ${source}
    VERBATIM)
endfunction()
set(man_pages)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man)
foreach(command orvax-terminal orvax-terminal-session orvax-ini orvax-theme)
  set(compressed ${CMAKE_BINARY_DIR}/man/${command}.1.gz)
  orvax_compressed(${CMAKE_SOURCE_DIR}/docs/man/${command}.1 ${compressed})
  list(APPEND man_pages ${compressed})
endforeach()
add_custom_target(orvax_man ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The package's documents: the machine-readable copyright (the licence of LICENSE) and a changelog
# entry for this version, dated by the last commit. The version has no Debian revision, so the
# changelog is the native package's changelog.gz.
set(ORVAX_MAINTAINER "ORVAX Terminal <orvax-terminal@example.org>")
execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%cD OUTPUT_VARIABLE ORVAX_RELEASE_DATE
  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT ORVAX_RELEASE_DATE)
  string(TIMESTAMP ORVAX_RELEASE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()
configure_file(data/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
orvax_compressed(${CMAKE_BINARY_DIR}/doc/changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_target(orvax_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES data/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvax-terminal)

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
set(CPACK_PACKAGE_CONTACT "${ORVAX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "themed full-screen desktop shell")
set(CPACK_PACKAGE_DESCRIPTION [[
A full-screen desktop shell whose pictures, buttons, lists and dialogs are
placed and dressed by the INI files of a theme. Runs as a login session or
inside another desktop.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The pictures are compressed already; xz still takes a third off the movies, sounds and programs.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
# Dependencies come from the libraries the binaries link, found by dpkg-shlibdeps as cpack would;
# cpack's own scan also adds ldconfig calls for any library under /usr/lib, which ours, private in
# /usr/lib/orvax-terminal, do not want. The programs the shell starts by name (the desktop's opener)
# and the fonts of the Default theme are recommended, as is the window manager that the login
# session starts beside the shell.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/CPackDepends.cmake CONTENT [[
# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE), from the build folder.
set(work "${CMAKE_CURRENT_LIST_DIR}/shlibdeps")
file(WRITE "${work}/debian/control" "")
execute_process(
  COMMAND dpkg-shlibdeps -O --ignore-missing-info $<TARGET_FILE:orvax-terminal> $<TARGET_FILE:orvax-ini>
          $<TARGET_FILE:orvax-theme> $<TARGET_FILE:bexo> $<TARGET_FILE:orvax-gio> $<TARGET_FILE:orvax-sound>
          $<TARGET_FILE:orvax-web>
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "^shlibs:Depends=" "" CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
]])
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackDepends.cmake)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-dejavu-core, openbox")
# The Wayland session: the compositor, the X server it cannot start without, and Qt's Wayland
# platform.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cage, xwayland, qt6-wayland")
include(CPack)

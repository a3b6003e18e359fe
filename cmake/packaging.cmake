# make install and make package: the program with everything a desktop
# needs to list it, open its setup files and show its manual, installed to
# the usual places; CPack turns the same install into a Debian package.
set(PLOTVANE_ID io.github.plotvane.Plotvane)
set(PLOTVANE_DESKTOP ${CMAKE_SOURCE_DIR}/resources/desktop)

install(TARGETS plotvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) also loses the compiler's notes, as
# Debian's own strip step does.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/plotvane\")
endif()")
# Debian's hardening of the program's relocations.
target_link_options(plotvane PRIVATE -Wl,-z,relro -Wl,-z,now)
install(FILES ${PLOTVANE_DESKTOP}/${PLOTVANE_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PLOTVANE_DESKTOP}/${PLOTVANE_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PLOTVANE_DESKTOP}/${PLOTVANE_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${PLOTVANE_ID}.xml)

# The icons in every size the hicolor theme asks for, drawn from the one
# scalable picture.
set(PLOTVANE_ICON_SVG ${CMAKE_SOURCE_DIR}/resources/icons/${PLOTVANE_ID}.svg)
install(FILES ${PLOTVANE_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(PLOTVANE_ICON_PNGS)
foreach(size 16 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${PLOTVANE_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${PLOTVANE_ICON_SVG}
    DEPENDS ${PLOTVANE_ICON_SVG} VERBATIM)
  list(APPEND PLOTVANE_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page and the changelog compressed as Debian keeps them:
# gzip -n, so that the same text gives the same bytes.
find_program(GZIP gzip REQUIRED)
set(PLOTVANE_MAN_GZ ${CMAKE_BINARY_DIR}/doc/plotvane.1.gz)
set(PLOTVANE_MAN_DE_GZ ${CMAKE_BINARY_DIR}/doc/de/plotvane.1.gz)
set(PLOTVANE_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${PLOTVANE_MAN_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND sh -c "${GZIP} -9n -c '${CMAKE_SOURCE_DIR}/resources/man/plotvane.1' > '${PLOTVANE_MAN_GZ}'"
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/man/plotvane.1 VERBATIM)
add_custom_command(OUTPUT ${PLOTVANE_MAN_DE_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc/de
  COMMAND sh -c "${GZIP} -9n -c '${CMAKE_SOURCE_DIR}/resources/man/de/plotvane.1' > '${PLOTVANE_MAN_DE_GZ}'"
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/man/de/plotvane.1 VERBATIM)
add_custom_command(OUTPUT ${PLOTVANE_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND sh -c "${GZIP} -9n -c '${CMAKE_SOURCE_DIR}/resources/debian/changelog' > '${PLOTVANE_CHANGELOG_GZ}'"
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/debian/changelog VERBATIM)
add_custom_target(plotvane_desktop_files ALL DEPENDS ${PLOTVANE_ICON_PNGS} ${PLOTVANE_MAN_GZ} ${PLOTVANE_MAN_DE_GZ}
                  ${PLOTVANE_CHANGELOG_GZ})
install(FILES ${PLOTVANE_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PLOTVANE_MAN_DE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
install(FILES ${PLOTVANE_CHANGELOG_GZ} ${CMAKE_SOURCE_DIR}/resources/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/plotvane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plotvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Plotvane developers")
set(CPACK_PACKAGE_CONTACT "The Plotvane developers <plotvane@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "function plotter, calculator and equation solver for school")
# Lines of at most 80 columns, as a package description has them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Plotvane is an interactive function plotter, calculator and equation solver\n"
  "for teaching mathematics at school. A pupil types an equation such as\n"
  "y = a * x + b, a = 2, b = -3, presses Enter and sees the curve. Values are\n"
  "read off the curves with the mouse, equations with one unknown are solved,\n"
  "and every input error is explained in the pupil's terms.\n"
  "\n"
  "Formula buttons, axes and number formats are kept in setup files for a\n"
  "class. The graph can be printed or exported as PNG, SVG, PDF, metafile or\n"
  "bitmap, and the same calculator runs in the terminal for scripts.")
# plotvane_VERSION_ARCH.deb, as Debian names packages.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/plotvane/plotvane")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The package's times come from the commit: see package_time.cmake.
configure_file(${CMAKE_SOURCE_DIR}/cmake/package_time.cmake ${CMAKE_BINARY_DIR}/package_time.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/package_time.cmake)
include(CPack)

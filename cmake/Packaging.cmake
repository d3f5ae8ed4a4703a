# Installing: the program, its desktop entry and its icon where a Linux
# desktop finds them; and the Debian package built from that tree.
include(GNUInstallDirs)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/potoran.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# One picture per size the desktops ask for (drawn by packaging/make-icons),
# and the same drawing as a scalable picture for every other size.
set(POTORAN_ICON_SIZES 16 22 24 32 48 64 128 256)
foreach(size IN LISTS POTORAN_ICON_SIZES)
  set(icon ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/potoran.png)
  if(EXISTS ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endif()
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/scalable/potoran.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# What software centres show (AppStream).
install(FILES ${CMAKE_SOURCE_DIR}/packaging/jp.example.potoran.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog, compressed as Debian keeps them
# (gzip -9n: the best compression and no name or time in the header, so
# that the same text always gives the same bytes); the copyright file as it is.
set(POTORAN_GZIPPED)
foreach(pair "potoran.1;potoran.1.gz" "changelog;changelog.gz")
  list(GET pair 0 plain)
  list(GET pair 1 packed)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/packaging/${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${CMAKE_SOURCE_DIR}/packaging/${plain}
            ${CMAKE_BINARY_DIR}/packaging/${packed}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${plain}
    VERBATIM)
  list(APPEND POTORAN_GZIPPED ${CMAKE_BINARY_DIR}/packaging/${packed})
endforeach()
add_custom_target(potoran_packaging_docs ALL DEPENDS ${POTORAN_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/packaging/potoran.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME potoran)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ぽとらん君")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Seating plans for a class (ぽとらん君)")
# The long description; each line becomes one line of the package's text.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A teacher keeps a roster of up to 56 members, marks seats to leave empty,"
    "members fixed to a seat and a boy/girl pattern on a plan of 56 desks, and"
    "draws a new seating plan, with an optional countdown. The result can be"
    "adjusted by hand, saved, reopened from the result log and printed."
    "The program speaks Japanese.")
set(CPACK_PACKAGE_CONTACT "ぽとらん君 <potoran@example.jp>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps adds every shared library the binary links against (libc6,
# libstdc++6, the Qt 6 libraries) with the versions it was built with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the linked libraries: the Japanese translations of the standard
# dialogs (loaded at start-up, not linked) and the fonts that the Windows font
# names the windows ask for are mapped to. The X11 platform plugin, the image
# readers for the countdown pictures and drag cursors and the ibus
# input-method plugin all come with libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-liberation2")
# Japanese input: ibus works through the plugin in libqt6gui6; fcitx5 needs its Qt 6 front end.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fcitx5-frontend-qt6, fcitx5-mozc | ibus-mozc")
include(CPack)

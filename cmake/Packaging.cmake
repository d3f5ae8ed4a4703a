# Installing: the program, its desktop entry and its icon where a Linux
# desktop finds them; and the Debian package built from that tree.
include(GNUInstallDirs)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/potoran.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
  set(icon ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/potoran.png)
  if(EXISTS ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endif()
endforeach()

set(CPACK_PACKAGE_NAME potoran)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ぽとらん君")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Seating plans for a class (ぽとらん君)")
set(CPACK_PACKAGE_CONTACT "ぽとらん君 <potoran@localhost>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the shared libraries: the platform plugins Qt needs to open a window,
# the Japanese translations of the standard dialogs and the fonts the windows ask for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), qt6-qpa-plugins, qt6-translations-l10n, fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-liberation2")
# Japanese input: ibus works through the plugin in libqt6gui6; fcitx5 needs its Qt 6 front end.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fcitx5-frontend-qt6, fcitx5-mozc | ibus-mozc")
include(CPack)

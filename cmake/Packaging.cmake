# Installing the game as a Linux game: the program under games/, its media
# under share/grallow, a menu entry, icons, AppStream metadata and a man
# page; and a Debian package of all that, made by CPack.
include(GNUInstallDirs)

# Everything is found relative to the program (games/../share/grallow), so
# one build installs under any prefix and packages under /usr.
set(GRALLOW_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/grallow.desktop.in ${GRALLOW_PACKAGING_DIR}/grallow.desktop @ONLY)
configure_file(packaging/grallow.metainfo.xml.in ${GRALLOW_PACKAGING_DIR}/grallow.metainfo.xml @ONLY)
configure_file(packaging/grallow.6.in ${GRALLOW_PACKAGING_DIR}/grallow.6 @ONLY)

install(TARGETS grallow RUNTIME DESTINATION games)
install(DIRECTORY ${GRALLOW_MEDIA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/grallow PATTERN icons EXCLUDE)
install(FILES ${GRALLOW_PACKAGING_DIR}/grallow.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GRALLOW_PACKAGING_DIR}/grallow.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${GRALLOW_PACKAGING_DIR}/grallow.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size 16 32 48 64 128 256)
  install(FILES ${GRALLOW_MEDIA_DIR}/icons/grallow-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME grallow.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grallow)
set(CPACK_PACKAGE_VENDOR "Grallow")
set(CPACK_PACKAGE_CONTACT "Grallow developers <grallow@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D football game: eleven a side, or three a side on the street")
set(CPACK_PACKAGE_DESCRIPTION "Two teams play one match in a stadium or on a street ground. Team 1 plays on\n the keyboard, team 2 on a joystick or, without one, the computer plays it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The runtime dependencies come from the libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_SOURCE_DIR}/dist)
include(CPack)

# Installation and the Debian package. The program finds its template, sound and help beside itself, so all of
# them go into one folder of their own, and the command on the PATH is a link to the program there.

include(GNUInstallDirs)

set(OMBRIVEL_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/ombrivel)

install(TARGETS ombrivel RUNTIME DESTINATION ${OMBRIVEL_PROGRAM_DIR})
install(FILES
        ${PROJECT_BINARY_DIR}/OBDataStructure.hv
        ${PROJECT_SOURCE_DIR}/resources/hv_shck.wav
    DESTINATION ${OMBRIVEL_PROGRAM_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/help/ombrivel.html DESTINATION ${OMBRIVEL_PROGRAM_DIR}/help)
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${OMBRIVEL_PROGRAM_DIR}/ombrivel
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/ombrivel\" SYMBOLIC)")
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/ombrivel.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/ombrivel.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ombrivel)
set(CPACK_PACKAGE_VENDOR Halvenor)
set(CPACK_PACKAGE_CONTACT "Halvenor <support@halvenor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ombrivel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION office)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${OMBRIVEL_MAKER_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
include(CPack)

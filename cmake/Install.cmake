# Installation and the Debian package. The program finds its template, sound and help beside itself, so all of
# them go into one folder of their own, and the command on the PATH is a script that starts the program there
# (the package's installed size would count the program twice through a link).

include(GNUInstallDirs)

set(OMBRIVEL_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/ombrivel)
set(OMBRIVEL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/ombrivel)
set(OMBRIVEL_METAINFO_ID example.halvenor.ombrivel)

# The changelog names the version that it describes last.
file(STRINGS ${PROJECT_SOURCE_DIR}/resources/package/changelog changelogHead LIMIT_COUNT 1)
if(NOT changelogHead MATCHES "^ombrivel \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "resources/package/changelog does not begin with version ${PROJECT_VERSION}")
endif()

# The manual page and the changelog are installed compressed, as the best compression without a time stamp.
find_program(OMBRIVEL_GZIP gzip REQUIRED)
set(compressedDocs)
foreach(source help/ombrivel.1 resources/package/changelog)
    cmake_path(GET source FILENAME name)
    set(compressed ${PROJECT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${OMBRIVEL_GZIP} -9nc ${PROJECT_SOURCE_DIR}/${source} > ${compressed}
        DEPENDS ${PROJECT_SOURCE_DIR}/${source}
        COMMENT "Compressing ${source}")
    list(APPEND compressedDocs ${compressed})
endforeach()
add_custom_target(ombrivel_docs ALL DEPENDS ${compressedDocs})
# Built with the program, so that whatever builds the program leaves everything to install.
add_dependencies(ombrivel ombrivel_docs)

configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/ombrivel.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/${OMBRIVEL_METAINFO_ID}.metainfo.xml @ONLY)

install(TARGETS ombrivel RUNTIME DESTINATION ${OMBRIVEL_PROGRAM_DIR})
install(FILES
        ${PROJECT_BINARY_DIR}/OBDataStructure.hv
        ${PROJECT_SOURCE_DIR}/resources/hv_shck.wav
    DESTINATION ${OMBRIVEL_PROGRAM_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/help/ombrivel.html DESTINATION ${OMBRIVEL_PROGRAM_DIR}/help)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/resources/package/ombrivel DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/ombrivel.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${OMBRIVEL_METAINFO_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/ombrivel.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/ombrivel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/copyright ${PROJECT_BINARY_DIR}/changelog.gz
    DESTINATION ${OMBRIVEL_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ombrivel)
set(CPACK_PACKAGE_VENDOR Halvenor)
set(CPACK_PACKAGE_CONTACT "Halvenor <support@halvenor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
Ombrivel is a desktop program with which a business plans, checks, prints
and costs the work schedules of its employees. All of its data lives in one
password-protected file that several computers may open at once from a
shared folder.

A manager sets up positions, shifts, sections and employees once, then puts
employees on the daily schedule, lets the automatic scheduler fill the open
slots, copies days and weeks, and prints weekly and monthly schedules, leave
lists, staffing analyses and payroll estimates, or saves them as PDF or RTF.
Each entry is checked against overlaps, availability, leave, double shifts,
shift length and overtime.]])
set(CPACK_PACKAGE_INSTALL_DIRECTORY ombrivel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${OMBRIVEL_MAKER_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plug-ins that the program loads but does not link: the platform, and the SVG images of every icon and picture.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6 (>= 6.4), fonts-liberation")
include(CPack)

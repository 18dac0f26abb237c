# Installation into /usr and the Debian package made from it:
#   cmake --build build && (cd build && cpack -G DEB)  ->  turnova_<version>_amd64.deb
include(GNUInstallDirs)

set(TURNOVA_MAINTAINER "Turnova <maintainers@users.noreply.c-seed-fd44cee4.example>")
# The version number is the release date, YYMMDD.
string(SUBSTRING "${PROJECT_VERSION}" 0 2 year)
string(SUBSTRING "${PROJECT_VERSION}" 2 2 month)
string(SUBSTRING "${PROJECT_VERSION}" 4 2 day)
set(TURNOVA_RELEASE_DATE "20${year}-${month}-${day}")
execute_process(COMMAND date -u -R -d "${TURNOVA_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE TURNOVA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)

set(share ${CMAKE_INSTALL_DATADIR})
set(package_data ${PROJECT_SOURCE_DIR}/data/package)
set(package_build ${PROJECT_BINARY_DIR}/package)

if(TARGET turnova)
  install(TARGETS turnova RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS turnova-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# What comes with the program, in the folder it looks for beside itself (../share/turnova).
install(FILES ${PROJECT_SOURCE_DIR}/data/logo/Logo2013NorvaSydvest.gif DESTINATION ${share}/turnova)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${share}/turnova/examples)

install(FILES ${package_data}/dk.turnova.Turnova.desktop DESTINATION ${share}/applications)
install(FILES ${package_data}/turnova-mime.xml DESTINATION ${share}/mime/packages RENAME turnova.xml)
configure_file(${package_data}/dk.turnova.Turnova.metainfo.xml ${package_build}/dk.turnova.Turnova.metainfo.xml
  @ONLY)
install(FILES ${package_build}/dk.turnova.Turnova.metainfo.xml DESTINATION ${share}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${size}x${size}/apps/turnova.png
    DESTINATION ${share}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/turnova.svg DESTINATION ${share}/icons/hicolor/scalable/apps)

# Debian wants the copyright file and the changelog, compressed to the full
# and without a time stamp, in /usr/share/doc/turnova.
configure_file(${package_data}/changelog.in ${package_build}/changelog @ONLY)
add_custom_command(OUTPUT ${package_build}/changelog.gz
  COMMAND gzip -9n -c ${package_build}/changelog > ${package_build}/changelog.gz
  DEPENDS ${package_build}/changelog)
add_custom_target(turnova_changelog ALL DEPENDS ${package_build}/changelog.gz)
install(FILES ${package_data}/copyright ${package_build}/changelog.gz DESTINATION ${share}/doc/turnova)
foreach(page turnova turnova-cli)
  add_custom_command(OUTPUT ${package_build}/${page}.1.gz
    COMMAND gzip -9n -c ${package_data}/${page}.1 > ${package_build}/${page}.1.gz
    DEPENDS ${package_data}/${page}.1)
  list(APPEND manual_pages ${package_build}/${page}.1.gz)
endforeach()
add_custom_target(turnova_manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION ${share}/man/man1)
install(FILES ${package_data}/lintian-overrides DESTINATION ${share}/lintian/overrides RENAME turnova)
# The user guide with its pictures.
install(FILES ${PROJECT_SOURCE_DIR}/docs/brugervejledning.md DESTINATION ${share}/doc/turnova)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/billeder DESTINATION ${share}/doc/turnova OPTIONAL)

set(CPACK_PACKAGE_NAME turnova)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Turnova developers")
set(CPACK_PACKAGE_CONTACT "${TURNOVA_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Danish texts of Qt's own dialogs (buttons, file dialogs).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "planner for croquet tournaments as Danish clubs play them")
# CPack puts the summary first and indents the text below it; an empty line
# becomes the paragraph mark of the Debian description.
set(CPACK_PACKAGE_DESCRIPTION "Turnova plans a croquet tournament on the organiser's laptop: it reads
the registration file, deals the entries into pools keeping club-mates apart,
numbers the courts, prints result tables as web pages, takes results by pool
or by match number, keeps the standings, shows them on a big screen and saves
the whole tournament in one TRM file.

turnova-cli does the same work without a window, for scripts. All texts of
the program are Danish.")
include(CPack)

# The Debian package, made from a build with `cpack -G DEB` (README: Installing): what
# `cmake --install` puts under /usr, its programs stripped, its manual pages compressed,
# with the copyright and changelog Debian wants (prepare_package.cmake), and the
# libraries it needs found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gaffer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(GAFFER_DEB_MAINTAINER "Gaffer developers <gaffer@home.arpa>" CACHE STRING
    "The Debian package's maintainer, as Name <address>")
set(CPACK_PACKAGE_CONTACT "${GAFFER_DEB_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "football-club management game in the style of the late 1980s")
# Each line as the control file shows it; an empty line is a paragraph's end.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Gaffer is a single-player football-club management game on a 320x200 screen
of sixteen colours (soccer-ega) or four (soccer-cga), where every choice is a
click on a zone of the screen.

You choose one of the twenty first-division clubs and manage it season after
season: formation and team selection, transfers and contracts, money and the
bank loan, the league and five cups. League games can be decided at once or
watched on the pitch, where you send your players after the ball.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # gaffer_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# The changelog from NEWS, in Debian's format, for prepare_package.cmake.
set(GAFFER_DEB_DIR ${CMAKE_BINARY_DIR}/packaging/deb)
include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)
gaffer_write_deb_changelog(${GAFFER_DEB_DIR}/changelog gaffer "${GAFFER_DEB_MAINTAINER}" ${PROJECT_SOURCE_DIR}/NEWS)
find_program(GAFFER_GZIP gzip REQUIRED)
configure_file(${CMAKE_CURRENT_LIST_DIR}/prepare_package.cmake.in ${GAFFER_DEB_DIR}/prepare_package.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${GAFFER_DEB_DIR}/prepare_package.cmake)

include(CPack)

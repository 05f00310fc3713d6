# Run by `cmake --install` for each manual page: names in it the data folder under the
# prefix it is installed into (which --prefix may make another than the configured one)
# and installs it. Set before: GAFFER_MANUAL (the page, DATA_FOLDER still to fill in),
# GAFFER_MANUAL_FILLED (the folder the filled page is made in), GAFFER_MANUAL_DIR and
# GAFFER_DATA_DIR (where the page and the data files go, relative to the prefix or not).
include(${CMAKE_CURRENT_LIST_DIR}/roff_path.cmake)
foreach(folder GAFFER_MANUAL_DIR GAFFER_DATA_DIR)
  if(NOT IS_ABSOLUTE "${${folder}}")
    set(${folder} "${CMAKE_INSTALL_PREFIX}/${${folder}}")
  endif()
endforeach()
gaffer_roff_path(DATA_FOLDER "${GAFFER_DATA_DIR}")
# A folder of each destination's own: installs of one build into two prefixes at once
# must not fill in one page.
string(MD5 destination "$ENV{DESTDIR}${GAFFER_MANUAL_DIR}")
get_filename_component(name "${GAFFER_MANUAL}" NAME_WLE)
set(filled "${GAFFER_MANUAL_FILLED}/${destination}/${name}")
configure_file("${GAFFER_MANUAL}" "${filled}" @ONLY)
file(INSTALL DESTINATION "${GAFFER_MANUAL_DIR}" TYPE FILE FILES "${filled}")
file(REMOVE_RECURSE "${GAFFER_MANUAL_FILLED}/${destination}")

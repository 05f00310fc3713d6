# Run by `cmake --install` for each manual page: names in it the data folder under the
# prefix it is installed into (which --prefix may make another than the configured one)
# and installs it. Set before: GAFFER_MANUAL (the page, DATA_FOLDER still to fill in),
# GAFFER_MANUAL_FILLED (where the filled page is made), GAFFER_MANUAL_DIR and
# GAFFER_DATA_DIR (where the page and the data files go, relative to the prefix or not).
include(${CMAKE_CURRENT_LIST_DIR}/roff_path.cmake)
foreach(folder GAFFER_MANUAL_DIR GAFFER_DATA_DIR)
  if(NOT IS_ABSOLUTE "${${folder}}")
    set(${folder} "${CMAKE_INSTALL_PREFIX}/${${folder}}")
  endif()
endforeach()
gaffer_roff_path(DATA_FOLDER "${GAFFER_DATA_DIR}")
configure_file("${GAFFER_MANUAL}" "${GAFFER_MANUAL_FILLED}" @ONLY)
file(INSTALL DESTINATION "${GAFFER_MANUAL_DIR}" TYPE FILE FILES "${GAFFER_MANUAL_FILLED}")

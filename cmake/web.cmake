# The game as a web page, built with emscripten: build/web/page holds index.html,
# page.js, gamepad.js, storage.js, page.css and the game (gaffer.js, gaffer.wasm, and gaffer.data with the data
# files). The data files are made on the build machine by tools/make_assets, built
# there as a project of its own.

# The game's waits give way to the browser through Asyncify, and the game restarts
# through a C++ exception: both everywhere.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(GAFFER_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(GAFFER_PAGE_DIR ${CMAKE_BINARY_DIR}/page)

include(ExternalProject)
ExternalProject_Add(game_data
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/make_assets
  BINARY_DIR ${CMAKE_BINARY_DIR}/data_tool
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DGAFFER_DATA_DIR=${GAFFER_DATA_DIR}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON  # its own build decides whether the files are out of date
  BUILD_BYPRODUCTS ${GAFFER_DATA_DIR}/SOCCER.DAT)

add_subdirectory(src)

if(BUILD_TESTING)
  add_subdirectory(tests/web)
endif()

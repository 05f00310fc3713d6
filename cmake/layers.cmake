# The layers of the program. Each folder of src/ is one library that may include only
# its own headers and those of the layers it is declared to build on: its include
# path is a folder of links to exactly those folders. An include of anything else,
# such as a layer above it or a host, fails to compile; a layer can build only on
# layers declared before it, so the layers cannot form a cycle.

set(GAFFER_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)

# gaffer_layer(NAME FOLDER DEPENDS layer... [LINK target...]): library gaffer_NAME from
# the sources of src/FOLDER (not its subfolders' unless listed in SOURCES).
function(gaffer_layer name)
  cmake_parse_arguments(L "" "FOLDER" "DEPENDS;SOURCES;LINK" ${ARGN})
  if(NOT L_FOLDER)
    set(L_FOLDER ${name})
  endif()
  set(folders ${L_FOLDER})
  foreach(dep ${L_DEPENDS})
    get_property(known GLOBAL PROPERTY GAFFER_LAYER_${dep} SET)
    if(NOT known)
      message(FATAL_ERROR "layer ${name} builds on ${dep}, which is not a layer below it")
    endif()
    get_property(dep_folders GLOBAL PROPERTY GAFFER_LAYER_${dep})
    list(APPEND folders ${dep_folders})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set_property(GLOBAL PROPERTY GAFFER_LAYER_${name} ${folders})

  # The include path: links to the folders this layer may see.
  set(root ${GAFFER_LAYER_ROOT}/${name})
  file(REMOVE_RECURSE ${root})
  foreach(folder ${folders})
    # A folder inside another one the layer sees (display/state in display) is seen
    # through that folder's link already; a link of its own would land in the sources.
    set(inside FALSE)
    foreach(other ${folders})
      string(FIND "${folder}" "${other}/" at)
      if(at EQUAL 0)
        set(inside TRUE)
      endif()
    endforeach()
    if(inside)
      continue()
    endif()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()

  if(NOT L_SOURCES)
    file(GLOB L_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${L_FOLDER}/*.cpp)
  endif()
  set(target gaffer_${name})
  if(L_SOURCES)
    add_library(${target} STATIC ${L_SOURCES})
    target_include_directories(${target} PRIVATE ${root})
    foreach(dep ${L_DEPENDS})
      target_link_libraries(${target} PUBLIC gaffer_${dep})
    endforeach()
    target_link_libraries(${target} PUBLIC ${L_LINK})
  else()
    add_library(${target} INTERFACE)
    foreach(dep ${L_DEPENDS})
      target_link_libraries(${target} INTERFACE gaffer_${dep})
    endforeach()
  endif()
endfunction()

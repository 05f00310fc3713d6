# The layers of the program. Each folder of src/ is one library that may include only
# its own headers and the public headers of the layers it is declared to build on: its
# include path is a folder of links to exactly those. An include of anything else, such
# as a layer above it, a host, or a private part of a layer below (a display back-end),
# fails to compile; a layer can build only on layers declared before it, so the layers
# cannot form a cycle.

set(GAFFER_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)

# gaffer_layer(NAME [FOLDER folder] [DEPENDS layer...] [PRIVATE entry...] [LINK target...]):
# library gaffer_NAME of every .cpp file under src/FOLDER (default: src/NAME), its
# subfolders included, but for a subfolder that is a layer of its own: that one's files
# are its own, whichever of the two is declared first. PRIVATE names the subfolders and
# headers directly in the folder that only the layer itself sees (its back-ends, the
# table they fill in): the layers above it see the rest.
function(gaffer_layer name)
  cmake_parse_arguments(L "" "FOLDER" "DEPENDS;PRIVATE;LINK" ${ARGN})
  if(L_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "gaffer_layer(${name}): unknown arguments ${L_UNPARSED_ARGUMENTS}")
  endif()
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
  foreach(entry ${L_PRIVATE})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/src/${L_FOLDER}/${entry} OR entry MATCHES "/")
      message(FATAL_ERROR "gaffer_layer(${name}): ${entry} is not an entry of src/${L_FOLDER}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY GAFFER_PRIVATE_${L_FOLDER} ${L_PRIVATE})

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
    get_property(private GLOBAL PROPERTY GAFFER_PRIVATE_${folder})
    if(folder STREQUAL L_FOLDER OR NOT private)
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
      continue()
    endif()
    # A layer below with private parts: a folder of links to each of its other headers
    # and subfolders, looked at again by every build, so that a header added to it is
    # seen at once.
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/src/${folder}
         ${PROJECT_SOURCE_DIR}/src/${folder}/*)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(entry ${entries})
      if(NOT entry IN_LIST private AND NOT entry MATCHES "\\.cpp$")
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder}/${entry} ${root}/${folder}/${entry} SYMBOLIC)
      endif()
    endforeach()
  endforeach()

  # The sources: the folder's, less those of layers inside it; and a layer declared
  # earlier whose folder holds this one gives this one's files up.
  set(folder ${PROJECT_SOURCE_DIR}/src/${L_FOLDER})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  get_property(layers GLOBAL PROPERTY GAFFER_LAYERS)
  foreach(other IN LISTS layers)
    get_property(other_folder GLOBAL PROPERTY GAFFER_LAYER_FOLDER_${other})
    if(other_folder STREQUAL folder)
      message(FATAL_ERROR "layers ${other} and ${name} are both the folder src/${L_FOLDER}")
    endif()
    cmake_path(IS_PREFIX folder ${other_folder} inside)
    if(inside)
      gaffer_drop_sources_under(sources ${other_folder})
    endif()
    cmake_path(IS_PREFIX other_folder ${folder} holds)
    if(holds AND TARGET gaffer_${other})
      get_target_property(other_sources gaffer_${other} SOURCES)
      gaffer_drop_sources_under(other_sources ${folder})
      set_property(TARGET gaffer_${other} PROPERTY SOURCES ${other_sources})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY GAFFER_LAYERS ${name})
  set_property(GLOBAL PROPERTY GAFFER_LAYER_FOLDER_${name} ${folder})

  set(target gaffer_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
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
    target_link_libraries(${target} INTERFACE ${L_LINK})
  endif()
endfunction()

# gaffer_drop_sources_under(LIST FOLDER): removes from the list variable LIST the files
# under FOLDER.
function(gaffer_drop_sources_under list folder)
  set(kept)
  foreach(file IN LISTS ${list})
    cmake_path(IS_PREFIX folder ${file} under)
    if(NOT under)
      list(APPEND kept ${file})
    endif()
  endforeach()
  set(${list} ${kept} PARENT_SCOPE)
endfunction()

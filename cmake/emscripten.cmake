# The web preset's toolchain: emscripten's own toolchain file (Emscripten.cmake), from
# wherever this machine has emscripten, looked for in this order:
#   $EMSDK        an emsdk install (its upstream/emscripten)
#   $EMSCRIPTEN   emscripten's own folder
#   emcc on PATH  the folder it lives in, links resolved (Debian's /usr/bin/emcc is a
#                 link into /usr/share/emscripten)

set(gaffer_emscripten_folders)
if(DEFINED ENV{EMSDK})
  list(APPEND gaffer_emscripten_folders "$ENV{EMSDK}/upstream/emscripten")
endif()
if(DEFINED ENV{EMSCRIPTEN})
  list(APPEND gaffer_emscripten_folders "$ENV{EMSCRIPTEN}")
endif()
find_program(gaffer_emcc emcc NO_CACHE)
if(gaffer_emcc)
  file(REAL_PATH "${gaffer_emcc}" gaffer_emcc)
  get_filename_component(gaffer_emcc_folder "${gaffer_emcc}" DIRECTORY)
  list(APPEND gaffer_emscripten_folders "${gaffer_emcc_folder}")
endif()

set(gaffer_emscripten_toolchain)
foreach(folder IN LISTS gaffer_emscripten_folders)
  if(EXISTS "${folder}/cmake/Modules/Platform/Emscripten.cmake")
    set(gaffer_emscripten_toolchain "${folder}/cmake/Modules/Platform/Emscripten.cmake")
    break()
  endif()
endforeach()
if(NOT gaffer_emscripten_toolchain)
  list(JOIN gaffer_emscripten_folders ", " looked)
  if(NOT looked)
    set(looked "none: EMSDK and EMSCRIPTEN are not set and there is no emcc on PATH")
  endif()
  message(FATAL_ERROR "The web build needs emscripten and found no Emscripten.cmake "
                      "(folders looked in: ${looked}). Install emscripten (Debian: "
                      "apt-get install emscripten), or set EMSDK to an emsdk folder or "
                      "EMSCRIPTEN to emscripten's folder, or put emcc on PATH.")
endif()
include("${gaffer_emscripten_toolchain}")

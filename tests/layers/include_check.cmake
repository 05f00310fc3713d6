# Compiles a file that includes one header against a layer's include path, and checks
# that it compiles, or that it fails because the header is not there to be found.
# usage: cmake -DCOMPILER=c++ -DLAYER_PATH=DIR -DHEADER=display/ega/ega_draw.h
#              -DEXPECT=seen|unseen -DWORK=DIR -P include_check.cmake
foreach(argument COMPILER LAYER_PATH HEADER EXPECT WORK)
  if(NOT DEFINED ${argument})
    message(FATAL_ERROR "include_check: ${argument} is not given")
  endif()
endforeach()
if(NOT IS_DIRECTORY ${LAYER_PATH})
  message(FATAL_ERROR "include_check: no include path ${LAYER_PATH}")
endif()

string(MAKE_C_IDENTIFIER "${HEADER}" stem)
set(source ${WORK}/include_${stem}.cpp)
file(WRITE ${source} "#include \"${HEADER}\"\n")
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I ${LAYER_PATH} ${source}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
get_filename_component(layer ${LAYER_PATH} NAME)
if(EXPECT STREQUAL "seen")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "layer ${layer} should compile an include of ${HEADER}; it said:\n${out}")
  endif()
elseif(EXPECT STREQUAL "unseen")
  if(status EQUAL 0)
    message(FATAL_ERROR "layer ${layer} compiles an include of ${HEADER}, which it must not see")
  endif()
  # The include itself, not something else, must be what fails.
  string(FIND "${out}" "${HEADER}" named)
  if(named EQUAL -1 OR NOT out MATCHES "No such file|not found")
    message(FATAL_ERROR "layer ${layer}: an include of ${HEADER} failed, but not for want of the file:\n${out}")
  endif()
else()
  message(FATAL_ERROR "include_check: EXPECT is seen or unseen, not ${EXPECT}")
endif()

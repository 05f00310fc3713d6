# The releases NEWS lists: each is a heading "Gaffer VERSION (YYYY-MM-DD)", a blank line
# and its points, each starting "- " and going on in lines indented by two spaces.
# The dates are written there alone; the AppStream metainfo, the manual pages and the
# Debian changelog take them from there.

# gaffer_read_news(FILE): sets GAFFER_RELEASES, the versions in FILE (newest first, as
# NEWS has them), and for each version V: GAFFER_RELEASE_DATE_V, and its points as
# GAFFER_RELEASE_POINT_V_1 to GAFFER_RELEASE_POINT_V_N with N in GAFFER_RELEASE_POINTS_V,
# each as written (its lines joined by newlines, without "- " and the indent).
macro(gaffer_read_news file)
  file(READ "${file}" _gaffer_news)
  # Split into lines with the characters that a CMake list would take as its own kept
  # aside, so that the points may have them.
  string(REPLACE ";" "<semicolon>" _gaffer_news "${_gaffer_news}")
  string(REPLACE "[" "<open>" _gaffer_news "${_gaffer_news}")
  string(REPLACE "]" "<close>" _gaffer_news "${_gaffer_news}")
  string(REPLACE "\\" "<backslash>" _gaffer_news "${_gaffer_news}")
  string(REPLACE "\n" ";" _gaffer_news "${_gaffer_news}")
  set(GAFFER_RELEASES)
  set(_gaffer_release "")
  foreach(_gaffer_line IN LISTS _gaffer_news)
    string(REPLACE "<semicolon>" ";" _gaffer_line "${_gaffer_line}")
    string(REPLACE "<open>" "[" _gaffer_line "${_gaffer_line}")
    string(REPLACE "<close>" "]" _gaffer_line "${_gaffer_line}")
    string(REPLACE "<backslash>" "\\" _gaffer_line "${_gaffer_line}")
    if(_gaffer_line MATCHES "^Gaffer ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9])\\)$")
      set(_gaffer_release ${CMAKE_MATCH_1})
      list(FIND GAFFER_RELEASES ${_gaffer_release} _gaffer_seen)  # (no IN_LIST: cmake -P sets no policies)
      if(_gaffer_seen GREATER -1)
        message(FATAL_ERROR "${file}: ${_gaffer_release} is listed twice")
      endif()
      list(APPEND GAFFER_RELEASES ${_gaffer_release})
      set(GAFFER_RELEASE_DATE_${_gaffer_release} ${CMAKE_MATCH_2})
      set(GAFFER_RELEASE_POINTS_${_gaffer_release} 0)
    elseif(_gaffer_line MATCHES "^- (.+)$" AND _gaffer_release)
      math(EXPR GAFFER_RELEASE_POINTS_${_gaffer_release} "${GAFFER_RELEASE_POINTS_${_gaffer_release}} + 1")
      set(GAFFER_RELEASE_POINT_${_gaffer_release}_${GAFFER_RELEASE_POINTS_${_gaffer_release}} "${CMAKE_MATCH_1}")
    elseif(_gaffer_line MATCHES "^  ([^ ].*)$" AND _gaffer_release AND GAFFER_RELEASE_POINTS_${_gaffer_release} GREATER 0)
      string(APPEND GAFFER_RELEASE_POINT_${_gaffer_release}_${GAFFER_RELEASE_POINTS_${_gaffer_release}}
             "\n${CMAKE_MATCH_1}")
    elseif(NOT _gaffer_line STREQUAL "")
      message(FATAL_ERROR "${file}: not a heading, a point or a point's next line: '${_gaffer_line}'")
    endif()
  endforeach()
  if(NOT GAFFER_RELEASES)
    message(FATAL_ERROR "${file} lists no release")
  endif()
  foreach(_gaffer_release IN LISTS GAFFER_RELEASES)
    if(GAFFER_RELEASE_POINTS_${_gaffer_release} EQUAL 0)
      message(FATAL_ERROR "${file}: ${_gaffer_release} has no points")
    endif()
  endforeach()
  unset(_gaffer_news)
  unset(_gaffer_line)
  unset(_gaffer_release)
  unset(_gaffer_seen)
endmacro()

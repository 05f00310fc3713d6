# gaffer_write_deb_changelog(OUTPUT PACKAGE MAINTAINER NEWS): the releases of the NEWS
# file as a Debian changelog (debian/changelog's format), newest first.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/release.cmake)

function(gaffer_write_deb_changelog output package maintainer news)
  gaffer_read_news("${news}")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(days Sun Mon Tue Wed Thu Fri Sat)
  set(text "")
  foreach(release IN LISTS GAFFER_RELEASES)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" date "${GAFFER_RELEASE_DATE_${release}}")
    set(year ${CMAKE_MATCH_1})
    math(EXPR month "${CMAKE_MATCH_2}")  # no leading zero
    math(EXPR day "${CMAKE_MATCH_3}")
    # The weekday (Sakamoto's rule; 0 is Sunday).
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    set(y ${year})
    if(month LESS 3)
      math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    list(GET days ${weekday} weekday_name)
    list(GET months ${index} month_name)
    if(day LESS 10)
      set(day_text "0${day}")
    else()
      set(day_text "${day}")
    endif()
    string(APPEND text "${package} (${release}) unstable; urgency=medium\n\n")
    foreach(n RANGE 1 ${GAFFER_RELEASE_POINTS_${release}})
      string(REPLACE "\n" "\n    " point "${GAFFER_RELEASE_POINT_${release}_${n}}")
      string(APPEND text "  * ${point}\n")
    endforeach()
    string(APPEND text "\n -- ${maintainer}  ${weekday_name}, ${day_text} ${month_name} ${year} 00:00:00 +0000\n\n")
  endforeach()
  string(STRIP "${text}" text)
  # Written only when it changes.
  file(WRITE "${output}.new" "${text}\n")
  file(COPY_FILE "${output}.new" "${output}" ONLY_IF_DIFFERENT)
  file(REMOVE "${output}.new")
endfunction()

# As a script, for the tests:
#   cmake -DOUTPUT=FILE -DPACKAGE=NAME -DMAINTAINER="Name <address>" -DNEWS=FILE -P changelog.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  gaffer_write_deb_changelog("${OUTPUT}" "${PACKAGE}" "${MAINTAINER}" "${NEWS}")
endif()

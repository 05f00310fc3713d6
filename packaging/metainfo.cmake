# The AppStream metainfo that software centres read: gaffer.metainfo.xml.in with a
# launcher and a program for each program installed, the releases of NEWS, and the
# screenshot where one is published. AppStream takes a screenshot only by its web
# address, not as a file, so the screenshot is named only when its address is given
# (GAFFER_SCREENSHOT_URL).
#
# The id is in reverse domain-name form, as AppStream wants. Gaffer has no domain of its
# own, so it is under home.arpa, a name set apart for local use that no one can register
# (RFC 8375): it claims no one's domain and cannot meet a registered one. Once Gaffer has
# a domain of its own, the id moves there.
set(GAFFER_APPSTREAM_ID arpa.home.gaffer)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/release.cmake)

# XML text for TEXT: its markup characters escaped, its lines joined.
function(gaffer_xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\n" " " text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# gaffer_write_metainfo(OUTPUT SCREENSHOT_URL PROGRAM...): writes the metainfo to OUTPUT;
# SCREENSHOT_URL (empty: none) is the web address of the screenshot, docs/match.png. The
# releases are those of GAFFER_NEWS, the project's NEWS unless set.
function(gaffer_write_metainfo output screenshot_url)
  if(NOT GAFFER_NEWS)
    set(GAFFER_NEWS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../NEWS)
  endif()
  set(LAUNCHABLES "")
  set(BINARIES "")
  foreach(program IN LISTS ARGN)
    string(APPEND LAUNCHABLES "  <launchable type=\"desktop-id\">${program}.desktop</launchable>\n")
    string(APPEND BINARIES "    <binary>${program}</binary>\n")
  endforeach()
  gaffer_read_news("${GAFFER_NEWS}")
  set(RELEASES "  <releases>\n")
  foreach(release IN LISTS GAFFER_RELEASES)
    string(APPEND RELEASES
      "    <release version=\"${release}\" date=\"${GAFFER_RELEASE_DATE_${release}}\">\n"
      "      <description>\n"
      "        <ul>\n")
    foreach(n RANGE 1 ${GAFFER_RELEASE_POINTS_${release}})
      gaffer_xml_text(point "${GAFFER_RELEASE_POINT_${release}_${n}}")
      string(APPEND RELEASES "          <li>${point}</li>\n")
    endforeach()
    string(APPEND RELEASES "        </ul>\n      </description>\n    </release>\n")
  endforeach()
  string(APPEND RELEASES "  </releases>\n")
  set(SCREENSHOTS "")
  if(screenshot_url)
    gaffer_xml_text(url "${screenshot_url}")
    string(APPEND SCREENSHOTS
      "  <screenshots>\n"
      "    <screenshot type=\"default\">\n"
      "      <caption>A league game on the pitch: a player picked up, the team sheet below</caption>\n"
      "      <image type=\"source\" width=\"320\" height=\"200\">${url}</image>\n"
      "    </screenshot>\n"
      "  </screenshots>\n")
  endif()
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/gaffer.metainfo.xml.in ${output} @ONLY)
endfunction()

# As a script, for the tests:
#   cmake -DOUTPUT=FILE -DPROGRAMS=soccer-ega;soccer-cga [-DSCREENSHOT_URL=URL] [-DNEWS=FILE] -P metainfo.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  set(GAFFER_NEWS "${NEWS}")
  gaffer_write_metainfo("${OUTPUT}" "${SCREENSHOT_URL}" ${PROGRAMS})
endif()

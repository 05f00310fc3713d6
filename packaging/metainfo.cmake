# The AppStream metainfo that software centres read: gaffer.metainfo.xml.in with a
# launcher and a program for each program installed, and the screenshot where one is
# published. AppStream takes a screenshot only by its web address, not as a file, so the
# screenshot is named only when its address is given (GAFFER_SCREENSHOT_URL).
#
# The id is in reverse domain-name form, as AppStream wants. Gaffer has no domain of its
# own, so it is under home.arpa, a name set apart for local use that no one can register
# (RFC 8375): it claims no one's domain and cannot meet a registered one. Once Gaffer has
# a domain of its own, the id moves there.
set(GAFFER_APPSTREAM_ID arpa.home.gaffer)

# gaffer_write_metainfo(OUTPUT SCREENSHOT_URL PROGRAM...): writes the metainfo to OUTPUT;
# SCREENSHOT_URL (empty: none) is the web address of the screenshot, docs/match.png.
function(gaffer_write_metainfo output screenshot_url)
  set(LAUNCHABLES "")
  set(BINARIES "")
  foreach(program IN LISTS ARGN)
    string(APPEND LAUNCHABLES "  <launchable type=\"desktop-id\">${program}.desktop</launchable>\n")
    string(APPEND BINARIES "    <binary>${program}</binary>\n")
  endforeach()
  set(SCREENSHOTS "")
  if(screenshot_url)
    string(REPLACE "&" "&amp;" url "${screenshot_url}")
    string(REPLACE "<" "&lt;" url "${url}")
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

# As a script, for the install test:
#   cmake -DOUTPUT=FILE -DPROGRAMS=soccer-ega;soccer-cga [-DSCREENSHOT_URL=URL] -P metainfo.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  gaffer_write_metainfo("${OUTPUT}" "${SCREENSHOT_URL}" ${PROGRAMS})
endif()

# gaffer_roff_path(OUT PATH): PATH as a manual page shows it, its hyphens as hyphens
# (a bare "-" may become a dash), for the configure step and for install_manual.cmake.
function(gaffer_roff_path out path)
  string(REPLACE "-" "\\-" roff "${path}")
  set(${out} "${roff}" PARENT_SCOPE)
endfunction()

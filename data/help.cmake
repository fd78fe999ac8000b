# The help, the readme and the two internet shortcuts, beside the executable.
set(CORVELLINE_URL "mailto:${ContactMailAddress}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/url.in "${CMAKE_CURRENT_BINARY_DIR}/Send me an email.url"
  NEWLINE_STYLE CRLF)
set(CORVELLINE_URL "${WebSiteAddress}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/url.in "${CMAKE_CURRENT_BINARY_DIR}/Visit my site.url"
  NEWLINE_STYLE CRLF)

# The help file for an install of one kind (own: the game folder and the install the game makes
# of itself; system: an install for every user). Its topic anchors are the numbers the program
# opens it at, and its licence topic is the licence file itself.
function(corvelline_help_file kind output)
  set(parts ${CMAKE_CURRENT_SOURCE_DIR}/help)
  file(READ ${parts}/files-${kind}.html CORVELLINE_HELP_FILES)
  file(READ ${parts}/installing-${kind}.html CORVELLINE_HELP_INSTALL)
  file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
  string(REPLACE "&" "&amp;" licence "${licence}")
  string(REPLACE "<" "&lt;" licence "${licence}")
  string(REPLACE ">" "&gt;" licence "${licence}")
  file(READ ${parts}/licence-${kind}.html note)
  set(CORVELLINE_HELP_LICENCE "<pre>${licence}</pre>\n${note}")
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/Help.hlp ${output} @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${parts}/files-${kind}.html
    ${parts}/installing-${kind}.html ${parts}/licence-${kind}.html ${CMAKE_SOURCE_DIR}/LICENSE)
endfunction()
corvelline_help_file(own ${CMAKE_CURRENT_BINARY_DIR}/Help.hlp)
set(HELP_FILES
  ${CMAKE_CURRENT_BINARY_DIR}/Help.hlp
  ${CMAKE_CURRENT_SOURCE_DIR}/Readme.txt
  "${CMAKE_CURRENT_BINARY_DIR}/Send me an email.url"
  "${CMAKE_CURRENT_BINARY_DIR}/Visit my site.url")
add_custom_target(help_files ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVELLINE_GAME_DIR} ${CORVELLINE_DIST_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${HELP_FILES} ${CORVELLINE_GAME_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${HELP_FILES} ${CORVELLINE_DIST_DIR}
  DEPENDS ${HELP_FILES}
  COMMENT "Copying the help, the readme and the links")

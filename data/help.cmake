# The help, the readme and the two internet shortcuts, beside the executable.
set(CORVELLINE_URL "mailto:${ContactMailAddress}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/url.in "${CMAKE_CURRENT_BINARY_DIR}/Send me an email.url"
  NEWLINE_STYLE CRLF)
set(CORVELLINE_URL "${WebSiteAddress}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/url.in "${CMAKE_CURRENT_BINARY_DIR}/Visit my site.url"
  NEWLINE_STYLE CRLF)

# The help file's topic anchors are the numbers the program opens it at.
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/Help.hlp ${CMAKE_CURRENT_BINARY_DIR}/Help.hlp @ONLY)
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

# The help, the readme and the two internet shortcuts, beside the executable.
set(CORVELLINE_URL "mailto:${ContactMailAddress}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/url.in "${CMAKE_CURRENT_BINARY_DIR}/Send me an email.url"
  NEWLINE_STYLE CRLF)
set(CORVELLINE_URL "${WebSiteAddress}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/url.in "${CMAKE_CURRENT_BINARY_DIR}/Visit my site.url"
  NEWLINE_STYLE CRLF)

# The help file for an install of one kind (own: the game folder and the install the game makes
# of itself; system: an install for every user), in English or, with a language, from that
# language's help/LANGUAGE folder. Its topic anchors are the numbers the program opens it at, and
# its licence topic is the licence file itself, in English in every language.
function(corvelline_help_file kind output)
  set(parts ${CMAKE_CURRENT_SOURCE_DIR}/help)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/Help.hlp)
  if(ARGC GREATER 2)
    set(parts ${parts}/${ARGV2})
    set(source ${parts}/Help.hlp)
  endif()
  file(READ ${parts}/files-${kind}.html CORVELLINE_HELP_FILES)
  file(READ ${parts}/installing-${kind}.html CORVELLINE_HELP_INSTALL)
  file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
  string(REPLACE "&" "&amp;" licence "${licence}")
  string(REPLACE "<" "&lt;" licence "${licence}")
  string(REPLACE ">" "&gt;" licence "${licence}")
  file(READ ${parts}/licence-${kind}.html note)
  set(CORVELLINE_HELP_LICENCE "<pre>${licence}</pre>\n${note}")
  configure_file(${source} ${output} @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${parts}/files-${kind}.html
    ${parts}/installing-${kind}.html ${parts}/licence-${kind}.html ${CMAKE_SOURCE_DIR}/LICENSE)
endfunction()
# The languages whose help is written: each one's help lies beside the English one as
# Help.LANGUAGE.hlp, and the game opens it when it speaks that language.
set(CORVELLINE_HELP_LANGUAGES "")
foreach(language ${CORVELLINE_LANGUAGES})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/help/${language}/Help.hlp)
    list(APPEND CORVELLINE_HELP_LANGUAGES ${language})
  endif()
endforeach()
corvelline_help_file(own ${CMAKE_CURRENT_BINARY_DIR}/Help.hlp)
set(TRANSLATED_HELP_FILES "")
foreach(language ${CORVELLINE_HELP_LANGUAGES})
  corvelline_help_file(own ${CMAKE_CURRENT_BINARY_DIR}/Help.${language}.hlp ${language})
  list(APPEND TRANSLATED_HELP_FILES ${CMAKE_CURRENT_BINARY_DIR}/Help.${language}.hlp)
endforeach()
set(HELP_FILES
  ${CMAKE_CURRENT_BINARY_DIR}/Help.hlp
  ${TRANSLATED_HELP_FILES}
  ${CMAKE_CURRENT_SOURCE_DIR}/Readme.txt
  "${CMAKE_CURRENT_BINARY_DIR}/Send me an email.url"
  "${CMAKE_CURRENT_BINARY_DIR}/Visit my site.url")
add_custom_target(help_files ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVELLINE_GAME_DIR} ${CORVELLINE_DIST_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${HELP_FILES} ${CORVELLINE_GAME_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${HELP_FILES} ${CORVELLINE_DIST_DIR}
  DEPENDS ${HELP_FILES}
  COMMENT "Copying the help, the readme and the links")

# The system install: `cmake --install` lays the game folder out under PREFIX/lib/corvelline,
# read only for the players, with the start link, the desktop entry, the icons, the AppStream
# file, the manual page and the licences where a Linux desktop looks for them.
set(CORVELLINE_SYSTEM_DIR lib/corvelline)
set(SYSTEM_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/system)
set(SYSTEM_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/system)

# The day this version's package was made; the changelog and the manual page give it too.
set(CORVELLINE_PACKAGE_DATE 2026-12-31)
# What the package ships, as one SPDX expression: the game's own code and files, then the words
# lists, each as its Debian package gives its terms (SCOWL has no SPDX name of its own).
string(JOIN " AND " CORVELLINE_LICENCE_EXPRESSION MIT LicenseRef-SCOWL GPL-2.0-or-later
  "(GPL-2.0-only OR GPL-3.0-only)" GPL-3.0-or-later "(BSD-3-Clause OR CC-BY-3.0)"
  "(GPL-2.0-or-later OR LGPL-2.1-or-later OR MPL-1.1)" LicenseRef-public-domain)
# The saved games' file type, which the desktop entry opens.
set(CORVELLINE_GAME_MIME_TYPE application/x-corvelline-game)

# The web pages the software centres link to, and the picture they show, where the game has them.
set(CORVELLINE_METAINFO_URLS "")
foreach(kind homepage bugtracker vcs-browser)
  set(address ${CORVELLINE_HOMEPAGE})
  if(kind STREQUAL bugtracker)
    set(address ${CORVELLINE_BUG_TRACKER})
  elseif(kind STREQUAL vcs-browser)
    set(address ${CORVELLINE_SOURCE_PAGE})
  endif()
  if(address)
    string(APPEND CORVELLINE_METAINFO_URLS "  <url type=\"${kind}\">${address}</url>\n")
  endif()
endforeach()
set(CORVELLINE_METAINFO_SCREENSHOTS "")
if(CORVELLINE_SCREENSHOT_URL)
  string(CONCAT CORVELLINE_METAINFO_SCREENSHOTS
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>A game in progress, with the English dictionary</caption>\n"
    "      <image type=\"source\" width=\"1215\" height=\"972\">${CORVELLINE_SCREENSHOT_URL}</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()

configure_file(${SYSTEM_SOURCE_DIR}/corvelline.desktop.in
  ${SYSTEM_BUILD_DIR}/${CORVELLINE_APP_ID}.desktop @ONLY)
configure_file(${SYSTEM_SOURCE_DIR}/corvelline.metainfo.xml.in
  ${SYSTEM_BUILD_DIR}/${CORVELLINE_APP_ID}.metainfo.xml @ONLY)
configure_file(${SYSTEM_SOURCE_DIR}/corvelline-mime.xml.in
  ${SYSTEM_BUILD_DIR}/${CORVELLINE_APP_ID}.xml @ONLY)
configure_file(${SYSTEM_SOURCE_DIR}/corvelline.6 ${SYSTEM_BUILD_DIR}/corvelline.6 @ONLY)
configure_file(${SYSTEM_SOURCE_DIR}/copyright.in ${SYSTEM_BUILD_DIR}/copyright @ONLY)
configure_file(${SYSTEM_SOURCE_DIR}/changelog.in ${SYSTEM_BUILD_DIR}/changelog @ONLY)

# Manual pages and changelogs go compressed, without a time stamp, so that builds compare.
foreach(document corvelline.6 changelog)
  add_custom_command(OUTPUT ${SYSTEM_BUILD_DIR}/${document}.gz
    COMMAND gzip -9nfk ${SYSTEM_BUILD_DIR}/${document}
    DEPENDS ${SYSTEM_BUILD_DIR}/${document} VERBATIM)
endforeach()
add_custom_target(system_documents ALL
  DEPENDS ${SYSTEM_BUILD_DIR}/corvelline.6.gz ${SYSTEM_BUILD_DIR}/changelog.gz)

# The game finds this file beside its executable and then keeps each player's files in the
# player's own folders.
file(WRITE ${SYSTEM_BUILD_DIR}/Corvelline.system
  "This folder belongs to the system. Corvelline keeps each player's options, games, added\n"
  "words and error log in the player's own folders ($XDG_CONFIG_HOME, $XDG_DATA_HOME and\n"
  "$XDG_STATE_HOME).\n")

install(TARGETS Corvelline RUNTIME DESTINATION ${CORVELLINE_SYSTEM_DIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/Help.hlp ${CMAKE_CURRENT_SOURCE_DIR}/Readme.txt
  ${TAHOMA_FILES} ${TAHOMA_LICENCE} ${SYSTEM_BUILD_DIR}/Corvelline.system
  DESTINATION ${CORVELLINE_SYSTEM_DIR})
get_property(SYSTEM_DICTIONARY_FILES GLOBAL PROPERTY CORVELLINE_DICTIONARY_FILES)
install(FILES ${SYSTEM_DICTIONARY_FILES}
  DESTINATION ${CORVELLINE_SYSTEM_DIR}/CorvellineDictionaries)
# The command players type, in bin and, as Debian keeps its games, in games.
foreach(folder bin games)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}/corvelline\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK ../${CORVELLINE_SYSTEM_DIR}/Corvelline \"\${link}\" SYMBOLIC)
    message(STATUS \"Installing: \${link}\")")
endforeach()

install(FILES ${SYSTEM_BUILD_DIR}/${CORVELLINE_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${SYSTEM_BUILD_DIR}/${CORVELLINE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${SYSTEM_BUILD_DIR}/${CORVELLINE_APP_ID}.xml DESTINATION share/mime/packages)
foreach(size ${CORVELLINE_ICON_SIZES})
  install(FILES ${ICON_BUILD_DIR}/${size}x${size}/apps/${CORVELLINE_APP_ID}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CORVELLINE_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps
  RENAME ${CORVELLINE_APP_ID}.svg)
install(FILES ${SYSTEM_BUILD_DIR}/corvelline.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/THIRD-PARTY.md
  ${SYSTEM_BUILD_DIR}/copyright ${SYSTEM_BUILD_DIR}/changelog.gz
  DESTINATION share/doc/corvelline)

# Installed straight into a prefix, the desktop's caches learn the saved games' type and the
# entry that opens them. A package's files are staged instead (DESTDIR), and its triggers do it.
install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    execute_process(COMMAND update-mime-database \"\${CMAKE_INSTALL_PREFIX}/share/mime\"
      RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND update-desktop-database -q \"\${CMAKE_INSTALL_PREFIX}/share/applications\"
      RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  endif()")

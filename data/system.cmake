# The system install: `cmake --install` lays the game out as Debian keeps its games, read only
# for the players. The program lies in PREFIX/lib/games/corvelline and the one command,
# PREFIX/games/corvelline, leads to it; the help, the font and the dictionaries, the same on
# every architecture, lie in PREFIX/share/games/corvelline, and the program finds them through
# links beside it. The desktop entry, the file type, the icons, the AppStream file, the manual
# page and the documents go where a Linux desktop looks for them.
set(CORVELLINE_SYSTEM_DIR lib/games/corvelline)
set(CORVELLINE_DATA_DIR share/games/corvelline)
# The package splits as Debian splits a game: the program and its entries in corvelline, the
# data the same on every architecture in corvelline-data. A plain `cmake --install` takes both.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)
set(SYSTEM_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/system)
set(SYSTEM_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/system)

# The day this version's package was made; the changelog and the manual page give it too.
set(CORVELLINE_PACKAGE_DATE 2026-12-31)
# What the package ships, as one SPDX expression: the game's own code and files, then the words
# lists, each as its Debian package gives its terms (SCOWL has no SPDX name of its own). Spanish
# is taken under the GPL 3 or later, which Italian brings already.
string(JOIN " AND " CORVELLINE_LICENCE_EXPRESSION MIT LicenseRef-SCOWL GPL-2.0-or-later
  "(GPL-2.0-only OR GPL-3.0-only)" GPL-3.0-or-later "(BSD-3-Clause OR CC-BY-3.0)"
  "(GPL-2.0-or-later OR LGPL-2.1-or-later OR MPL-1.1)")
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

# The help as it fits this install: the players' own folders, and the package manager to remove it.
corvelline_help_file(system ${SYSTEM_BUILD_DIR}/Help.hlp)
set(SYSTEM_HELP_FILES ${SYSTEM_BUILD_DIR}/Help.hlp)
set(SYSTEM_HELP_NAMES Help.hlp)
foreach(language ${CORVELLINE_HELP_LANGUAGES})
  corvelline_help_file(system ${SYSTEM_BUILD_DIR}/Help.${language}.hlp ${language})
  list(APPEND SYSTEM_HELP_FILES ${SYSTEM_BUILD_DIR}/Help.${language}.hlp)
  list(APPEND SYSTEM_HELP_NAMES Help.${language}.hlp)
endforeach()

# The menu entry's and the AppStream text's translations, one pair of files for each language in
# system/l10n: LANGUAGE.desktop holds the entry's translated lines, LANGUAGE.metainfo.xml the
# translated summary, a paragraph for each of the description's, and the keywords.
set(CORVELLINE_DESKTOP_TRANSLATIONS "")
set(CORVELLINE_METAINFO_SUMMARIES "")
set(CORVELLINE_METAINFO_PARAGRAPHS1 "")
set(CORVELLINE_METAINFO_PARAGRAPHS2 "")
set(CORVELLINE_METAINFO_KEYWORDS "")
foreach(language ${CORVELLINE_LANGUAGES})
  set(fragment ${SYSTEM_SOURCE_DIR}/l10n/${language})
  if(NOT EXISTS ${fragment}.desktop OR NOT EXISTS ${fragment}.metainfo.xml)
    continue()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fragment}.desktop
    ${fragment}.metainfo.xml)
  file(READ ${fragment}.desktop lines)
  string(STRIP "${lines}" lines)
  string(APPEND CORVELLINE_DESKTOP_TRANSLATIONS "${lines}\n")
  file(READ ${fragment}.metainfo.xml text)
  # The matches come as a list, which a semicolon in a text would split.
  string(REPLACE ";" "@SEMICOLON@" text "${text}")
  string(REGEX MATCHALL "<summary xml:lang=[^<]*</summary>" summaries "${text}")
  string(REGEX MATCHALL "<p xml:lang=[^<]*</p>" paragraphs "${text}")
  string(REGEX MATCHALL "<keyword xml:lang=[^<]*</keyword>" keywords "${text}")
  list(LENGTH paragraphs count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "${fragment}.metainfo.xml: two paragraphs wanted, ${count} found")
  endif()
  list(GET paragraphs 0 first)
  list(GET paragraphs 1 second)
  foreach(summary ${summaries})
    string(APPEND CORVELLINE_METAINFO_SUMMARIES "  ${summary}\n")
  endforeach()
  string(APPEND CORVELLINE_METAINFO_PARAGRAPHS1 "    ${first}\n")
  string(APPEND CORVELLINE_METAINFO_PARAGRAPHS2 "    ${second}\n")
  foreach(keyword ${keywords})
    string(APPEND CORVELLINE_METAINFO_KEYWORDS "    ${keyword}\n")
  endforeach()
endforeach()
string(STRIP "${CORVELLINE_DESKTOP_TRANSLATIONS}" CORVELLINE_DESKTOP_TRANSLATIONS)
foreach(part SUMMARIES PARAGRAPHS1 PARAGRAPHS2 KEYWORDS)
  string(REPLACE "@SEMICOLON@" ";" CORVELLINE_METAINFO_${part} "${CORVELLINE_METAINFO_${part}}")
endforeach()

# The entry starts the command by its full path, which only the install knows: /usr/games is
# not on every PATH (root's, a service's), and an entry whose command is not found is hidden.
set(CORVELLINE_INSTALL_PREFIX "@CORVELLINE_INSTALL_PREFIX@")
configure_file(${SYSTEM_SOURCE_DIR}/corvelline.desktop.in
  ${SYSTEM_BUILD_DIR}/${CORVELLINE_APP_ID}.desktop.in @ONLY)
configure_file(${SYSTEM_SOURCE_DIR}/corvelline.metainfo.xml.in
  ${SYSTEM_BUILD_DIR}/${CORVELLINE_APP_ID}.metainfo.xml @ONLY)
configure_file(${SYSTEM_SOURCE_DIR}/corvelline-mime.xml.in
  ${SYSTEM_BUILD_DIR}/${CORVELLINE_APP_ID}.xml @ONLY)
configure_file(${SYSTEM_SOURCE_DIR}/corvelline.6 ${SYSTEM_BUILD_DIR}/corvelline.6 @ONLY)
# The copyright file carries the game's own licence, the licence file itself, as its Expat text.
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE licence_lines)
list(REMOVE_AT licence_lines 0)
set(CORVELLINE_EXPAT_TEXT "")
foreach(line IN LISTS licence_lines)
  if(line STREQUAL "")
    set(line ".")
  endif()
  string(APPEND CORVELLINE_EXPAT_TEXT " ${line}\n")
endforeach()
string(REGEX REPLACE "^ \\.\n" "" CORVELLINE_EXPAT_TEXT "${CORVELLINE_EXPAT_TEXT}")
string(REGEX REPLACE "\n$" "" CORVELLINE_EXPAT_TEXT "${CORVELLINE_EXPAT_TEXT}")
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
install(FILES ${SYSTEM_BUILD_DIR}/Corvelline.system DESTINATION ${CORVELLINE_SYSTEM_DIR})
install(FILES ${SYSTEM_HELP_FILES} ${TAHOMA_FILES} ${TAHOMA_LICENCE}
  DESTINATION ${CORVELLINE_DATA_DIR} COMPONENT data)
get_property(SYSTEM_DICTIONARY_FILES GLOBAL PROPERTY CORVELLINE_DICTIONARY_FILES)
install(FILES ${SYSTEM_DICTIONARY_FILES} DESTINATION ${CORVELLINE_DATA_DIR}/CorvellineDictionaries
  COMPONENT data)

# A relative symbolic link at PREFIX/folder/name that leads to target.
function(corvelline_install_link folder name target)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}/${name}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK ${target} \"\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${folder}/${name}\")
    message(STATUS \"Installing: \${link}\")")
endfunction()
# The command players type, where Debian keeps its games.
corvelline_install_link(games corvelline ../${CORVELLINE_SYSTEM_DIR}/Corvelline)
foreach(name ${SYSTEM_HELP_NAMES} tahoma.ttf CorvellineDictionaries)
  corvelline_install_link(${CORVELLINE_SYSTEM_DIR} ${name} ../../../${CORVELLINE_DATA_DIR}/${name})
endforeach()

install(CODE "
  set(CORVELLINE_INSTALL_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
  set(entry \"\${CMAKE_INSTALL_PREFIX}/share/applications/${CORVELLINE_APP_ID}.desktop\")
  configure_file(\"${SYSTEM_BUILD_DIR}/${CORVELLINE_APP_ID}.desktop.in\" \"\$ENV{DESTDIR}\${entry}\"
    @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
  message(STATUS \"Installing: \$ENV{DESTDIR}\${entry}\")")
install(FILES ${SYSTEM_BUILD_DIR}/${CORVELLINE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${SYSTEM_BUILD_DIR}/${CORVELLINE_APP_ID}.xml DESTINATION share/mime/packages)
foreach(size ${CORVELLINE_ICON_SIZES})
  install(FILES ${ICON_BUILD_DIR}/${size}x${size}/apps/${CORVELLINE_APP_ID}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CORVELLINE_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps
  RENAME ${CORVELLINE_APP_ID}.svg)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/icon/Corvelline-symbolic.svg
  DESTINATION share/icons/hicolor/symbolic/apps RENAME ${CORVELLINE_APP_ID}-symbolic.svg)
install(FILES ${SYSTEM_BUILD_DIR}/corvelline.6.gz DESTINATION share/man/man6)
install(FILES ${SYSTEM_SOURCE_DIR}/lintian-overrides DESTINATION share/lintian/overrides
  RENAME corvelline-data COMPONENT data)
# The copyright file holds the licence itself. Each package carries it, and its changes.
install(FILES ${SYSTEM_SOURCE_DIR}/Readme.txt ${CMAKE_SOURCE_DIR}/THIRD-PARTY.md
  ${SYSTEM_BUILD_DIR}/copyright ${SYSTEM_BUILD_DIR}/changelog.gz DESTINATION share/doc/corvelline)
install(FILES ${SYSTEM_BUILD_DIR}/copyright ${SYSTEM_BUILD_DIR}/changelog.gz
  DESTINATION share/doc/corvelline-data COMPONENT data)

# Installed straight into a prefix, the desktop's caches learn the saved games' type and the
# entry that opens them. A package's files are staged instead (DESTDIR), and its triggers do it.
install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    execute_process(COMMAND update-mime-database \"\${CMAKE_INSTALL_PREFIX}/share/mime\"
      RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND update-desktop-database -q \"\${CMAKE_INSTALL_PREFIX}/share/applications\"
      RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  endif()")

# The way back out of a prefix, for an install that no package manager keeps track of.
configure_file(${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake.in ${CMAKE_BINARY_DIR}/Uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/Uninstall.cmake
  COMMENT "Removing the game from ${CMAKE_INSTALL_PREFIX}" VERBATIM)

# The dictionaries that ship with the game, made at build time from Debian's word lists.
# Each one comes with the licence of the list it was made from, under its own name.
set(DICTIONARY_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/CorvellineDictionaries)
file(MAKE_DIRECTORY ${DICTIONARY_BUILD_DIR})

# corvelline_dictionary(NAME SOURCE LICENCE)
function(corvelline_dictionary name source licence)
  set(cvd "${DICTIONARY_BUILD_DIR}/${name}.cvd")
  set(txt "${DICTIONARY_BUILD_DIR}/${name}.txt")
  set(copy "${DICTIONARY_BUILD_DIR}/${name} licence.txt")
  add_custom_command(OUTPUT ${cvd} ${txt}
    COMMAND MakeDictionary --note "Made from ${source}." ${source} ${DICTIONARY_BUILD_DIR} ${name}
    DEPENDS MakeDictionary ${source}
    COMMENT "Making the dictionary ${name}" VERBATIM)
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${licence} ${copy}
    DEPENDS ${licence} VERBATIM)
  set_property(GLOBAL APPEND PROPERTY CORVELLINE_DICTIONARY_FILES ${cvd} ${txt} ${copy})
endfunction()

corvelline_dictionary("English" /usr/share/dict/american-english
  /usr/share/doc/wamerican/copyright)
corvelline_dictionary("English Large" /usr/share/dict/american-english-huge
  /usr/share/doc/wamerican-huge/copyright)
corvelline_dictionary("Spanish" /usr/share/dict/spanish /usr/share/doc/wspanish/copyright)

get_property(DICTIONARY_FILES GLOBAL PROPERTY CORVELLINE_DICTIONARY_FILES)
add_custom_target(dictionaries ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVELLINE_GAME_DIR}/CorvellineDictionaries
    ${CORVELLINE_DIST_DIR}/CorvellineDictionaries
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${DICTIONARY_FILES}
    ${CORVELLINE_GAME_DIR}/CorvellineDictionaries
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${DICTIONARY_FILES}
    ${CORVELLINE_DIST_DIR}/CorvellineDictionaries
  DEPENDS ${DICTIONARY_FILES}
  COMMENT "Copying the dictionaries" VERBATIM)

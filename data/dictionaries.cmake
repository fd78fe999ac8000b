# The dictionaries that ship with the game, made at build time from Debian's word lists.
# Each one comes with the licence of the list it was made from, under its own name.
set(DICTIONARY_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/CorvellineDictionaries)
file(MAKE_DIRECTORY ${DICTIONARY_BUILD_DIR})
set(licence_script ${CMAKE_SOURCE_DIR}/cmake/DictionaryLicence.cmake)

# corvelline_dictionary(NAME PACKAGE SOURCE [LICENCE FILE] [OPTIONS MAKER-OPTIONS...]
#                       [INPUTS FILES...] [HOW TEXT] [STANZA FILES])
# LICENCE is the full licence text that the package's copyright file only names; INPUTS are
# the lists that the options name, which the dictionary is made again after. HOW says how the
# list was read, for the licence file's note. STANZA picks the one part of a copyright file
# that covers many works ("dictionaries/es/*").
function(corvelline_dictionary name package source)
  cmake_parse_arguments(D "" "LICENCE;HOW;STANZA" "OPTIONS;INPUTS" ${ARGN})
  set(cvd "${DICTIONARY_BUILD_DIR}/${name}.cvd")
  set(txt "${DICTIONARY_BUILD_DIR}/${name}.txt")
  set(tree "${DICTIONARY_BUILD_DIR}/${name}.tree")
  set(copy "${DICTIONARY_BUILD_DIR}/${name} licence.txt")
  set(copyright /usr/share/doc/${package}/copyright)
  add_custom_command(OUTPUT ${cvd} ${txt} ${tree}
    COMMAND MakeDictionary --note "Made from ${source} of the Debian package ${package}."
      ${D_OPTIONS} ${source} ${DICTIONARY_BUILD_DIR} ${name}
    DEPENDS MakeDictionary ${source} ${D_INPUTS}
    COMMENT "Making the dictionary ${name}" VERBATIM)
  set(capitalised "words written with a capital")
  if("--keep-capitalised" IN_LIST D_OPTIONS)
    set(capitalised "words with a capital after the first letter")
  endif()
  string(JOIN "" note "The words list \"${name}.txt\" was made from ${source} of the Debian "
    "package ${package}${D_HOW}: its words were folded into the capitals A to Z, and ${capitalised} "
    "or with other signs than letters were left out, and so were Roman numerals and "
    "abbreviations. The licence of the word list follows.")
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -DOUT=${copy} -DNOTE=${note} -DCOPYRIGHT=${copyright}
      -DLICENCE=${D_LICENCE} -DSTANZA=${D_STANZA} -P ${licence_script}
    DEPENDS ${copyright} ${D_LICENCE} ${licence_script} VERBATIM)
  set_property(GLOBAL APPEND PROPERTY CORVELLINE_DICTIONARY_FILES ${cvd} ${txt} ${tree} ${copy})
endfunction()

set(GPL2 /usr/share/common-licenses/GPL-2)
set(KEPT_WORDS ${CMAKE_CURRENT_SOURCE_DIR}/dictionaries)

# German abbreviations are the entries of the German hunspell dictionary written with a dot.
set(german_abbreviations ${CMAKE_CURRENT_BINARY_DIR}/German-abbreviations.txt)
set(hunspell_german /usr/share/hunspell/de_DE.dic)
add_custom_command(OUTPUT ${german_abbreviations}
  COMMAND ${CMAKE_COMMAND} -DDIC=${hunspell_german} -DOUT=${german_abbreviations}
    -P ${CMAKE_SOURCE_DIR}/cmake/HunspellAbbreviations.cmake
  DEPENDS ${hunspell_german} ${CMAKE_SOURCE_DIR}/cmake/HunspellAbbreviations.cmake VERBATIM)

set(GPL3 /usr/share/common-licenses/GPL-3)
# SCOWL, the source of the English lists, sorts its words into common words, names (with
# the capitalised words, which hold places and given names too) and abbreviations, each at
# levels from common (10) to rare (95). Its abbreviations hold words of the game too (app,
# bio, admin), so only those whose ending no common word has go (govt, assn). The largest list
# writes some names in lower case too: a word it writes so is left out where SCOWL has it as
# a name up to level 70 but not as a word up to there (james, texas), and stays where it is a
# common word too (bill, rose).
set(scowl /usr/share/dict/scowl)
set(english_names "")
set(english_words "")
foreach(level 10 20 35 40 50 55 60 70)
  foreach(kind english american)
    foreach(part proper-names upper)
      if(EXISTS ${scowl}/${kind}-${part}.${level})
        list(APPEND english_names --names ${scowl}/${kind}-${part}.${level})
      endif()
    endforeach()
    if(EXISTS ${scowl}/${kind}-words.${level})
      list(APPEND english_words --common ${scowl}/${kind}-words.${level})
    endif()
  endforeach()
endforeach()
file(GLOB english_abbreviation_files ${scowl}/english-abbreviations.*
  ${scowl}/american-abbreviations.* ${scowl}/british-abbreviations.*)
set(english_abbreviations "")
foreach(file IN LISTS english_abbreviation_files)
  list(APPEND english_abbreviations --abbreviations-by-ending ${file})
endforeach()
set(english_options ${english_abbreviations} ${english_words})
set(english_inputs ${english_abbreviation_files} ${english_names} ${english_words})
list(REMOVE_ITEM english_inputs --names --common)
corvelline_dictionary("English Small" wamerican-small /usr/share/dict/american-english-small
  OPTIONS ${english_options} INPUTS ${english_inputs})
corvelline_dictionary("English" wamerican /usr/share/dict/american-english
  OPTIONS ${english_options} INPUTS ${english_inputs})
corvelline_dictionary("English Large" wamerican-huge /usr/share/dict/american-english-huge
  OPTIONS ${english_options} ${english_names} INPUTS ${english_inputs})
corvelline_dictionary("British English" wbritish /usr/share/dict/british-english
  OPTIONS ${english_options} INPUTS ${english_inputs})
# "aujourd'hui" is one word; "jusqu'" and "qu" are the stubs of elided words.
corvelline_dictionary("French" wfrench /usr/share/dict/french LICENCE ${GPL2}
  OPTIONS --apostrophes elision)
# German writes its nouns with a capital, and its umlauts as AE, OE and UE in a crossword.
corvelline_dictionary("German" wngerman /usr/share/dict/ngerman LICENCE ${GPL2}
  OPTIONS --folding german --keep-capitalised --abbreviations ${german_abbreviations}
  INPUTS ${german_abbreviations})
corvelline_dictionary("Italian" witalian /usr/share/dict/italian LICENCE ${GPL3})
# "auto's" is the plural AUTOS.
corvelline_dictionary("Dutch" wdutch /usr/share/dict/dutch OPTIONS --apostrophes plural-s)
# Offered under the GPL, the LGPL or the MPL; the game takes it under the GPL.
corvelline_dictionary("Portuguese" wportuguese /usr/share/dict/portuguese LICENCE ${GPL2}
  OPTIONS --kept "${KEPT_WORDS}/Portuguese kept.txt" INPUTS "${KEPT_WORDS}/Portuguese kept.txt")
# Spanish is expanded from its hunspell dictionary, since the word list has no plural and no
# verb form. The flags of this affix file from À on add enclitic pronouns (dámelo,
# comérselo), which Spanish word games leave out; the entries written with a capital are names.
set(hunspell_spanish /usr/share/hunspell/es_ES)
corvelline_dictionary("Spanish" hunspell-es ${hunspell_spanish}.dic LICENCE ${GPL3}
  STANZA "dictionaries/es/*"
  HOW ", expanded into its forms by the affix file es_ES.aff (the forms with enclitic pronouns left out)"
  OPTIONS --hunspell ${hunspell_spanish}.aff
    --skip-flags "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßàáâãäñòóôõöøùú"
  INPUTS ${hunspell_spanish}.aff)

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

# The game's texts in French, German, Spanish, Italian, Dutch and Portuguese: the translators'
# files (translations/corvelline_LANGUAGE.ts) made into the files the game reads at build time,
# in a "translations" folder beside the executable.
find_program(CORVELLINE_LRELEASE lrelease HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
  /usr/lib/qt6/bin REQUIRED)
set(TRANSLATION_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/translations)
set(TRANSLATION_FILES "")
foreach(language ${CORVELLINE_LANGUAGES})
  set(ts ${CMAKE_SOURCE_DIR}/translations/corvelline_${language}.ts)
  set(qm ${TRANSLATION_BUILD_DIR}/corvelline_${language}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TRANSLATION_BUILD_DIR}
    COMMAND ${CORVELLINE_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Making the ${language} texts" VERBATIM)
  list(APPEND TRANSLATION_FILES ${qm})
endforeach()
add_custom_target(translations ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVELLINE_GAME_DIR}/translations
    ${CORVELLINE_DIST_DIR}/translations
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TRANSLATION_FILES}
    ${CORVELLINE_GAME_DIR}/translations
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TRANSLATION_FILES}
    ${CORVELLINE_DIST_DIR}/translations
  DEPENDS ${TRANSLATION_FILES}
  COMMENT "Copying the translations")
set_property(GLOBAL PROPERTY CORVELLINE_TRANSLATION_FILES ${TRANSLATION_FILES})
# The system install keeps them with the rest of the data, reached through a link beside the
# program as the dictionaries are.
install(FILES ${TRANSLATION_FILES} DESTINATION ${CORVELLINE_DATA_DIR}/translations COMPONENT data)
corvelline_install_link(${CORVELLINE_SYSTEM_DIR} translations
  ../../../${CORVELLINE_DATA_DIR}/translations)

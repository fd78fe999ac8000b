# Tahoma, the font the windows are designed for, with its licence note. The game loads it from
# beside the executable.
set(TAHOMA_FOLDER /usr/share/wine/fonts)
set(TAHOMA_FILES ${TAHOMA_FOLDER}/tahoma.ttf)
set(TAHOMA_LICENCE ${CMAKE_CURRENT_BINARY_DIR}/Tahoma-licence.txt)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/Tahoma.txt.in TAHOMA_NOTE)
file(READ /usr/share/common-licenses/LGPL-2.1 TAHOMA_LGPL)
file(WRITE ${TAHOMA_LICENCE} "${TAHOMA_NOTE}${TAHOMA_LGPL}")
add_custom_target(fonts ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVELLINE_GAME_DIR} ${CORVELLINE_DIST_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TAHOMA_FILES} ${TAHOMA_LICENCE} ${CORVELLINE_GAME_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TAHOMA_FILES} ${TAHOMA_LICENCE} ${CORVELLINE_DIST_DIR}
  DEPENDS ${TAHOMA_FILES} ${TAHOMA_LICENCE}
  COMMENT "Copying the Tahoma font")

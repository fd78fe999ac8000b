# The icon: drawn once as SVG, made into the PNG sizes a desktop asks for. The game folder and
# the distribution folder carry the largest one beside the executable, for the desktop entries
# the installer makes.
set(CORVELLINE_ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/icon/Corvelline.svg)
set(CORVELLINE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(ICON_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(ICON_FILES)
foreach(size ${CORVELLINE_ICON_SIZES})
  set(png ${ICON_BUILD_DIR}/${size}x${size}/apps/${CORVELLINE_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ICON_BUILD_DIR}/${size}x${size}/apps
    COMMAND MakeIcon ${CORVELLINE_ICON_SVG} ${size} ${png}
    DEPENDS MakeIcon ${CORVELLINE_ICON_SVG}
    COMMENT "Drawing the ${size} pixel icon" VERBATIM)
  list(APPEND ICON_FILES ${png})
endforeach()
set(LARGEST_ICON ${ICON_BUILD_DIR}/256x256/apps/${CORVELLINE_APP_ID}.png)
add_custom_target(icons ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${LARGEST_ICON}
    ${CORVELLINE_GAME_DIR}/Corvelline.png
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${LARGEST_ICON}
    ${CORVELLINE_DIST_DIR}/Corvelline.png
  DEPENDS ${ICON_FILES}
  COMMENT "Copying the icon" VERBATIM)

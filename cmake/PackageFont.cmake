# Run by CPack on the staged files: the package shares the font of fonts-wine, which it depends
# on, instead of carrying a second copy of it.
# Each package is staged in a folder of its own below the temporary one.
file(GLOB_RECURSE copies "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*tahoma.ttf")
list(FILTER copies INCLUDE REGEX "/share/games/corvelline/tahoma\\.ttf$")
foreach(copy ${copies})
  # The font's licence comes with fonts-wine too.
  get_filename_component(folder ${copy} DIRECTORY)
  file(REMOVE ${copy} ${folder}/Tahoma-licence.txt)
  file(CREATE_LINK ../../wine/fonts/tahoma.ttf ${copy} SYMBOLIC)
endforeach()

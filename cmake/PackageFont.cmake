# Run by CPack on the staged files: the package shares the font of fonts-wine, which it depends
# on, instead of carrying a second copy of it.
file(GLOB_RECURSE copies "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/lib/corvelline/tahoma.ttf")
foreach(copy ${copies})
  file(REMOVE ${copy})
  file(CREATE_LINK ../../share/wine/fonts/tahoma.ttf ${copy} SYMBOLIC)
endforeach()

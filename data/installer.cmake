# The distribution folder's executable is the game itself under the installer's name: started
# from there it installs itself. Everything else the folder holds is put there by the other
# fragments (help, readme, links, dictionaries, fonts).
if(TARGET Corvelline)
  add_custom_target(distribution ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVELLINE_DIST_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Corvelline>
      ${CORVELLINE_DIST_DIR}/Install
    DEPENDS Corvelline
    COMMENT "Putting the installer into the distribution folder" VERBATIM)
endif()

# Run by CPack on the staged files: the compiler's notes in .comment go, as Debian's own strip
# takes them; the debug symbols stay for CPack to move into the dbgsym package.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*Corvelline")
list(FILTER programs INCLUDE REGEX "/lib/games/corvelline/Corvelline$")
foreach(program ${programs})
  execute_process(COMMAND objcopy --remove-section=.comment ${program} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "objcopy could not take the notes out of ${program}")
  endif()
endforeach()

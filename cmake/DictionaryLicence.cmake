# Writes a words list's licence file: a note on how the list was made, the package's
# copyright file, and the full licence text the copyright file points to, if any. A copyright
# file that covers many works is cut down to its header and the one STANZA that covers the list.
# cmake -DOUT=FILE -DNOTE=TEXT -DCOPYRIGHT=FILE [-DLICENCE=FILE] [-DSTANZA=FILES] -P DictionaryLicence.cmake
file(READ ${COPYRIGHT} copyright)
if(STANZA)
  string(FIND "${copyright}" "\n\n" header_end)
  string(SUBSTRING "${copyright}" 0 ${header_end} header)
  string(FIND "${copyright}" "\nFiles: ${STANZA}\n" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${COPYRIGHT} has no part for ${STANZA}")
  endif()
  string(SUBSTRING "${copyright}" ${start} -1 rest)
  string(FIND "${rest}" "\n\n" end)
  string(SUBSTRING "${rest}" 0 ${end} stanza)
  set(copyright "${header}\n${stanza}\n")
endif()
set(text "${NOTE}\n\n${copyright}")
if(LICENCE)
  file(READ ${LICENCE} licence)
  string(APPEND text "\n\n${licence}")
endif()
file(WRITE ${OUT} "${text}")

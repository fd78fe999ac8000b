# Writes a words list's licence file: a note on how the list was made, the package's
# copyright file, and the full licence text the copyright file points to, if any.
# cmake -DOUT=FILE -DNOTE=TEXT -DCOPYRIGHT=FILE [-DLICENCE=FILE] -P DictionaryLicence.cmake
file(READ ${COPYRIGHT} copyright)
set(text "${NOTE}\n\n${copyright}")
if(LICENCE)
  file(READ ${LICENCE} licence)
  string(APPEND text "\n\n${licence}")
endif()
file(WRITE ${OUT} "${text}")

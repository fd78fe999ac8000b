# Writes the abbreviations of a hunspell dictionary, one a line: the entries written with a
# final dot ("usw."), less those the dictionary also has as words without it ("vorm").
# cmake -DDIC=FILE -DOUT=FILE -P HunspellAbbreviations.cmake
file(STRINGS ${DIC} entries ENCODING UTF-8)
set(dotted "")
set(plain "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "/.*" "" word "${entry}")
  if(word MATCHES "^[^ \t]+\\.$")
    string(REGEX REPLACE "\\.$" "" word "${word}")
    list(APPEND dotted "${word}")
  elseif(word MATCHES "^[^ \t.]+$")
    list(APPEND plain "${word}")
  endif()
endforeach()
list(REMOVE_ITEM dotted ${plain})
list(JOIN dotted "\n" text)
file(WRITE ${OUT} "${text}\n")

# Game files and dictionaries as a player might find them: damaged, hand-edited or crafted.
corvelline_fuzz(fuzz_read_game SOURCES ${CMAKE_CURRENT_LIST_DIR}/game/ReadGameFuzz.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game/FuzzFolder.cpp DEPENDS game)
corvelline_fuzz(fuzz_read_dictionary SOURCES ${CMAKE_CURRENT_LIST_DIR}/game/ReadDictionaryFuzz.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game/FuzzFolder.cpp DEPENDS game)
corvelline_fuzz(fuzz_read_options SOURCES ${CMAKE_CURRENT_LIST_DIR}/game/ReadOptionsFuzz.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game/FuzzFolder.cpp DEPENDS game)
# The dictionary maker's folding of a published list's words into A to Z.
corvelline_fuzz(fuzz_fold_words SOURCES ${CMAKE_CURRENT_LIST_DIR}/WordFoldingFuzz.cpp
  DEPENDS dictionary_maker)

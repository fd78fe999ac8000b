# Any shipped dictionary by name: its words list's floor, the game's load and lookups, and the
# memory a load and reloads take.
corvelline_bench(dictionary_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/DictionaryBench.cpp
  DEPENDS game)
target_compile_definitions(dictionary_bench PRIVATE
  CORVELLINE_SHIPPED_DICTIONARIES="${CORVELLINE_GAME_DIR}/CorvellineDictionaries")
add_dependencies(dictionary_bench dictionaries)

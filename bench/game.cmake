# Loading dictionaries, saving and loading games, analysing a words list.
corvelline_bench(game_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/game/GameFilesBench.cpp
  DEPENDS game)
target_compile_definitions(game_bench PRIVATE
  CORVELLINE_SHIPPED_DICTIONARIES="${CORVELLINE_GAME_DIR}/CorvellineDictionaries")
add_dependencies(game_bench dictionaries)

# The best-word hint on the shipped "English Large" list, beside the load of that list.
corvelline_bench(bestwords_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/BestWordsBench.cpp
  DEPENDS game)
target_compile_definitions(bestwords_bench PRIVATE
  CORVELLINE_SHIPPED_DICTIONARIES="${CORVELLINE_GAME_DIR}/CorvellineDictionaries")
add_dependencies(bestwords_bench dictionaries)

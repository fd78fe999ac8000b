corvelline_fuzz(store_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/StoreFuzz.cpp DEPENDS foundation)

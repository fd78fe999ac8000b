corvelline_fuzz(store_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/StoreFuzz.cpp DEPENDS foundation)
# The uninstall record, edited through the store.
corvelline_fuzz(fuzz_read_uninstall_record SOURCES ${CMAKE_CURRENT_LIST_DIR}/UninstallRecordFuzz.cpp
  DEPENDS shell foundation)

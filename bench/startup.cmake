# The bare window that scripts/startup-time.sh times the game's start against.
add_executable(bare_window ${CMAKE_CURRENT_LIST_DIR}/BareWindow.cpp)
target_link_libraries(bare_window PRIVATE entry Qt6::Widgets)

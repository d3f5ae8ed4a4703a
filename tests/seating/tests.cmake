potoran_add_test(NAME test_commit SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_commit.cpp)
potoran_add_test(NAME test_conditions_editor SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_conditions_editor.cpp)

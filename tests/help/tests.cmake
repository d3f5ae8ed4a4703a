potoran_add_test(NAME test_help SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_help.cpp GUI)

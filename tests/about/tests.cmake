potoran_add_test(NAME test_about SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_about.cpp GUI)

potoran_add_test(NAME test_windowframe SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_windowframe.cpp GUI)

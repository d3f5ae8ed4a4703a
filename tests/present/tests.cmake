potoran_add_test(NAME test_present SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_present.cpp GUI)
potoran_add_test(NAME test_presentview SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_presentview.cpp GUI)

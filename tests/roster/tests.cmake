potoran_add_test(NAME test_rosterfile SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_rosterfile.cpp)
potoran_add_test(NAME test_recentlist SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_recentlist.cpp)

potoran_add_test(NAME test_rosterfile SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_rosterfile.cpp)
potoran_add_test(NAME test_recentlist SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_recentlist.cpp)
potoran_add_test(NAME test_rosteropening SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_rosteropening.cpp GUI)
potoran_add_test(NAME test_rostereditor SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_rostereditor.cpp GUI)

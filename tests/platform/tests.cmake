potoran_add_test(NAME test_platform SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_cp932.cpp)
potoran_add_test(NAME test_osversion SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_osversion.cpp)
potoran_add_test(NAME test_datafolder SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_datafolder.cpp)
potoran_add_test(NAME test_desktop SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_desktop.cpp)

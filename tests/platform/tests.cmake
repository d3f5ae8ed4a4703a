potoran_add_test(NAME test_platform SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_cp932.cpp)

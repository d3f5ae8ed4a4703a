potoran_add_test(NAME test_pagedrawing SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_pagedrawing.cpp)
potoran_add_test(NAME test_preview SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_preview.cpp)

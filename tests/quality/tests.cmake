potoran_add_test(NAME test_faults SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_faults.cpp)

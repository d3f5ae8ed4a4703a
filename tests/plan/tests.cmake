potoran_add_test(NAME test_seatplan SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_seatplan.cpp)

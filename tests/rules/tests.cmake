potoran_add_test(NAME test_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_rules.cpp)

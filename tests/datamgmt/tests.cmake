potoran_add_test(NAME test_datamgmt SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_datamgmt.cpp)
potoran_add_test(NAME test_windowsnames SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_windowsnames.cpp)

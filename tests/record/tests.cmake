potoran_add_test(NAME test_record SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_record.cpp)
target_link_libraries(test_record PRIVATE potoran_record)
potoran_add_test(NAME test_recordwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_recordwindow.cpp GUI)

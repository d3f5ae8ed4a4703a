potoran_add_test(NAME test_engine_assignment SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_assignment.cpp)
potoran_add_test(NAME test_engine_countdown SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_countdown.cpp GUI)
potoran_add_test(NAME test_engine_run SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_run.cpp GUI)
potoran_add_test(NAME test_engine_drawnumber SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_drawnumber.cpp)

potoran_add_test(NAME test_mainscreen SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_mainscreen.cpp)
potoran_add_test(NAME test_mainwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_mainwindow.cpp GUI)

potoran_add_test(NAME test_resultfile SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_resultfile.cpp)
potoran_add_test(NAME test_resultwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_resultwindow.cpp GUI)
potoran_add_test(NAME test_resultsave SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_resultsave.cpp)

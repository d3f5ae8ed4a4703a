potoran_add_test(NAME test_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_rules.cpp)
potoran_add_test(NAME test_ruleswindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ruleswindow.cpp GUI)
# The rules window is not on a menu of the program yet, so no window links it in.
target_link_libraries(test_ruleswindow PRIVATE potoran_rules_ui)

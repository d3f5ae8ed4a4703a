potoran_add_test(NAME test_settingsmodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_settingsmodel.cpp)
potoran_add_test(NAME test_settingsdialog SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_settingsdialog.cpp GUI)

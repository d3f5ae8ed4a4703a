potoran_add_test(NAME test_settings SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_settings.cpp)
potoran_add_test(NAME test_typedsettings SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_typedsettings.cpp)

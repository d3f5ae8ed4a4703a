# The installed tree and the Debian package are made from this build folder:
# cmake --install into a temporary DESTDIR, cpack into a temporary folder.
potoran_add_test(NAME test_install SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_install.cpp)
target_compile_definitions(test_install PRIVATE
  POTORAN_BUILD_DIR="${CMAKE_BINARY_DIR}"
  POTORAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  POTORAN_CMAKE="${CMAKE_COMMAND}"
  POTORAN_CPACK="${CMAKE_CPACK_COMMAND}"
  POTORAN_HARDENED=$<BOOL:${POTORAN_HARDENED}>)
# What gets installed is the program itself, so it must be built first.
add_dependencies(test_install potoran)

# Every window of the program, walked for controls a screen reader cannot name.
potoran_add_test(NAME test_accessibility SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_accessibility.cpp)

# Japanese typed through an input method reaches every name box and text box.
potoran_add_test(NAME test_inputmethod SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_inputmethod.cpp)

# Alt with a letter opens a menu or presses a control, and never types into a box.
potoran_add_test(NAME test_accesskeys SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_accesskeys.cpp)

# Every window at twice the pixel density: sharp pictures, captions that fit.
potoran_add_test(NAME test_highdpi SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_highdpi.cpp)
set_tests_properties(test_highdpi PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_SCALE_FACTOR=2")

# Every window under a dark desktop theme.
potoran_add_test(NAME test_darktheme SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_darktheme.cpp)

# The rules window is walked with the others; no window of the program links it in yet.
foreach(t test_accessibility test_inputmethod test_accesskeys test_highdpi test_darktheme)
  target_link_libraries(${t} PRIVATE potoran_rules_ui)
endforeach()

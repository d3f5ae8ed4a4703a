potoran_add_test(NAME test_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_startup.cpp)
potoran_add_test(NAME test_resourceicons SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_resourceicons.cpp)
potoran_add_test(NAME test_firstwindowplugins SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_firstwindowplugins.cpp)
# The same at twice the pixel density, where the @2x pictures join in.
add_test(NAME test_resourceicons_2x COMMAND test_resourceicons)
set_tests_properties(test_resourceicons_2x PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_SCALE_FACTOR=2")

# The real program under Xvfb: splash, main window, the quit question. Like
# the seat-change cycle, it fails by name when a tool it needs is missing.
if(TARGET potoran)
  add_test(NAME e2e_startup COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_startup.sh $<TARGET_FILE:potoran>)
  set_tests_properties(e2e_startup PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
endif()

# Qt's options on the command line (the real program and the style under it).
if(TARGET potoran)
  potoran_add_test(NAME test_qtoptions SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_qtoptions.cpp)
  target_compile_definitions(test_qtoptions PRIVATE POTORAN_BIN="$<TARGET_FILE:potoran>")
  add_dependencies(test_qtoptions potoran)
endif()

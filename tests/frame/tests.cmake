potoran_add_test(NAME test_windowframe SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_windowframe.cpp GUI)

# The same frame on a real X display with a window manager, which frames a
# window only after it is shown: every window's outer size, and stored places
# brought onto the screen. It fails by name when a tool it needs is missing.
add_executable(test_frame_x11 ${CMAKE_CURRENT_LIST_DIR}/test_frame_x11.cpp)
target_link_libraries(test_frame_x11 PRIVATE potoran_testsupport)
add_test(NAME frame_x11 COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/frame_x11.sh $<TARGET_FILE:test_frame_x11>)
set_tests_properties(frame_x11 PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 120)

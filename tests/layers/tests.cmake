# The layer check fails a tree that breaks each of its rules, each with its message.
add_test(NAME check_layers_faults
         COMMAND ${CMAKE_COMMAND} -DTREE=${POTORAN_TEST_DATA}/layers -DQT_HEADERS=${POTORAN_QT_HEADERS}
                 -DCHECK=${PROJECT_SOURCE_DIR}/tools/check-layers.cmake -P ${CMAKE_CURRENT_LIST_DIR}/check-faults.cmake)

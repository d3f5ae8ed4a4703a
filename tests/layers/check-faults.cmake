# Runs the layer check on a tree made to break it (TREE/src, TREE/layers.txt)
# and fails unless the check fails with exactly the messages of
# TREE/expected.txt, one a line, in any order.
#   cmake -DTREE=<tree> -DCHECK=<check-layers.cmake> -DQT_HEADERS=<Qt's include folder> -P check-faults.cmake

cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${TREE}/src -DLAYERS=${TREE}/layers.txt -DQT_HEADERS=${QT_HEADERS}
                        -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree that breaks the layers")
endif()
file(STRINGS "${TREE}/expected.txt" expected)
string(REPLACE "\n" ";" got "${err}")
set(missing 0)
foreach(line IN LISTS expected)
  if(NOT line IN_LIST got)
    message("missing: ${line}")
    math(EXPR missing "${missing} + 1")
  endif()
endforeach()
list(LENGTH expected count)
if(NOT err MATCHES "\n  ${count} fault\\(s\\) against the layers\n")
  message(FATAL_ERROR "the layer check did not count ${count} faults")
endif()
if(missing GREATER 0)
  message(FATAL_ERROR "${missing} expected message(s) missing")
endif()

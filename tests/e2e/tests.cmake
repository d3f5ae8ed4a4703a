# The whole program under Xvfb, driven with xdotool inside openbox: a roster
# typed and saved, a run in number order and one at random, the result saved,
# the result log after a restart. Slow, so one test that runs alone. It is
# always there: a tool it needs that is missing fails it by name.
if(TARGET potoran)
  add_test(NAME e2e_seat_change_cycle COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_cycle.sh $<TARGET_FILE:potoran>)
  set_tests_properties(e2e_seat_change_cycle PROPERTIES TIMEOUT 280 RUN_SERIAL TRUE)
endif()

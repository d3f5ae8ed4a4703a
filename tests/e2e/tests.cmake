# The whole program under Xvfb, driven with xdotool inside openbox: a roster
# typed and saved, a run in number order and one at random, the result saved,
# the result log after a restart. Slow, so one test that runs alone.
find_program(POTORAN_E2E_XVFB_RUN xvfb-run)
find_program(POTORAN_E2E_XDOTOOL xdotool)
find_program(POTORAN_E2E_OPENBOX openbox)
if(POTORAN_E2E_XVFB_RUN AND POTORAN_E2E_XDOTOOL AND POTORAN_E2E_OPENBOX AND TARGET potoran)
  add_test(NAME e2e_seat_change_cycle COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_cycle.sh $<TARGET_FILE:potoran>)
  set_tests_properties(e2e_seat_change_cycle PROPERTIES TIMEOUT 280 RUN_SERIAL TRUE)
endif()

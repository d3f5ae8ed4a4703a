# The whole program under Xvfb, driven with xdotool inside openbox. Slow, so
# each runs alone. They are always there: a tool one needs that is missing
# fails it by name.
if(TARGET potoran)
  # A roster typed and saved, a run in number order and one at random, the
  # result saved, the result log after a restart.
  add_test(NAME e2e_seat_change_cycle COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_cycle.sh $<TARGET_FILE:potoran>)
  set_tests_properties(e2e_seat_change_cycle PROPERTIES TIMEOUT 280 RUN_SERIAL TRUE)
  # A member dragged onto a seat, the preview, printing through the print
  # dialog to a PDF file, copy and delete with the result log pruned, the
  # about box, a setting kept over a restart.
  add_test(NAME e2e_print_and_data COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_print_and_data.sh $<TARGET_FILE:potoran>)
  set_tests_properties(e2e_print_and_data PROPERTIES TIMEOUT 280 RUN_SERIAL TRUE)
  # The seat rules set in the rules window of the conditions editor, the
  # rules file, and six runs at random that meet them.
  add_test(NAME e2e_seat_rules COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_rules.sh $<TARGET_FILE:potoran>)
  set_tests_properties(e2e_seat_rules PROPERTIES TIMEOUT 280 RUN_SERIAL TRUE)
  # A run with the presentation view after its countdown, revealed desk by
  # desk, then the view from the result window.
  add_test(NAME e2e_presentation COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_present.sh $<TARGET_FILE:potoran>)
  set_tests_properties(e2e_presentation PROPERTIES TIMEOUT 280 RUN_SERIAL TRUE)
  # The class's draw number typed in (Ctrl+B), the countdown and the reveal:
  # the presentation view and the saved result are the golden table's seating.
  add_test(NAME e2e_draw_number COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_number.sh $<TARGET_FILE:potoran>)
  set_tests_properties(e2e_draw_number PROPERTIES TIMEOUT 280 RUN_SERIAL TRUE)
  # Three results saved into the record of their roster, the record window
  # opened from the Log menu and its table saved as CSV.
  add_test(NAME e2e_record COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_record.sh $<TARGET_FILE:potoran>)
  set_tests_properties(e2e_record PROPERTIES TIMEOUT 280 RUN_SERIAL TRUE)
endif()

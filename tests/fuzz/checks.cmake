# What each fuzz target checks on one input, shared by the fuzz targets and
# by the regression tests that replay every input ever found.
set(VELMOR_FUZZ_CHECKS
  ${CMAKE_CURRENT_LIST_DIR}/cp1252_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pdn_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/saved_game_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wire_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wire_positions.cpp
)
set(VELMOR_FUZZ_CHECK_LIBRARIES velmor_wire velmor_soak velmor_test_reference)

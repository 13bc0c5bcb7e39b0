# What each fuzz target checks on one input, shared by the fuzz targets and
# by the regression tests that replay every input ever found.
set(VELMOR_FUZZ_CHECKS
  ${CMAKE_CURRENT_LIST_DIR}/cp1252_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pdn_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/saved_game_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wire_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wire_positions.cpp
)
# Their headers, named from the project root like every other library's.
if(NOT TARGET velmor_fuzz_check_headers)
  add_library(velmor_fuzz_check_headers INTERFACE)
  velmor_public_folder(velmor_fuzz_check_headers tests/fuzz)
endif()
set(VELMOR_FUZZ_CHECK_LIBRARIES velmor_fuzz_check_headers velmor_wire velmor_soak velmor_test_reference)
